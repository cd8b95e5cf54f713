// Point routines of the engine against hand-worked positions: the bottom of the
// tool, the start of the involute, the arc fillet, the involute, the polar form,
// and the failures that must not come back as numbers.
#include "common/engine/points.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cut_fixtures.h"

using namespace okel;
using namespace okel::test;

namespace {

struct RackBottomCase {
  RackCase gear;
  const char* name;
};

// At phi = 90 the rack tip touches the root circle r - Ha0 + Xg0 at the rolling
// angle that brings the rounding centre (e from the tooth axis) over it:
// theta = e / (r cos beta) in tooth reference.
TEST(RackPoint, BottomOfTheToolOnTheRootCircle) {
  for (const RackBottomCase& c :
       {RackBottomCase{{20, 0, 20, 0}, "spur"}, RackBottomCase{{17, 15, 20, 0.3, 1.4, 0.3}, "helical shifted"},
        RackBottomCase{{8, 0, 20, 0, 1.25, 0.25}, "undercut"},
        RackBottomCase{{31, 30, 17.5, -0.2, 1.167, 0.2, 0, 0.04}, "thinned"}}) {
    const Az9cRecord rec = rackRecord(c.gear);
    const Generator gen = makeGenerator(rec);
    const GenPoint p = sRackPoint(gen, 90, Reference::Tooth);
    ASSERT_TRUE(p.ok) << c.name;
    const double r = c.gear.z / (2 * std::cos(c.gear.beta / kDeg));
    EXPECT_NEAR(p.r, r - c.gear.Ha0 + rec.Xg0, 1e-12) << c.name;
    EXPECT_NEAR(p.theta, rec.eMn / (r * std::cos(c.gear.beta / kDeg)), 1e-12) << c.name;
    const GenPoint q = sRackPoint(gen, 90, Reference::Space);
    EXPECT_NEAR(q.theta, M_PI / c.gear.z - p.theta, 1e-12) << c.name;
    EXPECT_NEAR(q.x, q.r * std::cos(q.theta), 1e-12) << c.name;
    EXPECT_NEAR(q.y, q.r * std::sin(q.theta), 1e-12) << c.name;
  }
}

// Where the tip rounding meets the straight flank (phi = alfaT) the rack
// generates the first point of the involute, on the form circle
// sqrt((r - h)^2 + (h / tan alfaT)^2), h = Ha0 - (1 - sin alfaN) rho - Xg0.
TEST(RackPoint, EndOfTheRoundingOnTheInvoluteAtTheFormRadius) {
  for (const RackCase& k : {RackCase{20, 0, 20, 0.1}, RackCase{27, 0, 20, -0.1, 1.25, 0.38, 0, 0.05},
                            RackCase{17, 15, 20, 0.3, 1.4, 0.3}, RackCase{40, 32, 25, 0.5, 1.25, 0.2}}) {
    const Az9cRecord rec = rackRecord(k);
    ASSERT_EQ(rec.rootFlag, 0);
    const Generator gen = makeGenerator(rec);
    const double r = rec.rMn, an = k.alfaN / kDeg, at = rec.alfaT / kDeg;
    const double h = k.Ha0 - (1 - std::sin(an)) * k.rho - rec.Xg0;
    const double rForm = std::hypot(r - h, h / std::tan(at));
    const GenPoint p = sRackPoint(gen, rec.alfaT, Reference::Tooth);
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(p.r, rForm, 1e-9) << k.z;
    // Involute by hand: theta = psi - inv(arccos(rb / R)).
    const double a = std::acos(rec.rbMn / rForm);
    EXPECT_NEAR(p.theta, rec.psiC - (std::tan(a) - a), 1e-9) << k.z;
  }
}

// The bottom of a pinion-type cutter (phi = 90, its tip circle R0 + rho on the
// centre line) generates the root circle at the centre distance less (external)
// or plus (internal) the tip radius.
TEST(GearToolPoint, BottomOfTheCutterAtTheCentreDistanceLessOrPlusItsTip) {
  struct Case {
    double s, rw, rw0, R0, rho, z, z0, tau0;
  };
  for (const Case& c : {Case{1, 15, 10, 11.05, 0.2, 30, 20, 0.07}, Case{-1, 25, 10, 11.25, 0, 50, 20, 0.05},
                        Case{-1, 36.2, 12.1, 13.0, 0.3, 72, 24, -0.02}}) {
    Generator gen;
    gen.s = c.s, gen.z = c.z, gen.rb = c.rw * 0.9;
    gen.tool.kind = GeneratingTool::Kind::Pinion;
    gen.tool.rho = c.rho, gen.tool.rw0 = c.rw0, gen.tool.R0 = c.R0, gen.tool.z0 = c.z0;
    gen.tool.tau0 = c.tau0, gen.tool.rw = c.rw, gen.tool.betaT = 12;
    gen.prepare();
    const GenPoint p = sGearToolPoint(gen, 90, Reference::Space);
    ASSERT_TRUE(p.ok);
    const double A = c.s > 0 ? c.rw + c.rw0 : c.rw - c.rw0;
    EXPECT_NEAR(p.r, A - c.s * (c.R0 + c.rho), 1e-12) << c.s;
    // The generating point sits on the line of centres turned by pi/z - (z0/z) tau0.
    EXPECT_NEAR(M_PI / c.z - p.theta, M_PI / c.z - c.z0 / c.z * c.tau0, 1e-12);
  }
}

// A sharp cutter tip generates the first involute point where its tip circle
// crosses the line of action (phi = the working angle), internal and external.
TEST(GearToolPoint, SharpTipStartsTheInvoluteWhereTheTipCircleCrossesTheLineOfAction) {
  for (const Az9cRecord& rec : {cutterRecord(50, 20, -1), cutterRecord(30, 20, 1), cutterRecord(41, 17, 1)}) {
    const Generator gen = makeGenerator(rec);
    const GenPoint p = sGearToolPoint(gen, rec.phiFilletEnd, Reference::Tooth);
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(p.r, rec.rDpf0Mn, 1e-9) << rec.s;
    const double a = std::acos(rec.rbMn / rec.rDpf0Mn);
    EXPECT_NEAR(p.theta, rec.psiC - rec.s * (std::tan(a) - a), 1e-9) << rec.s;
  }
}

TEST(ArcPoint, TouchesTheRootCircleOnTheSpaceCentreLine) {
  for (double s : {1.0, -1.0}) {
    Generator gen;
    gen.s = s, gen.z = 24;
    gen.tool.kind = GeneratingTool::Kind::Arc;
    gen.tool.rf = 10.4, gen.tool.rhoF = 0.4;
    gen.prepare();
    const GenPoint p = toolPoint(gen, 90, Reference::Space);
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(p.x, 10.4, 1e-15);
    EXPECT_NEAR(p.y, 0, 1e-15);
    EXPECT_NEAR(sArcPoint(gen, 90, Reference::Tooth).theta, M_PI / 24, 1e-15);
    // phi = 0: a quarter of the arc away, towards the tooth.
    const GenPoint q = sArcPoint(gen, 0, Reference::Space);
    EXPECT_NEAR(q.x, 10.4 + s * 0.4, 1e-12);
    EXPECT_NEAR(q.y, 0.4, 1e-12);
  }
}

TEST(InvolutePoint, BaseCircleAndAboveInBothReferences) {
  Generator gen;
  gen.s = 1, gen.z = 20, gen.rb = 9.396926207859083;
  gen.prepare();
  const double psi = 0.0785398 + 0.0149044;
  GenPoint p = sInvolutePoint(gen, gen.rb, psi, Reference::Tooth);
  ASSERT_TRUE(p.ok);
  EXPECT_NEAR(p.theta, psi, 1e-15);
  p = sInvolutePoint(gen, 10, psi, Reference::Space);  // reference circle: inv 20 deg
  EXPECT_NEAR(p.theta, M_PI / 20 - (psi - 0.014904383867336446), 1e-12);
  EXPECT_NEAR(std::hypot(p.x, p.y), 10, 1e-12);
  gen.s = -1;  // internal teeth: the involute turns the other way
  EXPECT_NEAR(sInvolutePoint(gen, 10, psi, Reference::Tooth).theta, psi + 0.014904383867336446, 1e-12);
  EXPECT_FALSE(sInvolutePoint(gen, 9, psi, Reference::Tooth).ok);
}

TEST(PointFailures, AreFlaggedNeverNumbers) {
  const Generator rack = makeGenerator(rackRecord({20, 0, 20, 0}));
  EXPECT_FALSE(sRackPoint(rack, 0, Reference::Tooth).ok);  // L = v / sin 0
  Generator broken = rack;
  broken.tool.r = 0;  // rolling angle u / 0
  EXPECT_FALSE(sRackPoint(broken, 45, Reference::Space).ok);
  // Cutter rolling circle larger than the radius of its generating point:
  // arcsin(rw0 cos(phi) / R0) out of range at small phi.
  Generator cutter = makeGenerator(internalCutterRecord());
  cutter.tool.rw0 = 2 * cutter.tool.R0;
  EXPECT_FALSE(sGearToolPoint(cutter, 10, Reference::Space).ok);
  EXPECT_TRUE(sGearToolPoint(cutter, 90, Reference::Space).ok);
}

TEST(PolRad, FourQuadrantsAndTheAxis) {
  struct Case {
    double a, b, length, angle;
  };
  for (const Case& c :
       {Case{3, 4, 5, std::atan(4.0 / 3)}, Case{-3, 4, 5, M_PI - std::atan(4.0 / 3)},
        Case{-3, -4, 5, M_PI + std::atan(4.0 / 3)}, Case{3, -4, 5, -std::atan(4.0 / 3)}, Case{0, 2, 2, M_PI / 2},
        Case{0, -2, 2, -M_PI / 2}, Case{1e-13, 2, 2, M_PI / 2}, Case{0, 0, 0, 0}}) {
    const PolRad p = sPolRad(c.a, c.b);
    EXPECT_NEAR(p.length, c.length, 1e-15) << c.a << " " << c.b;
    EXPECT_NEAR(p.angle, c.angle, 1e-14) << c.a << " " << c.b;
  }
}

}  // namespace
