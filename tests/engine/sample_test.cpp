// Sampling invariants of a tooth-space profile, one table over the tool kinds:
// root points, fillet steps, involute radii, the tip corner, and the very short
// fillet where r1 falls below the start of the involute.
#include "common/engine/sample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/engine/seek.h"
#include "cut_fixtures.h"

using namespace okel;
using namespace okel::test;

namespace {

struct SampleCase {
  std::string name;
  Generator gen;
  double phiEnd, rStart, rRoot, rEnd, psi;
  double theta0;  // expected angle of the bottom point (space reference), hand-worked; unused for an arc
};

SampleCase rackCase(const std::string& name, const RackCase& k) {
  const Az9cRecord rec = rackRecord(k);
  const Generator gen = makeGenerator(rec);
  double phiEnd = rec.alfaT, rStart = rec.rDpf0Mn;
  if (rec.rootFlag != 0) {
    const InvoluteSeek seek = sSeekInvolute(gen, rec.psiC);
    phiEnd = seek.phi, rStart = seek.R;
  }
  const double theta0 = M_PI / k.z - rec.eMn / (rec.rMn * std::cos(k.beta / kDeg));
  return {name, gen, phiEnd, rStart, rec.rfMn, rec.rSm0Mn, rec.psiC, theta0};
}

std::vector<SampleCase> cases() {
  std::vector<SampleCase> out;
  out.push_back(rackCase("rack spur", {20, 0, 20, 0, 1.25, 0.38}));
  out.push_back(rackCase("rack helical", {17, 15, 20, 0.3, 1.4, 0.3}));
  out.push_back(rackCase("rack undercut", {8, 0, 20, 0, 1.25, 0.25}));
  // The bottom of a cutter lies on the line of centres turned by (z0/z) tau0.
  for (double s : {-1.0, 1.0}) {
    const Az9cRecord c = s < 0 ? internalCutterRecord() : cutterRecord(30, 20, 1);
    out.push_back({s < 0 ? "pinion-type internal" : "pinion-type external", makeGenerator(c), c.phiFilletEnd, c.rDpf0Mn,
                   c.rfMn, c.rSm0Mn, c.psiC, c.z0 / c.z * c.tau0});
  }
  Generator arc;
  arc.s = 1, arc.z = 30, arc.rb = 14.095389311788626, arc.rCutEnd = 15.9;
  arc.tool.kind = GeneratingTool::Kind::Arc;
  arc.tool.rf = 13.5, arc.tool.rhoF = 0.4;
  arc.prepare();
  out.push_back({"arc", arc, 20, 14.2, 13.5, 15.9, M_PI / 60 + 0.0149, 0});
  return out;
}

double radius(XY p) { return std::hypot(p.x, p.y); }
double angle(XY p) { return std::atan2(p.y, p.x); }

TEST(SampleProfile, InvariantsOverTheToolKinds) {
  for (const SampleCase& c : cases()) {
    SCOPED_TRACE(c.name);
    const SampledProfile sp = sSampleProfile(c.gen, c.phiEnd, c.rStart, c.rRoot, c.rEnd, c.psi);
    ASSERT_TRUE(sp.ok);
    const bool arc = c.gen.tool.kind == GeneratingTool::Kind::Arc;
    const int n = arc ? 50 : 40, first = arc ? 0 : 10;

    // Root circle from the space centre line to the bottom of the tool, which
    // is the first fillet point.
    for (int k = 0; k < first; ++k) {
      EXPECT_NEAR(radius(sp.points[k]), c.rRoot, 1e-12);
      EXPECT_NEAR(angle(sp.points[k]), k * c.theta0 / 10, 1e-12);
    }
    if (!arc) {
      EXPECT_NEAR(radius(sp.points[10]), c.rRoot, 1e-12);
      EXPECT_NEAR(angle(sp.points[10]), c.theta0, 1e-12);
    } else {
      EXPECT_NEAR(sp.points[0].x, c.rRoot, 1e-12);
      EXPECT_NEAR(sp.points[0].y, 0, 1e-12);
    }

    // Fillet: steps that fall linearly and add up to 90 - phiEnd; the chords
    // of the mean step at both ends set the last step delta sqrt(c1 / c2).
    const double mean = (90 - c.phiEnd) / n;
    auto chord = [&](double a, double b) {
      const GenPoint p = toolPoint(c.gen, a, Reference::Space), q = toolPoint(c.gen, b, Reference::Space);
      return std::hypot(p.x - q.x, p.y - q.y);
    };
    const double c1 = chord(90, 90 - mean), c2 = chord(c.phiEnd, c.phiEnd + mean);
    const FilletSteps st = filletSteps(c.phiEnd, n, c1, c2);
    EXPECT_NEAR(st.last, mean * std::sqrt(c1 / c2), 1e-12);
    double sum = 0, phi = 90;
    for (int i = 0; i < n; ++i) {
      const double step = st.first - i * st.decrement;
      EXPECT_GT(step, 0);
      const GenPoint p = toolPoint(c.gen, phi, Reference::Space);
      EXPECT_NEAR(sp.points[first + i].x, p.x, 1e-12) << i;
      EXPECT_NEAR(sp.points[first + i].y, p.y, 1e-12) << i;
      sum += step;
      if (i < n - 1) phi -= step;
    }
    EXPECT_NEAR(sum, 90 - c.phiEnd, 1e-9);
    EXPECT_NEAR(phi, c.phiEnd + st.last, 1e-9);
    EXPECT_NEAR(st.first - (n - 1) * st.decrement, st.last, 1e-12);

    // Involute: 24 points evenly from rStart to r1, 25 from r1 (or rStart) to rEnd.
    double r1 = c.rRoot + 1.85 * (c.rStart - c.rRoot);
    if (c.gen.s > 0 && r1 > c.gen.rCutEnd) r1 = c.gen.rCutEnd;
    EXPECT_NEAR(sp.r1, r1, 1e-12);
    const bool shortFillet = r1 < c.rStart;
    const double from = shortFillet ? c.rStart : r1;
    for (int k = 0; k < 49; ++k) {
      const double r =
          k < 24 ? c.rStart + (shortFillet ? 0 : k * (r1 - c.rStart) / 24) : from + (k - 24) * (c.rEnd - from) / 24;
      const XY p = sp.points[50 + k];
      EXPECT_NEAR(radius(p), r, 1e-12) << 50 + k;
      const double a = std::acos(c.gen.rb / r);
      EXPECT_NEAR(angle(p), M_PI / c.gen.z - (c.psi - c.gen.s * (std::tan(a) - a)), 1e-12) << 50 + k;
    }
    EXPECT_NEAR(radius(sp.points[98]), c.rEnd, 1e-12);
  }
}

// When r1 (here held back by the end of the cut involute) falls below the start
// of the involute, points 50 to 73 coincide at rStart and 74 to 98 start there.
TEST(SampleProfile, VeryShortFillet) {
  SampleCase c = cases()[0];
  c.gen.rCutEnd = c.rStart - 0.05;
  const SampledProfile sp = sSampleProfile(c.gen, c.phiEnd, c.rStart, c.rRoot, c.rEnd, c.psi);
  ASSERT_TRUE(sp.ok);
  for (int i = 50; i <= 74; ++i) {
    EXPECT_NEAR(sp.points[i].x, sp.points[50].x, 1e-15) << i;
    EXPECT_NEAR(sp.points[i].y, sp.points[50].y, 1e-15) << i;
  }
  EXPECT_NEAR(radius(sp.points[50]), c.rStart, 1e-12);
  EXPECT_NEAR(radius(sp.points[75]), c.rStart + (c.rEnd - c.rStart) / 24, 1e-12);
}

TEST(FilletSteps, ZeroChordOrSteepRatioSpacesEvenly) {
  for (auto [c1, c2] : {std::pair{0.0, 0.1}, std::pair{0.1, 0.0}, std::pair{0.9, 0.1}}) {
    const FilletSteps st = filletSteps(20, 40, c1, c2);
    EXPECT_DOUBLE_EQ(st.first, 70.0 / 40);
    EXPECT_DOUBLE_EQ(st.last, 70.0 / 40);
    EXPECT_EQ(st.decrement, 0);
  }
}

TEST(SampleProfile, AFailedPointLeavesNoNumbers) {
  SampleCase c = cases()[0];
  // The involute below the base circle cannot be sampled.
  const SampledProfile sp = sSampleProfile(c.gen, c.phiEnd, c.gen.rb * 0.9, c.rRoot, c.rEnd, c.psi);
  EXPECT_FALSE(sp.ok);
  for (const XY& p : sp.points) EXPECT_TRUE(p.x == 0 && p.y == 0);
}

TEST(TipCorner, HalfTheLandFromTheToothAxisOrACopyOfPoint98) {
  SampleCase c = cases()[0];
  SampledProfile sp = sSampleProfile(c.gen, c.phiEnd, c.rStart, c.rRoot, c.rEnd, c.psi);
  setTipCorner(sp.points, c.gen, 11, 0.55);
  EXPECT_NEAR(radius(sp.points[99]), 11, 1e-12);
  EXPECT_NEAR(M_PI / 20 - angle(sp.points[99]), 0.025, 1e-12);
  setTipCorner(sp.points, c.gen, 11, 0);
  EXPECT_EQ(sp.points[99].x, sp.points[98].x);
  EXPECT_EQ(sp.points[99].y, sp.points[98].y);
}

}  // namespace
