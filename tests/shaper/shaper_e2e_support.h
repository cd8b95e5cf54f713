// Helpers of the headless runs of shaper: a job calculated by the real output
// and handed to shaper as the menu does, and a run of shaper with its dump.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/files/handoff.h"
#include "output/e2e_support.h"

namespace okel::test::shaper {

// output calculates the job; the menu then hands it to shaper (state 400, calcDone 1).
inline void calculate(const TempDir& dir, const OkelData& d) {
  writeJob(dir, d, HandoffRecord{1, 1, state::kCalculate, 0, 0, 0, 0});
  const auto r = runProgram(dir.path(), "output", {"--no-chain", "--keys", "x{Enter}{Esc}"});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.out, "next: menu\n");
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  HandoffRecord h = rec->record;
  h.state = state::kMenu;
  h.calcDone = 1;
  ASSERT_FALSE(writeHandoff(h, dir.path()));
}

struct ShaperRun {
  RunResult result;
  std::string dump;
};
inline ShaperRun runShaper(const TempDir& dir, const std::string& keys) {
  std::filesystem::remove(dir / "screen.txt");
  ShaperRun r;
  r.result = runProgram(dir.path(), "shaper", {"--no-chain", "--keys", keys, "--dump", "screen.txt"});
  EXPECT_EQ(r.result.status, 0) << r.result.err;
  r.dump = dir.read("screen.txt");
  return r;
}

// The approved 25-tooth cutter of the internal wheel of internalPair(): shaper
// writes ROTF1 and ROTF2 and hands back to output.
inline constexpr const char* kApproveInternalCutter = "25{Enter}0{Enter}{Enter}1{click:Click di conclusione}";

}  // namespace okel::test::shaper
