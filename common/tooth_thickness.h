// Tooth thickness of the working-set gear shared by input and output: the half
// base-thickness angle for an equivalent shift, and the normal chordal thickness
// at a diameter from the half thickness angle there.
#pragma once

#include "common/gearmath.h"

namespace okel {

// Half base-thickness angle, radians, for an equivalent shift x:
// (pi/2 + 2 s x tan alfaN)/z + s inv alfaT. For an internal gear the sign s makes
// it the half space angle of the ring's teeth.
double halfBaseAngle(const WorkingSet& ws, double x);

// Normal chordal thickness, mm, at diameter D from the half thickness angle psiD
// there (radians): 2 sqrt((D/2 sin(psiD - st sin^2 bD / D))^2 + (st sin bD cos bD / 2)^2)
// with st = psiD D and bD the helix angle at D. 0 for a pointed tooth (psiD <= 0).
double chordFromHalfAngle(const WorkingSet& ws, double psiD, double D);

}  // namespace okel
