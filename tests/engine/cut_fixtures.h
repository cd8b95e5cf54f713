// Cutting records of small test gears, from the gear and tool data by the
// textbook formulas (per module Mn = 1): a rack-type tool with a rounded tip and
// a spur gear cut by a pinion-type cutter with sharp tips. The
// benchmarks of the engine use them too.
#pragma once

#include <cmath>

#include "common/files/az9c.h"

namespace okel::test {

inline constexpr double kDeg = 57.2957795130823;
inline double invDeg(double aDeg) { return std::tan(aDeg / kDeg) - aDeg / kDeg; }

struct RackCase {
  double z = 20, beta = 0, alfaN = 20, x = 0;
  double Ha0 = 1.25, rho = 0.38, U0 = 0, Ibn0 = 0;
};

// Undercut when x is below the minimum shift of the rounded rack.
inline Az9cRecord rackRecord(const RackCase& k) {
  const double an = k.alfaN / kDeg, cb = std::cos(k.beta / kDeg);
  const double at = std::atan(std::tan(an) / cb) * kDeg;
  const double r = k.z / (2 * cb);
  const double xc = k.x - k.Ibn0 / (2 * std::sin(an));
  const double hForm = k.Ha0 - (1 - std::sin(an)) * k.rho;  // useful addendum of the tool
  const double sat = std::sin(at / kDeg);
  const double xMin = hForm + k.Ibn0 / (2 * std::sin(an)) - k.z * sat * sat / (2 * cb);
  Az9cRecord c;
  c.Ha0Mn = k.Ha0, c.Xg0 = xc, c.rhoA0Mn = k.rho;
  c.rootFlag = k.U0 != 0 ? 2 : (k.x < xMin ? 1 : 0);
  c.alfaT = at, c.beta = k.beta;
  const double h = hForm - xc;
  c.rDpf0Mn = c.rootFlag != 0 ? 1e9 : std::sqrt((r - h) * (r - h) + std::pow(h / std::tan(at / kDeg), 2));
  c.psiC = (M_PI / 2 + 2 * xc * std::tan(an)) / k.z + invDeg(at);
  c.rfMn = r - k.Ha0 + xc;
  const double ra = r + 1 + k.x;
  c.rSm0Mn = c.rDaLMn = ra;
  c.psiF = (M_PI / 2 + 2 * k.x * std::tan(an)) / k.z + invDeg(at);
  c.Mn = 1, c.rbMn = r * std::cos(at / kDeg), c.rMn = r;
  c.eMn = M_PI / 4 + k.Ha0 * std::tan(an) + k.rho * std::tan((90 - k.alfaN) / 2 / kDeg) - k.U0 / std::cos(an);
  c.z = k.z, c.s = 1, c.raMn = ra, c.xf = k.x;
  c.rackDepthFlag = 1;
  c.hRho = k.Ha0 - xc - k.rho;
  return c;
}

// Spur gear z2 (x 0; s -1 internal, +1 external) cut by a sharp-tipped cutter z0
// (X0 0, Ha0/Mn 1.25) at the reference centre distance (z2 + s z0)/2: the
// involute starts where the cutter tip circle crosses the line of action.
inline Az9cRecord cutterRecord(double z2, double z0, double s) {
  const double an = 20, ha0 = 1.25;
  const double r = z2 / 2, r0 = z0 / 2;
  const double rb = r * std::cos(an / kDeg), rb0 = r0 * std::cos(an / kDeg);
  const double R0 = r0 + ha0;                     // tip of the cutter
  const double aa0 = std::acos(rb0 / R0) * kDeg;  // pressure angle at its tip
  Az9cRecord c;
  c.Ha0Mn = ha0, c.rhoA0Mn = 0, c.alfaT = an, c.beta = 0;
  c.phiFilletEnd = an;  // working pressure angle of the cutting engagement
  const double g = (rb + s * rb0) * std::tan(an / kDeg) - s * std::sqrt(R0 * R0 - rb0 * rb0);
  c.rDpf0Mn = std::sqrt(rb * rb + g * g);
  c.psiC = (M_PI / 2) / z2 + s * invDeg(an);
  c.tau0 = (M_PI / 2) / z0 + invDeg(an) - invDeg(aa0);  // half tooth angle of the cutter at its tip
  c.rfMn = (r + s * r0) - s * R0;
  c.cutterFlag = 1;
  c.rSm0Mn = c.rDaLMn = r + s;
  c.psiF = c.psiC;
  c.Mn = 1, c.rbMn = rb, c.rMn = r;
  c.rw0Mn = r0, c.R0Mn = R0, c.z0 = z0, c.betaT = 0, c.rwMn = r;
  c.z = z2, c.s = s, c.raMn = r + s;
  return c;
}

inline Az9cRecord internalCutterRecord(double z2 = 50, double z0 = 20) { return cutterRecord(z2, z0, -1); }

}  // namespace okel::test
