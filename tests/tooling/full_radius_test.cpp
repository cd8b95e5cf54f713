// Radii at their full value follow the reliefs and come back when a relief is
// cleared; the tool of TOT redraws as it was computed.
#include <gtest/gtest.h>

#include "common/tooling/root_relief.h"
#include "common/tooling/tip_relief.h"
#include "tool_gears.h"

namespace okel::tooling {
namespace {

TEST(FullRadius, FlagsBringTheRadiiBack) {
  test::GearSpec gear = test::kPinionA;
  gear.roA0Mn = 0.471910615828, gear.rhoF0Mn = 0.471910615828;  // Hf0 = Ha0: the same full value
  ToolGear a = test::makeGear(gear);
  setFullRadiusFlags(a);
  ASSERT_TRUE(a.fullTipRadius);
  ASSERT_TRUE(a.fullRootRadius);

  a.Hspf0Mn = 0.1, a.alfaSpf0 = 23;
  ASSERT_EQ(sTesta(a), ToolRefusal::None);
  EXPECT_NEAR(a.rhoF0Mn, 0.394109067522, 1e-15);
  a.Hspa0Mn = 0.4, a.alfaSpa0 = 17;
  ASSERT_EQ(sPiede(a), ToolRefusal::None);
  EXPECT_NEAR(a.ws.roA0Mn, 0.513458076745, 1e-15);
  // The tip arc now runs tangent into the relief segment and meets the other flank's
  // arc in the middle of the tool tooth.
  EXPECT_NEAR(a.rack.tipArcStart.x, kHalfPi, 1e-11);

  clearRootRelief(a);
  EXPECT_NEAR(a.ws.roA0Mn, 0.471910615828, 1e-15);
  clearTipRelief(a);
  EXPECT_NEAR(a.rhoF0Mn, 0.471910615828, 1e-15);
  a.ws.roA0Mn = 0.3;
  reopenComplementaryData(a);
  EXPECT_NEAR(a.ws.roA0Mn, 0.471910615828, 1e-15);

  // Without the flag nothing moves; with a topping height the root radius stays.
  ToolGear plain = test::makeGear(test::kPinionA);
  setFullRadiusFlags(plain);
  EXPECT_FALSE(plain.fullTipRadius);
  plain.Hspf0Mn = 0.1, plain.alfaSpf0 = 23;
  ASSERT_EQ(sTesta(plain), ToolRefusal::None);
  EXPECT_EQ(plain.rhoF0Mn, 0.2);
}

TEST(FullRadius, ToolOfTotRedrawsAsComputed) {
  ToolGear a = test::makeGear(test::kPinionA);
  a.Hspf0Mn = 0.1, a.alfaSpf0 = 23;
  ASSERT_EQ(sTesta(a), ToolRefusal::None);
  a.Hspa0Mn = 0.4, a.alfaSpa0 = 17;
  ASSERT_EQ(sPiede(a), ToolRefusal::None);
  TotFile tot;
  tot.Mn = 3, tot.alfaN = 20, tot.alfaT = 20, tot.z = 12, tot.d = a.ws.d, tot.db = a.ws.db, tot.finishKind = 1;
  tot.IbnMn = 0.03, tot.Ibn0Mn = -0.06, tot.x = a.ws.x, tot.Da = tot.DaL = 44.84;
  tot.Ha0Mn = 1.25, tot.Hf0Mn = 1.25, tot.roA0Mn = 0.38, tot.u0Angle = 5, tot.rhoF0Mn = 0.2;
  tot.Hspa0Mn = 0.4, tot.alfaSpa0 = 17, tot.Hspf0Mn = 0.1, tot.alfaSpf0 = 23;
  const ToolGear back = toolGearOf(tot);
  EXPECT_DOUBLE_EQ(back.rack.tipArcEnd.x, a.rack.tipArcEnd.x);
  EXPECT_DOUBLE_EQ(back.rack.rootArcStart.x, a.rack.rootArcStart.x);
  EXPECT_DOUBLE_EQ(back.rack.rootReliefEnd.y, a.rack.rootReliefEnd.y);
  EXPECT_NEAR(back.Dspf, a.Dspf, 1e-12);
  EXPECT_NEAR(back.Dpf0, 34.720564, 1e-6);
}

}  // namespace
}  // namespace okel::tooling
