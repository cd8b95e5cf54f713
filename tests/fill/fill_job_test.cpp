// The framing of the fillet region worked by hand, and the parts of a finishing
// profile drawn for the crossings machining writes.
#include "fill/fill_job.h"

#include <gtest/gtest.h>

using namespace okel;
using namespace okel::fill;

namespace {

// A gear of module 3 with root rf 9 and r1 10.5 (module units); the cut point at
// r1 lies at the polar angle thetaR1.
FillJob job(double thetaR1 = 0.1) {
  FillJob j;
  j.mn = 3;
  j.cut.rfMn = 9, j.cut.r1Mn = 10.5;
  for (int i = 0; i < 99; ++i) j.cut.points[i] = {9 + 0.02 * i, 0.01 * i};
  j.cut.points[73] = {10.5, thetaR1};
  return j;
}

Az9fFile finishing(double r0) {
  Az9fFile f;
  for (int i = 0; i < 99; ++i) f.points[i] = {r0 + 0.03 * i, 0.012 * i};
  return f;
}

TEST(FillFraming, ScaleOfTheFilletRegionByHand) {
  struct Case {
    const char* what;
    double thetaR1;
    double r0;  // first finishing radius, 0: none
    double cy, h;
    double n;
  };
  const Case cases[] = {
      // (9 + 10.5) / 2; h = 1.1 * 1.5 / 1.5 = 1.1; 105 / 3.3 = 31.82
      {"no finishing profile", 0.1, 0, 9.75, 1.1, 32},
      {"finishing bottom above the root", 0.1, 9.2, 9.75, 1.1, 32},
      // (8.8 + 10.5) / 2; h = 1.1 * 1.7 / 1.5 = 1.24667; 105 / 3.74 = 28.07
      {"finishing bottom below the root", 0.1, 8.8, 9.65, 1.1 * 1.7 / 1.5, 28},
      // w = 10.5 sin 0.3 = 3.102962 > 0.8 * 2.93508 * 1.1 = 2.58287: h = w / 2.348064 = 1.321498; n = 26.49
      {"widened by the half width at r1", 0.3, 0, 9.75, 1.3214981235, 26},
  };
  for (const Case& c : cases) {
    const FillJob j = job(c.thetaR1);
    const Az9fFile f = finishing(c.r0);
    const plots::Framing fr = filletFraming(j, c.r0 > 0 ? &f : nullptr);
    EXPECT_NEAR(fr.cy, c.cy, 1e-12) << c.what;
    EXPECT_NEAR(fr.h, c.h, 1e-9) << c.what;
    EXPECT_NEAR(fr.cx, -0.75 * 1.46754 * c.h, 1e-9) << c.what;
    EXPECT_EQ(plots::scaleFor(fr.h, j.mn, fr.k), c.n) << c.what;
  }
}

TEST(FillParts, WhatOfEachProfileIsDrawn) {
  // Finishing radii 8.8 + 0.03 i: the first at or beyond r1 = 10.5 is point 57 (10.51).
  struct Case {
    const char* what;
    int j, m;
    double rInt, thetaInt;
    std::size_t toCrossing, cutToCrossing, fromCrossing;
    double firstFrom;  // radius of the first point from the crossing on
  };
  const Case cases[] = {
      // finishing 0..24 and the crossing; cut 0..29 and the crossing; the crossing and 25..57
      {"crossing in the middle", 30, 25, 9.55, 0.2, 26, 31, 34, 9.55},
      {"indices 0: no crossing", 0, 0, 9.55, 0.2, 0, 0, 58, 8.8},
      {"whole bottom ground", 0, 0, 8.8, 0, 0, 0, 58, 8.8},
      {"whole bottom ground, indices kept", 3, 2, 8.8, 0, 0, 0, 58, 8.8},
  };
  const FillJob j = job();
  for (const Case& c : cases) {
    Az9fFile f = finishing(8.8);
    f.j = c.j, f.m = c.m, f.rIntMn = c.rInt, f.thetaInt = c.thetaInt;
    const ProfileParts p = profileParts(j.cut, f);
    EXPECT_EQ(p.finishingToCrossing.size(), c.toCrossing) << c.what;
    EXPECT_EQ(p.cutToCrossing.size(), c.cutToCrossing) << c.what;
    ASSERT_EQ(p.finishingFromCrossing.size(), c.fromCrossing) << c.what;
    EXPECT_DOUBLE_EQ(p.finishingFromCrossing.front().r, c.firstFrom) << c.what;
    EXPECT_NEAR(p.finishingFromCrossing.back().r, 10.51, 1e-12) << c.what;
    if (c.toCrossing > 0) {
      EXPECT_DOUBLE_EQ(p.finishingToCrossing.back().r, c.rInt) << c.what;
      EXPECT_DOUBLE_EQ(p.cutToCrossing.back().theta, c.thetaInt) << c.what;
      EXPECT_DOUBLE_EQ(p.cutToCrossing[c.cutToCrossing - 2].r, 9 + 0.02 * 29) << c.what;
    }
  }
}

TEST(FillParts, ArcsInTenEqualSteps) {
  const auto arc = arcTo(9, 0.25);
  ASSERT_EQ(arc.size(), 11u);
  EXPECT_EQ(arc.front().theta, 0);
  EXPECT_DOUBLE_EQ(arc[4].theta, 0.1);
  EXPECT_DOUBLE_EQ(arc.back().theta, 0.25);
  for (const Polar& p : arc) EXPECT_EQ(p.r, 9);
}

}  // namespace
