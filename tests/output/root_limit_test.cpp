// Root limit of the involute: the trochoid sweep against brute-force tests of
// which involute points the tool (its tip rounding, or its whole outline with a
// protuberance flank) cuts away, and its edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixtures.h"
#include "output/geometry.h"
#include "output/root_limit.h"

using namespace okel;
using namespace okel::output;
using okel::test::GearSpec;
using okel::test::makeSingle;

namespace {

constexpr double kRad = 57.2957795130823;

// Independent model, per module, transverse section. The gear tooth is centred on
// +Y; the rack rolls on the reference circle r. The tip rounding of the tool,
// circle rho in the normal section, is an ellipse in the transverse one with its
// centre at (E / cos beta, -(h0 - xv - rho)) from the pitch point; E follows from
// the rack: flank at the tip line pi/4 + h0 tan an, rounding tangent to it and to
// the tip line, protuberance u0 normal to the flank.
struct Model {
  double z, beta, an, x, xv, h0, rho, u0;
  // Angle of the straight protuberance flank to the tool's axis (its own
  // pressure angle), degrees; 0: the tip rounding alone is followed.
  double protAngle = 0;
  double at() const { return std::atan(std::tan(an / kRad) / std::cos(beta / kRad)); }
  double r() const { return z / (2 * std::cos(beta / kRad)); }
  double rb() const { return r() * std::cos(at()); }
  double psib() const {
    const double a = at();
    return (M_PI / 2 + 2 * xv * std::tan(an / kRad)) / z + std::tan(a) - a;
  }
  // Smallest ellipse level (< 1 inside) that the rolling tool reaches at the
  // involute point of radius R.
  double cutLevel(double R, double xCut) const {
    const double a = std::acos(rb() / R);
    const double psi = psib() - (std::tan(a) - a);
    const double Px = R * std::sin(psi), Py = R * std::cos(psi);
    const double anr = an / kRad, cb = std::cos(beta / kRad);
    const double E = M_PI / 4 + h0 * std::tan(anr) + rho * std::tan((M_PI / 2 - anr) / 2) - u0 / std::cos(anr);
    const double xc = E / cb, yc = -(h0 - xCut - rho);
    auto level = [&](double phi) {
      const double Wx = Px * std::cos(phi) + Py * std::sin(phi);
      const double Wy = -Px * std::sin(phi) + Py * std::cos(phi);
      const double xr = Wx - r() * phi - xc, yr = Wy - r() - yc;
      return (xr * cb / rho) * (xr * cb / rho) + (yr / rho) * (yr / rho);
    };
    double best = 1e300, bestPhi = 0;
    for (int i = -1500; i <= 1500; ++i) {
      const double phi = i * 1.5 / 1500;
      if (const double v = level(phi); v < best) best = v, bestPhi = phi;
    }
    double lo = bestPhi - 1.5 / 1500, hi = bestPhi + 1.5 / 1500;  // golden-section refinement
    for (int i = 0; i < 100; ++i) {
      const double m1 = lo + (hi - lo) * 0.381966, m2 = lo + (hi - lo) * 0.618034;
      (level(m1) < level(m2) ? hi : lo) = level(m1) < level(m2) ? m2 : m1;
    }
    return std::fmin(best, level((lo + hi) / 2));
  }
  // How far the point (x, y) (normal section, y from the rolling line) lies
  // inside the whole tool: tip rounding from the tip line up to where its
  // tangent leans protAngle from the axis, the protuberance flank at that angle,
  // then the main flank, which it meets at the corner. Negative: outside.
  double depthInTool(double x, double y, double xCut) const {
    const double anr = an / kRad, pa = protAngle / kRad;
    const double E = M_PI / 4 + h0 * std::tan(anr) + rho * std::tan((M_PI / 2 - anr) / 2) - u0 / std::cos(anr);
    const double yc = -(h0 - xCut - rho), y0 = yc - rho;
    const double xe = E - rho * std::cos(pa), ye = yc - rho * std::sin(pa);
    const double yk = (M_PI / 4 + xCut * std::tan(anr) - xe - ye * std::tan(pa)) / (std::tan(anr) - std::tan(pa));
    if (y < y0) return -1;
    if (y <= ye) return x - (E - std::sqrt(std::fmax(0, rho * rho - (y - yc) * (y - yc))));
    if (y <= yk) return x - (xe - (y - ye) * std::tan(pa));
    return x - (M_PI / 4 - (y - xCut) * std::tan(anr));
  }
  // Deepest the rolling whole tool reaches into the involute point of radius R.
  double wholeToolDepth(double R, double xCut) const {
    const double a = std::acos(rb() / R);
    const double psi = psib() - (std::tan(a) - a);
    const double Px = R * std::sin(psi), Py = R * std::cos(psi), cb = std::cos(beta / kRad);
    auto depth = [&](double phi) {
      const double Wx = Px * std::cos(phi) + Py * std::sin(phi);
      const double Wy = -Px * std::sin(phi) + Py * std::cos(phi);
      return depthInTool((Wx - r() * phi) * cb, Wy - r(), xCut);
    };
    // Every local peak of a fine scan is refined by golden section: near the
    // limit the rounding's cut is a narrow peak beside the flank's touch.
    const int n = 3000;
    const double step = 1.5 / n;
    double best = -1e300, prev2 = -1e300, prev = depth(-1.5);
    for (int i = -n + 1; i <= n; ++i) {
      const double v = depth(i * step);
      if (prev > -0.1 && prev > prev2 && prev >= v) {
        double lo = (i - 2) * step, hi = i * step;
        for (int k = 0; k < 100; ++k) {
          const double m1 = lo + (hi - lo) * 0.381966, m2 = lo + (hi - lo) * 0.618034;
          (depth(m1) > depth(m2) ? hi : lo) = depth(m1) > depth(m2) ? m2 : m1;
        }
        best = std::fmax(best, std::fmax(prev, depth((lo + hi) / 2)));
      }
      prev2 = prev, prev = v;
    }
    return best;
  }
  bool cuts(double R, double xCut) const {
    return protAngle > 0 ? wholeToolDepth(R, xCut) > 1e-10 : cutLevel(R, xCut) < 1;
  }
  // Highest radius of the involute that the tool cuts away: a scan down from the
  // reference circle to the first cut point, then bisection; 0 when none is cut.
  double limitDiameter(double xCut) const {
    const int n = 400;
    double above = r();
    for (int i = 1; i <= n; ++i) {
      const double R = r() - (r() - rb() * (1 + 1e-9)) * i / n;
      if (cuts(R, xCut)) {
        double lo = R, hi = above;
        for (int k = 0; k < 50; ++k) {
          const double mid = (lo + hi) / 2;
          (cuts(mid, xCut) ? lo : hi) = mid;
        }
        return 2 * lo;
      }
      above = R;
    }
    return 0;
  }
};

OkelData gearOf(const Model& m, double Mn, double IbnMn, double Ibn0Mn) {
  OkelData d = makeSingle({Mn, m.an, m.beta, 0, m.z},
                          GearSpec{.X = m.x, .Da = Mn * (m.z / std::cos(m.beta / kRad) + 2 * (1 + m.x)),
                                   .IbnMn = IbnMn, .Ibn0Mn = Ibn0Mn, .Ha0Mn = m.h0, .roA0Mn = m.rho, .U0Mn = m.u0});
  return d;
}

}  // namespace

