// Tooth thickness of the working-set gear as input needs it: the equivalent
// shifts at the end of machining and of cutting, the half base-thickness angles,
// and the normal chordal thickness at any diameter. Lengths per module where
// marked with Mn in the name, else mm; angles in radians where marked.
#pragma once

#include "common/gearmath.h"

namespace okel::input {

struct ThicknessAngles {
  double rbMn = 0;       // base radius per module
  double rMn = 0;        // reference radius per module
  double xf = 0;         // equivalent shift at the end of machining
  double xc = 0;         // equivalent shift at the end of cutting
  double psiBf = 0;      // half base-thickness angle at the end of machining, rad
  double psiBc = 0;      // the same at the end of cutting, rad
  // External gears only (0 otherwise):
  double stcMn = 0;      // transverse reference thickness per module at the end of cutting
  double rfMn = 0;       // root radius per module at the end of cutting
  double toolHalfSpace = 0;  // pi/4 + Ha0 tan an + rho tan((90 - an)/2) - U0 / cos an, per module
};

// The angles of the working-set gear for its shift ws.x and the reductions
// IbnMn (end of machining) and ws.Ibn0Mn (end of cutting); ws also carries the
// tool data Ha0Mn, roA0Mn, and U0Mn is given.
ThicknessAngles thicknessAngles(const WorkingSet& ws, double IbnMn, double U0Mn);

// Half thickness angle at diameter D for an equivalent shift x, rad; 0 or less
// means the tooth is pointed there.
double halfThicknessAngle(const WorkingSet& ws, double x, double D);

// Normal chordal thickness at diameter D (mm) for the equivalent shift x; 0 when
// the tooth is pointed at D. D must be at least db (below it the thickness is
// that at db).
double normalChordalThickness(const WorkingSet& ws, double x, double D);

}  // namespace okel::input
