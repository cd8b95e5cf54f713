// Limit diameter of the involute at the root of a rack-generated external gear:
// the form circle without undercut, or the meeting point of the fillet traced by
// the tool tip rounding with the involute (undercut, protuberance tool).
#pragma once

#include "common/gearmath.h"
#include "common/tooling/tip_trochoid.h"

namespace okel::output {

using tooling::TrochoidTool;

// Where the sweep over the normal angle theta of the tip rounding ended.
struct InvoluteMeeting {
  bool arithmeticFailure = false;  // a value of the fillet or involute was not finite
  double R = 0;      // radius per module of the last fillet point
  double gap = 0;    // X - Xi there: distance from the involute at the same radius
  double theta = 0;  // parameter angle reached, degrees
  // The fillet meets the involute within tol (a finite gap, |gap| <= tol).
  bool meets(double tol) const;
};

// Sweep of theta from 6 deg (4.5 below alfaN 20) with step 1, at most 31000 steps
// a sweep, stopping when the fillet point falls inside the base circle or crosses
// the involute of half base angle psib (radians); then one step back and a tenth
// of the step, while the step exceeds 1e-10. Any non-finite value stops it.
InvoluteMeeting findInvoluteMeeting(const TrochoidTool& tool, double psib);

struct RootLimit {
  double DpfR = 0;  // limit diameter of the cut involute, mm (0 = not computed)
  double Dpf = 0;   // the same at the end of all machining, mm (0 = not given)
  int rootFlag = 0;       // 0 normal, 1 undercut, 2 protuberance tool
  double xLim = 0;        // minimum shift against undercut (fnh)
  bool generated = false;  // external and not form-machined: the limit applies
  bool arithmeticFailure = false;  // the search failed; DpfR and Dpf are 0
};

// Root limit of the working-set gear (x, Ibn0Mn, Ha0Mn, roA0Mn loaded) for its
// base-thickness reduction at the end of machining IbnMn and protuberance U0Mn.
RootLimit computeRootLimit(const WorkingSet& ws, double IbnMn, double U0Mn);

}  // namespace okel::output
