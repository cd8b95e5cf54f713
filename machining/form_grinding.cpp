// Form grinding: range of the wheel rounding, wheel profile, undercut segment,
// helical gears through the virtual spur gear, and the form-ground profile.
#include "machining/form_grinding.h"

#include <algorithm>
#include <cmath>

#include "common/engine/sample.h"
#include "common/gearmath.h"

namespace okel::machining {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAboveBase = 1e-9;
constexpr int kMaxSteps = 100000;  // no search runs without end

// Radius of the circle tangent to the flank at p with its centre on the space
// centre line, and the x of its lowest point.
double centredRadius(const FlankPoint& p) { return p.y / std::cos(p.omega); }
double lowestX(const FlankPoint& p) { return p.x - centredRadius(p) * (1 - std::sin(p.omega)); }
// Radius of the circle tangent to the flank at p and to the line x = rG.
double bottomRadius(const FlankPoint& p, double rG) { return (p.x - rG) / (1 - std::sin(p.omega)); }

// Points 0-9 on the bottom line x = rG up to the arc's lowest point (rG, yc),
// then n + 1 points of the arc of radius ro up to the direction omega.
void bottomAndArc(ProfileXY& pts, double rG, double yc, double ro, double omega, int n) {
  const double cEnd = std::atan(yc / rG);
  for (int k = 0; k <= 9; ++k) {
    const double ck = k * cEnd / 9;
    pts[k] = {rG, rG * std::tan(ck)};
  }
  const double uEnd = kPi / 2 - omega;
  for (int k = 0; k <= n; ++k) {
    const double u = k * uEnd / n;
    pts[10 + k] = {rG + ro * (1 - std::cos(u)), yc + ro * std::sin(u)};
  }
}

// Virtual points back to the transverse section of the real gear.
void toTransverse(ProfileXY& pts, int last, const VirtualGear& v) {
  const double cb = fcs(v.betaC);
  for (int k = 0; k <= last; ++k) pts[k] = {pts[k].x - v.delta, pts[k].y / cb};
}

double helixAt(const Az9cRecord& c, double rMn) { return fat(ftn(c.beta) * rMn / c.rMn); }

}  // namespace

FlankPoint flankPoint(const FormFlank& f, double b) {
  FlankPoint p;
  p.alpha = std::acos(std::min(1.0, f.rb / b));
  p.theta = kPi / f.z - (f.psi - f.s * (std::tan(p.alpha) - p.alpha));
  p.x = b * std::cos(p.theta);
  p.y = b * std::sin(p.theta);
  p.omega = p.alpha + p.theta;
  return p;
}

RoRange formRange(const FormFlank& f, double rG) {
  RoRange out;
  const double bMin = f.rb + kAboveBase;
  double b = rG + std::max(0.0, std::ceil(bMin - rG));
  double step = 1;
  int n = 0;
  // Up while the bottom lies above the lowest point of the centred circle;
  // back and a tenth of the step when not, never below the base circle.
  for (; n < kMaxSteps; ++n) {
    const double low = lowestX(flankPoint(f, b));
    if (!std::isfinite(low)) break;
    if (rG > low) {
      b += step;
      continue;
    }
    if (step / 10 <= 1e-8) break;
    b = std::max(b - step, bMin);
    step /= 10;
    b += step;
  }
  const double rho = centredRadius(flankPoint(f, b));
  if (n == kMaxSteps || !std::isfinite(rho)) return out;
  out.roMax = fq3(rho - 0.001);
  out.bMax = b;
  out.DpfMaxMn = 2 * std::max(b - step, bMin);
  if (f.rb >= rG) {
    const double thb = kPi / f.z - f.psi;
    out.roMin = fq3((f.rb * std::cos(thb) - rG) / (1 - std::sin(thb)) + 0.001);
  }
  out.ok = std::isfinite(out.roMax) && std::isfinite(out.roMin);
  return out;
}

