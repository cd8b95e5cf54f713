// Tool data that cannot make a tool, and the faults the searches must not fall
// into: a chamfer cutting the flank at the start, a tip relief meeting the flank
// below the base circle, a relief table reaching under the relief's base circle.
#include <gtest/gtest.h>

#include <cmath>

#include "common/tooling/root_relief.h"
#include "common/tooling/semitopping_tool.h"
#include "common/tooling/tip_relief.h"
#include "tool_gears.h"

namespace okel::tooling {
namespace {

using test::GearSpec;
using test::kPinionA;
using test::kPinionB;
using test::makeGear;

TEST(ToolFaults, BadToolDataIsRefusedBeforeAnySearch) {
  struct Case {
    const char* what;
    GearSpec gear;
    double alfaSpa0;  // root relief angle, 0 none
    ToolRefusal expected;
  };
  GearSpec chamfers = test::chamferHobC(0.2);
  chamfers.IbnMn = chamfers.Ibn0Mn = 0;
  GearSpec flatChamfer = chamfers, squareChamfer = chamfers, negativeArc = chamfers;
  flatChamfer.tauN = 20;
  squareChamfer.tauN = 90;
  negativeArc.rhoF0Mn = -0.1;
  GearSpec negativeTip = kPinionA, steepU0 = kPinionA, negativeU0 = kPinionA, u0OverRelief = kPinionA;
  negativeTip.roA0Mn = -0.01;
  steepU0.U0Mn = 0.03, steepU0.u0Angle = 20;
  negativeU0.U0Mn = 0.03, negativeU0.u0Angle = -1;
  u0OverRelief.U0Mn = 0.03, u0OverRelief.u0Angle = 18;
  GearSpec longTooth = kPinionA, deepSpace = kPinionA;
  longTooth.Ha0Mn = 2.5;
  deepSpace.Hf0Mn = 2.5;
  const Case cases[] = {
      {"chamfer at alfaN", flatChamfer, 0, ToolRefusal::ChamferAngle},
      {"chamfer at 90 deg", squareChamfer, 0, ToolRefusal::ChamferAngle},
      {"negative root arc", negativeArc, 0, ToolRefusal::NegativeRadius},
      {"negative tip radius", negativeTip, 0, ToolRefusal::NegativeRadius},
      {"u0 at alfaN", steepU0, 0, ToolRefusal::ProtuberanceAngle},
      {"u0 below 0", negativeU0, 0, ToolRefusal::ProtuberanceAngle},
      {"u0 steeper than the root relief", u0OverRelief, 17, ToolRefusal::ProtuberanceAngle},
      {"tool tooth too narrow", longTooth, 0, ToolRefusal::NarrowTooth},
      {"tool space too narrow", deepSpace, 0, ToolRefusal::NarrowTooth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ToolGear t = makeGear(c.gear);
    t.rhoF0sMn = t.rhoF0Mn;
    t.alfaSpa0 = c.alfaSpa0, t.Hspa0Mn = c.alfaSpa0 != 0 ? 0.4 : 0;
    EXPECT_EQ(checkTool(t), c.expected);
    if (t.toolForm != 0) {
      const double Da = t.Da;
      EXPECT_EQ(sSemit(t), c.expected);
      EXPECT_EQ(t.Dpa0, 0);  // no search ran
      EXPECT_EQ(t.Da, Da);
    } else if (c.alfaSpa0 != 0) {
      EXPECT_EQ(sPiede(t), c.expected);
      EXPECT_FALSE(t.rootRelief);
    } else {
      t.Hspf0Mn = 0.1, t.alfaSpf0 = 23;
      EXPECT_EQ(sTesta(t), c.expected);
      EXPECT_FALSE(t.tipRelief);
      EXPECT_EQ(t.Dspa, 0);
    }
  }
  // Relief angles on the wrong side of the flank.
  ToolGear a = makeGear(kPinionA);
  a.Hspf0Mn = 0.1, a.alfaSpf0 = 20;
  EXPECT_EQ(sTesta(a), ToolRefusal::TipReliefAngle);
  a.Hspa0Mn = 0.4, a.alfaSpa0 = 20.5;
  EXPECT_EQ(sPiede(a), ToolRefusal::RootReliefAngle);
  EXPECT_EQ(a.alfaSpa0, 0);
  // A root relief starting so deep in the tool addendum that it would leave the
  // flank under the relief's base circle.
  ToolGear b = makeGear(kPinionB);
  b.Hspa0Mn = 1.0, b.alfaSpa0 = 17;
  EXPECT_EQ(sPiede(b), ToolRefusal::RootReliefInadequate);
  EXPECT_FALSE(b.rootRelief);
  EXPECT_EQ(b.Dspf, 0);
}

// A chamfer that already cuts the flank where the search starts (a transcription
// stepped below the base circle and stored Dpa0 = DaL = 21.64 mm): no semitopping.
TEST(ToolFaults, ChamferCuttingTheFlankAtTheStartMakesNoSemitopping) {
  ToolGear t = makeGear({.z = 12, .x = -0.5, .Mn = 2, .Da = 26, .rhoF0Mn = 0.1, .Hpf0 = 0.2, .tauN = 55});
  t.rhoF0sMn = 0.1;
  ASSERT_EQ(sSemit(t), ToolRefusal::None);
  EXPECT_EQ(t.Dpa0, t.Da);
  EXPECT_EQ(t.DaL, t.Da);
  EXPECT_NEAR(t.SaN, sSpessN(t, t.Da, t.xg), 1e-15);
  EXPECT_GT(t.SaN, 0);
}

// Hspf0 = -1 on pinion B meets the flank only below the base circle (a
// transcription gave Dspa = -18.79 mm and a confirmed relief).
TEST(ToolFaults, TipReliefMeetingTheFlankBelowTheBaseCircleIsNotComputed) {
  ToolGear b = makeGear(kPinionB);
  b.Hspf0Mn = -1.0, b.alfaSpf0 = 23;
  EXPECT_EQ(sTesta(b), ToolRefusal::TipReliefNotFound);
  EXPECT_FALSE(b.tipRelief);
  EXPECT_EQ(b.Dspa, 0);
  EXPECT_EQ(b.SpaN, 0);
  EXPECT_EQ(b.alfaSpf0, 0);
  EXPECT_NE(refusalText(ToolRefusal::TipReliefNotFound).find("La spoglia di testa con gli input proposti non viene"),
            std::string::npos);
}

// Dpf0 18.910991 lies within 0.005 mm of the relief's base circle 18.910372:
// round2 would put the first table diameter under it (no relief there).
TEST(ToolFaults, ReliefTableStaysAboveTheReliefBaseCircle) {
  ToolGear b = makeGear(kPinionB);
  b.Hspa0Mn = -0.2, b.alfaSpa0 = 19;
  ASSERT_EQ(sPiede(b), ToolRefusal::None);
  const FlankInvolute relief = reliefInvolute(b, 19, 0.2);
  EXPECT_NEAR(relief.base, 18.910372, 1e-6);
  EXPECT_NEAR(b.Dpf0, 18.910991, 1e-6);
  EXPECT_DOUBLE_EQ(b.Dy[0], 18.92);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(b.SpyfN[i])) << i;
  EXPECT_GE(b.SpyfN[0], b.SpyfN[1]);
}

}  // namespace
}  // namespace okel::tooling
