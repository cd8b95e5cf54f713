// The sampled space of a spur gear against a rack rolled independently: the
// fillet is the offset by rho of the trochoid of the tip-rounding centre, and no
// point of the space is ever inside a rack tooth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/engine/cut_profile.h"
#include "cut_fixtures.h"

using namespace okel;
using namespace okel::test;

namespace {

struct P2 {
  double x, y;
};
P2 rotate(P2 p, double a) { return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)}; }
double dot(P2 a, P2 b) { return a.x * b.x + a.y * b.y; }
P2 sub(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }

// A spur rack rolling on the circle r of the gear. Rack coordinates: u along
// the rolling line (u = 0 on the tooth axis of the gear at gamma = 0), v normal
// to it, negative towards the gear centre. A gear point G (tooth reference)
// is at rack (u, v) with (r + v, u - r gamma) = G turned by -gamma.
struct RollingRack {
  double r, h, e, rho, alfaN;  // alfaN radians

  P2 toRack(P2 g, double gamma) const {
    const P2 q = rotate(g, -gamma);
    return {q.y + r * gamma, q.x - r};
  }
  P2 centreOnGear(double gamma) const { return rotate({r - h, e - r * gamma}, gamma); }

  // Signed distance from (u, v) to the tooth centred on u = pi/2 + k pi:
  // negative inside. The tooth is the wedge of the two rounding centres
  // (e, -h) and (pi - e, -h) and its flanks, grown by rho.
  double toothDistance(P2 p, int k) const {
    const double shift = k * M_PI;
    const P2 cl{e + shift, -h}, cr{M_PI - e + shift, -h};
    const P2 nl{-std::cos(alfaN), -std::sin(alfaN)}, nr{std::cos(alfaN), -std::sin(alfaN)}, nb{0, -1};
    const double ol = dot(sub(p, cl), nl), or_ = dot(sub(p, cr), nr), ob = dot(sub(p, cl), nb);
    if (ol <= 0 && or_ <= 0 && ob <= 0) return std::max({ol, or_, ob}) - rho;
    // Outside: distance to the bottom segment and to the two flank rays.
    auto ray = [&](P2 o, P2 dir) {
      const double t = std::max(0.0, dot(sub(p, o), dir));
      return std::hypot(p.x - o.x - t * dir.x, p.y - o.y - t * dir.y);
    };
    const P2 bottom = sub(cr, cl);
    const double len = std::hypot(bottom.x, bottom.y);
    const P2 bdir{bottom.x / len, bottom.y / len};
    const double tb = std::clamp(dot(sub(p, cl), bdir), 0.0, len);
    const double db = std::hypot(p.x - cl.x - tb * bdir.x, p.y - cl.y - tb * bdir.y);
    const double dl = ray(cl, {-std::sin(alfaN), std::cos(alfaN)});
    const double dr = ray(cr, {std::sin(alfaN), std::cos(alfaN)});
    return std::min({db, dl, dr}) - rho;
  }
};

RollingRack rackOf(const RackCase& k) {
  const Az9cRecord rec = rackRecord(k);
  return {rec.rMn, rec.Ha0Mn - rec.Xg0 - rec.rhoA0Mn, rec.eMn, rec.rhoA0Mn, k.alfaN / kDeg};
}

// Points 0-98 of the cut profile in tooth reference.
std::vector<P2> toothPoints(const RackCase& k) {
  const CutProfile cp = computeCutProfile(rackRecord(k));
  EXPECT_TRUE(cp.ok);
  EXPECT_FALSE(cp.seekFailed);
  std::vector<P2> out;
  for (int i = 0; i < 99; ++i) {
    const double r = std::hypot(cp.points[i].x, cp.points[i].y);
    const double th = M_PI / k.z - std::atan2(cp.points[i].y, cp.points[i].x);
    out.push_back({r * std::cos(th), r * std::sin(th)});
  }
  return out;
}

// Shortest distance from p to the trochoid of the rounding centre: a scan of
// the rolling angle, then golden-section refinement.
double distanceToTrochoid(const RollingRack& rack, P2 p) {
  auto d = [&](double g) {
    const P2 c = rack.centreOnGear(g);
    return std::hypot(p.x - c.x, p.y - c.y);
  };
  double best = 0, bestD = std::numeric_limits<double>::max();
  for (double g = -1.5; g <= 1.5; g += 1e-3)
    if (d(g) < bestD) bestD = d(g), best = g;
  double a = best - 1e-3, b = best + 1e-3;
  const double k = (std::sqrt(5.0) - 1) / 2;
  while (b - a > 1e-14) {
    const double c = b - k * (b - a), e = a + k * (b - a);
    (d(c) < d(e) ? b : a) = d(c) < d(e) ? e : c;
  }
  return d((a + b) / 2);
}

const RackCase kSpurCases[] = {
    {20, 0, 20, 0, 1.25, 0.38},   // no undercut
    {8, 0, 20, 0, 1.25, 0.25},    // undercut
    {13, 0, 20, 0.25, 1.4, 0.3},  // shifted, deep tool
    {36, 0, 25, -0.3, 1.25, 0.2, 0, 0.06},
};

TEST(Trochoid, SpurFilletIsTheOffsetOfTheRoundingCentreTrochoid) {
  for (const RackCase& k : kSpurCases) {
    const RollingRack rack = rackOf(k);
    const std::vector<P2> pts = toothPoints(k);
    for (int i = 10; i < 50; ++i)
      EXPECT_NEAR(distanceToTrochoid(rack, pts[i]), rack.rho, 1e-9) << "z " << k.z << " point " << i;
  }
}

TEST(Trochoid, NoPointOfTheSpaceInsideTheRackAtAnyRollingPosition) {
  for (const RackCase& k : kSpurCases) {
    const RollingRack rack = rackOf(k);
    const std::vector<P2> pts = toothPoints(k);
    double worst = std::numeric_limits<double>::max();
    int worstPoint = -1;
    for (double deg = -70; deg <= 70; deg += 0.05) {
      const double gamma = deg / kDeg;
      for (int i = 0; i < 99; ++i) {
        const P2 q = rack.toRack(pts[i], gamma);
        for (int t = -1; t <= 1; ++t) {
          const double sd = rack.toothDistance(q, t);
          if (sd < worst) worst = sd, worstPoint = i;
        }
      }
    }
    EXPECT_GT(worst, -1e-7) << "z " << k.z << " point " << worstPoint;
  }
}

}  // namespace
