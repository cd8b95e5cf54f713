// The cutting analysis of a pinion-type cutter against values worked by hand
// and by the independent model cutter_model.py (spur cutters, Mn 1, alfaN 20).
#include <gtest/gtest.h>

#include <cmath>

#include "common/engine/seek.h"
#include "common/tooth_thickness.h"
#include "shaper/analysis.h"

using namespace okel;
using namespace okel::shaper;

namespace {

// A gear of z teeth, shift x, sign s (Mn, alfaN 20, beta), its tip diameter
// with no tip shortening, a single gear unless a mate is given.
ShaperGear makeGear(double z, double x, double s, double Mn = 1, double beta = 0, double Ibn0Mn = 0) {
  ShaperGear g;
  WorkingSet& ws = g.ws;
  ws.Mn = Mn, ws.alfaN = 20, ws.beta = beta, ws.HarMn = 1;
  ws.alfaT = fat(ftn(20) / fcs(beta));
  ws.g = 2, ws.s = s, ws.z = z, ws.x = x, ws.Ibn0Mn = Ibn0Mn, ws.Ha0Mn = 1.25;
  ws.Z2 = z, ws.sign2 = s;
  ws.deriveDiameters();
  g.Da = ws.d + 2 * s * Mn * (1 + x);
  g.DaL = g.Da, g.Da2 = g.Da, g.DaL2 = g.Da;
  g.sign2 = s;
  // flank of the cut: half base thickness angle
  g.psiC = halfBaseAngle(ws, ws.fnx(Ibn0Mn));
  return g;
}

CutterInput cutter(double Z0, double X0, double Ha0Mn = 1.25, TipKind tip = TipKind::Sharp, double value = 0) {
  CutterInput in;
  in.Z0 = Z0, in.X0 = X0, in.Ha0Mn = Ha0Mn, in.tip = tip;
  (tip == TipKind::Chamfered ? in.Lc : in.rho0Mn) = value;
  return in;
}

}  // namespace

TEST(CutterTip, SpurCutterOf25TeethHasTheHandWorkedTipThickness) {
  const Cutter c = s55300(makeGear(30, 0, 1).ws, 25, 0, 1.25);
  EXPECT_NEAR(c.thetaA, 0.015877491, 1e-8);
  EXPECT_DOUBLE_EQ(c.tipThickness, 0.437);
  EXPECT_DOUBLE_EQ(c.D0a, 27.5);
  EXPECT_FALSE(c.pointed);
  // Z0 tan(alfaA0) with cos(alfaA0) = 25 cos 20 / 27.5
  EXPECT_NEAR(c.z0TanAlfaA0, 25 * std::tan(std::acos(25 * std::cos(20 / kDegPerRad) / 27.5)), 1e-9);
}

TEST(CutterTip, ASmallCutterWithALargeShiftIsPointed) {
  const Cutter c = s55300(makeGear(30, 0, 1).ws, 8, 1.2, 1.25);
  EXPECT_TRUE(c.pointed);
  EXPECT_EQ(c.tipThickness, 0);
}

TEST(CuttingEngagement, MatchesTheIndependentModel) {
  struct Case {
    double z, x, s, Z0, X0, alfaTw, a0, A, Df;
  };
  // cutter_model.py engagement
  const Case cases[] = {
      {30, 0.3, 1, 25, 0.1, 22.050662259, 27.5, 27.880977681, 28.061955362},
      {60, 0.2, -1, 25, 0.1, 20.858716758, 17.5, 17.597969399, 62.895938798},
      {30, 0, 1, 25, 0, 20, 27.5, 27.5, 27.5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.z * k.s);
    const ShaperGear g = makeGear(k.z, k.x, k.s);
    const Analysis a = analyseCutter(g, cutter(k.Z0, k.X0));
    ASSERT_EQ(a.outcome, Outcome::Done);
    EXPECT_NEAR(a.eng.alfaTw, k.alfaTw, 1e-7);
    EXPECT_NEAR(a.eng.a0, k.a0, 1e-12);
    EXPECT_NEAR(a.eng.A, k.A, 1e-7);
    EXPECT_NEAR(a.eng.Df, k.Df, 1e-7);
    // the root diameter is twice the centre distance less (plus) the cutter's tip diameter
    EXPECT_NEAR(a.eng.Df, 2 * a.eng.A - k.s * a.cutter.Da0, 1e-9);
  }
}

TEST(CuttingEngagement, WithoutShiftTheCentreDistanceIsTheReferenceOne) {
  // x' + X0 = 0 through a thinning allowance: x' = 0.2 - 0.2 = 0 with X0 = 0.
  ShaperGear g = makeGear(40, 0.2, 1, 2, 15, 0.4 * fsn(20));
  const Analysis a = analyseCutter(g, cutter(30, 0));
  ASSERT_EQ(a.outcome, Outcome::Done);
  EXPECT_NEAR(a.eng.xg, 0, 1e-12);
  EXPECT_NEAR(a.eng.A, a.eng.a0, 1e-9);
  EXPECT_NEAR(a.eng.alfaTw, g.ws.alfaT, 1e-9);
}

