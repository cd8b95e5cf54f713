// The division of the X-sum between pinion and wheel: the boxes' arithmetic, the
// balancing study (Almen factors and specific slidings at the roots) and the
// rough check of root and tip diameters. Plain C++, no Qt.
#pragma once

#include "input/job_state.h"

namespace okel::input {

// X2 from X1 and X1 from X2 for the X-sum of the pair (X1 + X2 external, X2 - X1 internal).
double wheelShift(double Xsum, double sign2, double X1);
double pinionShift(double Xsum, double sign2, double X2);
// X1 / (X1 + X2); false for an internal pair or a zero sum, where it means nothing.
bool shiftRatio(double X1, double X2, double sign2, double& ratio);

// One balance found by the study: the shifts and, for each gear, its addendum
// contact ratio at its limit of contact (the pinion's ratio eps1 meets the
// wheel's root, eps2 the pinion's root), with what the screen prints of them.
struct Balance {
  bool found = false;  // a crossing inside the bounds, to the resolution of the search
  double X1 = 0, X2 = 0;
  double eps1 = 0, eps2 = 0;
  double almenRoot1 = 0, almenRoot2 = 0;      // fA0(-eps2) at the pinion root, fA0(eps1) at the wheel root
  double slidingRoot1 = 0, slidingRoot2 = 0;  // fns1(-eps2), fns2(eps1)
  double tipThickness1 = 0, tipThickness2 = 0;  // normal chordal thickness at the tips, mm
};

struct BalancingStudy {
  double dw1 = 0, dw2 = 0;  // working pitch diameters, mm
  // False when the bounds leave no room between the base circles (or the pitch
  // circles): "Indagine equilibramento impossibile: fuori campo evolventi."
  bool possible = false;
  double lower = 0, upper = 0;  // range of X1 searched
  Balance almen, sliding;
  double Ks1 = 0, Ks2 = 0;  // tip-shortening coefficients of the tip thicknesses
};

// Search resolution: a balance is the first X1 of the last step grid (1e-5)
// where the condition has turned.
inline constexpr double kBalanceStep = 1e-5;

// The balancing study of a pair: job.data holds the general data (A', X-sum,
// working pressure angle) and the tool data of both gears; KsL1, KsL2 are the
// tip-shortening coefficients assumed at the limits of contact.
BalancingStudy balanceShifts(const JobState& job, double KsL1, double KsL2);

// Root and tip diameters of a gear for its shift (mm, 2 decimals): the root at
// the end of cutting, the tip without tip-shortening.
struct GearDiameters {
  double Df = 0, Da = 0;
};
GearDiameters checkDiameters(const JobState& job, int g);

}  // namespace okel::input
