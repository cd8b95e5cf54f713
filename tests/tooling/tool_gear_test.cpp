// Loading a gear of OKEL for the tool profiles: the data of its lines 1 to 4, the
// tool form from H0 and Hpf0, the full-radius flags.
#include "common/tooling/tool_gear.h"

#include <gtest/gtest.h>

namespace okel::tooling {
namespace {

TEST(ToolGearLoading, GearOfAPairFromOkel) {
  OkelData d;
  d.kind = 3;
  d.Mn = 3, d.alfaN = 20, d.beta = 0, d.alfaT = 20, d.betaB = 0, d.Z1 = 12, d.Z2 = 30;
  d.gear1.X = 0.600055836927968, d.gear1.Da = 44.84, d.gear1.DaL = 44.5, d.gear1.IbnMn = 0.03;
  d.gear1.Ibn0Mn = -0.06, d.gear1.Ha0Mn = 1.25, d.gear1.roA0Mn = 0.471910615828, d.gear1.U0Mn = 0;
  d.gear1.H0 = 0, d.gear1.Hpf0 = 2.4, d.gear1.tauN = 55;
  d.gear1.tipKind = 0;  // the stored kind does not decide the tool form
  d.u0Angle1 = 5, d.Hf0Mn1 = 1.3, d.rhoF0Mn1 = 0.1, d.finish1 = 1;
  d.u0Angle2 = 7, d.Hf0Mn2 = 1.4;

  const ToolGear t = toolGearOf(d, 1);
  EXPECT_EQ(t.ws.z, 12);
  EXPECT_DOUBLE_EQ(t.ws.d, 36);
  EXPECT_DOUBLE_EQ(t.DaL, 44.5);
  EXPECT_EQ(t.toolForm, 1);
  EXPECT_DOUBLE_EQ(t.Hpf0Mn, 0.8);
  EXPECT_EQ(t.Hf0topMn, 0);
  EXPECT_EQ(t.u0Angle, 5);
  EXPECT_EQ(t.Hf0Mn, 1.3);
  EXPECT_EQ(t.rhoF0sMn, 0.1);
  EXPECT_EQ(t.finishKind, 1);
  EXPECT_NEAR(t.xg0, 0.687769969, 1e-9);
  EXPECT_TRUE(t.fullTipRadius);
  EXPECT_FALSE(t.fullRootRadius);

  d.gear1.H0 = 10.5;
  const ToolGear both = toolGearOf(d, 1);
  EXPECT_EQ(both.toolForm, 3);
  EXPECT_DOUBLE_EQ(both.Hf0topMn, 3.5 - 1.25);
  EXPECT_EQ(toolGearOf(d, 2).u0Angle, 7);
}

}  // namespace
}  // namespace okel::tooling
