// Cutting engagement and the limits of cutter and gear.
#include "shaper/engagement.h"

#include <cmath>

#include "common/engine/seek.h"

namespace okel::shaper {

// Summed shift xg + s X0 over the tooth sum z + s Z0. For an internal gear (s = -1) the cutter's
// teeth and shift subtract. The screen refuses a zero tooth sum before this call is made.
Engagement cuttingEngagement(const ShaperGear& gear, const Cutter& c) {
  const WorkingSet& ws = gear.ws;
  const double s = ws.s, Mn = ws.Mn, tanAn = ftn(ws.alfaN);
  Engagement e;
  e.xg = ws.fnx(ws.Ibn0Mn);
  e.invAlfaTw = fnv(ws.alfaT) + 2 * (e.xg + s * c.X0) * tanAn / (ws.z + s * c.Z0);
  e.alfaTw = fTau(e.invAlfaTw);
  e.a0 = Mn * (ws.z + s * c.Z0) / (2 * fcs(ws.beta));
  e.A = e.a0 * fcs(ws.alfaT) / fcs(e.alfaTw);
  // k is the summed shift less the growth of the centre distance, in modules, so it is zero when
  // the summed shift is zero and A equals a0.
  e.k = e.xg + s * c.X0 - (e.A - e.a0) / Mn;
  e.kg = ws.fk(gear.Da);
  e.H = Mn * (c.Ha0Mn + ws.HarMn - e.kg + s * e.k + ws.Ibn0Mn / (2 * fsn(ws.alfaN)));
  // For s = +1 the root lies 2H inside the tip; for an internal gear it lies 2H outside it.
  e.Df = gear.Da - 2 * s * e.H;
  e.rfMn = e.Df / (2 * Mn);
  if (gear.pair) {
    const double s2 = gear.sign2;
    e.C = ws.g == 1 ? s2 * (gear.Aw - gear.mateDa / 2) - e.Df / 2 : s2 * (gear.Aw - e.Df / 2) - gear.mateDa / 2;
  }
  e.r0 = Mn * c.Z0 / (2 * fcs(ws.beta));
  e.rb0 = e.r0 * fcs(ws.alfaT);
  return e;
}

bool cutterIsUndercut(const Cutter& c) {
  const double sa = fsn(c.alfaT);
  return c.X0 < c.Ha0Mn - c.Z0 * sa * sa / (2 * fcs(c.beta));
}

double cutterFormDiameter(const Cutter& c, bool& found) {
  found = true;
  const double hMn = c.Ha0Mn - c.X0;
  if (!cutterIsUndercut(c)) {
    const double a = c.r0 / c.Mn - hMn, b = hMn / ftn(c.alfaT);
    // Not undercut, so a closed form is used. With r0/Mn = 10 and hMn = 1.25, a = 8.75 and dF0 = 2
    // Mn sqrt(8.75^2 + b^2).
    return 2 * c.Mn * std::sqrt(a * a + b * b);
  }
  const InvoluteSeek seek = sSeekInvolute(cutterRackGenerator(c), c.psi0);
  found = !seek.failed && std::isfinite(seek.R);
  // A failed or non-finite search returns 0 with found false, and cutterLimits then leaves
  // tipLimit at 0.
  return found ? 2 * seek.R * c.Mn : 0;
}

Limits cutterLimits(const ShaperGear& gear, const Cutter& c, const Engagement& e) {
  Limits l;
  const WorkingSet& ws = gear.ws;
  const double s = ws.s;
  l.internal = gear.internal();
  if (l.internal) {
    l.coeffDa2 = fq3(gear.interference22 - c.z0TanAlfaA0);
    l.hasCoeffDaL2 = gear.DaL2 != gear.Da2;
    if (l.hasCoeffDaL2) l.coeffDaL2 = fq3(gear.interference28 - c.z0TanAlfaA0);
  }
  l.cutterUndercut = cutterIsUndercut(c);
  l.dF0 = cutterFormDiameter(c, l.formFound);
  const double lineOfAction = (ws.db + s * c.db0) * ftn(e.alfaTw);
  if (l.formFound) {
    const double f = l.dF0 * l.dF0 - c.db0 * c.db0;
    // A form diameter below db0 gives f < 0, which is clamped so the square root is 0, not NaN.
    const double q = lineOfAction - s * std::sqrt(f > 0 ? f : 0);
    l.tipLimit = std::sqrt(ws.db * ws.db + q * q);
  }
  if (l.cutterUndercut) l.tipLimitBase = std::sqrt(ws.db * ws.db + lineOfAction * lineOfAction);
  return l;
}

}  // namespace okel::shaper
