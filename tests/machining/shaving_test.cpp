// Shaving against values worked independently (a Python model of the cutter's
// engagement, with the limit of the shaved involute constructed in the plane
// from the centres, the line of action and the cutter's tip circle).
#include "machining/shaving.h"
#include "machining/shaving_pass.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/engine/points.h"
#include "common/gearmath.h"

using namespace okel;
using namespace okel::machining;

namespace {

constexpr double kDeg = 57.29577951308232;

// mn 3, alfaN 20, beta 15, z 20, x 0.2, hob addendum 1.25 (as in the grinding tests).
Az9cRecord helicalRecord() {
  Az9cRecord c;
  c.Mn = 3, c.z = 20, c.s = 1, c.beta = 15;
  c.alfaT = 20.646896487046469;
  c.rMn = 10.352761804100830, c.rbMn = 9.687816755989724, c.rfMn = 9.302761804100829;
  c.psiF = c.psiC = 0.102272610921734;
  c.xf = 0.2;
  c.rDaLMn = c.rSm0Mn = c.raMn = 11.552761804100830;
  return c;
}

struct Case {
  ShavingCutter k;
  double KsS, HaS, z0, r0, rb0, ra0, alfaW, a0, aW, rs, c, L, Dpf, rw, rw0, psiA0, betaA0;
};

TEST(ShavingEngagement, CuttersWorkedInPython) {
  const double fullTip = 3 * 73 / std::cos(5 / kDeg) + 2 * 3 * 1.1;
  const Case cases[] = {
      // DaS the full tip diameter: KsS 0 and HaS/Mn = Har/Mn.
      {{73, 5, fullTip, 0.1}, 0, 1, 72.982627434138, 113.335763649460, 106.056348142890, 116.635763649460,
       21.550581510451, 144.394049061762, 145.275476252409, 9.546570867650, 0.243809063549, 4.824792808719,
       58.922415670975, 10.415958354178, 114.027601189874, 0.010518718953, 15.416251404015},
      // betaS = beta: the equivalent cutter has ZS teeth.
      {{73, 15, 230, 0}, 0.454247251635, 0.545752748365, 73, 113.362741754904, 106.081593478087, 115,
       21.258554011212, 144.421027167207, 145.012608155629, 10.004202718543, 0.701440914442, 8.174484105094,
       60.382326283877, 10.395169043414, 113.827101025386, 0.015811251610, 15.206674852836},
      // XS = -x: the working angle is alfaT and a' = a0.
      {{73, 5, 224, -0.2}, 0.106090736999, 0.893909263001, 72.982627434138, 113.335763649460, 106.056348142890,
       115.417491438463, 20.646896487046, 144.394049061762, 144.394049061762, 9.658852541100, 0.356090736999,
       5.381515619605, 59.114967710142, 10.352761804101, 113.335763649460, 0.012184254776, 15.262774083025},
  };
  const Az9cRecord c = helicalRecord();
  for (const Case& t : cases) {
    SCOPED_TRACE(t.k.DaS);
    const ShavingEngagement e = shavingEngagement(c, 20, 1, t.k);
    ASSERT_TRUE(e.ok);
    EXPECT_NEAR(e.KsS, t.KsS, 1e-9);
    EXPECT_NEAR(e.HaSMn, t.HaS, 1e-9);
    EXPECT_NEAR(e.z0, t.z0, 1e-9);
    EXPECT_NEAR(e.r0Mm, t.r0, 1e-9);
    EXPECT_NEAR(e.rb0Mm, t.rb0, 1e-9);
    EXPECT_NEAR(e.ra0Mm, t.ra0, 1e-9);
    EXPECT_NEAR(e.alfaW, t.alfaW, 1e-9);
    EXPECT_NEAR(e.a0Mm, t.a0, 1e-9);
    EXPECT_NEAR(e.aWMm, t.aW, 1e-8);
    EXPECT_NEAR(e.rsMn, t.rs, 1e-9);
    EXPECT_NEAR(e.clearanceMn, t.c, 1e-9);
    EXPECT_NEAR(e.LMm, t.L, 1e-8);
    EXPECT_NEAR(e.DpfMm, t.Dpf, 1e-8);
    EXPECT_EQ(e.underShaving, 0);
    EXPECT_NEAR(e.rwMn, t.rw, 1e-9);
    EXPECT_NEAR(e.rw0Mm, t.rw0, 1e-8);
    EXPECT_FALSE(e.noGraphics);
    EXPECT_NEAR(e.psiA0, t.psiA0, 1e-9);
    EXPECT_NEAR(e.betaA0, t.betaA0, 1e-9);
  }
}

TEST(ShavingEngagement, ClearanceOfOneCutterByHand) {
  // ZS 73, betaS 5, XS 0, DaS 232 on the gear above: the cutter tip reaches
  // rs = 8.5227 per Mn, below rf = 9.3028: it would scrape the bottom.
  const Az9cRecord c = helicalRecord();
  const ShavingEngagement e = shavingEngagement(c, 20, 1, {73, 5, 232, 0});
  ASSERT_TRUE(e.ok);
  EXPECT_NEAR(e.clearanceMn, -0.7800494366553448, 1e-9);
  EXPECT_TRUE(e.scrapes());
  EXPECT_FALSE(shavedProfile(c, e, ProfileXY{}).ok);
}

TEST(ShavingEngagement, DataThatGiveNoEngagement) {
  const Az9cRecord c = helicalRecord();
  const ShavingCutter bad[] = {{0, 5, 224, 0}, {73, 90, 224, 0}, {73, -90, 224, 0}, {73, 5, 0, 0},
                               {73, 5, -3, 0}, {73, 5, 224, NAN}, {73, -75, 224, 0}};  // cos(beta - betaS) = 0
  for (const ShavingCutter& k : bad) {
    SCOPED_TRACE(k.betaS);
    EXPECT_FALSE(shavingEngagement(c, 20, 1, k).ok);
  }
}

TEST(ShaverShift, SpanGivesTheShiftBack) {
  // The span of the cutter over 9 teeth for XS = 0.13, ZS 73, betaS 5:
  // W = Mn cos alfaN (pi (Zw - 0.5) + 2 XS tan alfaN + ZS inv alfaTS).
  EXPECT_NEAR(shaverShiftFromSpan(3, 20, 73, 5, 9, 78.646922509678), 0.13, 1e-9);
  EXPECT_TRUE(std::isnan(shaverShiftFromSpan(3, 20, 73, 5, 0, 78.6)));
  EXPECT_TRUE(std::isnan(shaverShiftFromSpan(3, 20, 73, 5, 9, 0)));
  EXPECT_TRUE(std::isnan(shaverShiftFromSpan(3, 20, 73, 90, 9, 78.6)));
}

TEST(ShavedProfile, AboveTheLimitItIsTheFinishedInvolute) {
  const Az9cRecord c = helicalRecord();
  const ShavingEngagement e = shavingEngagement(c, 20, 1, {73, 5, 224, -0.2});
  ASSERT_TRUE(e.ok);
  const GroundProfile p = shavedProfile(c, e, ProfileXY{});
  ASSERT_TRUE(p.ok);
  EXPECT_NEAR(p.rDpfMn, 59.114967710142 / 6, 1e-9);
  EXPECT_EQ(p.underGrinding, 0);
  const double rb = c.rbMn;
  for (int i = 50; i < 99; ++i) {
    const double r = std::hypot(p.points[i].x, p.points[i].y);
    const double theta = std::atan2(p.points[i].y, p.points[i].x);
    const double a = std::acos(rb / r);
    // Space reference: pi/z less the half tooth angle psi - inv(alfa_r).
    EXPECT_NEAR(theta, M_PI / 20 - (c.psiF - (std::tan(a) - a)), 1e-9) << i;
    EXPECT_GE(r, p.rDpfMn - 1e-9);
  }
  EXPECT_NEAR(std::hypot(p.points[50].x, p.points[50].y), p.rDpfMn, 1e-9);
  EXPECT_NEAR(std::hypot(p.points[98].x, p.points[98].y), c.rDaLMn, 1e-9);
  // The shaver's bottom: the fillet starts on the circle its tip reaches.
  EXPECT_NEAR(std::hypot(p.points[0].x, p.points[0].y), e.rsMn, 1e-6);
}

}  // namespace

