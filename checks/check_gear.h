// The gears as the checks see them: pair, single or virtual, internal, the
// names on the screens and the data of each gear's tolerances. Plain C++.
#pragma once

#include <string>

#include "checks/tolerances.h"
#include "common/files/okel.h"

namespace okel::checks {

// A pair whose numbers of teeth are not whole (an equivalent pair, e.g. of a
// crossed-axis pair): its nearest integer differs from its value to 5 decimals.
bool isVirtualPair(const OkelData& d);

// +1 external, -1 internal teeth (the pinion is always external).
double gearSign(const OkelData& d, int g);

// "PIGNONE 1", "RUOTA  2  ESTERNA", "RUOTA  2  INTERNA"; a single gear
// "Ruota singola esterna" or "Ruota singola interna".
std::string gearName(const OkelData& d, int g);

ToleranceGear toleranceGear(const OkelData& d, int g);

}  // namespace okel::checks
