// The conjugate point of a point of contact of a pair, given by a diameter of
// one gear or by its addendum contact ratio, with the contact functions there.
// Lengths in mm. Plain C++, no Qt.
#pragma once

#include "common/gearmath.h"

namespace okel::checks {

enum class ConjugationOutcome {
  kOk,
  kBelowBase,   // a diameter below the base circle
  kImpossible,  // beyond an interference point: no involutes meet there
};

struct Conjugation {
  ConjugationOutcome outcome = ConjugationOutcome::kOk;
  double Dy = 0, eps = 0, Gy = 0;              // the gear's point
  double DyMate = 0, epsMate = 0, GyMate = 0;  // its conjugate on the mate
  // Functions of the point, q the pinion's contact ratio there.
  double q = 0, F1Y = 0, F2Y = 0, XY = 0, S1Y = 0, S2Y = 0, AkY = 0, VsY = 0;
  bool ok() const { return outcome == ConjugationOutcome::kOk; }
};

// w the gear of the point, mate the other gear of the pair.
Conjugation conjugateFromDiameter(const WorkingSet& w, const WorkingSet& mate, double Dy);
Conjugation conjugateFromContactRatio(const WorkingSet& w, const WorkingSet& mate, double eps);

// Transverse base pitch pi mn cos alfaT / cos beta.
double baseTransversePitch(const WorkingSet& w);

}  // namespace okel::checks
