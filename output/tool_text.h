// The description of each gear's tool and finishing (toolText), the designer's
// construction note, and the finishing kind read from the machining summary.
#pragma once

#include <string>

namespace okel::output {

// A tool tip radius per module above this marks form machining.
inline constexpr double kFormMachiningRoA0Mn = 100;

// "Addendum d'utensile " + profile part + finishing part, or the form-grinding
// text for finishing kind 3. The DIN 3972 profile is read from characters 10-14
// of the machining summary (buildText).
std::string toolDescription(int finishKind, double roA0Mn, const std::string& buildText);

// The construction note: the machining summary from its 49th character on.
std::string constructionNote(const std::string& buildText);

// Finishing kind of a gear from its machining summary: the first "rett" or "sbar"
// among characters 4 to 25 (four-character windows, in order). "rett" is grinding
// (1), or form grinding from the solid (3) when the two base-thickness reductions
// are equal to 4 decimals (no stock); "sbar" is shaving (2); nothing is 0.
int finishKindFromBuildText(const std::string& buildText, double IbnMn, double Ibn0Mn);

}  // namespace okel::output