TEST(RootLimit, SweepMeetsBruteForceEnvelope) {
  struct Case {
    const char* what;
    Model m;
    double IbnMn, Ibn0Mn;
    int flag;
  };
  // xv (the shift the involute is cut with) is filled below from x and Ibn0.
  const Case cases[] = {
      {"spur undercut", {8, 0, 20, 0, 0, 1.25, 0.25, 0}, 0, 0, 1},
      {"helical undercut", {9, 25, 20, 0.1, 0, 1.25, 0.3, 0}, 0.02, 0.02, 1},
      {"small pressure angle", {14, 0, 15, 0, 0, 1.2, 0.2, 0}, 0, 0, 1},
      {"protuberance, ground", {30, 0, 20, 0.2, 0, 1.4, 0.35, 0.05}, 0.02, -0.04, 2},
      {"protuberance, helical", {25, 15, 20, 0, 0, 1.4, 0.3, 0.04}, 0.02, -0.03, 2},
  };
  const double Mn = 2;
  for (Case c : cases) {
    const double sn = std::sin(c.m.an / kRad);
    c.m.xv = c.m.x - c.Ibn0Mn / (2 * sn);
    const GeometryResult r = computeGeometry(gearOf(c.m, Mn, c.IbnMn, c.Ibn0Mn));
    ASSERT_TRUE(r.ok()) << c.what;
    const RootLimit& root = r.gear(2).root;
    EXPECT_EQ(root.rootFlag, c.flag) << c.what;
    const double cut = Mn * c.m.limitDiameter(c.m.xv);
    ASSERT_GT(cut, 0) << c.what;
    EXPECT_NEAR(root.DpfR, cut, 1e-6) << c.what;
    if (c.flag == 2) {
      // Finished flank: same tool path, thinner tooth.
      Model fin = c.m;
      fin.xv = c.m.x - c.IbnMn / (2 * sn);
      const double finished = Mn * fin.limitDiameter(c.m.xv);
      ASSERT_GT(finished, 0) << c.what;
      EXPECT_NEAR(root.Dpf, finished, 1e-6) << c.what;
      EXPECT_LT(root.Dpf, root.DpfR) << c.what;
    } else {
      EXPECT_EQ(root.Dpf, 0) << c.what;
    }
  }
}

