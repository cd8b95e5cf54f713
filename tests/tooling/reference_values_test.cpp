// Tool profile computations against values worked out independently: pinions A
// and B, the helical gear C, the full radii and the chamfer hob of C.
#include <gtest/gtest.h>

#include <cmath>

#include "common/tooling/form_diameter.h"
#include "common/tooling/root_relief.h"
#include "common/tooling/semitopping_tool.h"
#include "common/tooling/tip_relief.h"
#include "tool_gears.h"

namespace okel::tooling {
namespace {

using test::kGearC;
using test::kPinionA;
using test::kPinionB;
using test::makeGear;

TEST(ToolGear, DerivedQuantitiesOfPinionA) {
  const ToolGear a = makeGear(kPinionA);
  EXPECT_NEAR(a.xg0, 0.687769969, 1e-9);
  EXPECT_NEAR(a.xg, 0.556198771, 1e-9);
  EXPECT_DOUBLE_EQ(a.rMn, 6);
  EXPECT_NEAR(a.Dt, 2 * 3 * (6 - 1.25 + a.xg0), 1e-12);
}

TEST(ToolGear, FullRadiiStoredJustBelowTheRoundedValue) {
  ToolGear a = makeGear(kPinionA);
  a.U0Mn = 0;
  // q = 0.47191061582906...: round12 gives ...829, stored 1e-12 below.
  EXPECT_NEAR(fullTipRadius(a), 0.471910615828, 1e-15);
  a.U0Mn = 0.03;
  EXPECT_NEAR(fullTipRadius(a), 0.517504716765, 1e-15);
  a.U0Mn = 0;
  a.Hspa0Mn = 0.4, a.alfaSpa0 = 17;
  EXPECT_NEAR(fullTipRadiusWithRootRelief(a), 0.513458076745, 1e-15);
  a.Hspf0Mn = 0.1, a.alfaSpf0 = 23;
  EXPECT_NEAR(fullRootRadiusWithTipRelief(a), 0.394109067522, 1e-15);
}

TEST(TipRelief, PinionA) {
  ToolGear a = makeGear(kPinionA);
  a.Hspf0Mn = 0.1, a.alfaSpf0 = 23;
  ASSERT_EQ(sTesta(a), ToolRefusal::None);
  EXPECT_NEAR(a.Dspa, 42.45981, 1e-3);
  EXPECT_NEAR(a.SpaN, 0.0387203, 1e-6);
  EXPECT_NEAR(a.SpaT, 0.0513234, 1e-6);
  EXPECT_NEAR(a.SaN0, 1.399667, 1e-6);
  EXPECT_TRUE(a.tipRelief);
}

TEST(TipRelief, HelicalGearC) {
  ToolGear c = makeGear(kGearC);
  c.Hspf0Mn = 0.5, c.alfaSpf0 = 22;
  ASSERT_EQ(sTesta(c), ToolRefusal::None);
  EXPECT_NEAR(c.SpaN, 0.0678424, 1e-6);
  EXPECT_NEAR(c.Dspa, 197.3731, 1e-3);
  // A relief segment at the flank's own angle relieves nothing.
  ToolGear flat = makeGear(kGearC);
  const FlankInvolute same = reliefInvolute(flat, 20, 0.5);
  EXPECT_NEAR(reliefNormal(flat, same, flat.Da), 0, 1e-12);
}

TEST(RootRelief, PinionA) {
  ToolGear a = makeGear(kPinionA);
  a.Hspa0Mn = 0.4, a.alfaSpa0 = 17;
  ASSERT_EQ(sPiede(a), ToolRefusal::None);
  EXPECT_NEAR(a.Dspf, 38.07901, 1e-4);
  EXPECT_NEAR(a.Dpf0, 34.720564, 1e-6);
  EXPECT_EQ(a.rootCondition, kRootNormal);
  EXPECT_DOUBLE_EQ(a.Dy[0], 34.72);
  EXPECT_NEAR(a.Dy[1] - a.Dy[0], 0.56, 1e-12);
  EXPECT_NEAR(a.SpyfN[0], 0.091794, 2e-6);
  EXPECT_NEAR(a.SpyfN[1], 0.069201, 2e-6);
  EXPECT_NEAR(a.SpyfN[2], 0.051716, 2e-6);
}

TEST(RootRelief, PinionBUndercutOnTheReliefFlank) {
  ToolGear b = makeGear(kPinionB);
  b.Hspa0Mn = 0.4, b.alfaSpa0 = 17;
  ASSERT_EQ(sPiede(b), ToolRefusal::None);
  EXPECT_EQ(b.rootCondition, kRootUndercut);
  EXPECT_NEAR(b.Dpf0, 19.141715, 1e-6);
  EXPECT_NEAR(b.Dspf, 19.315114, 1e-4);
  EXPECT_DOUBLE_EQ(b.Dy[0], 19.14);
  EXPECT_NEAR(b.Dy[1], 19.17, 1e-12);
  EXPECT_NEAR(b.Dy[2], 19.20, 1e-12);
  EXPECT_NEAR(b.SpyfN[0], 0.009970, 2e-6);
  EXPECT_NEAR(b.SpyfN[1], 0.007871, 2e-6);
  EXPECT_NEAR(b.SpyfN[2], 0.006008, 2e-6);
}

TEST(RootRelief, HelicalGearC) {
  ToolGear c = makeGear(kGearC);
  c.Hspa0Mn = 0.4, c.alfaSpa0 = 18;
  ASSERT_EQ(sPiede(c), ToolRefusal::None);
  // The stop test |theta' - theta| < 1e-7 leaves Dspf anywhere within some 5e-4 mm
  // of the crossing on this gear (exact crossing by bisection: 187.633902).
  EXPECT_NEAR(c.Dspf, 187.63348, 1e-3);
  EXPECT_LT(std::fabs(cutFlank(c).halfAngle(c.Dspf) - reliefInvolute(c, 18, -0.4).halfAngle(c.Dspf)), 1e-7);
  EXPECT_NEAR(c.Dpf0, 183.189276, 1e-6);
  EXPECT_NEAR(c.Dy[0], 183.19, 1e-12);
  EXPECT_NEAR(c.Dy[1], 183.93, 1e-12);
  EXPECT_NEAR(c.Dy[2], 184.67, 1e-12);
  EXPECT_NEAR(c.SpyfN[0], 0.103320, 2e-6);
  EXPECT_NEAR(c.SpyfN[1], 0.083474, 2e-6);
  EXPECT_NEAR(c.SpyfN[2], 0.064957, 2e-6);
}

TEST(RackCoordinates, PinionAWithBothReliefs) {
  ToolGear a = makeGear(kPinionA);
  a.Hspf0Mn = 0.1, a.alfaSpf0 = 23;
  ASSERT_EQ(sTesta(a), ToolRefusal::None);
  a.Hspa0Mn = 0.4, a.alfaSpa0 = 17;
  ASSERT_EQ(sPiede(a), ToolRefusal::None);
  const RackCoordinates& c = a.rack;
  const double mn = 3;
  EXPECT_NEAR(c.tipArcStart.x * mn, 4.41612763, 1e-8);
  EXPECT_NEAR(c.tipArcStart.y * mn, -3.75, 1e-12);
  EXPECT_NEAR(c.tipArcEnd.x * mn, 3.32594021, 1e-8);
  EXPECT_NEAR(c.tipArcEnd.y * mn, -2.94330374, 1e-8);
  EXPECT_NEAR(c.rootArcStart.x * mn, 0.93773688, 1e-8);
  EXPECT_NEAR(c.rootArcStart.y * mn, 3.38443868, 1e-8);
  EXPECT_NEAR(c.rootArcEnd.x * mn, 0.38543397, 1e-8);
  EXPECT_NEAR(c.rootArcEnd.y * mn, 3.75, 1e-12);
}

TEST(Semitopping, ChamferHobOfGearC) {
  ToolGear c = makeGear(test::chamferHobC(0.1));
  c.rhoF0sMn = 0.1;
  ASSERT_EQ(c.toolForm, 1);
  ASSERT_EQ(sSemit(c), ToolRefusal::None);
  EXPECT_NEAR(c.Dpa0, 199.993081131, 1e-8);
  EXPECT_NEAR(c.y1Mn, 1.105895698686, 1e-11);
  EXPECT_NEAR(c.Hf0Mn, 1.123980494257, 1e-11);
  EXPECT_DOUBLE_EQ(c.ChMn, 0.08);
  EXPECT_NEAR(c.SaN, 1.281829, 1e-6);
  EXPECT_NEAR(c.SaNL0, 4.348428, 1e-6);
  EXPECT_DOUBLE_EQ(c.rhoF0Mn, 0.1);

  c.rhoF0sMn = 0.5;
  ASSERT_EQ(sSemit(c), ToolRefusal::None);
  EXPECT_NEAR(c.y1Mn, 0.945246680897, 1e-11);
  EXPECT_NEAR(c.Hf0Mn, 1.035670658753, 1e-11);
  EXPECT_DOUBLE_EQ(c.ChMn, -0.008);
}

// The chamfers start on the tip relief segment: the gear's chamfer meets the relief
// flank, the tool root is rebuilt along the relief and the relief at the tip is
// taken at the new start of the chamfer (crossings by bisection, independent model).
TEST(Semitopping, ChamferHobOfGearCAlongATipRelief) {
  ToolGear c = makeGear(test::chamferHobC(0.1));
  c.rhoF0sMn = 0.1;
  ASSERT_EQ(sSemit(c), ToolRefusal::None);
  c.Hspf0Mn = 0.5, c.alfaSpf0 = 22;
  ASSERT_EQ(sTesta(c), ToolRefusal::None);
  EXPECT_NEAR(c.Dpa0, 199.954419, 1e-5);
  EXPECT_EQ(c.DaL, c.Dpa0);
  EXPECT_NEAR(c.y1Mn, 1.097481446512, 1e-11);
  EXPECT_NEAR(c.Hf0Mn, 1.115566242083, 1e-11);
  EXPECT_NEAR(c.SpaN, 0.0386136, 1e-6);
  EXPECT_NEAR(c.Dspa, 197.37307, 1e-3);
  // The tool drawn starts its chamfers where the gear's chamfer was computed from.
  EXPECT_NEAR(c.rack.semitoppingStart.x, kQuarterPi - 0.5 * ftn(20) - 0.3 * ftn(22), 1e-12);
  EXPECT_DOUBLE_EQ(c.rack.semitoppingStart.y, 0.8);
  // Switching the relief off and recomputing brings the plain chamfer back.
  c.Hspf0Mn = c.alfaSpf0 = 0;
  c.tipRelief = false;
  ASSERT_EQ(sSemit(c), ToolRefusal::None);
  EXPECT_NEAR(c.Dpa0, 199.993081131, 1e-8);
}

// Topping tool of C, H0 11 mm: the tool root line (Hf0top* 2.2 - 1.25 = 0.95) tops
// the gear below its tip 201.99; the clearance is then nil.
TEST(Semitopping, ToppingToolOfGearC) {
  ToolGear c = makeGear(test::toppingHobC(11, 0.05));
  c.rhoF0sMn = 0.05;
  ASSERT_EQ(c.toolForm, 2);
  ASSERT_EQ(sSemit(c), ToolRefusal::None);
  const double d = 5 * 37 / fcs(12.5), xg0 = 0.25 - 0.03 / (2 * fsn(20));
  EXPECT_NEAR(c.DaTopped, d + 2 * (0.95 + xg0) * 5, 1e-12);
  EXPECT_EQ(c.Da, c.DaTopped);
  EXPECT_EQ(c.DaL, c.Da);
  EXPECT_EQ(c.Dpa0, c.Da);
  EXPECT_DOUBLE_EQ(c.Hf0Mn, 0.95);
  EXPECT_EQ(c.rhoF0Mn, 0.05);
  EXPECT_EQ(c.ChMn, 0);
  EXPECT_NEAR(c.SaN, sSpessN(c, c.Da, c.xg), 1e-15);
  // A tool root line above the tip leaves the tip as it is.
  ToolGear high = makeGear(test::toppingHobC(11.5, 0.05));
  high.rhoF0sMn = 0.05;
  ASSERT_EQ(sSemit(high), ToolRefusal::None);
  EXPECT_EQ(high.Da, 201.99);
  EXPECT_GT(high.DaTopped, 201.99);
}

TEST(FormDiameter, MainFlankSearchOfAPlainToolTooth) {
  ToolGear g = makeGear({.z = 8, .x = 0, .Mn = 1, .Da = 10, .roA0Mn = 0.25});
  const TrochoidCrossing c = tipPathCrossing(g, cutFlank(g));
  ASSERT_TRUE(c.meets());
  EXPECT_NEAR(c.D, 7.638385, 1e-6);
}

}  // namespace
}  // namespace okel::tooling
