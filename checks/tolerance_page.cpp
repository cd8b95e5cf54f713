// The tolerance check drawn on the screen and printed.
#include "checks/tolerance_page.h"

#include "common/numtext.h"

namespace okel::checks {

namespace {
// x positions of the value, the per-module value and the second deviation word; each block has its
// own ditto mark position.
constexpr double kValueX = 100, kModuleX = 120, kSecondX = 62.5;
constexpr double kCutDittoX = 48, kFinalDittoX = 54;

std::string perModule(const char* name, double v) { return std::string("( ") + name + " =" + fVq(v) + ")"; }

// The same wording is rebuilt inline in printToleranceSection, after the gear name.
std::string stateText(const ToleranceView& v) {
  return std::string(v.approved ? "Tolleranze assegnate " : "Prospetto di possibili tolleranze ") +
         (v.internal ? "sul vano" : "sullo spessore") + " base normale:";
}

// The two lines of a pair of deviations from the current line on; on paper the
// second starts with a ditto mark.
void deviationLines(frame::Canvas& c, const std::string& lead, const char* perModuleName, double a1, double i1,
                    double a2, double i2, const ToleranceView& v, double dittoX) {
  // The ditto mark depends on the canvas device, so the same code draws the screen and the paper.
  const bool paper = c.device() == frame::Device::Printer;
  const double y1 = c.y();
  c.printAt(0, y1, lead + firstWord(v.internal));
  c.printAt(kValueX, y1, fVq(a1));
  c.printAt(kModuleX, y1, perModule(perModuleName, i1));
  // Resets the step to 1 so the second line follows directly, whatever step the caller left.
  c.setLineStep(1);
  c.sL0y();
  const double y2 = c.y();
  // Only on paper, under the lead text, in place of repeating it.
  if (paper) c.printAt(dittoX, y2, "\"");
  c.printAt(kSecondX, y2, secondWord(v.internal));
  c.printAt(kValueX, y2, fVq(a2));
  c.printAt(kModuleX, y2, perModule(perModuleName, i2));
}

void deviationBlock(frame::Canvas& c, const ToleranceView& v) {
  // The lead texts used by both the screen and the printout.
  drawDeviationBlock(c, v, "- al termine del taglio, scostamento ", "- al termine delle lavorazioni, scost. ");
}
}  // namespace

void drawDeviationBlock(frame::Canvas& c, const ToleranceView& v, const std::string& cutLead,
                        const std::string& finalLead) {
  // The cutting pair appears only with a finishing operation; a 1.5 step separates it from the
  // final pair.
  if (v.finished) {
    deviationLines(c, cutLead, "Ibn0/Mn", v.cut1, v.cutIbn1, v.cut2, v.cutIbn2, v, kCutDittoX);
    c.setLineStep(1.5);
    c.sL0y();
  }
  deviationLines(c, finalLead, "Ibn/Mn", v.fin1, v.finIbn1, v.fin2, v.finIbn2, v, kFinalDittoX);
}

// Only reads columns of the four rows; the values are as storeDeviation left them, mm to 0.001 and
// per module.
ToleranceView toleranceView(const CheckTable& t, int g, std::string gearName, bool internal, bool finished,
                            bool approved) {
  ToleranceView v;
  v.gearName = std::move(gearName);
  v.internal = internal;
  v.finished = finished;
  v.approved = approved;
  v.cut1 = t.at(g, kCutFirst, kColDeviationMm), v.cutIbn1 = t.at(g, kCutFirst, kColIbnMn);
  v.cut2 = t.at(g, kCutSecond, kColDeviationMm), v.cutIbn2 = t.at(g, kCutSecond, kColIbnMn);
  v.fin1 = t.at(g, kFinalFirst, kColDeviationMm), v.finIbn1 = t.at(g, kFinalFirst, kColIbnMn);
  v.fin2 = t.at(g, kFinalSecond, kColDeviationMm), v.finIbn2 = t.at(g, kFinalSecond, kColIbnMn);
  return v;
}

std::string toleranceHeading(bool internal) {
  return internal ? "Tolleranze sul vano base normale" : "Tolleranze sullo spessore base normale";
}
std::string firstWord(bool internal) { return internal ? "inferiore, mm" : "superiore,  mm"; }
std::string secondWord(bool internal) { return internal ? "superiore, mm" : "inferiore,  mm"; }

// Fixed y positions: heading 6, state 14, gear name 19, deviations from 27. The cleared view in
// ToleranceCheck reuses 6 and 19.
void drawToleranceScreen(frame::Canvas& c, const ToleranceView& v) {
  c.setColor(frame::kBlue);
  c.printAt(0, 6, toleranceHeading(v.internal));
  c.setColor(frame::kBlack);
  c.printAt(0, 14, stateText(v));
  c.printAt(0, 19, v.gearName);
  c.sLxy(0, 27);
  deviationBlock(c, v);
}

// On paper the gear name and the state share one line, then the block and a closing rule from x -3
// to 157.
void printToleranceSection(frame::Canvas& c, const ToleranceView& v) {
  c.setLineStep(1);
  c.sL0y();
  c.printAt(0, c.y(),
            v.gearName + "   -   " + (v.approved ? "Tolleranze assegnate " : "Prospetto di possibili tolleranze ") +
                (v.internal ? "sul vano" : "sullo spessore") + " base normale:");
  c.setLineStep(1.5);
  c.sL0y();
  deviationBlock(c, v);
  c.setLineStep(1);
  c.sL0y();
  c.line(-3, c.y(), 157, c.y());
}

// Returned by ToleranceCheck::localHelp; one static list shared by every call.
const std::vector<std::string>& toleranceHelpLines() {
  static const std::vector<std::string> lines = {
      "L'assegnazione delle tolleranze si applica a tutti i controlli di spessore ed è necessaria",
      "per la subroutine dei dati per il disegno e relativi codici per il CAD.",
      "Ivi gli scostamenti sono riportati per lo scartamento e per la misura tra rulli o sfere,",
      "a condizione che i calcoli siano stati effettuati nella presente subroutine.",
      "I dati saranno cancellati in caso di modifiche geometriche.",
      "Le tolleranze sono assegnate per mezzo di scostamenti dallo scartamento nominale,",
      "anche per le dentature interne. I valori vengono tradotti in scostamenti equivalenti",
      "sulla misura tra rulli o sfere, tali da produrre la stessa variazione di spessore.",
      "Lo scostamento dallo scartamento è pari a una «riduzione» Ibn di spessore base normale,",
      "di segno opposto per denti esterni, concorde per denti interni (misura tra vani, quando",
      "possibile per mezzo di rullini).",
      "La stampa si può prenotare sia appena comparso il prospetto, sia dopo approvazione.",
      "Una prenotazione successiva non cancella la precedente.",
  };
  return lines;
}

}  // namespace okel::checks
