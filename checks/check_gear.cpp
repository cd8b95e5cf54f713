// Pair kind, gear names and tolerance data of the gears.
#include "checks/check_gear.h"

#include "common/gearmath.h"
#include "common/okel_gear.h"

namespace okel::checks {

bool isVirtualPair(const OkelData& d) {
  for (double z : {d.Z1, d.Z2})
    if (fq0(z) != fq5(z)) return true;
  return false;
}

// Gear 1 is always +1; gear 2 is -1 only when sign2 is below zero, so zero counts as external.
double gearSign(const OkelData& d, int g) { return g == 1 ? 1 : (d.sign2 < 0 ? -1 : 1); }

std::string gearName(const OkelData& d, int g) {
  if (d.isPair()) return okel::gearName(g, true, gearSign(d, g));
  return gearSign(d, g) < 0 ? "Ruota singola interna" : "Ruota singola esterna";
}

ToleranceGear toleranceGear(const OkelData& d, int g) {
  const GearBlock& b = d.gear(g);
  // The finish is taken per gear from finish1 or finish2; the reductions come from that gear's
  // block.
  return {g, gearSign(d, g), d.Mn, g == 1 ? d.finish1 : d.finish2, b.IbnMn, b.Ibn0Mn};
}

}  // namespace okel::checks
