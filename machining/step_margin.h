// The step and margin check of a ground or shaved external gear: where the
// finished flank leaves the cut one it may leave a step, and the mate's tip
// corner must pass it with a margin. Shared by generating grinding and shaving.
#pragma once

#include <optional>

#include "common/engine/profile.h"
#include "common/files/az9c.h"
#include "common/files/okel.h"

namespace okel::machining {

// The mate's tip corner in the mesh: its tip radius and the phase of its tooth.
struct MateCorner {
  double ramMm = 0;    // tip radius DaL_m / 2
  double psiAm = 0;    // half tooth angle at the tip, radians
  double phi0 = 0;     // phase of the pair: the gear's flank angle at its working pitch radius plus psi_wm z_m / z
  double reachMm = 0;  // radius the mate's tip reaches on the gear: s_m (A' - r_am)
  double Aw = 0;       // mm
  double zm = 0, z = 0, sm = 1;
};

// The mate of gear g in OKEL and the gear's finished flank (cutting record).
MateCorner mateCorner(const OkelData& data, int g, const Az9cRecord& c);

// Margin (mm) between the mate's tip corner and the point at radius pMm and
// tooth-reference angle thetaP: ((mu - psi_am) z_m / z + phi0 - thetaP - nu) p.
// None when the mate's tip cannot reach the point (an arccosine or arcsine out
// of its domain).
std::optional<double> pointMargin(const MateCorner& m, double pMm, double thetaP);

struct StepMargin {
  bool atRisk = false;           // the start of the finished involute lies where the mate's tip reaches
  std::optional<double> margin;  // mm, the last point computed
  double DpaMm = 0;              // the mate's tip diameter
};

// The check over the finishing profile (space reference, polar) with its
// crossing (rInt, thetaInt, finishing index m) and the start rDpf of the
// finished involute. A 0-degree wheel takes the point (rDpf, pi/z - thetaInt);
// otherwise the finishing points from index 50 down to m while their radius is
// at least L = max(r_s, reach), then the step corner when r_s exceeds the reach.
StepMargin stepMargin(const MateCorner& mate, const ProfilePolar& finishing, double rIntMn, double thetaInt, int m,
                      double rDpfMn, double Mn, bool zeroDegree);

}  // namespace okel::machining