TEST(CutterLimits, FormDiameterOfACutterNotUndercutIsTheRackOne) {
  const ShaperGear g = makeGear(30, 0, 1);
  for (double X0 : {0.0, 0.3}) {
    const Cutter c = s55300(g.ws, 25, X0, 1.25);
    ASSERT_FALSE(cutterIsUndercut(c));
    bool found = false;
    // rack form radius: sqrt(rb^2 + (r sin(alfa) - (Ha0 - X0) / sin(alfa))^2)
    const double sa = std::sin(20 / kDegPerRad), rb = 12.5 * std::cos(20 / kDegPerRad);
    const double t = 12.5 * sa - (1.25 - X0) / sa;
    EXPECT_NEAR(cutterFormDiameter(c, found), 2 * std::sqrt(rb * rb + t * t), 1e-9);
    EXPECT_TRUE(found);
  }
}

TEST(TipRounding, LargestRoundingIsTangentToFlanksAndTipCircle) {
  struct Case {
    double Z0, X0, Ha0, rho;  // cutter_model.py rho_max
  };
  const Case cases[] = {{25, 0, 1.25, 0.372812101}, {40, 0.2, 1.25, 0.375144273}, {16, -0.1, 1.3, 0.295876384}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Z0);
    const Cutter c = s55300(makeGear(30, 0, 1).ws, k.Z0, k.X0, k.Ha0);
    const RoundingMax m = roundingMax(c);
    ASSERT_TRUE(m.ok);
    EXPECT_NEAR(m.rhoMn, k.rho, 1e-6);
    EXPECT_NEAR(m.rhoMaxMn, fq5(k.rho) - 1e-5, 1e-12);
  }
}

TEST(TipRounding, GivenRoundingTouchesTheFlankWhereTheModelDoes) {
  struct Case {
    double Z0, X0, Ha0, rho, rt, tau0;  // cutter_model.py rounding
  };
  const Case cases[] = {{25, 0, 1.25, 0.2, 13.6508061112, 0.0075229818},
                        {40, 0.2, 1.25, 0.3, 21.2892750042, 0.0021766839},
                        {16, -0.1, 1.3, 0.1, 9.1567245115, 0.0117257065}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Z0);
    const Cutter c = s55300(makeGear(30, 0, 1).ws, k.Z0, k.X0, k.Ha0);
    const Rounding r = tipRounding(c, k.rho);
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.R0, c.Da0 / 2 - k.rho, 1e-12);
    EXPECT_NEAR(r.rt, k.rt, 1e-8);
    EXPECT_NEAR(r.tau0, k.tau0, 1e-8);
  }
}

TEST(TipRounding, SharpTipIsTheTipCornerOfTheInvolutes) {
  const Cutter c = s55300(makeGear(30, 0, 1).ws, 25, 0, 1.25);
  const Rounding r = tipRounding(c, 0);
  ASSERT_TRUE(r.ok);
  EXPECT_NEAR(r.rt, 13.75, 1e-12);
  EXPECT_NEAR(r.tau0, c.thetaA, 1e-12);
}

TEST(TipRounding, RoundingAboveTheLargestEndsInsteadOfLooping) {
  const ShaperGear g = makeGear(30, 0, 1);
  // Above the largest rounding: the arcsine leaves its domain or the rounding
  // no longer fits; both end the analysis with a message, never a NaN.
  for (double rho : {0.5, 0.9, 3.0, 1e7}) {
    SCOPED_TRACE(rho);
    const Analysis a = analyseCutter(g, cutter(25, 0, 1.25, TipKind::Rounded, rho));
    EXPECT_TRUE(a.outcome == Outcome::Impossible || a.outcome == Outcome::RoundingImpossible)
        << static_cast<int>(a.outcome);
  }
  // 1e9 takes the largest
  const Analysis a = analyseCutter(g, cutter(25, 0, 1.25, TipKind::Rounded, 1e9));
  ASSERT_EQ(a.outcome, Outcome::Done);
  EXPECT_NEAR(a.rhoMn, fq5(0.372812101) - 1e-5, 1e-12);
}

TEST(TipChamfer, TooLongIsRefusedAndTheEquivalentRoundingTouchesTheUsefulTip) {
  const ShaperGear g = makeGear(30, 0, 1);
  const Cutter c = s55300(g.ws, 25, 0, 1.25);
  // half length l = Lc / (2 sin((90 + alfaA0) / 2)) against half of 0.437
  const double k = 2 * fsn((90 + c.alfaA0) / 2);
  EXPECT_EQ(analyseCutter(g, cutter(25, 0, 1.25, TipKind::Chamfered, 0.2186 * k)).outcome, Outcome::ChamferTooLong);
  const Analysis a = analyseCutter(g, cutter(25, 0, 1.25, TipKind::Chamfered, 0.15 * k));
  ASSERT_EQ(a.outcome, Outcome::Done);
  EXPECT_NEAR(a.chamfer.l, 0.15, 1e-12);
  EXPECT_NEAR(a.chamfer.radialDepth, 0.15 * fcs(c.alfaA0), 1e-12);
  EXPECT_DOUBLE_EQ(a.chamfer.effectiveThickness, fq2(0.437 - 0.3));
  EXPECT_EQ(a.chamfer.flag, 1);
  EXPECT_NEAR(tipRounding(c, a.rhoMn).rt, 13.75 - 0.15 * fcs(c.alfaA0), 1e-7);
  EXPECT_NEAR(a.usefulTipRadius, 13.75 - 0.15 * fcs(c.alfaA0), 1e-12);
}

