// Tip relief of the gear cut by a steeper segment near the tool root: where it
// leaves the involute (Dspa), the relief at the tip, the tip chords, the tool root
// along the relief. Lengths mm.
#pragma once

#include "common/tooling/tool_gear.h"
#include "common/tooling/tool_refusal.h"

namespace okel::tooling {

// Reference diameter of the tip: Da, or Dpa0 where the chamfers of codes 1 and 3
// start below it.
double tipReferenceDiameter(const ToolGear& t);

// Where the relief involute leaves the cut flank, searched down from Dx with step
// 0.1 mm: one step back and a tenth of the step where the relief is no longer
// inside the flank, until the step is below 2e-5 or the two are within 1e-7 rad;
// at most 30000 passes. found is false when the search reaches the base circle or
// meets a value that is not finite.
struct DspaSearch {
  double D = 0;
  bool found = false;
};
DspaSearch findDspa(const ToolGear& t, const FlankInvolute& relief, double Dx);

// sTesta: the tip relief of the tool data Hspf0Mn and alfaSpf0 of t. A refusal
// clears the tip relief.
ToolRefusal sTesta(ToolGear& t);

// Clearing of the tip relief; the root radius returns to its full value with the
// flag and no topping height.
void clearTipRelief(ToolGear& t);

}  // namespace okel::tooling
