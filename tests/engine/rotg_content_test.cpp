// Content of the rotation file: the profile points of a cut and of a finished
// gear in tooth reference, the tip land and filler, and the roll angles of one
// external and one internal pair worked by hand from their formulas.
#include "common/engine/rotg_content.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace okel;

namespace {

constexpr double kZ = 20;

// Radii rising by 0.1 from 9, angles 0.01 i (space reference).
ProfilePolar rising(double r0, double dr) {
  ProfilePolar p{};
  for (int i = 0; i < kProfileSize; ++i) p[i] = {r0 + dr * i, 0.01 * i};
  return p;
}

TEST(RotGPoints, CutGearHasItsHundredPointsInToothReference) {
  const ProfilePolar cut = rising(9, 0.1);
  const std::vector<Polar> pts = rotgProfilePoints(cut, nullptr, {}, kZ);
  ASSERT_EQ(pts.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(pts[i].r, cut[i].r);
    EXPECT_NEAR(pts[i].theta, M_PI / kZ - 0.01 * i, 1e-15);
  }
  RotGFile f;
  fillRotGPoints(f, pts, 10.9, 0.3);
  EXPECT_EQ(f.lastIndex, 104);
  // Tip land from the corner angle 0.3 / 10.9 / 2 to the tooth axis in fifths.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(f.points[100 + k].r, 10.9);
    EXPECT_NEAR(f.points[100 + k].theta, 0.3 / 10.9 / 2 * (4 - k) / 5, 1e-15);
  }
  for (int i = 105; i < kRotPointLines; ++i) EXPECT_TRUE(f.points[i].r == 0 && f.points[i].theta == 0) << i;
}

TEST(RotGPoints, FinishedGearJoinsCutAndFinishingAtTheCrossing) {
  const ProfilePolar cut = rising(9, 0.1);  // radius 9.0 ... 18.9
  ProfilePolar fin = rising(9.52, 0.1);     // 9.52, 9.62, ...
  // Point 2 repeats the radius of point 1 within 1e-5, as coinciding involute
  // points do; the crossing radius lies between them.
  fin[2].r = fin[1].r + 5e-6;
  Crossing c;
  c.found = true, c.rInt = fin[1].r + 2e-6, c.thetaInt = 0.033, c.j = 7, c.m = 1;
  const std::vector<Polar> pts = rotgProfilePoints(cut, &fin, c, kZ);
  // Cut 0-6 (9.0 to 9.6), the crossing, finishing 3-99 (point 2 is skipped).
  ASSERT_EQ(pts.size(), 7u + 1 + 97);
  EXPECT_EQ(pts[6].r, cut[6].r);
  EXPECT_EQ(pts[7].r, c.rInt);
  EXPECT_NEAR(pts[7].theta, M_PI / kZ - 0.033, 1e-15);
  EXPECT_EQ(pts[8].r, fin[3].r);
  EXPECT_EQ(pts.back().r, fin[99].r);
}

TEST(RotGPoints, SearchOfTheCutPointsStartsAtTheFirstPointForSmallCrossingIndices) {
  const ProfilePolar cut = rising(9, 0.1);
  const ProfilePolar fin = rising(9.05, 0.1);
  for (int j = 1; j <= 5; ++j) {
    Crossing c;
    c.found = true, c.rInt = 9.21, c.thetaInt = 0.02, c.j = j, c.m = 2;
    const std::vector<Polar> pts = rotgProfilePoints(cut, &fin, c, kZ);
    // Cut 0-2 (9.0, 9.1, 9.2), the crossing, finishing from 9.25 (point 2).
    ASSERT_EQ(pts.size(), 3u + 1 + 98) << j;
    EXPECT_EQ(pts[2].r, cut[2].r);
    EXPECT_EQ(pts[4].r, fin[2].r);
  }
}

