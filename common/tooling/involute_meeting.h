// Involutes cut by straight segments of a rack tool (flank, chamfers, relief
// segments) and the outward search for the diameter where two of them meet.
// Shared by the hob tip of output and the tool profiles. Plain C++; lengths mm.
#pragma once

namespace okel::tooling {

// An involute flank of the gear given by its base diameter and the parameter psi
// (radians) of its polar half angle psi - inv(acos(base/D)) at diameter D.
struct FlankInvolute {
  double base = 0;
  double psi = 0;
  double halfAngle(double D) const;  // radians; D at or below the base gives psi
};

// The involute cut by a straight tool segment of transverse angle alfaSegT (deg)
// that leaves the main flank of the tool at ordinate yMn (per module, positive
// towards the tool root): base d cos alfaSegT and
// psi = (st0Mn + 2 (yMn + xg0)(tan alfaSegT - tan alfaT)) Mn / d + inv alfaSegT,
// st0Mn the transverse reference thickness per module at the end of cutting.
struct RackGeometry {
  double Mn = 0, d = 0, alfaT = 0, xg0 = 0, st0Mn = 0;
};
FlankInvolute segmentInvolute(const RackGeometry& g, double alfaSegT, double yMn);

// Transverse angle, deg, of a rack segment of normal angle alfaSegN on a gear of
// helix angle beta: atan(tan alfaSegN / cos beta).
double transverseSegmentAngle(double alfaSegN, double beta);

struct InvoluteMeeting {
  double D = 0;
  bool converged = false;  // false: the segment cuts the flank at the start already,
                           // or a pass ran out of steps without meeting it
};

// Where a segment involute (steeper, above) leaves the flank involute: from start
// outwards with step 1 mm, one step back and a tenth of the step where the flank
// comes out of the segment, until the step is below 2e-6 mm; at most 30000 steps a
// pass. The search never goes below start: a segment already inside the flank
// there has no meeting worth the name.
InvoluteMeeting meetInvolutes(const FlankInvolute& flank, const FlankInvolute& segment, double start);

}  // namespace okel::tooling