TEST(RootLimit, UndercutLimitIsInclusiveAndContinuous) {
  // z 8: x_lim = 1.25 - 0.25 (1 - sin 20) - 8 sin^2 20 / 2 = 0.617821...
  Model m{8, 0, 20, 0, 0, 1.25, 0.25, 0};
  const double sn = std::sin(20 / kRad);
  const double xLim = 1.25 - 0.25 * (1 - sn) - 8 * sn * sn / 2;
  m.x = xLim;
  GeometryResult r = computeGeometry(gearOf(m, 1, 0, 0));
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r.gear(2).root.xLim, xLim) << "the test needs x exactly on the limit";
  EXPECT_EQ(r.gear(2).root.rootFlag, 0);
  // On the limit the form circle is the base circle.
  EXPECT_NEAR(r.gear(2).root.DpfR, r.gear(2).db, 1e-9);
  // Just below it the fillet meets the involute just above the base circle.
  m.x = xLim - 1e-4;
  r = computeGeometry(gearOf(m, 1, 0, 0));
  EXPECT_EQ(r.gear(2).root.rootFlag, 1);
  EXPECT_GT(r.gear(2).root.DpfR, r.gear(2).db);
  EXPECT_NEAR(r.gear(2).root.DpfR, r.gear(2).db, 1e-2);
}

TEST(RootLimit, ProtuberanceUsedUpByStockGivesNoFinishedLimit) {
  // u0 - (Ibn - Ibn0)/2 = 0.03 - 0.06/2 = 0 < 0.001: DpfR only.
  const Model m{30, 0, 20, 0.2, 0, 1.4, 0.35, 0.03};
  GeometryResult r = computeGeometry(gearOf(m, 2, 0.02, -0.04));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.gear(2).root.rootFlag, 2);
  EXPECT_GT(r.gear(2).root.DpfR, 0);
  EXPECT_EQ(r.gear(2).root.Dpf, 0);
  // Without stock (Ibn = Ibn0 at 4 decimals) there is no second pass either.
  r = computeGeometry(gearOf(Model{30, 0, 20, 0.2, 0, 1.4, 0.35, 0.05}, 2, 0.02, 0.02000001));
  EXPECT_GT(r.gear(2).root.DpfR, 0);
  EXPECT_EQ(r.gear(2).root.Dpf, 0);
}

TEST(RootLimit, NotAppliedToInternalOrFormMachinedGears) {
  OkelData d = gearOf(Model{8, 0, 20, 0, 0, 1.25, 0.25, 0}, 1, 0, 0);
  d.gear2.roA0Mn = 1000.2;  // form tool, fillet 0.2 in the transverse section
  GeometryResult r = computeGeometry(d);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.gear(2).root.rootFlag, 0);
  EXPECT_EQ(r.result(10), 0);
  EXPECT_TRUE(r.gear(2).formMachined);
}

