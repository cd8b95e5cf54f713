// The texts of form grinding: the screen's title, boxes and notes, the range of
// the rounding, the warnings of an undercut gear and the results.
#pragma once

#include <string>
#include <vector>

#include "machining/grinding_texts.h"

namespace okel::machining {

inline constexpr const char* kFormTitle = "RETTIFICA DI FORMA   (battere  Esc  in caso di rinuncia)";
inline constexpr const char* kFormDistanceLabel = "   Distanza fra testa mola e fondo di taglio (\u00B1 mm)";
inline constexpr const char* kFormRoAGLabel = "   Raggio arrotond. spigolo testa mola  ro_aG/Mn";
inline constexpr const char* kFormRoFtLabel = "   Raggio arco fillet in sezione trasversale  ro_ft/Mn";
inline constexpr const char* kFormSegmentLabel = "        Tratto rettilineo / Mn   da limite evolvente";
inline constexpr const char* kFormDeviationLabel = "          Deviazione del tratto rettilineo  [\u00B1 DEG]";

// "Si ha sottotaglio." (bold) and the eight lines under it.
std::vector<TextLine> formUndercutLines();
// The warning block after the straight segment is entered.
std::vector<TextLine> formWarningLines(int option);
// The range of the rounding: ro_max with its Dpf, ro_min with Db, the
// protuberance lines; or the lines of a form grinding that cannot be handled.
struct FormRangeText {
  bool exists = false;
  double roMax = 0, roMin = 0, DpfMaxMm = 0, DbMm = 0;
  bool helical = false;  // the Dpf to 1 decimal
  bool protuberance = false;
};
std::vector<TextLine> formRangeLines(const FormRangeText& in);
// A deviation turning the wheel under itself, or leaving no rounding.
std::vector<std::string> formSegmentFaultLines(double deviation, bool noRounding);

// The results of the second pass.
struct FormResultText {
  int finishKind = 1, option = 2;
  bool undercut = false;
  double rGMn = 0, rfMn = 0, rDpfMn = 0, Mn = 0;
  double ro = 0, ellMn = 0, deviation = 0;
  bool roIndicative = false;
  int iOption = 0;
};
std::vector<TextLine> formResultLines(const FormResultText& in);

}  // namespace okel::machining
