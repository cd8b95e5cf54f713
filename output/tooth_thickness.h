// Tooth thickness of the working-set gear: the half base thickness angle and the
// normal chordal thickness at a diameter by the virtual-gear formula.
#pragma once

#include "common/gearmath.h"
#include "common/tooth_thickness.h"

namespace okel::output {

// Normal chordal thickness, mm, at diameter D (D >= db) for an effective shift xv:
// D sin(psiD cos^3 betaD) / cos^2 betaD, with betaD the helix angle at D and
// psiD = psib - s inv(acos(db/D)).
double normalChord(const WorkingSet& ws, double xv, double D);

// Transverse pressure angle at D, degrees (0 at the base circle and below).
double pressureAngleAt(const WorkingSet& ws, double D);

}  // namespace okel::output