// The sweep itself: a fillet that never meets the involute, and values that are
// not finite, which end the search as an arithmetic failure.
TEST(RootLimit, SweepRejectsNoMeetingAndNonFiniteValues) {
  // z 8 undercut tool, per module.
  TrochoidTool t;
  t.rStar = 4;
  t.rbStar = 4 * std::cos(20 / kRad);
  t.rho = 0.25;
  t.E = M_PI / 4 + 1.25 * std::tan(20 / kRad) + 0.25 * std::tan(35 / kRad);
  t.hRho = 1.0;
  const double psib = M_PI / 2 / 8 + (std::tan(20 / kRad) - 20 / kRad);
  const InvoluteMeeting ok = findInvoluteMeeting(t, psib);
  EXPECT_TRUE(ok.meets(1e-5));
  EXPECT_GT(ok.R, t.rbStar);

  // A tooth so thin that the fillet runs inside the base circle before meeting it.
  const InvoluteMeeting none = findInvoluteMeeting(t, psib - 0.1);
  EXPECT_FALSE(none.arithmeticFailure);
  EXPECT_FALSE(none.meets(1e-5));

  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 0.0}) {
    TrochoidTool b = t;
    b.rStar = bad;  // 0: the rolling angle divides by it
    const InvoluteMeeting m = findInvoluteMeeting(b, psib);
    EXPECT_TRUE(m.arithmeticFailure) << bad;
    EXPECT_FALSE(m.meets(1e-5)) << bad;
  }
  TrochoidTool nanE = t;
  nanE.E = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(findInvoluteMeeting(nanE, psib).arithmeticFailure);
}

// A protuberance hob whose protuberance flank has its own pressure angle u0 =
// 5 deg (the angle the tool data give it): the envelope of the whole tool (tip
// rounding, protuberance flank, main flank) leaves the involute exactly where
// the trochoid of the tip rounding meets it, so the sweep is the limit of the
// cut. The same gears cut by a tool whose protuberance flank lies only 5 deg
// off the main flank keep their involute from higher up (the right-hand
// figures, a separate simulation of the cutting with 0.01 deg rolling steps):
// that flank cuts the relief above the rounding, a tool the data do not
// describe.
TEST(RootLimit, ProtuberanceFlankAtItsOwnAngleCutsNoHigherThanTheRounding) {
  struct Case {
    double z, Mn, an, beta, x, u0, h0, rho, IbnMn, Ibn0Mn;
    double written, flankNearMain;
  };
  const Case cases[] = {
      {30, 3, 20, 15, 0, 0.05, 1.4, 0.3, 0.02, -0.1, 90.3796, 90.6997},
      {14, 5, 20, 0, 0.4, 0.04, 1.45, 0.3, 0.03, -0.09, 67.8086, 67.8949},
      {50, 2, 25, 20, -0.1, 0.02, 1.35, 0.25, 0.02, -0.06, 102.6726, 102.7967},
      {20, 4, 20, 0, 0.2, 0.03, 1.4, 0.35, 0.03, -0.08, 77.1598, 77.1597},
  };
  for (const Case& c : cases) {
    Model m{c.z, c.beta, c.an, c.x, c.x - c.Ibn0Mn / (2 * std::sin(c.an / kRad)), c.h0, c.rho, c.u0, 5};
    const GeometryResult r = computeGeometry(gearOf(m, c.Mn, c.IbnMn, c.Ibn0Mn));
    ASSERT_TRUE(r.ok()) << c.z;
    const RootLimit& root = r.gear(2).root;
    EXPECT_EQ(root.rootFlag, 2) << c.z;
    EXPECT_NEAR(root.DpfR, c.written, 5e-5) << c.z;
    EXPECT_NEAR(root.DpfR, c.Mn * m.limitDiameter(m.xv), 1e-6) << c.z;
    m.protAngle = c.an - 5;
    EXPECT_NEAR(c.Mn * m.limitDiameter(m.xv), c.flankNearMain, 0.005) << c.z;
  }
}
