// profiles run headless on a job in a folder: the commands, the tool page of the
// ground pinion of the KHK 12/24 spur pair, TOT for the profile plot and the hand-off.
#include <gtest/gtest.h>

#include <sstream>

#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "common/files/tot.h"
#include "output/e2e_support.h"

using namespace okel;
using okel::test::runProgram;
using okel::test::TempDir;

namespace {

// The KHK 12/24 spur pair with the pinion ground (Ibn* 0.03, Ibn0* -0.06, tip
// radius 0.38) and the tool dedendum and root radius output proposes.
OkelData groundPinionPair() {
  OkelData d = test::khkSpurPair();
  d.gear1.X = 0.600055836927968;
  d.gear1.IbnMn = 0.03;
  d.gear1.Ibn0Mn = -0.06;
  d.gear1.roA0Mn = 0.38;
  d.finish1 = 1;
  d.Hf0Mn1 = d.Hf0Mn2 = 1.25;
  d.rhoF0Mn1 = d.rhoF0Mn2 = 0.2;
  return d;
}

struct ProfilesRun {
  test::RunResult result;
  std::string dump;
};

ProfilesRun runProfiles(const TempDir& dir, const std::string& keys) {
  std::filesystem::remove(dir / "screen.txt");
  ProfilesRun r;
  r.result = runProgram(dir.path(), "profiles", {"--no-chain", "--keys", keys, "--dump", "screen.txt"});
  EXPECT_EQ(r.result.status, 0) << r.result.err;
  r.dump = dir.read("screen.txt");
  return r;
}

constexpr const char* kPinionData = "{click:dati complementari}1{Enter}{Enter}{Enter}{Enter}";

}  // namespace

TEST(ProfilesE2E, ToolPageOfTheGroundPinion) {
  TempDir dir;
  test::writeJob(dir, groundPinionPair(), HandoffRecord{1, 4, 400, 1, 0, 1, 0});
  const ProfilesRun r = runProfiles(dir, std::string(kPinionData) + "{click:controllo}1");
  for (const char* s : {"PIGNONE 1", "Z = 12", "0,60005584", "0,68776997", "0,55619877", "0,135", "0,464"})
    EXPECT_NE(r.dump.find(s), std::string::npos) << s << "\n" << r.dump;
}
