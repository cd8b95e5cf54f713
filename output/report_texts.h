// Texts the report and the symbolic output share: the gear names (kept in common)
// and the note on what the hob does at the tip (topping, semitopping).
#pragma once

#include <string>

#include "common/okel_gear.h"

namespace okel::output {

// The gear names live in common; symout still names them here.
using okel::gearName;

// The hob note in its single-gear wording ("(Topping da creatore - non
// semitopping.)"...), empty when none applies. Hpf0 and H0 in mm; tipKind 0 none,
// 1 semitopping, 2 topping, 3 both.
std::string hobNote(double Hpf0, int tipKind, double H0);

// The same for one gear of a pair: "(Pignone: topping da creatore - non
// semitopping.)", prefix "(Pignone: " or "(Ruota: ", first word in lower case.
std::string hobNoteOfGear(int g, double Hpf0, int tipKind, double H0);

}  // namespace okel::output
