// The engagement of cutter and gear at the end of cutting (working pressure
// angle, centre distance, root diameter, depth, the mate's tip clearance) and
// the limits the cutter has and imposes: interference coefficients, the
// cutter's form diameter, the limit tip diameter of the gear. Lengths in mm.
#pragma once

#include "shaper/cutter.h"
#include "shaper/shaper_gear.h"

namespace okel::shaper {

struct Engagement {
  double xg = 0;         // generating shift of the gear, fnx(Ibn0)
  double invAlfaTw = 0;  // radians
  double alfaTw = 0;     // working transverse pressure angle of the cutting engagement
  double a0 = 0;         // reference centre distance
  double A = 0;          // cutting centre distance
  double k = 0;          // coefficient of approach of the axes
  double kg = 0;         // tip shortening of the gear, fk(Da)
  double H = 0;          // tooth depth
  double Df = 0;         // root diameter
  double rfMn = 0;       // root radius per module
  double C = 0;          // tip clearance of the mate (0 for a single gear)
  double r0 = 0, rb0 = 0;
};

// The gear's teeth and the cutter's must not add up to zero (z + s Z0 != 0).
Engagement cuttingEngagement(const ShaperGear& gear, const Cutter& cutter);

struct Limits {
  bool internal = false;
  double coeffDa2 = 0;         // head-interference coefficient to Da2, 3 decimals
  bool hasCoeffDaL2 = false;   // DaL2 differs from Da2
  double coeffDaL2 = 0;        // to DaL2, 3 decimals
  bool cutterUndercut = false;
  bool formFound = true;       // the undercut cutter's fillet meets its involute
  double dF0 = 0;              // form diameter of the cutter
  double tipLimit = 0;         // largest (external) or smallest (internal) tip diameter
  double tipLimitBase = 0;     // the same for an involute down to the base circle (undercut cutter), else 0
  bool negativeCoefficient() const { return internal && (coeffDa2 < 0 || (hasCoeffDaL2 && coeffDaL2 < 0)); }
};

// The cutter is undercut by its own generating rack when X0 is below
// Ha0 - Z0 sin^2(alfaT) / (2 cos beta).
bool cutterIsUndercut(const Cutter& cutter);

// Form diameter of the cutter: where the fillet cut by a sharp rack of
// addendum Ha0 (at e0) meets the involute when the cutter is undercut, else
// the rack's form diameter for Z0 teeth. found is false when the search fails.
double cutterFormDiameter(const Cutter& cutter, bool& found);

Limits cutterLimits(const ShaperGear& gear, const Cutter& cutter, const Engagement& e);

}  // namespace okel::shaper
