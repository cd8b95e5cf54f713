// Semitopping and topping tools of a gear: topped tip, where the root chamfers
// start on the gear at the end of cutting and machining, the tool root between the
// chamfers, the clearance and the tip chords; also along a tip relief.
#pragma once

#include "common/tooling/tool_gear.h"
#include "common/tooling/tool_refusal.h"

namespace okel::tooling {

// The tool data a computation can work with: radii not negative, the chamfers
// between alfaN and 90 deg, the protuberance segment flatter than the flank it
// runs into, tool tooth and space wide enough for a radius.
ToolRefusal checkTool(const ToolGear& t);

// The involute cut by the root chamfers: through their start on the main flank
// at Hpf0, or along a tip relief through its start on the relief segment.
FlankInvolute chamferInvolute(const ToolGear& t);

// sSemit: the tool of form codes 1, 2, 3 (nothing for code 0); with a confirmed
// tip relief the chamfers start on the relief flank (semitoppingOnRelief).
ToolRefusal sSemit(ToolGear& t);

// The chamfers of codes 1 and 3 starting on the tip relief segment: Dpa0, DaL and
// the chords along the relief, and the tool root rebuilt along it.
ToolRefusal semitoppingOnRelief(ToolGear& t);

}  // namespace okel::tooling
