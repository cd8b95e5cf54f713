// Lower limit of the relieved involute (form diameter of the cut) with a root
// relief: the closed form without undercut, else the meeting of the path of the
// tool tip arc with the flank. Lengths mm.
#pragma once

#include "common/tooling/tool_gear.h"

namespace okel::tooling {

// Sweep over the normal angle phi of the tip-arc point from 6 deg (4.5 below
// alfaN 20) with step 0.001 deg, one step back and a tenth of the step at the
// first crossing of the flank, down to 1e-10; at most 30000 passes a step size. A
// pass also ends below the base circle of the flank.
struct TrochoidCrossing {
  double D = 0;    // diameter of the last path point, mm
  double gap = 0;  // its distance from the flank at the same radius, per module
  bool finite = true;
  bool meets() const;  // a finite gap within 1e-5
};
TrochoidCrossing tipPathCrossing(const ToolGear& t, const FlankInvolute& flank);

// sDpf: Dpf0, the root condition, the flag of a Dpf0 not computed and, with a
// protuberance and finishing, the form diameter on the finished flank. Works on the
// root relief of t (alfaSpa0, Hspa0Mn) and its rack coordinates.
void sDpf(ToolGear& t);

}  // namespace okel::tooling