TEST(RotGPoints, AtMost176LinesKeepingTheTipLand) {
  std::vector<Polar> many(200, Polar{10, 0.1});
  RotGFile f;
  fillRotGPoints(f, many, 11, 0);
  EXPECT_EQ(f.lastIndex, 175);
  EXPECT_EQ(f.points[170].r, 10);
  EXPECT_EQ(f.points[171].r, 11);
  EXPECT_EQ(f.points[175].r, 11);
}

TEST(RotGPoints, WithoutCrossingOnlyTheFinishingPoints) {
  const ProfilePolar cut = rising(9, 0.1), fin = rising(9.05, 0.1);
  const std::vector<Polar> pts = rotgProfilePoints(cut, &fin, {}, kZ);
  ASSERT_EQ(pts.size(), 100u);
  EXPECT_EQ(pts[0].r, fin[0].r);
  EXPECT_NEAR(pts[99].theta, M_PI / kZ - fin[99].theta, 1e-15);
}

OkelData pair(double alfaTw, double beta, double sign2, double Z1, double Z2, double Mn) {
  OkelData d;
  d.kind = 3;
  d.Mn = Mn, d.alfaN = 20, d.beta = beta, d.Z1 = Z1, d.Z2 = Z2, d.sign2 = sign2;
  d.pair.alfaTw = alfaTw;
  return d;
}

// Worked by hand (Python, the formulas of the rotation file):
// psi_b = (pi/2 + 2 s x' tan an)/z + s inv at, x' = x - s Ibn/(2 sin an);
// dc = db sqrt(1 + (tan atw + s 2 pi u / z)^2); angle = s t (atw - ac) + t deg (psi_b - s inv ac).
TEST(RotGRollAngles, ExternalAndInternalPairs) {
  OkelData ext = pair(21.7, 0, 1, 17, 40, 2);
  ext.gear1.X = 0.3, ext.gear1.IbnMn = 0.03;
  ext.gear2.X = 0.1, ext.gear2.IbnMn = 0.02;
  ext.pair.epsA1 = 0.82, ext.pair.epsA2 = 0.71;
  auto [a1, b1] = rotgRollAngles(ext, 1);
  EXPECT_NEAR(a1, 20.7110329856656, 1e-9);
  EXPECT_NEAR(b1, 4.313018265951328, 1e-9);
  auto [a2, b2] = rotgRollAngles(ext, 2);
  EXPECT_NEAR(a2, 9.456981734048675, 1e-9);
  EXPECT_NEAR(b2, 11.688967014334484, 1e-9);

  OkelData in = pair(19.3, 12, -1, 21, 67, 3);
  in.gear1.X = 0.2, in.gear1.IbnMn = 0.04;
  in.gear2.X = 0.15, in.gear2.IbnMn = 0.05;
  in.pair.epsA1 = 1.05, in.pair.epsA2 = 0.9;
  auto [a, b] = rotgRollAngles(in, 2);
  EXPECT_NEAR(a, 6.701356790110853, 1e-9);
  EXPECT_NEAR(b, 13.28836656510825, 1e-9);

  // The first line of the file carries them after the gear's data.
  in.pair.Aw = 69, in.pair.dw1 = 64.1, in.pair.dw2 = 204.6, in.betaB = 11.2, in.gear2.Da = 200.1;
  Az9cRecord rec;
  rec.xf = 0.12, rec.psiF = 0.031;
  RotGFile f;
  setRotGHeader(f, in, 2, rec, "Elaborazione n. AA 3");
  EXPECT_EQ(f.title, "Elaborazione n. AA 3");
  EXPECT_EQ(f.Aw, 69);
  EXPECT_EQ(f.dw2, 204.6);
  EXPECT_EQ(f.s, -1);
  EXPECT_EQ(f.z, 67);
  EXPECT_EQ(f.x, 0.15);
  EXPECT_EQ(f.Da, 200.1);
  EXPECT_NEAR(f.d, 3 * 67 / std::cos(12 / 57.2957795130823), 1e-12);
  EXPECT_EQ(f.xf, 0.12);
  EXPECT_EQ(f.psi, 0.031);
  EXPECT_EQ(f.rollStart, a);
  EXPECT_EQ(f.rollEnd, b);
}

}  // namespace
