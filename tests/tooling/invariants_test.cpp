// The tool space of every kind of tool: arcs tangent to the lines they join, the
// protuberance and the reliefs ending on their flanks, every result finite.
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
using test::makeGear;

// Distance of p (per module) from the line through p0 of angle a to the vertical:
// x = x0 - (y - y0) tan a.
double offLine(RackPoint p, RackPoint p0, double a) { return p.x - (p0.x - (p.y - p0.y) * ftn(a)); }
double dist(RackPoint p, RackPoint q) { return std::hypot(p.x - q.x, p.y - q.y); }
// The radius through p is square to the line of angle a.
double offSquare(RackPoint centre, RackPoint p, double a) {
  return (p.x - centre.x) * -fsn(a) + (p.y - centre.y) * fcs(a);
}

struct Tool {
  const char* what;
  GearSpec gear;
  double Hspf0 = 0, alfaSpf0 = 0;  // tip relief
  double Hspa0 = 0, alfaSpa0 = 0;  // root relief
};

TEST(ToolInvariants, TableOfTools) {
  const GearSpec protuberance{.z = 12,
                              .x = 0.600055836927968,
                              .Mn = 3,
                              .Da = 44.84,
                              .IbnMn = 0.03,
                              .Ibn0Mn = -0.06,
                              .U0Mn = 0.1,
                              .u0Angle = 5,
                              .finishKind = 1};
  const GearSpec chamfer = test::chamferHobC(0.1);
  GearSpec topping = chamfer, both = chamfer;
  topping.Hpf0 = 0, topping.tauN = 0, topping.H0 = 11.5, topping.rhoF0Mn = 0.05;
  both.H0 = 11.5, both.rhoF0Mn = 0;
  const Tool tools[] = {
      {"plain", kPinionA},
      {"plain, tip relief", kPinionA, 0.1, 23},
      {"plain, root relief", kPinionA, 0, 0, 0.4, 17},
      {"plain, both reliefs", kPinionA, 0.1, 23, 0.4, 17},
      {"protuberance", protuberance},
      {"protuberance, root relief", protuberance, 0, 0, 0.6, 17},
      {"semitopping (code 1), tip relief", chamfer, 0.5, 22},
      {"semitopping (code 1), root relief", chamfer, 0, 0, 0.4, 18},
      {"topping (code 2), both reliefs", topping, 0.3, 22, 0.4, 18},
      {"semitopping and topping (code 3), tip relief", both, 0.5, 22},
  };
  for (const Tool& tool : tools) {
    SCOPED_TRACE(tool.what);
    ToolGear t = makeGear(tool.gear);
    t.rhoF0sMn = t.toolForm == 1 || t.toolForm == 2 ? t.rhoF0Mn : 0;
    ASSERT_EQ(sSemit(t), ToolRefusal::None);
    if (tool.alfaSpf0 != 0) {
      t.Hspf0Mn = tool.Hspf0, t.alfaSpf0 = tool.alfaSpf0;
      ASSERT_EQ(sTesta(t), ToolRefusal::None);
    }
    if (tool.alfaSpa0 != 0) {
      t.Hspa0Mn = tool.Hspa0, t.alfaSpa0 = tool.alfaSpa0;
      ASSERT_EQ(sPiede(t), ToolRefusal::None);
      EXPECT_GT(t.Dpf0, 0);
      if (t.U0Mn != 0) EXPECT_EQ(t.rootCondition, kRootProtuberance);
      EXPECT_LT(t.Dpf0, t.Dspf);
      EXPECT_GT(t.SpyfN[0], t.SpyfN[1]);  // the relief grows down the flank
      EXPECT_GT(t.SpyfN[2], 0);
    }
    const RackCoordinates& c = t.rack;
    const double rho = t.ws.roA0Mn, an = t.ws.alfaN;
    const double tol = 1e-12;

    // Tip arc: from the tip line into the segment that follows it.
    EXPECT_NEAR(dist(c.tipArcCentre, c.tipArcStart), rho, tol);
    EXPECT_NEAR(dist(c.tipArcCentre, c.tipArcEnd), rho, tol);
    EXPECT_NEAR(c.tipArcStart.y, -t.ws.Ha0Mn, tol);
    const RackPoint reliefStart{kQuarterPi + t.Hspa0Mn * ftn(an), -t.Hspa0Mn};
    const double sideAngle = t.U0Mn != 0 ? t.u0Angle : (t.alfaSpa0 != 0 ? t.alfaSpa0 : an);
    EXPECT_NEAR(offSquare(c.tipArcCentre, c.tipArcEnd, sideAngle), 0, tol);
    // The protuberance ends on its flank; the root relief ends on the main flank.
    const RackPoint flankStart = t.alfaSpa0 != 0 ? reliefStart : c.referenceLine;
    const double flankAngle = t.alfaSpa0 != 0 ? t.alfaSpa0 : an;
    EXPECT_NEAR(offLine(c.protuberanceEnd, flankStart, flankAngle), 0, tol);
    EXPECT_NEAR(offLine(c.rootReliefEnd, c.referenceLine, an), 0, tol);
    if (t.U0Mn != 0) EXPECT_NEAR(offLine(c.protuberanceEnd, c.tipArcEnd, t.u0Angle), 0, tol);

    // Tool root: the tip relief from the main flank, then the chamfer or the root arc.
    EXPECT_NEAR(offLine(c.tipReliefStart, c.referenceLine, an), 0, tol);
    EXPECT_NEAR(c.rootMiddle.y, t.Hf0Mn, tol);
    const double rhoF = t.rhoF0Mn;
    EXPECT_NEAR(dist(c.rootArcCentre, c.rootArcEnd), rhoF, tol);
    if (t.toolForm == 1 || t.toolForm == 3) {
      EXPECT_NEAR(offLine(c.rootArcStart, c.semitoppingStart, t.tauN), 0, tol);
      if (t.toolForm == 1) {
        EXPECT_NEAR(dist(c.rootArcCentre, c.rootArcStart), rhoF, tol);
        EXPECT_NEAR(offSquare(c.rootArcCentre, c.rootArcStart, t.tauN), 0, tol);
      }
      if (t.alfaSpf0 != 0) EXPECT_NEAR(offLine(c.semitoppingStart, c.tipReliefStart, t.alfaSpf0), 0, tol);
    } else {
      const double a = t.alfaSpf0 != 0 ? t.alfaSpf0 : an;
      EXPECT_NEAR(offLine(c.rootArcStart, c.tipReliefStart, a), 0, tol);
      EXPECT_NEAR(dist(c.rootArcCentre, c.rootArcStart), rhoF, tol);
      EXPECT_NEAR(offSquare(c.rootArcCentre, c.rootArcStart, a), 0, tol);
    }

    // Every value finite.
    const double values[] = {t.Da,    t.DaL,      t.Dpa0,     t.SaN,      t.SaNL0,    t.SaN0, t.ChMn,
                             t.Hf0Mn, t.rhoF0Mn,  t.Dspa,     t.SpaN,     t.SpaT,     t.Dspf, t.Dpf0,
                             t.Dymin, t.SpyfN[0], t.SpyfN[1], t.SpyfN[2], t.ws.roA0Mn};
    for (double v : values) EXPECT_TRUE(std::isfinite(v));
    const RackPoint points[] = {c.tipArcStart,   c.tipArcCentre,   c.tipArcEnd,        c.protuberanceEnd,
                                c.rootReliefEnd, c.tipReliefStart, c.semitoppingStart, c.rootArcStart,
                                c.rootArcEnd,    c.rootArcCentre};
    for (RackPoint p : points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
}

}  // namespace
}  // namespace okel::tooling
