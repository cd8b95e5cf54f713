// Why a tool profile computation was refused or failed, and the message the tool
// data screen shows for it.
#pragma once

#include <string>

namespace okel::tooling {

enum class ToolRefusal {
  None,
  ChamferAngle,          // root chamfers not strictly between alfaN and 90 deg
  NegativeRadius,        // a tool radius below 0
  ProtuberanceAngle,     // u0 outside 0 <= u0 < angle of the flank it runs into
  NarrowTooth,           // tool tooth or tool space too narrow for any radius
  TipReliefAngle,        // tip relief not steeper than the flank
  TipReliefNotFound,     // the relief meets the flank nowhere above the base circle
  RootReliefAngle,       // root relief not flatter than the flank
  RootReliefInadequate,  // no clean meeting with the flank, or too close to the relief's base circle
  RootReliefImpossible,  // the protuberance ends beyond the tip arc
  RootReliefFailed,      // a value of the computation was not finite
};

// The message lines of the screen for a refusal (empty for None); option 2 adds
// the hint to try option 1 where the screen gives it.
std::string refusalText(ToolRefusal r, bool option2 = false);

}  // namespace okel::tooling
