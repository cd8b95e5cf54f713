// Tooth thickness of the working-set gear: the half base thickness angle and the
// normal chordal thickness at a diameter by the virtual-gear formula.
#pragma once

#include "common/gearmath.h"

namespace okel::output {

// Half base thickness angle, radians, for an effective shift xv:
// (pi/2 + 2 s xv tan alfaN)/z + s inv alfaT. For an internal gear it is the half
// space angle of the teeth of the ring, as the sign s makes it.
double halfBaseAngle(const WorkingSet& ws, double xv);

// Normal chordal thickness, mm, at diameter D (D >= db) for an effective shift xv:
// D sin(psiD cos^3 betaD) / cos^2 betaD, with betaD the helix angle at D and
// psiD = psib - s inv(acos(db/D)).
double normalChord(const WorkingSet& ws, double xv, double D);

// Transverse pressure angle at D, degrees (0 at the base circle and below).
double pressureAngleAt(const WorkingSet& ws, double D);

}  // namespace okel::output
