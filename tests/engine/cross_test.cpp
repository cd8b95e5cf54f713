// Crossing of a finishing profile with the cut profile on hand-built polylines.
#include "common/engine/cross.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace okel;

namespace {

ProfileXY polyline(const std::function<XY(int)>& f) {
  ProfileXY p{};
  for (int i = 0; i < kProfileSize; ++i) p[i] = f(i);
  return p;
}

// Cut profile: the horizontal line y = 1 sampled every 0.1 from x = 0.
const ProfileXY kCut = polyline([](int i) { return XY{i * 0.1, 1}; });

void expectCrossing(const Crossing& c, double x, double y, int j, int m) {
  ASSERT_TRUE(c.found);
  EXPECT_NEAR(c.rInt, std::hypot(x, y), 1e-12);
  EXPECT_NEAR(c.thetaInt, std::atan2(y, x), 1e-12);
  EXPECT_EQ(c.j, j);
  EXPECT_EQ(c.m, m);
}

void expectNone(const Crossing& c) {
  EXPECT_FALSE(c.found);
  EXPECT_EQ(c.j, 0);
  EXPECT_EQ(c.m, 0);
}

TEST(CrossProfiles, InTheMiddle) {
  // Rising line y = 0.49 + i/64 at x = 0.05 + 0.1 i: above y = 1 from i = 33,
  // crossing at i = 32.64, x = 3.314, between cut points 33 and 34.
  const ProfileXY fin = polyline([](int i) { return XY{0.05 + 0.1 * i, 0.49 + i / 64.0}; });
  expectCrossing(sCrossProfiles(fin, kCut), 3.314, 1, 34, 33);
}

TEST(CrossProfiles, OnTheFirstSegment) {
  // From (0.05, 0.99) to (0.15, 1.01): crossing at x = 0.1, over cut points 1 and 2
  // (the cut x must exceed the finishing x strictly).
  const ProfileXY fin = polyline([](int i) { return XY{0.05 + 0.1 * i, 0.99 + 0.02 * i}; });
  expectCrossing(sCrossProfiles(fin, kCut), 0.1, 1, 2, 1);
}

TEST(CrossProfiles, ASlopedCutProfile) {
  // Cut y = 2 - x / 2; finishing steeper, y = 3 x - 2 at x = 0.03 + 0.07 i:
  // crossing at x = 8/7, y = 10/7; finishing point 16 (x 1.15) is the first
  // above, between cut points 11 (x 1.1) and 12.
  const ProfileXY cut = polyline([](int i) { return XY{0.1 * i, 2 - 0.05 * i}; });
  const ProfileXY fin = polyline([](int i) {
    const double x = 0.03 + 0.07 * i;
    return XY{x, 3 * x - 2};
  });
  expectCrossing(sCrossProfiles(fin, cut), 8.0 / 7, 10.0 / 7, 12, 16);
}

TEST(CrossProfiles, NoCrossing) {
  // Always below the cut profile.
  expectNone(sCrossProfiles(polyline([](int i) { return XY{0.05 + 0.05 * i, 0.5}; }), kCut));
  // Above from its first point: m would be 0.
  expectNone(sCrossProfiles(polyline([](int i) { return XY{0.05 + 0.05 * i, 1.5}; }), kCut));
  // Before the first cut point: j would be 0.
  expectNone(sCrossProfiles(polyline([](int i) { return XY{-1 + 0.01 * i, 2}; }), kCut));
  // Below until it leaves the cut profile's range (x beyond point 98).
  expectNone(sCrossProfiles(polyline([](int i) { return XY{5 + 0.1 * i, 0.5}; }), kCut));
}

TEST(CrossProfiles, ParallelSegmentsTakeTheCutPoint) {
  // Cut: flat to (10, 0), then rising with slope 1. The finishing segment from
  // (9.5, -0.25) to (11.5, 1.75) runs parallel to the cut segment (11, 1)-(12, 2)
  // it is tested against: no intersection of the two lines, cut point 11 taken.
  const ProfileXY cut = polyline([](int i) { return i <= 10 ? XY{1.0 * i, 0} : XY{1.0 * i, i - 10.0}; });
  const ProfileXY fin = polyline([](int i) { return i == 0 ? XY{9.5, -0.25} : XY{9.5 + 2 * i, -0.25 + 2 * i}; });
  expectCrossing(sCrossProfiles(fin, cut), 11, 1, 12, 1);
}

}  // namespace