WheelProfile formWheel(const FormFlank& f, double rG, double ro, double b0) {
  WheelProfile out;
  ro = fq5(ro);
  const double bMin = f.rb + kAboveBase;
  double b = std::max(b0, bMin);
  // The tangent circle grows with b: move towards ro, a tenth of the step
  // whenever the next step would pass it.
  double rho = bottomRadius(flankPoint(f, b), rG);
  const double dir = rho > ro ? -1 : 1;
  double step = 1;
  for (int n = 0; n < kMaxSteps && step >= 1e-9 && std::fabs(ro - rho) > 1e-6; ++n) {
    if (!std::isfinite(rho)) return out;
    const double next = std::max(b + dir * step, bMin);
    const double rhoNext = bottomRadius(flankPoint(f, next), rG);
    if (next == b) break;  // at the base circle
    if ((rhoNext - ro) * dir > 0) {
      step /= 10;
      continue;
    }
    b = next, rho = rhoNext;
  }
  const FlankPoint p = flankPoint(f, b);
  out.rDpf = b;
  out.yc = p.y - ro * std::cos(p.omega);
  out.ro = ro;
  out.rG = rG;
  bottomAndArc(out.points, rG, out.yc, ro, p.omega, 39);
  out.ok = std::isfinite(out.yc) && std::isfinite(out.rDpf);
  return out;
}

SegmentWheel segmentWheel(const FormFlank& f, double b, double ell, double dev) {
  SegmentWheel out;
  const FlankPoint p = flankPoint(f, std::max(b, f.rb + kAboveBase));
  const double om = p.omega + dev * kPi / 180;
  out.omegaDeg = om * 180 / kPi;
  if (out.omegaDeg < 2) {
    out.fault = SegmentFault::Undercut;
    return out;
  }
  const double xs = p.x - ell * std::cos(om), ys = p.y - ell * std::sin(om);
  out.roMax = fq2(ys / std::cos(om));
  const double ro = std::min(0.2, out.roMax - 0.02);
  if (!(ro > 0)) {
    out.fault = SegmentFault::NoRounding;
    return out;
  }
  WheelProfile& w = out.wheel;
  w.ro = ro;
  w.rG = xs - ro * (1 - std::sin(om));
  w.yc = ys - ro * std::cos(om);
  w.rDpf = b;
  bottomAndArc(w.points, w.rG, w.yc, ro, om, 19);
  for (int k = 1; k <= 19; ++k) w.points[30 + k] = {xs + k * (p.x - xs) / 19, ys + k * (p.y - ys) / 19};
  w.points[30] = {xs, ys};
  w.ok = std::isfinite(w.rG) && std::isfinite(w.yc);
  return out;
}

VirtualGear virtualGear(const Az9cRecord& c, double alfaN, double betaC) {
  VirtualGear v;
  const double cb = fcs(betaC);
  const double zv = c.z / (cb * cb * cb);
  const double rv = zv / 2;
  const double s = c.s < 0 ? -1 : 1;
  v.flank.z = zv;
  v.flank.s = s;
  v.flank.rb = rv * fcs(alfaN);
  v.flank.psi = (kPi / 2 + 2 * s * c.xf * ftn(alfaN)) / zv + s * fnv(alfaN);
  v.delta = rv - c.rMn;
  v.betaC = betaC;
  return v;
}

bool throughVirtualGear(const Az9cRecord& c, int option) { return c.beta > 0 && option != 3; }

namespace {

FormFlank realFlank(const Az9cRecord& c) { return {c.z, c.s < 0 ? -1.0 : 1.0, c.rbMn, c.psiF}; }

// The virtual wheel, brought back to the transverse section, ends a few
// thousandths away from the real flank at rDpf: the offset is spread along
// points 10 to 49 from the arc's lowest point, so the profile has no gap.
void closeOnFlank(ProfileXY& pts, const FormFlank& real, double rDpf) {
  const FlankPoint end = flankPoint(real, rDpf);
  const double dx = end.x - pts[49].x, dy = end.y - pts[49].y;
  for (int k = 10; k <= 49; ++k) {
    const double t = (k - 10) / 39.0;
    pts[k] = {pts[k].x + t * dx, pts[k].y + t * dy};
  }
}

}  // namespace

