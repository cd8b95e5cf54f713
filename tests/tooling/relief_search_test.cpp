// The reliefs given on the gear (option 2): the nested searches find the tool data
// of the worked examples, and fail cleanly where no tool can do it.
#include "common/tooling/relief_search.h"

#include <gtest/gtest.h>

#include "tool_gears.h"

namespace okel::tooling {
namespace {

using test::kPinionA;
using test::kPinionB;
using test::makeGear;

TEST(ReliefSearch, TipReliefOfPinionA) {
  ToolGear a = makeGear(kPinionA);
  ASSERT_EQ(sTestaLoop(a, 42.46, 0.051), ToolRefusal::None);
  EXPECT_DOUBLE_EQ(a.Hspf0Mn, 0.1);
  EXPECT_NEAR(a.alfaSpf0, 22.984031, 1e-5);
  EXPECT_TRUE(a.tipRelief);
}

TEST(ReliefSearch, RootReliefs) {
  struct Case {
    const char* what;
    test::GearSpec gear;
    double Dspf, Dy4, SpfT, Hspa0, alfaSpa0;
  };
  const Case cases[] = {
      {"pinion A", kPinionA, 38.079, 35.84, 0.055, 0.4, 16.988352},
      {"pinion B, undercut", kPinionB, 19.315, 19.2, 0.006, 0.4, 17.042394},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ToolGear g = makeGear(c.gear);
    ASSERT_EQ(sPiedeLoop(g, c.Dspf, c.Dy4, c.SpfT), ToolRefusal::None);
    EXPECT_DOUBLE_EQ(g.Hspa0Mn, c.Hspa0);
    EXPECT_NEAR(g.alfaSpa0, c.alfaSpa0, 1e-5);
    EXPECT_DOUBLE_EQ(g.Dy[3], c.Dy4);
    EXPECT_NEAR(g.SpyfN[3], sSpyN(g, c.SpfT, c.Dy4), 1e-7);
    EXPECT_TRUE(g.rootRelief);
  }
}

// A protuberance tool: no worked example, but the relief found must start at the
// wanted diameter (within the rounding of Hspa0 to 3 decimals) and give the wanted
// relief at Dy4.
TEST(ReliefSearch, RootReliefOfAProtuberanceTool) {
  test::GearSpec gear = kPinionA;
  gear.U0Mn = 0.1;
  ToolGear g = makeGear(gear);
  ASSERT_EQ(sPiedeLoop(g, 38.079, 37.2, 0.02), ToolRefusal::None);
  EXPECT_EQ(g.rootCondition, kRootProtuberance);
  EXPECT_NEAR(g.Dspf, 38.079, 0.01);
  EXPECT_NEAR(sSpyT(g, g.SpyfN[3], 37.2), 0.02, 1e-6);
}

TEST(ReliefSearch, TargetsNoToolCanReachFailAndClear) {
  ToolGear a = makeGear(kPinionA);
  // A relief starting below the base circle, or above the tip.
  EXPECT_EQ(sTestaLoop(a, 30, 0.05), ToolRefusal::TipReliefNotFound);
  EXPECT_EQ(sTestaLoop(a, 44.9, 0.05), ToolRefusal::TipReliefNotFound);
  EXPECT_FALSE(a.tipRelief);
  EXPECT_EQ(a.alfaSpf0, 0);
  // Dy4 above the start of the relief, or too near the base circle.
  ToolGear b = makeGear(kPinionB);
  EXPECT_EQ(sPiedeLoop(b, 19.315, 19.4, 0.006), ToolRefusal::RootReliefFailed);
  EXPECT_EQ(sPiedeLoop(b, 19.315, b.ws.db + 0.01, 0.006), ToolRefusal::RootReliefFailed);
  EXPECT_FALSE(b.rootRelief);
  EXPECT_EQ(b.alfaSpa0, 0);
}

}  // namespace
}  // namespace okel::tooling
