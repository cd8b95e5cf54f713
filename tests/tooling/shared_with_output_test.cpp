// The tool profiles and output compute the chamfer meeting and the tip-rounding
// path of the same hob alike.
#include <gtest/gtest.h>

#include "common/tooling/form_diameter.h"
#include "common/tooling/semitopping_tool.h"
#include "output/hob_tip.h"
#include "output/root_limit.h"
#include "tool_gears.h"

namespace okel::tooling {
namespace {

// Gear C cut by the chamfer hob with a tool fillet of 0.1 per module; the output hob is built from
// the same values (Hpf0 4 at tauN 55, Da 201.99), so every chamfer and tip result must agree to
// 1e-9.
TEST(SharedWithOutput, ChamferHobOfGearC) {
  ToolGear c = test::makeGear(test::chamferHobC(0.1));
  c.rhoF0sMn = 0.1;
  // ASSERT stops the test if sSemit refuses, before any comparison runs.
  ASSERT_EQ(sSemit(c), ToolRefusal::None);
  const output::CutState cut = output::cutState(c.ws, c.IbnMn);
  const output::HobTool hob = output::hobFromData(c.ws, 0, 4, 55, 201.99);
  const output::HobTipResult r = output::computeHobTip(c.ws, cut, hob, 201.99);
  EXPECT_NEAR(c.Dpa0, r.Dsm0, 1e-9);
  EXPECT_NEAR(c.y1Mn, r.Hr0Mn, 1e-9);
  EXPECT_NEAR(c.Hf0Mn, r.Hf0Mn, 1e-9);
  EXPECT_NEAR(c.SaN, r.SaN, 1e-9);
}

TEST(SharedWithOutput, TipPathOnTheMainFlankIsOutputsRootLimit) {
  const ToolGear g = test::makeGear({.z = 8, .x = 0, .Mn = 1, .Da = 10, .roA0Mn = 0.25});
  const output::RootLimit limit = output::computeRootLimit(g.ws, 0, 0);
  // Only rootFlag 1 yields a DpfR that the tip-path crossing can be compared against.
  ASSERT_EQ(limit.rootFlag, 1);
  EXPECT_NEAR(tipPathCrossing(g, cutFlank(g)).D, limit.DpfR, 1e-7);
  EXPECT_NEAR(limit.DpfR, 7.638385, 1e-6);
}

}  // namespace
}  // namespace okel::tooling
