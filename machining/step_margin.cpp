// Step and margin check of a finished flank against the mate's tip corner.
#include "machining/step_margin.h"

#include <algorithm>
#include <cmath>

#include "common/gearmath.h"
#include "common/okel_gear.h"

namespace okel::machining {

// The mate is gear 3 - g, so 1 and 2 swap; its corner is taken at its tip diameter DaL.
MateCorner mateCorner(const OkelData& data, int g, const Az9cRecord& c) {
  MateCorner m;
  const int k = 3 - g;
  const WorkingSet mate = gearWorkingSet(data, k);
  const WorkingSet cur = gearWorkingSet(data, g);
  const double invT = fnv(mate.alfaT);
  m.zm = mate.z, m.z = cur.z, m.sm = mate.s;
  m.Aw = data.pair.Aw;
  const double DaLm = data.gear(k).DaL;
  m.ramMm = DaLm / 2;
  const double dbm = data.Mn * mate.z * fcs(mate.alfaT) / fcs(data.beta);
  // The mate's shift is lowered by s IbnMn / (2 sin alfaN) before its half tooth angle at the base
  // circle is formed.
  const double xq = mate.x - mate.s * data.gear(k).IbnMn / (2 * fsn(data.alfaN));
  const double psiBm = (kHalfPi + 2 * mate.s * xq * ftn(data.alfaN)) / mate.z + mate.s * invT;
  // The involute function of the pressure angle at the tip, taken from the base-circle angle,
  // gives the half angle at the tip corner.
  m.psiAm = psiBm - mate.s * fnv(fac(dbm / DaLm));
  const double dwm = k == 1 ? data.pair.dw1 : data.pair.dw2;
  const double psiWm = psiBm - mate.s * fnv(fac(dbm / dwm));
  // The gear's finished flank at its working pitch radius, tooth reference.
  const double dw = g == 1 ? data.pair.dw1 : data.pair.dw2;
  const double rw = dw / 2 / c.Mn;
  // At or inside the base circle there is no involute, so no involute term is subtracted.
  const double thetaW = c.psiF - cur.s * (rw > c.rbMn ? fnv(fac(c.rbMn / rw)) : 0);
  m.phi0 = thetaW + psiWm * mate.z / cur.z;
  m.reachMm = mate.s * (m.Aw - m.ramMm);
  return m;
}

// Solves the triangle of the two centres and the point, whose sides are ra, A and p: mu is at the
// mate's centre and nu at the gear's. Example: ra 50, A 100, p 60 give cos mu = 0.89. The function
// returns None when a cosine or sine falls outside [-1, 1].
std::optional<double> pointMargin(const MateCorner& m, double p, double thetaP) {
  const double ra = m.ramMm, A = m.Aw;
  if (!(p > 0) || !(ra > 0) || !(A > 0)) return std::nullopt;
  const double cMu = (ra * ra + A * A - p * p) / (2 * ra * A);
  if (!(std::fabs(cMu) <= 1)) return std::nullopt;
  const double mu = std::acos(cMu);
  double nu = 0;
  if (m.sm > 0) {
    const double sNu = std::sin(mu) * ra / p;
    if (!(std::fabs(sNu) <= 1)) return std::nullopt;
    nu = std::asin(sNu);
  } else {
    const double cNu = (A * A + p * p - ra * ra) / (2 * A * p);
    if (!(std::fabs(cNu) <= 1)) return std::nullopt;
    nu = kPi - std::acos(cNu);
  }
  // The angular gap at the gear, times the radius p, gives an arc length in mm.
  const double v = ((mu - m.psiAm) * m.zm / m.z + m.phi0 - thetaP - nu) * p;
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

StepMargin stepMargin(const MateCorner& mate, const ProfilePolar& fin, double rIntMn, double thetaInt, int m,
                      double rDpfMn, double Mn, bool zeroDegree) {
  StepMargin out;
  out.DpaMm = 2 * mate.ramMm;
  const double halfPitch = kPi / mate.z;
  const double rs = rIntMn * Mn, rD = rDpfMn * Mn;
  const double L = std::max(rs, mate.reachMm);
  // A 0-degree wheel needs rD strictly beyond the reach, while any other wheel needs rD at or
  // beyond L; a flank that is not at risk leaves margin empty.
  out.atRisk = zeroDegree ? rD > mate.reachMm : rD >= L;
  if (!out.atRisk) return out;
  if (zeroDegree) {
    out.margin = pointMargin(mate, rD, halfPitch - thetaInt);
    return out;
  }
  // Goes down from index 50, so fin must hold at least 51 points; it stops at the first point
  // below L, and each result overwrites the last.
  for (int i = 50; i >= m && i >= 0; --i) {
    const double p = fin[i].r * Mn;
    if (p < L) break;
    if (auto v = pointMargin(mate, p, halfPitch - fin[i].theta)) out.margin = v;
  }
  // The step corner is evaluated last, so when it is computed it gives the margin returned.
  if (rs > mate.reachMm) {
    if (auto v = pointMargin(mate, rs, halfPitch - thetaInt)) out.margin = v;
  }
  return out;
}

}  // namespace okel::machining
