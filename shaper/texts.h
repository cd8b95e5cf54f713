// The texts of the shaper-cutter analysis: the notes of the opening screen,
// the lines of an analysis (label and value, for the screen and the paper),
// the help pages and the messages. No Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/files/okel.h"
#include "shaper/analysis.h"

namespace okel::shaper {

// Notes of the opening screen for the gears of OKEL (empty when there is none).
std::vector<std::string> openingNotes(const OkelData& data);

// The machining summary set in place of buildText when Ha0 changes: one text
// for each finishing kind 0, 1 and 2 (3 takes that of 1).
std::string buildTextOfFinishing(int finishKind);

// One line of an analysis: an optional Greek letter (its Latin key) before the
// label, the label at x = 0, the value at the value column. A heading has no value.
struct ResultLine {
  char greek = 0;
  std::string label;
  std::string value;
  bool heading = false;
  bool screen = true;  // shown on the screen as well as printed
};

// The lines of an analysis that reached Dpf0 (or stopped on it) for gear g of
// a pair or a single gear; tip the corners of the cutter.
std::vector<ResultLine> analysisLines(const Analysis& a, const ShaperGear& gear, const CutterInput& in);

// The tip rounding prompt: "Input raggio arrot. testa utens. / Mn (max. =" ... ")".
std::string roundingPrompt(double rhoMaxMn);
inline constexpr const char* kChamferPrompt = "Input lunghezza tangenziale smusso [mm]:";

// The approval box: the wording for roundings or for chamfers.
std::string approvalText(TipKind tip);
// The tip box for each kind of corner.
std::string tipText(TipKind tip);

// Help page and the advanced procedure for internal gears.
std::vector<std::string> helpLines(double alfaN);
std::vector<std::string> advancedHelpLines();

// A number typed in a box: blanks around it, a comma or a point, an exponent;
// nothing else. Empty when the text is not a finite number.
std::optional<double> typedNumber(std::string text);

// Messages.
inline constexpr const char* kImpossible = "Condizione di taglio impossibile o non analizzabile graficamente.";
inline constexpr const char* kNoDpf0 = "Il programma non è in grado di calcolare Dpf0.";
inline constexpr const char* kChamferTooLong = "Lunghezza eccessiva!  Battere Invio e ridurla (o cambiar strada)";
inline constexpr const char* kRoundingImpossible = "a0/Mn  impossibile: battere Invio e ridurlo ! (o cambiar strada)";
inline constexpr const char* kNotAnalysable = "L'utensile considerato non permette analisi grafiche dirette.";
inline constexpr const char* kAdvancedHint = "V. Help, procedure avanzate, per un metodo alternativo.";
inline constexpr const char* kNoCutterFillet = "Il programma non è in grado di elaborare il fillet dell'utensile.";
inline constexpr const char* kRecommendation =
    "Si raccomanda controllo grafico. Se occorre, v. Help, procedure avanzate.";
inline constexpr const char* kPointed = "Dente a punta!";

}  // namespace okel::shaper
