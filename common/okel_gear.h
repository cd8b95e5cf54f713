// One gear of OKEL as the per-gear routines see it: its working set and its
// title. output, input and the generation engine share this one loader.
#pragma once

#include <string>

#include "common/files/okel.h"
#include "common/gearmath.h"

namespace okel {

// The working set of gear g (1 or 2) as OKEL describes it, for the shift x.
WorkingSet gearWorkingSet(const OkelData& data, int g, double x);
// The same with the shift stored in OKEL.
WorkingSet gearWorkingSet(const OkelData& data, int g);

// "PIGNONE 1", "RUOTA  2  ESTERNA" / "RUOTA  2  INTERNA", or for a single gear
// "DENTI ESTERNI" / "DENTI  INTERNI".
std::string gearName(int g, bool pair, double s);

}  // namespace okel
