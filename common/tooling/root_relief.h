// Root relief of the gear cut by a flatter segment near the tool tip: where it
// leaves the involute (Dspf), the form diameter, the table of reliefs down the
// flank and the tool tip radius along the relief. Lengths mm.
#pragma once

#include "common/tooling/tool_gear.h"
#include "common/tooling/tool_refusal.h"

namespace okel::tooling {

// The start of the relief for the tool data Hspa0Mn, alfaSpa0 of t: the relief
// involute and Dspf, searched up from 1.000001 times its base diameter with step
// 1 mm (one step back and a tenth of the step where the relief comes out of the
// flank, until the step is below 2e-5 or the two are within 1e-7 rad; at most
// 30000 passes), or the refusal of the data.
struct RootReliefStart {
  ToolRefusal refusal = ToolRefusal::None;
  FlankInvolute relief;
  double Dspf = 0;
};
RootReliefStart rootReliefStart(const ToolGear& t);

// Lowest diameter the relief table may show: round2(max(Dt + 0.6 Mn, db' + 0.03 Mn)).
double minimumTableDiameter(const ToolGear& t, const FlankInvolute& relief);

// sPiede: the root relief of the tool data Hspa0Mn, alfaSpa0 and the particular
// diameter Dy[3] (0 none) of t. A refusal clears the root relief.
ToolRefusal sPiede(ToolGear& t);

// Clearing of the root relief; the tip radius returns to its full value with the flag.
void clearRootRelief(ToolGear& t);

}  // namespace okel::tooling
