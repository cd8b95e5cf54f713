// The cutting analysis of a gear cut by a pinion-type cutter: the phase of a
// helical gear's cutter corrected so that the cutter meets the involute at Dpf0,
// and the root radius of the cutting engagement.
#include <gtest/gtest.h>

#include <cmath>

#include "common/engine/cut_profile.h"
#include "common/engine/points.h"
#include "common/engine/seek.h"
#include "engine/cut_fixtures.h"

using namespace okel;
using okel::test::invDeg;
using okel::test::kDeg;

namespace {

// Helical gear z2 (s +1 external, -1 internal) cut by a helical cutter z0 at the
// reference centre distance; the cutter phase of the record is off by dTau.
Az9cRecord helicalCutterRecord(double s, double dTau) {
  const double beta = 15, cb = std::cos(beta / kDeg), z2 = 50, z0 = 20;
  const double at = std::atan(std::tan(20 / kDeg) / cb) * kDeg;
  const double r = z2 / (2 * cb), r0 = z0 / (2 * cb), R0 = r0 + 1.25;
  const double rb = r * std::cos(at / kDeg), rb0 = r0 * std::cos(at / kDeg);
  Az9cRecord c = test::cutterRecord(z2, z0, s);
  c.beta = beta, c.alfaT = at, c.rMn = c.rwMn = r, c.rbMn = rb, c.rw0Mn = r0, c.R0Mn = R0;
  c.betaT = std::atan(std::tan(beta / kDeg) * R0 / r0) * kDeg;
  c.rootFlag = 0;
  const double g = (rb + s * rb0) * std::tan(at / kDeg) - s * std::sqrt(R0 * R0 - rb0 * rb0);
  c.rDpf0Mn = std::sqrt(rb * rb + g * g);
  c.psiC = (M_PI / 2) / z2 + s * invDeg(at);
  c.tau0 = (M_PI / 2) / z0 + invDeg(at) - invDeg(std::acos(rb0 / R0) * kDeg) + dTau;
  c.rSm0Mn = c.raMn = r + s;
  return c;
}

struct PhaseCase {
  double s, dTau;
};

class HelicalCutterPhase : public ::testing::TestWithParam<PhaseCase> {};

// Whatever the phase of the record, the nine rounds bring the generating point
// at the end of the fillet onto the involute point P at Dpf0, and the phase to
// the one of the tooth-space centred cutter.
TEST_P(HelicalCutterPhase, GeneratingPointLiesOnTheInvoluteAtDpf0) {
  const auto [s, dTau] = GetParam();
  const Az9cRecord c = helicalCutterRecord(s, dTau);
  const CutProfile cp = computeCutProfile(c);
  ASSERT_TRUE(cp.ok);
  Generator gen = makeGenerator(c);
  gen.tool.tau0 = cp.tau0;
  gen.prepare();
  const GenPoint q = sGearToolPoint(gen, cp.phiEnd, Reference::Tooth);
  const GenPoint P = sInvolutePoint(gen, cp.rDpf0Mn, c.psiC, Reference::Tooth);
  ASSERT_TRUE(q.ok && P.ok);
  EXPECT_NEAR(q.x, P.x, 1e-9);
  EXPECT_NEAR(q.y, P.y, 1e-9);
  EXPECT_NEAR(cp.tau0, c.tau0 - dTau, 1e-9);
  // The root circle: the cutting centre distance less (external) or plus
  // (internal) the radius of the cutter's tip.
  const double a = c.rwMn + s * c.rw0Mn;
  EXPECT_NEAR(cp.rfMn, a - s * c.R0Mn, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, HelicalCutterPhase,
                         ::testing::Values(PhaseCase{1, 0}, PhaseCase{1, 0.002}, PhaseCase{1, -0.003},
                                           PhaseCase{-1, 0.002}, PhaseCase{-1, -0.003}));

}  // namespace
