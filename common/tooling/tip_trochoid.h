// The path of the tool's tip rounding relative to a rack-generated external gear
// (the trochoid of the fillet) and its distance from an involute flank at the same
// radius. Shared by the root limit of output and the tool profiles. Per module.
#pragma once

namespace okel::tooling {

// The rack tool as the trochoid sees it; lengths per normal module.
struct TrochoidTool {
  double rStar = 0;   // reference radius
  double rbStar = 0;  // base radius of the flank compared
  double rho = 0;     // tool tip radius
  double E = 0;       // abscissa of the tip-rounding centre from the tooth axis, normal section
  double hRho = 0;    // depth of the tip-rounding centre under the pitch line: h0 - xc - rho
  double beta = 0;    // helix angle, degrees
  double alfaN = 20;  // normal pressure angle, degrees (chooses the start angle)
};

// Point of the fillet cut by the tip-rounding point whose normal makes the angle
// theta (degrees) with the pitch line, in the gear's transverse plane: abscissa X
// from the tooth axis, radius R, and the abscissa Xi of the flank involute (base
// radius rbStar, polar half angle psi - inv(acos(rbStar/R))) at the same radius.
struct FilletPoint {
  double X = 0, R = 0, Xi = 0;
  bool finite() const;
};
FilletPoint filletPoint(const TrochoidTool& t, double psi, double theta);

}  // namespace okel::tooling
