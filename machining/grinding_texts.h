// The texts of the grinding dialogues and results: the options, the generating
// screen, the orientation table, the 0-degree wheel, the step and margin check
// and the results of a ground or shaved gear. A line is a run of pieces, some
// bold, bold italic or a Greek letter.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "machining/grinding.h"

namespace okel::machining {

struct Piece {
  enum Style { Plain, Bold, BoldItalic, Greek };
  std::string text;
  Style style = Plain;
};
using TextLine = std::vector<Piece>;

inline TextLine plain(std::string s) { return {Piece{std::move(s)}}; }

// The options screen under the gear's title. finishKind 1 or 3.
std::vector<std::string> grindingOptionLines(int finishKind, double beta, bool pair);

inline constexpr const char* kGeneratingTitle = "RETTIFICA  a inviluppo.";
inline constexpr const char* kAlfaNGLabel = "  alfa_nG  angolo di pressione della mola";
inline constexpr const char* kRoAGLabel = "  ro_aG/Mn  raggio arrotond. spigolo testa mola";
inline constexpr const char* kClickIfDifferent = "  -  Click se diverso";
inline constexpr const char* kRoAGDefault = " 0  -  Click se diverso";
inline constexpr const char* kRoAGZeroDegree = " 0  -  obbligatorio";
inline constexpr const char* kProfilesLabel = "  Quanti \u00ABprofili\u00BB vedere? (max. 9)";
inline constexpr const char* kProfilesLabelZeroDegree = " Quanti \u00ABprofili\u00BB esaminiamo? (max.9)";
inline constexpr const char* kOneDistanceLabel = " Dist. mola - fondo [mm]";
inline constexpr const char* kMinDistanceLabel = " Dist. min. mola - fondo [mm]";
inline constexpr const char* kMaxDistanceLabel = " Dist. max. mola - fondo [mm]";

// "Orientamento ..." with its two headings, then a row per distance: the left
// column (distance per module and in mm) and the right (DpfG or the mark).
struct OrientationText {
  std::vector<std::string> heading;  // title line, then the two column headings
  std::vector<std::pair<std::string, std::string>> rows;
};
OrientationText orientationText(const std::vector<OrientationRow>& rows, double Mn);

// A 0-degree wheel whose least distance m0 (mm) is positive.
std::vector<TextLine> zeroDegreeLines(double m0Mm);

// The step and margin check with the word "rettifica" or "sbarbatura".
struct StepCheckInput {
  std::string word;
  bool zeroDegree = false;
  bool protuberance = false;
  bool pair = false;
  bool atRisk = false;
  std::optional<double> margin;  // mm
  double DpaMm = 0;
};
std::vector<TextLine> stepCheckLines(const StepCheckInput& in);

// Where the usable finished involute begins, and the diameter handed to the contact limit.
struct FinishedStart {
  std::vector<TextLine> lines;
  double DpfMm = 0;
};
// "Diametro limite dell'evolvente ottenibile di <word>:" with 2 rDpf Mn, the
// under-finishing mark, "  =  Dpf" when the crossing lies below, else the real
// start at the crossing (undercut or protuberance wording) and the NB lines of
// a root flag.
FinishedStart finishedStartLines(const std::string& word, double rDpfMn, double rIntMn, double Mn, bool under,
                                 int rootFlag, bool protuberance);

// "Gli altri dati di rettifica sono:" with the wheel's data for the shop.
struct WheelDataInput {
  double alfaNG = 0, roAGMn = 0, rtMn = 0, rfMn = 0, Mn = 0;
  double tipThicknessMm = 0;
};
std::vector<TextLine> wheelDataLines(const WheelDataInput& in);

}  // namespace okel::machining
