// Messages of the refused tool profile computations.
#include "common/tooling/tool_refusal.h"

namespace okel::tooling {

namespace {
// Appended only to the two "not calculated" messages, and only when option2 is set.
constexpr const char* kTryOption1 = "\n  Potete tentare approssimazioni successive optando 1 per gli input.";
}

// None gives an empty string; the final return is reached only by a value outside the listed
// enumerators.
std::string refusalText(ToolRefusal r, bool option2) {
  const std::string hint = option2 ? kTryOption1 : "";
  switch (r) {
    case ToolRefusal::None:
      return "";
    case ToolRefusal::ChamferAngle:
      return "  Angolo degli smussi dell'utensile non valido: deve essere fra alfa_n e 90 gradi.";
    case ToolRefusal::NegativeRadius:
      return "  Raggio dell'utensile negativo: non valido.";
    case ToolRefusal::ProtuberanceAngle:
      return "  Angolo u0 della protuberanza non valido: deve essere fra 0 e l'angolo del fianco.";
    case ToolRefusal::NarrowTooth:
      return "  Dente o vano dell'utensile troppo stretto per il raggio richiesto.";
    case ToolRefusal::TipReliefAngle:
    case ToolRefusal::TipReliefNotFound:
      // Both tip relief refusals share one text, so the screen does not tell a bad angle from a
      // search that found no meeting; the two root relief refusals below share one text in the
      // same way.
      return "  La spoglia di testa con gli input proposti non viene calcolata." + hint;
    case ToolRefusal::RootReliefInadequate:
      return " I valori introdotti sono inadeguati. Rifare gli input o rinunciare.";
    case ToolRefusal::RootReliefImpossible:
      return "  Input proposti impossibili per la spoglia di piede.";
    case ToolRefusal::RootReliefAngle:
    case ToolRefusal::RootReliefFailed:
      return "  La spoglia di piede con gli input proposti non viene calcolata." + hint;
  }
  return "";
}

}  // namespace okel::tooling