TEST(Dpf0, HugeSharpCutterGivesTheRackValue) {
  // 30 teeth, Mn 1, x 0, Ha0 1.25: rack form diameter 28.3448
  const Analysis a = analyseCutter(makeGear(30, 0, 1), cutter(20000, 0));
  ASSERT_EQ(a.outcome, Outcome::Done);
  EXPECT_FALSE(a.undercut);
  EXPECT_NEAR(a.Dpf0(), 28.3448, 0.001);
}

TEST(Dpf0, UndercutGearMeetsTheRackIntersection) {
  // 10 teeth without shift are undercut by the rack; a sharp cutter of very
  // many teeth cuts nearly the same fillet.
  const ShaperGear g = makeGear(10, 0, 1);
  const Analysis a = analyseCutter(g, cutter(20000, 0));
  ASSERT_EQ(a.outcome, Outcome::Done);
  EXPECT_TRUE(a.undercut);
  Generator rack;
  rack.s = 1, rack.z = 10, rack.rb = g.ws.db / 2;
  rack.tool.kind = GeneratingTool::Kind::Rack;
  rack.tool.h = 1.25, rack.tool.e = kQuarterPi + 1.25 * ftn(20), rack.tool.r = 5;
  rack.prepare();
  const InvoluteSeek seek = sSeekInvolute(rack, g.psiC);
  ASSERT_FALSE(seek.failed);
  EXPECT_NEAR(a.rDpf0Mn, seek.R, 1e-3);
}

TEST(Approval, WorkingPitchRadiusReachingTheRoundingCentreFlagsTheCutter) {
  // An internal gear of 30 teeth (x 0.3) and a cutter of 25: the working
  // pressure angle rises to 30.8036 deg (cutter_model.py), the cutter's working
  // pitch radius to 13.67538 = r0 + 1.175 Mn, past the centre of the largest rounding (r0 + 0.88 Mn)
  // but not the corner of a sharp tip (r0 + 1.25 Mn).
  const ShaperGear g = makeGear(30, 0.3, -1);
  const Analysis a = analyseCutter(g, cutter(25, 0, 1.25, TipKind::Rounded, 1e9));
  ASSERT_NE(a.outcome, Outcome::BadInput);
  EXPECT_NEAR(a.eng.alfaTw, 30.803640324, 1e-7);
  EXPECT_NEAR(a.rw0Mn, 13.675379638, 1e-7);
  EXPECT_GE(a.rw0Mn, a.rounding.R0);
  EXPECT_EQ(a.cutterFlag, -1);
  const Analysis b = analyseCutter(g, cutter(25, 0));
  EXPECT_EQ(b.cutterFlag, 1);
}

TEST(BadInput, RefusedBeforeAnyComputation) {
  const ShaperGear internal = makeGear(40, 0, -1);
  EXPECT_EQ(analyseCutter(internal, cutter(0, 0)).outcome, Outcome::BadInput);
  EXPECT_EQ(analyseCutter(internal, cutter(40, 0)).outcome, Outcome::BadInput);
  EXPECT_EQ(analyseCutter(internal, cutter(20, 0, 0)).outcome, Outcome::BadInput);
  EXPECT_EQ(analyseCutter(internal, cutter(20, 0, 1.25, TipKind::Rounded, -0.1)).outcome, Outcome::BadInput);
  EXPECT_EQ(analyseCutter(internal, cutter(20, 0, 1.25, TipKind::Chamfered, -0.1)).outcome, Outcome::BadInput);
  EXPECT_EQ(analyseCutter(internal, cutter(20, 0)).outcome, Outcome::Done);
}

TEST(CuttingEngagement, HelicalGearsKeepTheRootOnTheCuttersTipCircle) {
  // Df = 2A -/+ Da0 holds for any helix; the rounding's tangency lies on the
  // flank between the base and tip circles of the cutter.
  for (double s : {1.0, -1.0}) {
    SCOPED_TRACE(s);
    const ShaperGear g = makeGear(s > 0 ? 40 : 70, 0.2, s, 2, 15, 0.1);
    const Analysis a = analyseCutter(g, cutter(30, 0.1, 1.25, TipKind::Rounded, 0.25));
    ASSERT_EQ(a.outcome, Outcome::Done);
    EXPECT_NEAR(a.eng.Df, 2 * a.eng.A - s * a.cutter.Da0, 1e-9);
    EXPECT_GT(a.rounding.betaT, 15);
    EXPECT_GT(a.rounding.rt, a.cutter.rb0);
    EXPECT_LT(a.rounding.rt, a.cutter.Da0 / 2);
    EXPECT_EQ(a.cutterFlag, 1);
  }
}
