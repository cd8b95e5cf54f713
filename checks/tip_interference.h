// Tip interference of an internal pair away from the line of action: the space
// between the pinion's tip corner and the points of the wheel's teeth from its
// tip DaL2 down to Dcf2L, where the pinion's tip meets them on the line of
// action. Lengths in mm. Plain C++, no Qt.
#pragma once

#include <vector>

#include "common/files/okel.h"
#include "common/gearmath.h"

namespace okel::checks {

struct TipInterferenceData {
  WorkingSet pinion, wheel;
  double Aw = 0;     // working centre distance
  double Dk1 = 0;    // diameter of the pinion's tip corner
  double DaL2 = 0;   // first diameter of the wheel
  double Dcf2L = 0;  // last: where the pinion's tip meets the wheel in action
};
// Dk1 is Dpa1 when the pinion is semitopped (tipKind and Dpa1 positive), else DaL1.
TipInterferenceData tipInterferenceData(const OkelData& d);

// One row: ok false when the circles of the row do not meet (no number).
struct TipSpace {
  double Dy2 = 0, space = 0;
  bool ok = false;
};
// Ten equal steps from DaL2 to Dcf2L; the rows end once Dy2 reaches Dcf2L - 0.01.
std::vector<TipSpace> tipSpaces(const TipInterferenceData& t);
TipSpace tipSpaceAt(const TipInterferenceData& t, double Dy2);

}  // namespace okel::checks