RangeResult formRangeOf(const Az9cRecord& c, const FormInput& in) {
  RangeResult out;
  double delta = 0;
  FormFlank f = realFlank(c);
  if (throughVirtualGear(c, in.option)) {
    const VirtualGear v = virtualGear(c, in.alfaN, (c.beta + in.betaB) / 2);
    f = v.flank;
    delta = v.delta;
  }
  out.range = formRange(f, in.rGMn + delta);
  out.DpfMaxMm = (out.range.DpfMaxMn - 2 * delta) * c.Mn;
  out.DbMm = 2 * c.rbMn * c.Mn;
  return out;
}

FormResult formProfile(const Az9cRecord& c, const FormInput& in) {
  FormResult out;
  const bool virt = throughVirtualGear(c, in.option);
  if (in.undercut) {
    const double b = in.rDpf0Mn + 0.01;
    VirtualGear v;
    v.flank = realFlank(c);
    if (virt) v = virtualGear(c, in.alfaN, helixAt(c, b));
    const SegmentWheel s = segmentWheel(v.flank, b + v.delta, in.ellMn, in.dev);
    out.fault = s.fault;
    out.omegaDeg = s.omegaDeg;
    out.roMax = s.roMax;
    if (s.fault != SegmentFault::None || !s.wheel.ok) return out;
    out.points = s.wheel.points;
    if (virt) {
      toTransverse(out.points, 49, v);
      closeOnFlank(out.points, realFlank(c), b);
    }
    out.rDpfMn = b;
    out.rGMn = s.wheel.rG - v.delta;
    out.ycMn = s.wheel.yc / fcs(v.betaC);
    out.ro = s.wheel.ro;
    out.ok = finiteProfile(out.points);
    return out;
  }
  if (!virt) {
    const FormFlank f = realFlank(c);
    const RoRange r = formRange(f, in.rGMn);
    if (!r.exists()) return out;
    const WheelProfile w = formWheel(f, in.rGMn, in.ro, r.bMax);
    if (!w.ok) return out;
    out.points = w.points, out.rDpfMn = w.rDpf, out.ycMn = w.yc, out.ro = w.ro;
    out.roMax = r.roMax, out.roMin = r.roMin;
  } else {
    // The helix angle where the ground involute begins, found in five rounds.
    double rDpf = in.rDpf0Mn + 0.01;
    WheelProfile w;
    VirtualGear v;
    RoRange r;
    for (int round = 0; round < 5; ++round) {
      v = virtualGear(c, in.alfaN, helixAt(c, rDpf));
      r = formRange(v.flank, in.rGMn + v.delta);
      if (!r.exists()) return out;
      const double ro = std::clamp(in.ro, r.roMin + 0.001, std::max(r.roMin + 0.001, r.roMax - 0.001));
      w = formWheel(v.flank, in.rGMn + v.delta, ro, r.bMax);
      if (!w.ok) return out;
      const double cb = fcs(v.betaC);
      rDpf = w.rDpf * cb * cb;
    }
    out.points = w.points;
    toTransverse(out.points, 49, v);
    closeOnFlank(out.points, realFlank(c), rDpf);
    out.rDpfMn = rDpf, out.ycMn = w.yc / fcs(v.betaC), out.ro = w.ro;
    out.roMax = r.roMax, out.roMin = r.roMin;
  }
  out.rGMn = in.rGMn;
  out.roIndicative = out.roMax - out.ro < 0.01;
  out.ok = std::isfinite(out.rDpfMn);
  return out;
}

GroundProfile formGroundProfile(const Az9cRecord& c, const FormResult& w, const ProfileXY& cut, double cutR1Mn,
                                bool wholeHead) {
  GroundProfile out;
  if (!w.ok || !(w.rDpfMn >= c.rbMn)) return out;
  out.points = w.points;
  if (!sampleInvolute(gearOnly(c), out.points, w.rDpfMn, cutR1Mn, c.rDaLMn, c.psiF)) return out;
  if (!finiteProfile(out.points)) return out;
  out.rDpfMn = w.rDpfMn;
  out.crossing = finishingCrossing(out.points, cut, w.rGMn, c.rfMn, wholeHead);
  out.ok = true;
  return out;
}

}  // namespace okel::machining
