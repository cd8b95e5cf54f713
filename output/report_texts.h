// Texts the report and the symbolic output share: the gear names and the note on
// what the hob does at the tip (topping, semitopping).
#pragma once

#include <string>

namespace okel::output {

// "PIGNONE 1", "RUOTA  2  ESTERNA" / "RUOTA  2  INTERNA", or for a single gear
// "DENTI ESTERNI" / "DENTI  INTERNI".
std::string gearName(int g, bool pair, double s);

// The hob note in its single-gear wording ("(Topping da creatore - non
// semitopping.)"...), empty when none applies. Hpf0 and H0 in mm; tipKind 0 none,
// 1 semitopping, 2 topping, 3 both.
std::string hobNote(double Hpf0, int tipKind, double H0);

// The same for one gear of a pair: "(Pignone: topping da creatore - non
// semitopping.)", prefix "(Pignone: " or "(Ruota: ", first word in lower case.
std::string hobNoteOfGear(int g, double Hpf0, int tipKind, double H0);

}  // namespace okel::output
