// The cut profile of a gear from its cutting record: the end of the fillet and
// the limit of the cut involute (Dpf0) found by the engine, the root radius and
// cutter phase of a pinion-type cutter, and the sampled profile with its tip
// corner, as the cut-profile file holds them.
#pragma once

#include "common/engine/sample.h"
#include "common/files/az9c.h"
#include "common/files/az9e.h"

namespace okel {

struct CutProfile {
  ProfileXY points{};  // space reference, entry 99 the tip corner
  double rDpf0Mn = 0;  // limit of the cut involute
  double phiEnd = 0;   // end of the fillet, degrees
  double tau0 = 0;     // cutter phase, radians (corrected for a helical gear)
  double rfMn = 0;     // root radius
  double r1Mn = 0;
  bool seekFailed = false;  // the fillet-involute intersection was not found
  bool ok = false;          // the profile was sampled
};

// Fillet given as an arc: phiEnd from the record, Dpf0 unchanged. Rack-type
// tool: phiEnd = alfaT without undercut, else the intersection of fillet and
// flank psiC gives phiEnd and Dpf0. Pinion-type cutter: the intersection gives
// Dpf0 when undercut; phiEnd is the radius search of Dpf0 (spur undercut and
// helical) or the record's (spur), a helical gear's cutter phase is corrected
// so that the cutter passes through the involute at Dpf0, and the root radius
// is that of the point at phi = 90.
// A record without teeth or base circle gives no profile.
CutProfile computeCutProfile(const Az9cRecord& record);

// The cut-profile file of a computed profile: points 0 to 98 in polar form and
// the closing line (rDpf0, phiEnd, tau0, rf, r1, 1, the failure flag).
Az9eFile makeAz9e(const CutProfile& profile);

}  // namespace okel
