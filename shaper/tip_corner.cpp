// Tip rounding and chamfers of the cutter.
#include "shaper/tip_corner.h"

#include <cmath>

namespace okel::shaper {

namespace {

// Half tooth angle (degrees) of the virtual gear of reference radius rv at the
// radius where the involute's pressure angle is alfaX.
double halfToothAngle(const Cutter& c, double rv, double alfaX) {
  return kDegPerRad * ((kQuarterPi + c.X0 * ftn(c.alfaN)) * c.Mn / rv + fnv(c.alfaN) - fnv(alfaX));
}

// arccos in degrees that refuses a value out of its domain (NaN).
double acosDeg(double v) { return std::fabs(v) <= 1 ? std::acos(v) * kDegPerRad : std::nan(""); }
double asinDeg(double v) { return std::fabs(v) <= 1 ? std::asin(v) * kDegPerRad : std::nan(""); }
double virtualRadius(double r0, double betaX) {
  const double cb = fcs(betaX);
  return r0 / (cb * cb);
}

}  // namespace

RoundingMax roundingMax(const Cutter& c) {
  RoundingMax out;
  const double Mn = c.Mn, r0 = c.r0, tanB = ftn(c.beta);
  double rv = virtualRadius(r0, c.beta);
  double rc = rv + Mn * (c.Ha0Mn + c.X0 - 0.15);
  double rho = std::nan("");
  for (int i = 0; i < kTipIterationCap; ++i) {
    const double betaX = fat(tanB * (rc + r0 - rv) / r0);
    rv = virtualRadius(r0, betaX);
    const double raV = rv + Mn * (c.Ha0Mn + c.X0);
    const double alfaX = acosDeg(fcs(c.alfaN) * rv / rc);
    const double q = halfToothAngle(c, rv, alfaX);
    const double chord = rc * fsn(q);
    const double next = chord / fcs(alfaX - q);
    if (!std::isfinite(next)) return out;
    if (std::fabs(next - rho) < 1e-6) {
      out.rhoMn = next / Mn;
      out.rhoMaxMn = fq5(out.rhoMn) - 1e-5;
      out.ok = std::isfinite(out.rhoMaxMn);
      return out;
    }
    rho = next;
    rc = (chord * ftn(alfaX - q) + raV - rho) / fcs(q);
  }
  return out;
}

Rounding tipRounding(const Cutter& c, double rho0Mn) {
  Rounding out;
  out.rho0Mn = rho0Mn;
  const double Mn = c.Mn, r0 = c.r0, tanB = ftn(c.beta), rho = rho0Mn * Mn;
  const double h0 = Mn * (c.Ha0Mn + c.X0 - rho0Mn);
  out.h0 = h0;
  out.R0 = r0 + h0;
  double betaT = fat(tanB * out.R0 / r0);
  double rv = virtualRadius(r0, betaT);
  double Rv = rv + h0;
  double rt = Rv, alfaX = 0, q = 0;
  bool settled = false;
  for (int i = 0; i < kTipIterationCap && !settled; ++i) {
    alfaX = acosDeg(rv * fcs(c.alfaN) / rt);
    q = asinDeg(rho * fcs(alfaX) / Rv);
    const double next = Rv * fcs(q) + rho * fsn(alfaX);
    if (!std::isfinite(next)) return out;
    if (c.beta != 0) {
      betaT = fat(tanB * (next + r0 - rv) / r0);
      rv = virtualRadius(r0, betaT);
      Rv = rv + h0;
    }
    settled = std::fabs(next - rt) <= 1e-10;
    rt = next;
  }
  if (!settled) return out;
  out.betaT = betaT;
  out.rt = rt + r0 - rv;
  // A rounding larger than the tooth can settle on a centre below the base
  // circle or a tangency off the flank: no rounding of this cutter.
  if (!(out.R0 > c.rb0) || !(out.rt > c.rb0) || !(out.rt <= c.Da0 / 2 + 1e-9)) return out;
  const double h = halfToothAngle(c, rv, alfaX);
  if (!std::isfinite(h)) return out;
  if (h < q) {
    out.impossible = true;
    return out;
  }
  out.tau0 = (h - q) * Rv / fcs(betaT) / out.R0 / kDegPerRad;
  out.ok = std::isfinite(out.tau0) && std::isfinite(out.rt);
  return out;
}

Chamfer tipChamfer(const Cutter& c, double Lc) {
  Chamfer ch;
  ch.Lc = Lc;
  ch.l = Lc / (2 * fsn((90 + c.alfaA0) / 2));
  if (ch.l > c.tipThickness / 2) {
    ch.tooLong = true;
    return ch;
  }
  ch.radialDepth = ch.l * fcs(c.alfaA0);
  ch.Ha0uMn = c.Ha0Mn - ch.radialDepth / c.Mn;
  ch.usefulTipRadius = c.r0 + c.Mn * (ch.Ha0uMn + c.X0);
  ch.effectiveThickness = fq2(c.tipThickness - 2 * ch.l);
  ch.flag = std::fabs(ch.Ha0uMn - c.Ha0Mn) > 1e-4 ? 1 : 0;
  if (ch.flag) ch.LcStored = fq3(Lc), ch.radialDepthStored = fq3(ch.radialDepth);

  // The rounding that touches the flank at the useful tip radius: rho grows
  // from 0, one step back and a tenth of the step each time the tangency falls
  // below it.
  const double target = ch.usefulTipRadius / c.Mn;
  double rho = 0, step = 0.01;
  while (step >= 2e-8) {
    bool overshoot = false;
    for (int i = 0; i < 30000; ++i) {
      const Rounding r = tipRounding(c, rho + step);
      if (!r.ok || r.rt / c.Mn < target) {
        overshoot = true;
        break;
      }
      rho += step;
      if (std::fabs(r.rt / c.Mn - target) < 1e-8) {
        ch.equivalentRhoMn = rho;
        ch.equivalentFound = true;
        return ch;
      }
    }
    if (!overshoot) return ch;
    step /= 10;
  }
  ch.equivalentRhoMn = rho;
  ch.equivalentFound = tipRounding(c, rho).ok;
  return ch;
}

}  // namespace okel::shaper
