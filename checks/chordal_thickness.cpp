// Chordal thickness at a diameter, its advised range, and the pitches.
#include "checks/chordal_thickness.h"

#include <cmath>

#include "checks/measurement.h"
#include "common/numtext.h"
#include "common/tooth_thickness.h"

namespace okel::checks {

// Returns at the first failed step with ok still false, either Dy not above db, psi not positive,
// or a negative root. Fields set before that step keep their values. The helix angle at Dy scales
// tan(beta) by Dy/d.
ChordValues chordAtDiameter(const WorkingSet& w, int t, double I, double Dy) {
  ChordValues v;
  v.Dy = Dy;
  if (!(Dy > w.db)) return v;
  const double invY = fnv(fac(w.db / Dy));
  // The tooth's half angle at Dy; the space's is what the tooth leaves of the pitch angle.
  const double toothPsi = halfBaseAngle(w, w.fnx(I)) - w.s * invY;
  v.psi = t > 0 ? toothPsi : kPi / w.z - toothPsi;
  if (!(v.psi > 0)) return v;
  v.st = v.psi * Dy;
  v.betaY = fat(ftn(w.beta) * Dy / w.d);
  v.S = chordFromHalfAngle(w, v.psi, Dy);
  const double c2 = fcs(v.betaY) * fcs(v.betaY);
  const double under = (Dy / c2) * (Dy / c2) - v.S * v.S;
  if (!(under >= 0)) return v;
  v.DysN = Dy - Dy / c2 + std::sqrt(under);
  v.ok = std::isfinite(v.S) && std::isfinite(v.DysN);
  return v;
}

// Starts at Dy = DysN and shifts Dy by the remaining difference each step. Any case that is not
// ok, or reaching kChordSearchCap steps, yields an empty value with ok false.
ChordValues chordAtChordDiameter(const WorkingSet& w, int t, double I, double DysN) {
  double Dy = DysN;
  for (int i = 0; i < kChordSearchCap; ++i) {
    const ChordValues v = chordAtDiameter(w, t, I, Dy);
    if (!v.ok) return ChordValues{};
    const double diff = DysN - v.DysN;
    if (std::fabs(diff) <= 1e-8) return v;
    Dy += diff;
  }
  return ChordValues{};  // did not settle
}

bool profileDiameterAllowed(const WorkingSet& w, double Dy) { return Dy > w.db; }
bool chordDiameterAllowed(const WorkingSet& w, double DysN) { return !(DysN < w.db + 0.1 * w.Mn); }

// w.s > 0 picks the external case. Example: DaL 120, HR 9, Mn 4, db 100 gives low 120 - 12.6 =
// 107.4, which is kept since 7.4 ≥ 1.6, and high 118.
AdvisedRange advisedChordRange(const WorkingSet& w, double DaL, double HR) {
  AdvisedRange r;
  if (w.s > 0) {
    r.low = DaL - 1.4 * HR;
    if (r.low - w.db < 0.4 * w.Mn) r.low = w.db + 1.4 * w.Mn;
    r.high = DaL - 0.5 * w.Mn;
  } else {
    r.low = DaL + 0.5 * w.Mn;
    r.high = DaL + 1.4 * HR;
  }
  const bool large = r.low > 999 || r.high > 999;
  r.low = large ? fq0(r.low) : fq1(r.low);
  r.high = large ? fq0(r.high) : fq1(r.high);
  return r;
}

std::string advisedRangeText(const AdvisedRange& r) { return fVq(r.low) + " -" + fVq(r.high) + " cons."; }

Pitches pitchesOf(const WorkingSet& w) {
  Pitches p;
  p.Pn = kPi * w.Mn;
  p.Pt = p.Pn / fcs(w.beta);
  p.Pbt = p.Pt * fcs(w.alfaT);
  p.Pbn = p.Pbt * cosBaseHelix(w);
  // Px is 0 for a spur gear, where beta is 0.
  p.Px = w.beta != 0 ? p.Pn / fsn(w.beta) : 0;
  p.PtW = p.Pbt / fcs(w.alfaTw);
  return p;
}

}  // namespace okel::checks
