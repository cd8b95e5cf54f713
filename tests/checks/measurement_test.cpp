// Span and pin measurements against published values (MESYS, KHK) and values
// worked independently from the involute's geometry.
#include "checks/measurement.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace okel;
using namespace okel::checks;

namespace {
WorkingSet gear(double z, double Mn, double alfaN, double beta, double x, double s = 1) {
  WorkingSet w;
  w.Mn = Mn, w.alfaN = alfaN, w.beta = beta, w.z = z, w.x = x, w.s = s;
  w.alfaT = fat(ftn(alfaN) / fcs(beta));
  w.deriveDiameters();
  return w;
}
}  // namespace

TEST(Span, PublishedAndHandWorkedSpans) {
  struct Case {
    WorkingSet w;
    double ZwTheory;
    int Zw;
    double Wn, Bw, Dw;
  };
  const Case cases[] = {
      {gear(20, 1, 20, 0, 0), 2.72, 3, 7.660, 0, 0},         // spur, Zw 3
      {gear(24, 3, 20, 0, 0.4), 3.79, 4, 32.827, 0, 0},      // KHK: 32.8266
      {gear(16, 5, 20, 25, 0.2), 3.18, 3, 39.068, 15.52, 89.4},  // helical, by hand
  };
  for (const Case& c : cases) {
    const SpanChoice choice = chooseSpanTeeth(c.w);
    EXPECT_DOUBLE_EQ(fq2(choice.ZwTheory), c.ZwTheory) << c.w.z;
    EXPECT_EQ(choice.Zw, c.Zw) << c.w.z;
    const Span s = spanOver(c.w, choice.Zw);
    EXPECT_NEAR(s.Wn, c.Wn, 5e-4) << c.w.z;
    if (c.w.beta != 0) {
      EXPECT_DOUBLE_EQ(s.Bw, c.Bw);
      EXPECT_DOUBLE_EQ(s.Dw, c.Dw);
    } else {
      EXPECT_EQ(s.Bw, 0);
    }
  }
  // MESYS: span over 2 teeth 4.7083, measuring circle 19.3746.
  const Span two = spanOver(gear(20, 1, 20, 0, 0), 2);
  EXPECT_NEAR(two.Wn, 4.7083, 5e-5);
  EXPECT_DOUBLE_EQ(two.Dw, 19.4);
}

TEST(Span, NeverFewerThanTwoTeeth) {
  EXPECT_GE(chooseSpanTeeth(gear(6, 1, 20, 0, -0.3)).Zw, 2);
}

TEST(Pins, PublishedBallDimension) {
  // MESYS: z 20, mn 1, ball 1.7: 22.2941 over the balls, contact circle 19.9594.
  const PinMeasurement p = measureOverPins(gear(20, 1, 20, 0, 0), 1.7, 0, 22, 22);
  ASSERT_TRUE(p.ok) << p.refusal;
  EXPECT_NEAR(p.M, 22.2941, 5e-5);
  EXPECT_NEAR(p.dc, 19.9594, 5e-5);
  EXPECT_DOUBLE_EQ(p.Md, p.M);  // even teeth
  EXPECT_NEAR(p.seatMargin, (22 - 19.9594) / 2, 1e-4);
  EXPECT_NEAR(p.readingMargin, (p.dM - 22 + 1.7) / 2, 1e-12);
}

// Odd teeth: the two pins sit in the spaces nearest to opposite, (z - 1)/2 pitches
// apart; M is the distance of their centres, built in the plane, plus DM.
TEST(Pins, OddTeethAcrossTheNearestSpaces) {
  const WorkingSet w = gear(17, 2, 20, 0, 0.1);
  const PinMeasurement p = measureOverPins(w, 3.5, 0, 40, 40);
  ASSERT_TRUE(p.ok);
  const double angle = (17 - 1) / 2 * 2 * kPi / 17;
  const double cx = p.dM / 2 * std::cos(angle) - p.dM / 2, cy = p.dM / 2 * std::sin(angle);
  EXPECT_NEAR(p.M, std::hypot(cx, cy) + 3.5, 1e-9);
  EXPECT_NEAR(p.M, 39.067018, 5e-6);
  EXPECT_GT(p.Md, p.M);
}

// A reduction I measures like the same gear shifted to fnx(I); an internal gear
// measures more for a positive reduction (its space widens).
TEST(Pins, ReductionIsTheEquivalentShift) {
  const WorkingSet w = gear(16, 5, 20, 25, 0.2);
  const PinMeasurement thinned = measureOverPins(w, 9, 0.03, 200, 200);
  const PinMeasurement shifted = measureOverPins(gear(16, 5, 20, 25, w.fnx(0.03)), 9, 0, 200, 200);
  ASSERT_TRUE(thinned.ok && shifted.ok);
  EXPECT_NEAR(thinned.M, 102.687854, 5e-6);
  EXPECT_NEAR(thinned.M, shifted.M, 1e-9);
  EXPECT_NEAR(measureOverPins(w, 9, 0, 200, 200).M, 103.022657, 5e-6);

  const WorkingSet ring = gear(60, 2, 20, 0, 0.1, -1);
  const PinMeasurement nominal = measureOverPins(ring, 3, 0, 118, 118);
  const PinMeasurement widened = measureOverPins(ring, 3, 0.02, 118, 118);
  ASSERT_TRUE(nominal.ok && widened.ok);
  EXPECT_NEAR(nominal.M, 117.257964, 5e-6);
  EXPECT_NEAR(widened.M - nominal.M, 117.372672 - 117.257964, 1e-5);
}

// A pin whose centre would fall at or inside the base circle, or none at all,
// gives no measurement.
TEST(Pins, ImpossibleDiametersAreRefused) {
  const WorkingSet w = gear(20, 1, 20, 0, 0);
  for (double DM : {0.0, -1.0, 0.1, 1e9}) {
    const PinMeasurement p = measureOverPins(w, DM, 0, 22, 22);
    EXPECT_FALSE(p.ok) << DM;
    EXPECT_FALSE(p.refusal.empty()) << DM;
  }
}

TEST(Pins, SuggestedDiameter) {
  // z 20, mn 1, x 0, DaL 22: the pin touching 0.8 mn inside the tip limit.
  const double DM = suggestedPinDiameter(gear(20, 1, 20, 0, 0), 22, 0);
  EXPECT_GT(DM, 1.5);
  EXPECT_LT(DM, 2.2);
  const PinMeasurement p = measureOverPins(gear(20, 1, 20, 0, 0), DM, 0, 22, 22);
  ASSERT_TRUE(p.ok);
}
