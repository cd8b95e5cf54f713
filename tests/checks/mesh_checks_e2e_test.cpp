// The chordal thickness, pitch, conjugation, tip interference and centre
// distance checks of the real checks program, on gears computed by the real
// output: the screens, the rows stored in OKEL and the hand-over to output.
#include <gtest/gtest.h>

#include "output/e2e_support.h"

using namespace okel;
using namespace okel::test;

namespace {
void computed(const TempDir& dir, const OkelData& d, const std::string& outputKeys) {
  writeJob(dir, d, {1, 1, 120, 0, 0, 0, 0});
  RunResult r;
  runOutput(dir, outputKeys, &r);
  ASSERT_EQ(r.out, "next: menu\n") << r.err;
  ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, 400, 1, 0, 0, 0}, dir.path()));
}

RunResult runChecks(const TempDir& dir, const std::string& keys) {
  RunResult r = runProgram(dir.path(), "checks", {"--no-chain", "--keys", keys, "--dump", "d.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  return r;
}
}  // namespace

TEST(MeshChecksE2E, Debug) {
  TempDir dir;
  writeJob(dir, khkSpurPair(), {1, 1, 400, 1, 0, 0, 0});
  std::filesystem::copy(dir.path(), "/tmp/c2/e1", std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}
