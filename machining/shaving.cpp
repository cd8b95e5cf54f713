// Shaving: the cutter's engagement with the gear and the shaved profile.
#include "machining/shaving.h"

#include <cmath>

#include "common/engine/sample.h"
#include "common/engine/seek.h"
#include "common/gearmath.h"

namespace okel::machining {

// The negated comparisons also turn away NaN inputs, since every comparison with NaN is false; the
// result is then the header's formula solved for XS.
double shaverShiftFromSpan(double Mn, double alfaN, double ZS, double betaS, double ZwS, double WnS) {
  if (!(Mn > 0) || !(ZS >= 1) || !(ZwS >= 1) || !(WnS > 0) || !(std::fabs(betaS) < 90)) return NAN;
  const double alfaTS = fat(ftn(alfaN) / fcs(betaS));
  const double xs = (WnS / Mn / fcs(alfaN) - kPi * (ZwS - 0.5) - ZS * fnv(alfaTS)) / (2 * ftn(alfaN));
  // A zero 2 tan alfaN divides by zero, and the resulting infinity or NaN is returned as NaN.
  return std::isfinite(xs) ? xs : NAN;
}

// Returns the default record, with ok false, at the first guard that fails; each later step reads
// fields set by the earlier ones, so the order A, B, D, E must stay.
ShavingEngagement shavingEngagement(const Az9cRecord& c, double alfaN, double HarMn, const ShavingCutter& k) {
  ShavingEngagement e;
  const double Mn = c.Mn;
  if (!(Mn > 0) || !(k.ZS >= 1) || !(k.DaS > 0) || !(std::fabs(k.betaS) < 90) || !std::isfinite(k.XS)) return e;
  // A crossing angle of 90 degrees makes this cosine zero and would make z0 infinite.
  const double cross = fcs(c.beta - k.betaS);
  if (!(std::fabs(cross) > 1e-12)) return e;
  e.alfaTS = fat(ftn(alfaN) / fcs(k.betaS));
  // A: the cutter's addendum against that of the basic rack.
  e.KsS = HarMn + k.XS - (k.DaS - Mn * k.ZS / fcs(k.betaS)) / (2 * Mn);
  e.HaSMn = HarMn - e.KsS;
  // B: the equivalent cutter in the gear's transverse plane.
  e.z0 = k.ZS * fcs(c.beta) / (fcs(k.betaS) * cross * cross);
  e.r0Mm = Mn * e.z0 / (2 * fcs(c.beta));
  e.rb0Mm = e.r0Mm * fcs(c.alfaT);
  e.ra0Mm = e.r0Mm + Mn * (e.HaSMn + k.XS);
  e.alfaW = fTau(fnv(c.alfaT) + 2 * (c.xf + k.XS) * ftn(alfaN) / (c.z + e.z0));
  e.a0Mm = Mn * (c.z + e.z0) / (2 * fcs(c.beta));
  e.aWMm = e.a0Mm * fcs(c.alfaT) / fcs(e.alfaW);
  // The working centre distance less the cutter's tip radius gives the deepest radius the tip
  // reaches on the gear; a negative clearance below the root is what scrapes() reports.
  e.rsMn = (e.aWMm - e.ra0Mm) / Mn;
  e.clearanceMn = e.rsMn - c.rfMn;
  // D: where the cutter tip circle meets the line of action.
  const double rbMm = c.rbMn * Mn;
  // The tangent length between the two base circles, less the cutter's tip-to-tangent length; a
  // tip inside its base circle makes the root NaN, which the finiteness check catches.
  e.LMm = (rbMm + e.rb0Mm) * ftn(e.alfaW) - std::sqrt(e.ra0Mm * e.ra0Mm - e.rb0Mm * e.rb0Mm);
  if (e.LMm > 0) {
    // The diameter at distance L along the tangent: rb 40 mm and L 9 mm give 2 * sqrt(1681) = 82
    // mm.
    e.DpfMm = std::sqrt(4 * rbMm * rbMm + 4 * e.LMm * e.LMm);
  } else {
    e.underShaving = 1;
  }
  // E: the working pitch radii and the cutter tip.
  e.rwMn = c.rMn * fcs(c.alfaT) / fcs(e.alfaW);
  e.rw0Mm = e.r0Mm * fcs(c.alfaT) / fcs(e.alfaW);
  e.noGraphics = e.rw0Mm > e.ra0Mm;
  if (!e.noGraphics) {
    e.alfaA0 = fac(e.rb0Mm / e.ra0Mm);
    // Left at 0 when there are no graphics, so these values still pass the finiteness check.
    e.psiA0 = (kPi / 2 + 2 * k.XS * ftn(alfaN)) / e.z0 + fnv(c.alfaT) - fnv(e.alfaA0);
    e.betaA0 = fat(ftn(c.beta) * e.ra0Mm / e.r0Mm);
  }
  const double all[] = {e.alfaTS, e.KsS,   e.HaSMn,       e.z0,    e.r0Mm,   e.rb0Mm, e.ra0Mm,
                        e.alfaW,  e.a0Mm,  e.aWMm,        e.rsMn,  e.LMm,    e.DpfMm, e.rwMn,
                        e.rw0Mm,  e.alfaA0, e.psiA0,      e.betaA0};
  for (double v : all)
    if (!std::isfinite(v)) return e;
  // A tip inside the cutter's base circle or a working angle at the end of the grid.
  e.ok = e.ra0Mm > e.rb0Mm && e.alfaW > 0 && e.alfaW < 90;
  return e;
}

// Lengths in mm are divided by Mn into the engine's per-module units; rho 0 gives the sharp tip,
// and prepare() runs only after every tool field is set.
Generator shaverGenerator(const Az9cRecord& c, const ShavingEngagement& e) {
  Generator g = gearOnly(c);
  GeneratingTool& t = g.tool;
  t.kind = GeneratingTool::Kind::Pinion;
  t.rho = 0;
  t.rw0 = e.rw0Mm / c.Mn;
  t.R0 = e.ra0Mm / c.Mn;
  t.z0 = e.z0;
  t.tau0 = e.psiA0;
  t.betaT = e.betaA0;
  t.rw = e.rwMn;
  g.prepare();
  return g;
}

GroundProfile shavedProfile(const Az9cRecord& c, const ShavingEngagement& e, const ProfileXY& cut) {
  GroundProfile out;
  if (!e.ok || e.noGraphics || e.scrapes()) return out;
  const Generator g = shaverGenerator(c, e);
  const double psi = c.psiF;
  // Under-shaving leaves DpfMm at 0, so the limit radius is sought on the generated profile and
  // its angle is found at that radius.
  if (e.underShaving) {
    const InvoluteSeek seek = sSeekInvolute(g, psi);
    if (seek.failed) return out;
    out.rDpfMn = seek.R;
    out.phiEnd = sSeekRadius(g, out.rDpfMn).phi;
    out.underGrinding = 1;
  } else {
    out.rDpfMn = e.DpfMm / (2 * c.Mn);
    out.phiEnd = e.alfaW;
  }
  const SampledProfile sp = sSampleProfile(g, out.phiEnd, out.rDpfMn, e.rsMn, c.rDaLMn, psi);
  if (!sp.ok) return out;
  out.points = sp.points;
  if (!finiteProfile(out.points) || !std::isfinite(out.rDpfMn) || !std::isfinite(out.phiEnd)) return out;
  // ok is set only after every check has passed, so a caller sees either a full profile or none.
  out.crossing = finishingCrossing(out.points, cut, e.rsMn, c.rfMn, false);
  out.ok = true;
  return out;
}

}  // namespace okel::machining
