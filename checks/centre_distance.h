// The same teeth run at another centre distance: the change of the sum of the
// profile shifts, divided between the gears as chosen, with each gear's base
// thickness reduction moved so that its teeth stay as they are. Plain C++.
#pragma once

#include <string>

#include "common/files/okel.h"

namespace okel::checks {

// How the change of the shifts is divided.
enum class ShiftChoice { kKeepX1 = 1, kKeepX2 = 2, kBalance = 3 };

struct CentreDistanceChange {
  bool ok = false;
  std::string refusal;   // why the new centre distance is refused
  double A = 0;          // reference centre distance
  double cosAlfaWn = 0;  // cosine of the new working transverse pressure angle
  double delta = 0;      // change of x2 + s x1
  double x1 = 0, x2 = 0;
  double IbnMn1 = 0, Ibn0Mn1 = 0, IbnMn2 = 0, Ibn0Mn2 = 0;
  double Aw = 0, dw1 = 0, dw2 = 0;
};
CentreDistanceChange changeCentreDistance(const OkelData& d, ShiftChoice choice, double newAw);

// The gear data with the change: shifts, reductions, centre distance, the
// pinion's real mean pitch diameter d'1, and the check table cleared.
OkelData withCentreDistance(OkelData d, const CentreDistanceChange& c);

}  // namespace okel::checks
