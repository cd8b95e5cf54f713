// The pinion-type (Fellows) cutter seen as a gear (s55300) and its tip between
// the involutes: tip diameter, pressure angle and normal thickness at the tip.
// Lengths in mm, angles in degrees unless marked radians.
#pragma once

#include "common/engine/tool.h"
#include "common/gearmath.h"

namespace okel::shaper {

// The three ways the cutter's tip corners can be: sharp, rounded, chamfered.
enum class TipKind { Sharp = 1, Rounded = 2, Chamfered = 3 };

struct Cutter {
  double Z0 = 0, X0 = 0, Ha0Mn = 0;
  double Mn = 0, alfaN = 0, alfaT = 0, beta = 0;
  double d0 = 0, db0 = 0, Da0 = 0;
  double r0 = 0, rb0 = 0;  // reference and base radius
  double psi0 = 0;         // half base thickness angle, radians
  double e0 = 0;           // lateral position of the generating rack's tip, per module
  double dRoot0 = 0;       // root diameter
  // the tip (A)
  double alfaA0 = 0;         // pressure angle at the tip circle
  double D0a = 0;            // Da0 to 3 decimals, as shown and stored
  double thetaA = 0;         // half tooth angle at the tip, radians
  bool pointed = false;      // thetaA <= 0: "Dente a punta!"
  double tipThickness = 0;   // normal thickness between the involutes at the tip, 3 decimals
  double z0TanAlfaA0 = 0;    // Z0 tan(alfaA0), taken off the interference coefficients
};

// The cutter of Z0 teeth, shift X0 and addendum Ha0Mn for the pair data of ws
// (module, pressure and helix angles): sign +1, no thinning.
Cutter s55300(const WorkingSet& ws, double Z0, double X0, double Ha0Mn);

// The cutter's own generation: a sharp rack of addendum Ha0 at the lateral
// position e0 cutting Z0 teeth with shift X0 (lengths per module).
Generator cutterRackGenerator(const Cutter& cutter);

}  // namespace okel::shaper
