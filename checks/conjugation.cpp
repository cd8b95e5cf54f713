// Conjugate points of a pair and the functions of the point of contact.
#include "checks/conjugation.h"

#include <cmath>

namespace okel::checks {

namespace {
// When contactRatioFlag is nonzero, only Dy and eps are set. The mate's values use the negated
// ratio. q is eps for gear 1 and -eps otherwise.
Conjugation complete(const WorkingSet& w, const WorkingSet& mate, Conjugation c) {
  if (contactRatioFlag(w, c.eps) != 0) {
    c.outcome = ConjugationOutcome::kImpossible;
    return c;
  }
  const double pbt = baseTransversePitch(w);
  c.Gy = c.eps * pbt;
  c.epsMate = -c.eps;
  c.DyMate = matingDiameter(mate, c.eps);
  c.GyMate = c.epsMate * pbt;
  c.q = w.g == 1 ? c.eps : -c.eps;
  c.F1Y = w.fnf1(c.q);
  c.F2Y = w.fnf2(c.q);
  c.XY = w.fx9(c.q);
  c.S1Y = w.fns1(c.q);
  c.S2Y = w.fns2(c.q);
  c.AkY = w.fA0(c.q);
  c.VsY = w.fv0(c.q);
  return c;
}
}  // namespace

double baseTransversePitch(const WorkingSet& w) { return kPi * w.Mn * fcs(w.alfaT) / fcs(w.beta); }

// Dy below db is rejected before the square root. eps counts base pitches of roll from the working
// pressure angle, signed by w.s.
Conjugation conjugateFromDiameter(const WorkingSet& w, const WorkingSet& mate, double Dy) {
  Conjugation c;
  c.Dy = Dy;
  if (!(Dy >= w.db)) {
    c.outcome = ConjugationOutcome::kBelowBase;
    return c;
  }
  const double r = Dy / w.db;
  c.eps = w.s * w.z * (std::sqrt(r * r - 1) - ftn(w.alfaTw)) / (2 * kPi);
  return complete(w, mate, c);
}

// This is the inverse of conjugateFromDiameter. With eps = 0 it gives Dy = db/cos(alfaTw).
Conjugation conjugateFromContactRatio(const WorkingSet& w, const WorkingSet& mate, double eps) {
  Conjugation c;
  c.eps = eps;
  const double t = ftn(w.alfaTw) + w.s * 2 * kPi * eps / w.z;
  c.Dy = w.db * std::sqrt(1 + t * t);
  return complete(w, mate, c);
}

}  // namespace okel::checks
