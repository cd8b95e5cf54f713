// The cut profile from the cutting record for each kind of tool: where the
// fillet ends, the limit of the cut involute, the root radius and the phase of
// a pinion-type cutter.
#include "common/engine/cut_profile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cut_fixtures.h"
#include "support/tempdir.h"

using namespace okel;
using namespace okel::test;

namespace {

double radius(XY p) { return std::hypot(p.x, p.y); }

TEST(CutProfile, RackWithoutUndercutEndsTheFilletAtAlfaT) {
  Az9cRecord rec = rackRecord({27, 15, 20, 0.2, 1.4, 0.35});
  rec.tipArcMn = 0.5;
  const CutProfile cp = computeCutProfile(rec);
  ASSERT_TRUE(cp.ok);
  EXPECT_EQ(cp.phiEnd, rec.alfaT);
  EXPECT_EQ(cp.rDpf0Mn, rec.rDpf0Mn);
  EXPECT_EQ(cp.rfMn, rec.rfMn);
  EXPECT_NEAR(radius(cp.points[50]), rec.rDpf0Mn, 1e-12);
  EXPECT_NEAR(radius(cp.points[98]), rec.rSm0Mn, 1e-12);
  EXPECT_NEAR(radius(cp.points[99]), rec.raMn, 1e-12);  // tip corner
  EXPECT_NEAR(std::atan2(cp.points[99].y, cp.points[99].x), M_PI / 27 - 0.5 / rec.raMn / 2, 1e-12);
}

TEST(CutProfile, UndercutRackTakesTheIntersectionAsDpf0) {
  const Az9cRecord rec = rackRecord({8, 0, 20, 0, 1.25, 0.25});
  const CutProfile cp = computeCutProfile(rec);
  ASSERT_TRUE(cp.ok);
  EXPECT_FALSE(cp.seekFailed);
  EXPECT_NEAR(2 * cp.rDpf0Mn, 7.63838, 5e-6);
  EXPECT_GT(cp.phiEnd, 20);
  // Without a tip land the corner repeats the last point.
  EXPECT_EQ(cp.points[99].x, cp.points[98].x);
}

// In its transverse section a helical gear cut by a helical cutter is generated
// like a spur one: with the cutter phase already right, the correction keeps it.
TEST(CutProfile, HelicalPinionTypeCutterKeepsAConsistentPhaseAndFindsTheRoot) {
  const double beta = 15, cb = std::cos(beta / kDeg), z2 = 50, z0 = 20;
  const double at = std::atan(std::tan(20 / kDeg) / cb) * kDeg;
  const double r = z2 / (2 * cb), r0 = z0 / (2 * cb), R0 = r0 + 1.25;
  const double rb = r * std::cos(at / kDeg), rb0 = r0 * std::cos(at / kDeg);
  Az9cRecord c = internalCutterRecord(z2, z0);
  c.beta = beta, c.alfaT = at, c.rMn = c.rwMn = r, c.rbMn = rb, c.rw0Mn = r0, c.R0Mn = R0;
  c.betaT = std::atan(std::tan(beta / kDeg) * R0 / r0) * kDeg;
  c.rootFlag = 0;
  const double g = (rb - rb0) * std::tan(at / kDeg) + std::sqrt(R0 * R0 - rb0 * rb0);
  c.rDpf0Mn = std::sqrt(rb * rb + g * g);
  c.psiC = (M_PI / 2) / z2 - invDeg(at);
  c.tau0 = (M_PI / 2) / z0 + invDeg(at) - invDeg(std::acos(rb0 / R0) * kDeg);
  c.rSm0Mn = c.raMn = r - 1;
  const CutProfile cp = computeCutProfile(c);
  ASSERT_TRUE(cp.ok);
  EXPECT_NEAR(cp.tau0, c.tau0, 1e-7);
  EXPECT_NEAR(cp.phiEnd, at, 1e-6);  // the sharp corner leaves the involute on the line of action
  EXPECT_NEAR(cp.rfMn, (r - r0) + R0, 1e-12);
}

TEST(CutProfile, ArcFilletKeepsTheRecordsEndAndLimit) {
  Az9cRecord rec = rackRecord({30, 0, 20, 0});
  rec.arcFlag = 1, rec.rhoFMn = 0.4, rec.rfMn = 13.6, rec.phiArcEnd = 25;
  const CutProfile cp = computeCutProfile(rec);
  ASSERT_TRUE(cp.ok);
  EXPECT_EQ(cp.phiEnd, 25);
  EXPECT_EQ(cp.rDpf0Mn, rec.rDpf0Mn);
  EXPECT_NEAR(cp.points[0].x, 13.6, 1e-12);
  // Equal chords along a circle: even steps, the last point at 25 + 65/50.
  const double last = (25 + 65 / 50.0) / kDeg;
  EXPECT_NEAR(cp.points[49].x, 13.6 + 0.4 * (1 - std::sin(last)), 1e-12);
  EXPECT_NEAR(cp.points[49].y, 0.4 * std::cos(last), 1e-12);
}

// The file of a computed profile holds its points in polar form and the
// closing line; read back, the points are those of the computation.
TEST(CutProfile, WrittenAndReadBackAsTheCutProfileFile) {
  const Az9cRecord rec = rackRecord({8, 0, 20, 0, 1.25, 0.25});
  const CutProfile cp = computeCutProfile(rec);
  ASSERT_TRUE(cp.ok);
  okel::test::TempDir dir;
  ASSERT_FALSE(writeAz9e(dir.path(), 1, makeAz9e(cp)));
  auto back = readAz9e(dir.path(), 1);
  ASSERT_TRUE(back);
  EXPECT_NEAR(back->rDpf0Mn, cp.rDpf0Mn, 1e-13);
  EXPECT_NEAR(back->phiEnd, cp.phiEnd, 1e-12);
  EXPECT_NEAR(back->rfMn, rec.rfMn, 1e-13);
  EXPECT_NEAR(back->r1Mn, cp.r1Mn, 1e-13);
  EXPECT_EQ(back->one, 1);
  EXPECT_EQ(back->failure, 0);
  const ProfileXY xy = toXY(profileOfFile(back->points, tipCorner(8, rec.raMn, 0, back->points[98])));
  for (int i = 0; i < kProfileSize; ++i) {
    EXPECT_NEAR(xy[i].x, cp.points[i].x, 1e-12) << i;
    EXPECT_NEAR(xy[i].y, cp.points[i].y, 1e-12) << i;
  }
}

TEST(CutProfile, NoTeethOrBaseCircleGivesNoProfile) {
  Az9cRecord rec = rackRecord({20, 0, 20, 0});
  rec.z = 0;
  EXPECT_FALSE(computeCutProfile(rec).ok);
  rec = rackRecord({20, 0, 20, 0});
  rec.rbMn = 0;
  EXPECT_FALSE(computeCutProfile(rec).ok);
}

}  // namespace
