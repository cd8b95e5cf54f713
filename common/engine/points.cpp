// Generated points of the rack-type tool, the pinion-type cutter and the arc
// fillet; involute points; polar form.
#include "common/engine/points.h"

#include <cmath>

#include "common/gearmath.h"

namespace okel {

namespace {

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// A point computed as (x, y) in reference `raw`, handed back in `want`:
// theta = atan(y/x), R = x / cos(theta), mirrored by theta' = pi/z - theta.
GenPoint finish(double x, double y, Reference raw, Reference want, double halfPitch) {
  GenPoint p;
  if (!finite(x, y)) return p;
  p.theta = std::atan(y / x);
  p.r = std::copysign(std::sqrt(x * x + y * y), x);  // x / cos(atan(y/x)), also at x = 0
  if (!finite(p.r, p.theta)) return p;
  if (raw == want) {
    p.x = x, p.y = y;
  } else {
    p.theta = halfPitch - p.theta;
    p.x = p.r * std::cos(p.theta), p.y = p.r * std::sin(p.theta);
  }
  p.ok = true;
  return p;
}

}  // namespace

GenPoint sRackPoint(const Generator& gen, double phi, Reference ref) {
  const GeneratingTool& t = gen.tool;
  const double phiR = phi / kDegPerRad;
  // Normal angle of the contact in the normal section, phiN = atan(cos(beta) tan(phi)),
  // held as its cosine and sine; at phi = 90 exactly phiN = pi/2 and c = 0.
  double cosN = 0, sinN = 1, c = 0;
  if (phi != 90) {
    const double tanPhi = std::tan(phiR);
    const double k = gen.cosBeta * tanPhi;
    cosN = 1 / std::sqrt(1 + k * k);
    sinN = k * cosN;
    c = 1 / tanPhi;
  }
  // Contact point on the tip rounding in the transverse plane of the rack.
  const double u = (t.e - t.rho * cosN) / gen.cosBeta;
  const double v = -t.h - t.rho * sinN;
  const double gamma = (u - v * c) / t.r;  // rolling angle
  const double delta = phiR - gamma;
  const double L = v / std::sin(phiR);
  const double y = t.r * std::sin(gamma) + L * std::cos(delta);
  const double x = t.r * std::cos(gamma) + L * std::sin(delta);
  return finish(x, y, Reference::Tooth, ref, gen.halfPitch);
}

GenPoint sGearToolPoint(const Generator& gen, double phi, Reference ref, CutterContact* contact) {
  const GeneratingTool& t = gen.tool;
  const double phiR = phi / kDegPerRad;
  const double c = phi == 90 ? 0 : 1 / std::tan(phiR);
  // sin(pi/2 + phi) = cos(phi); exactly 0 at phi = 90.
  const double cosPhi = phi == 90 ? 0 : std::cos(phiR);
  const double a = t.rw0 * cosPhi / t.R0;
  if (!(std::fabs(a) <= 1)) return {};
  const double mu = kHalfPi - phiR - std::asin(a);
  const double gamma = gen.halfPitch + gen.z0OverZ * (mu - t.tau0);
  const double delta = phiR - gen.s * gamma;
  const double m2 = t.rw0 * t.rw0 + t.R0 * t.R0 - 2 * t.rw0 * t.R0 * std::cos(mu);
  if (!(m2 >= 0)) return {};
  const double m = std::sqrt(m2);
  // Tip rounding seen in the transverse section.
  const double tRound = t.rho / std::sqrt(1 + gen.cosBetaT2 * c * c) / std::sin(phiR);
  const double L = m + tRound;
  const double y = t.rw * std::sin(gamma) - L * std::cos(delta);
  const double x = t.rw * std::cos(gamma) - gen.s * L * std::sin(delta);
  if (contact) *contact = {mu, L, delta};
  return finish(x, y, Reference::Tooth, ref, gen.halfPitch);
}

GenPoint sArcPoint(const Generator& gen, double phi, Reference ref) {
  const GeneratingTool& t = gen.tool;
  const double x = t.rf + gen.s * t.rhoF * (1 - fsn(phi));
  const double y = t.rhoF * fcs(phi);
  return finish(x, y, Reference::Space, ref, gen.halfPitch);
}

GenPoint toolPoint(const Generator& gen, double phi, Reference ref) {
  switch (gen.tool.kind) {
    case GeneratingTool::Kind::Arc:
      return sArcPoint(gen, phi, ref);
    case GeneratingTool::Kind::Pinion:
      return sGearToolPoint(gen, phi, ref);
    case GeneratingTool::Kind::Rack:
      break;
  }
  return sRackPoint(gen, phi, ref);
}

double involuteTheta(const Generator& gen, double r, double psi) {
  const double v = gen.rb / r;
  if (!(v < 1)) return psi;  // on or inside the base circle: inv 0
  const double alpha = std::acos(v);
  const double inv = std::sqrt(1 - v * v) / v - alpha;  // tan(alpha) - alpha
  return psi - gen.s * inv;
}

GenPoint sInvolutePoint(const Generator& gen, double r, double psi, Reference ref) {
  GenPoint p;
  // Inside the base circle there is no involute (a rounding error of the ratio aside).
  if (!(r > 0) || !(gen.rb / r <= 1 + 1e-12)) return p;
  double theta = involuteTheta(gen, r, psi);
  if (ref == Reference::Space) theta = gen.halfPitch - theta;
  p.r = r, p.theta = theta;
  p.x = r * std::cos(theta), p.y = r * std::sin(theta);
  p.ok = finite(p.x, p.y);
  return p;
}

PolRad sPolRad(double a, double b) {
  if (std::fabs(a) < 1e-12) return {std::fabs(b), b > 0 ? kHalfPi : (b < 0 ? -kHalfPi : 0)};
  PolRad p{std::sqrt(a * a + b * b), std::atan(b / a)};
  if (a < 0) p.angle += kPi;
  return p;
}

}  // namespace okel