namespace {

// The gear above with its root lowered to 8.5 Mn as if undercut, and a cutter
// whose tip works inside the gear's base circle without touching the bottom.
TEST(ShavingEngagement, UnderShavingOfAnUndercutGear) {
  Az9cRecord c = helicalRecord();
  c.rfMn = 8.5, c.rootFlag = 1;
  const ShavingEngagement e = shavingEngagement(c, 20, 1, {73, 5, 231, 0});
  ASSERT_TRUE(e.ok);
  EXPECT_FALSE(e.scrapes());
  EXPECT_LE(e.LMm, 0);
  EXPECT_EQ(e.underShaving, 1);
  const auto lines = shavedLimitLines(e, 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Sottosbarbatura. Calcolo di Dpf e controllo grafico saranno fatti pi\u00F9 avanti.");
  EXPECT_EQ(lines[1], "(Si noti che la sottosbarbatura \u00E8 opportuna, essendo i denti sottotagliati.)");
  EXPECT_EQ(shavedLimitLines(e, 0).size(), 1u);
  const GroundProfile p = shavedProfile(c, e, ProfileXY{});
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.underGrinding, 1);
  for (int i = 51; i < 99; ++i) {
    const double r = std::hypot(p.points[i].x, p.points[i].y);
    const double a = std::acos(c.rbMn / r);
    EXPECT_NEAR(std::atan2(p.points[i].y, p.points[i].x), M_PI / 20 - (c.psiF - (std::tan(a) - a)), 1e-9) << i;
  }
}

// A cutter whose working pitch circle lies beyond its tip: results valid, no profile.
TEST(ShavingEngagement, PitchCircleBeyondTheTipGeneratesNothing) {
  const Az9cRecord c = helicalRecord();
  const ShavingEngagement e = shavingEngagement(c, 20, 1, {73, 5, 218, 0});
  ASSERT_TRUE(e.ok);
  EXPECT_GT(e.rw0Mm, e.ra0Mm);
  EXPECT_TRUE(e.noGraphics);
  EXPECT_FALSE(shavedProfile(c, e, ProfileXY{}).ok);
}

}  // namespace
