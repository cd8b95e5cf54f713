// Hob notes.
#include "output/report_texts.h"

#include <cctype>

namespace okel::output {

// tipKind 2 or 3 decides alone. Otherwise a zero Hpf0 with tipKind 1 gives the "comunque" note. A
// zero Hpf0 with any other tipKind depends on H0 and gives an empty string when H0 is 0.
std::string hobNote(double Hpf0, int tipKind, double H0) {
  if (tipKind == 2) return "(Topping da creatore - non semitopping.)";
  if (tipKind == 3) return "(Semitopping e topping da creatore.)";
  if (Hpf0 == 0) {
    if (tipKind == 1) return "(Semitopping comunque ottenuto.)";
    return H0 != 0 ? "(Il creatore non esegue il topping.)" : "";
  }
  if (tipKind == 1) return H0 != 0 ? "(Il creatore esegue il semitopping ma non il topping.)" : "(Semitopping da creatore - non topping.)";
  return H0 != 0 ? "(Il creatore non esegue né semitopping né topping.)" : "(Il creatore non esegue il semitopping.)";
}

std::string hobNoteOfGear(int g, double Hpf0, int tipKind, double H0) {
  std::string note = hobNote(Hpf0, tipKind, H0);
  if (note.empty()) return note;
  // note[1] is the letter after the opening parenthesis. substr(1) drops that parenthesis, which
  // the prefix supplies: "(Topping…" becomes "(Ruota: topping…".
  note[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(note[1])));
  return (g == 1 ? "(Pignone: " : "(Ruota: ") + note.substr(1);
}

}  // namespace okel::output
