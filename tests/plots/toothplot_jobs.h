// The working folders toothplot is tested in: a gear cut by the real output and
// machining (first pass, GRA1 copied to GRA as the menu does), and a ground
// pinion whose profile files are written here in the machining formats.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "common/files/az9e.h"
#include "common/files/az9f.h"
#include "common/files/gra.h"
#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "output/e2e_support.h"

namespace okel::test {

// output computes the job, machining makes the first pass of gear g, the menu
// copies GRA{g} to GRA. Returns false (with a failure) when a step did not run.
inline bool cutGearJob(const std::filesystem::path& dir, const OkelData& d, int g) {
  if (writeOkel(dir / "OKEL", d) || writeHandoff(HandoffRecord{1, 1, state::kCalculate, 0, 0, 0, 0}, dir)) return false;
  auto r = runProgram(dir, "output", {"--no-chain", "--keys", "x{Enter}{Esc}"});
  EXPECT_EQ(r.out, "next: menu\n") << r.err;
  auto rec = readHandoff(dir);
  if (!rec) return false;
  HandoffRecord h = rec->record;
  h.state = g == 1 ? state::kMachining1 : state::kMachining2;
  h.calcDone = 1;
  if (writeHandoff(h, dir)) return false;
  r = runProgram(dir, "machining", {"--no-chain", "--keys", "{Enter}"});
  EXPECT_EQ(r.out, "next: menu\n") << r.err;
  std::error_code ec;
  std::filesystem::copy_file(dir / graFileName(g), dir / kGraFileName,
                             std::filesystem::copy_options::overwrite_existing, ec);
  return !ec && r.out == "next: menu\n";
}

// A made-up profile in space reference: the root circle at rf from the centre
// line, a fillet and an involute-like flank out to ra; shift widens the space.
inline std::array<Polar, 99> madeUpProfile(double rf, double ra, double shift) {
  std::array<Polar, 99> p{};
  for (int i = 0; i < 99; ++i) {
    if (i < 10) {
      p[i] = {rf, 0.006 * i};
    } else if (i < 50) {
      const double t = (i - 9) / 40.0;
      p[i] = {rf + 0.5 * t * t, 0.054 + 0.06 * t + shift * t};
    } else {
      const double t = (i - 49) / 49.0;
      p[i] = {rf + 0.5 + (ra - rf - 0.5) * t, 0.114 + shift + 0.09 * t};
    }
  }
  return p;
}

// A ground pinion (z 12, mn 3) in its first pass: GRA with value 8 = 0 and three
// profiles AZ9F1, AZ9F3, AZ9F5.
inline GraFile groundPinionJob(const std::filesystem::path& dir) {
  OkelData d = khkSpurPair();
  d.finish1 = kGrinding;
  EXPECT_FALSE(writeOkel(dir / "OKEL", d));
  Az9eFile e;
  e.points = madeUpProfile(5.35, 7.4733, 0);
  e.rDpf0Mn = 5.9, e.phiEnd = 40, e.tau0 = 0.1, e.rfMn = 5.35, e.r1Mn = 6.1;
  EXPECT_FALSE(writeAz9e(dir, 1, e));
  for (int k = 1; k <= 3; ++k) {
    Az9fFile f;
    f.points = madeUpProfile(5.33 + 0.01 * k, 7.4733, 0.004 * k);
    f.rIntMn = 5.9, f.thetaInt = 0.12, f.j = 52, f.m = 51, f.rDpfMn = 5.95, f.phiEnd = 35;
    EXPECT_FALSE(writeAz9f(dir, az9fFileName(1, k), f));
  }
  GraFile g;
  g.g = 1;
  g.title = "mola a profilo";
  g.rMn = 6, g.alfaNG = 20, g.raMn = 7.4733333333, g.landMn = 0.31;
  g.resultsFlag = 0, g.profileCount = 3;
  g.rotG1Written = 1;
  g.grindingKind = 0, g.roMn = 0.2, g.rDpfMn = 5.95, g.rGMn = 31.5, g.deviation = 0.25, g.iOption = 1;
  EXPECT_FALSE(writeGra(dir, kGraFileName, g));
  return g;
}

// The number of values of a file (no text of these jobs holds a comma).
inline int fileValueCount(const std::string& content) {
  int n = 0;
  std::istringstream in(content);
  std::string line;
  while (std::getline(in, line)) {
    n += 1;
    for (char c : line) n += c == ',';
  }
  return n;
}

}  // namespace okel::test
