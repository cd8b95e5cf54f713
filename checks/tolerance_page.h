// The tolerance check on the screen and in the printout: the deviations of a
// gear as the check table holds them, the words of an external or internal
// gear, and the local help.
#pragma once

#include <string>
#include <vector>

#include "common/check_table.h"
#include "common/frame/canvas.h"

namespace okel::checks {

struct ToleranceView {
  std::string gearName;
  bool internal = false;
  bool finished = false;  // a finishing operation follows the cutting
  bool approved = false;
  double cut1 = 0, cut2 = 0, cutIbn1 = 0, cutIbn2 = 0;  // mm and Ibn0/Mn
  double fin1 = 0, fin2 = 0, finIbn1 = 0, finIbn2 = 0;  // mm and Ibn/Mn
};

ToleranceView toleranceView(const CheckTable& table, int g, std::string gearName, bool internal, bool finished,
                            bool approved);

// "Tolleranze sullo spessore base normale" or, internal, "... sul vano ...".
std::string toleranceHeading(bool internal);
// The first and second deviation words: external "superiore,  mm" then
// "inferiore,  mm"; internal (the space is measured) the lower one first.
std::string firstWord(bool internal);
std::string secondWord(bool internal);

// The deviations of a gear from the current line on (cutting, with a finishing
// operation, then final), each pair led by its text.
void drawDeviationBlock(frame::Canvas& c, const ToleranceView& v, const std::string& cutLead,
                        const std::string& finalLead);

// The work area of the check (the canvas's screen page, already cleared).
void drawToleranceScreen(frame::Canvas& c, const ToleranceView& v);
// The section of a printout, from the current printer line on.
void printToleranceSection(frame::Canvas& c, const ToleranceView& v);

const std::vector<std::string>& toleranceHelpLines();

}  // namespace okel::checks
