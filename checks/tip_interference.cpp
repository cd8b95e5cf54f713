// Spaces between the tip corners of an internal pair.
#include "checks/tip_interference.h"

#include <cmath>

#include "common/okel_gear.h"

namespace okel::checks {

// Dk1 is Dpa1 only when gear1's tipKind and Dpa1 are both positive; otherwise it falls back to
// gear1's DaL.
TipInterferenceData tipInterferenceData(const OkelData& d) {
  TipInterferenceData t;
  t.pinion = gearWorkingSet(d, 1);
  t.wheel = gearWorkingSet(d, 2);
  t.Aw = d.pair.Aw;
  t.Dk1 = d.gear1.tipKind > 0 && d.Dpa1 > 0 ? d.Dpa1 : d.gear1.DaL;
  t.DaL2 = d.gear2.DaL;
  t.Dcf2L = d.result(6);
  return t;
}

TipSpace tipSpaceAt(const TipInterferenceData& t, double Dy2) {
  const WorkingSet& p = t.pinion;
  const WorkingSet& w = t.wheel;
  TipSpace r;
  r.Dy2 = Dy2;
  // Cosine rule in the triangle of the two centres and the point where the Dy2 circle meets the
  // Dk1 circle: sides Aw, Dy2/2 and Dk1/2, with A the angle at the wheel centre, opposite Dk1/2.
  const double cosA = (t.Aw * t.Aw + Dy2 * Dy2 / 4 - t.Dk1 * t.Dk1 / 4) / (t.Aw * Dy2);
  const double cosAk1 = p.db / t.Dk1, cosAy2 = w.db / Dy2;
  // Written as !(x <= 1) so a NaN also fails; the row then keeps ok false and space 0.
  if (!(std::fabs(cosA) <= 1) || !(cosAk1 <= 1) || !(cosAy2 <= 1)) return r;
  const double A = std::acos(cosA);
  // Sine rule: C is the angle at the meeting point, opposite Aw, so sin C = Aw sin A / (Dk1/2).
  const double sinC = 2 * t.Aw * std::sin(A) / t.Dk1;
  if (!(std::fabs(sinC) <= 1)) return r;
  const double C = std::asin(sinC);
  const double tanN = ftn(p.alfaN);
  // Half tooth angle of the pinion at its corner, half space angle of the wheel at Dy2.
  const double psiK1 = (kHalfPi + 2 * p.x * tanN) / p.z + fnv(p.alfaT) - fnv(fac(cosAk1));
  const double etaY2 = (kHalfPi - 2 * w.x * tanN) / w.z - fnv(w.alfaT) + fnv(fac(cosAy2));
  // The angular gap at the pinion centre, with the wheel's angles scaled by w.z/p.z, times the
  // radius Dk1/2 gives an arc in mm.
  r.space = (A + C + kPi / p.z - psiK1 - (etaY2 + A) * w.z / p.z) * t.Dk1 / 2;
  r.ok = std::isfinite(r.space);
  return r;
}

std::vector<TipSpace> tipSpaces(const TipInterferenceData& t) {
  std::vector<TipSpace> rows;
  // Example: DaL2 60 and Dcf2L 65 give a step of 0.5 and eleven rows from 60 to 65. If Dcf2L is
  // not above DaL2, the first row already meets the break and it is the only row.
  const double step = (t.Dcf2L - t.DaL2) / 10;
  for (int k = 0; k <= 10; ++k) {
    const double Dy2 = t.DaL2 + k * step;
    rows.push_back(tipSpaceAt(t, Dy2));
    if (Dy2 >= t.Dcf2L - 0.01) break;
  }
  return rows;
}

}  // namespace okel::checks
