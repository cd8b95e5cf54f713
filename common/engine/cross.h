// Crossing of a finishing profile with the cut profile: where the ground or
// shaved flank leaves the cut one. Both profiles in space reference as (x, y).
#pragma once

#include "common/engine/profile.h"

namespace okel {

struct Crossing {
  bool found = false;
  double rInt = 0, thetaInt = 0;  // polar form of the crossing point
  int j = 0;                      // cut index of the segment end (j - 1 to j); 0 when none
  int m = 0;                      // finishing index of the segment end (m - 1 to m); 0 when none
};

// Walks the finishing points 0 to 98; for each, the first cut point j (from the
// last j - 1 on) whose x exceeds the finishing x gives the cut ordinate there by
// interpolation; the first finishing point above the cut profile closes the
// crossing segments, intersected by the law of sines. A crossing on a first
// point (j or m 0), a finishing x beyond every cut point, or no finishing point
// above the cut is no crossing. Parallel segments take cut point j - 1.
Crossing sCrossProfiles(const ProfileXY& finishing, const ProfileXY& cut);

}  // namespace okel
