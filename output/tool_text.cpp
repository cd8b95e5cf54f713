// Tool and finishing description of a gear, construction note, finishing kind.
#include "output/tool_text.h"

#include "common/files/okel.h"
#include "common/gearmath.h"
#include "output/text_positions.h"

namespace okel::output {

namespace {

// Numeral of the DIN 3972 basic profile named in characters 10-14, or empty.
std::string dinProfile(const std::string& buildText) {
  const std::string window = midText(buildText, 10, 5);
  for (const char* numeral : {"III", "II", "IV", "I"}) {
    if (window.find(std::string(" ") + numeral + " ") != std::string::npos) return numeral;
  }
  return {};
}

}  // namespace

std::string toolDescription(int finishKind, double roA0Mn, const std::string& buildText) {
  if (finishKind == kFormGrinding) return "Ha0 simulato per rettifica di forma dal pieno.";
  std::string text = "Addendum d'utensile ";
  const std::string numeral = dinProfile(buildText);
  text += numeral.empty() ? "speciale. " : "profilo " + numeral + " DIN 3972. ";
  if (roA0Mn > kFormMachiningRoA0Mn) {
    text += "Lavorazione di forma.";
  } else if (finishKind == kGrinding) {
    text += "Rettifica o skiving.";
  } else if (finishKind == kShaving) {
    text += "Sbarbatura.";
  } else {
    text += "Finitura di utensile.";
  }
  return text;
}

std::string constructionNote(const std::string& buildText) { return midText(buildText, 49); }

int finishKindFromBuildText(const std::string& buildText, double IbnMn, double Ibn0Mn) {
  // Ten blanks in front, windows starting at 14..35: characters 4..25 of the text.
  const std::string padded = std::string(10, ' ') + buildText;
  for (std::size_t pos = 14; pos <= 35; ++pos) {
    const std::string w = midText(padded, pos, 4);
    if (w == "rett") return fq4(IbnMn) == fq4(Ibn0Mn) ? kFormGrinding : kGrinding;
    if (w == "sbar") return kShaving;
  }
  return kToolFinish;
}

}  // namespace okel::output
