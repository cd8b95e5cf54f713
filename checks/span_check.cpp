// The span check on the screen and in the printout.
#include "checks/span_check.h"

#include "checks/check_gear.h"
#include "checks/tolerance_page.h"
#include "common/frame/keys.h"
#include "common/numtext.h"
#include "common/okel_gear.h"

namespace okel::checks {

namespace {
// The page heading and the printout heading use the same text.
const char* const kHeading = "Scartamento  Wn  normale ai fianchi dei denti";
constexpr double kValueX = 120;

void next(frame::Canvas& c, double step = 1) {
  c.setLineStep(step);
  c.sL0y();
}
}  // namespace

SpanCheck::SpanCheck(CheckContext ctx) : ctx_(ctx) {
  frame::Form& f = ctx_.form;
  // Box 0, at left 0.03, lowers Zw; box 1, at left 0.23, raises it.
  const char* labels[] = {"Click: Zw diminuisce", "Click: Zw aumenta"};
  for (std::size_t i = 0; i < 2; ++i) {
    const double left = 0.03 + 0.2 * static_cast<double>(i);
    zwLabel_[i] = f.addLabel(labels[i], {left, 0.84, 0.18, 0.04});
    zwBox_[i] = f.addBox(i == 0 ? "zwMeno" : "zwPiu", {left, 0.88, 0.18, 0.035}, zwLabel_[i]);
  }
  hidePrompts();
}

const std::vector<std::string>& SpanCheck::localHelp() const {
  static const std::vector<std::string> lines = {
      "Se non sono assegnate le tolleranze, oltre al valore nominale  Wn  esce soltanto lo",
      "scostamento relativo a  Ibn/Mn,  riduzione di spessore base normale memorizzata.",
      "Il programma sceglie il numero di denti  Zw  di lettura (numero di vani per le",
      "dentature interne) per assicurare il contatto in zona evolvente, v. Dw.",
      "E' offerta però la possibilità di mutare  Zw  per due motivi:",
      "  - nel caso dei denti elicoidali, per diminuire la larghezza di fascia interessata  Bw,",
      "    salvo controllo di  Dw  per la leggibilità diametrale",
      "  - per riscontro di dati esistenti a disegno.",
      "(Per dedurre i dati di dentatura da rilievi chiamare Viro dal menu di Okel.)",
      "Se le tolleranze sono assegnate, l'ultima analisi resta in memoria.",
      "La stampa si può prenotare per tutte le analisi fatte.",
      "Denti interni diritti e moduli abbastanza grandi: scartamento leggibile mediante",
      "rullini e apposita attrezzatura. Denti interni elicoidali: lettura problematica.",
  };
  return lines;
}

void SpanCheck::hidePrompts() {
  for (std::size_t i = 0; i < 2; ++i) {
    ctx_.form.setLabelVisible(zwLabel_[i], false);
    ctx_.form.setBoxVisible(zwBox_[i], false);
  }
}

void SpanCheck::showBoxes() {
  for (std::size_t i = 0; i < 2; ++i) {
    ctx_.form.setLabelVisible(zwLabel_[i], true);
    // Both boxes show the current Zw as their text; the box text is the only place it appears on
    // the form.
    ctx_.form.setBoxText(zwBox_[i], std::to_string(zw_));
    ctx_.form.setBoxVisible(zwBox_[i], true);
  }
}

void SpanCheck::enter(bool) {
  // Each entry chooses Zw again: the choice stays only while the check is on.
  ctx_.state.step = 0;
  // The span column of all five rows is cleared before Zw is chosen again, so values from an
  // earlier entry do not remain.
  for (CheckRow r : {kFinalFirst, kFinalSecond, kCutFirst, kCutSecond, kStoredFlags})
    ctx_.job.table.at(gear(), r, kColSpan) = 0;
  choice_ = chooseSpanTeeth(gearWorkingSet(ctx_.job.data, gear()));
  zw_ = choice_.Zw;
  compute();
  redraw();
}

// The span results are stored in the span column of the check table: Zw in the first final row, Wn
// in the second, Bw and Dw in the cut rows, and a flag of 1 only when tolerances are assigned.
void SpanCheck::compute() {
  const WorkingSet w = gearWorkingSet(ctx_.job.data, gear());
  span_ = spanOver(w, zw_);
  CheckTable& t = ctx_.job.table;
  t.at(gear(), kFinalFirst, kColSpan) = zw_;
  t.at(gear(), kFinalSecond, kColSpan) = fq3(span_.Wn);
  t.at(gear(), kCutFirst, kColSpan) = span_.Bw;
  t.at(gear(), kCutSecond, kColSpan) = span_.Dw;
  t.at(gear(), kStoredFlags, kColSpan) = t.tolerancesAssigned(gear()) ? 1 : 0;
}

void SpanCheck::changeZw(int by) {
  // Zw never goes below 2, the same floor that chooseSpanTeeth applies; at 2 a decrease is
  // ignored.
  if (zw_ + by < 2) return;
  zw_ += by;
  // Step 1 marks a Zw changed by hand.
  ctx_.state.step = 1;
  compute();
  redraw();
}

void SpanCheck::lines(frame::Canvas& c) const {
  const OkelData& d = ctx_.job.data;
  const double s = gearSign(d, gear());
  const bool helical = d.beta != 0;
  // An internal gear (sign below 0) gets a note on reading before the values, with a further line
  // for helical teeth.
  if (s < 0) {
    c.printAt(0, c.y(), "Lo scartamento per dentatura interna è leggibile solo mediante rullini");
    next(c);
    c.printAt(0, c.y(), "e attrezzatura apposita, per moduli abbastanza grandi.");
    next(c);
    if (helical) {
      c.printAt(0, c.y(), "Lettura problematica per denti elicoidali.");
      next(c);
    }
    next(c, 0.5);
  }
  auto row = [&](double x, const std::string& text, const std::string& value) {
    const double y = c.y();
    c.printAt(x, y, text);
    c.printAt(kValueX, y, value);
    next(c);
  };
  // An internal gear counts spaces rather than teeth, so the label changes while the value stays
  // ZwTheory.
  row(0, s < 0 ? "Numero di vani di lettura  Zw teorico" : "Numero di denti di lettura  Zw teorico",
      fVq(fq2(choice_.ZwTheory)));
  row(46, "Zw reale", fVq(zw_));
  row(0, "Scartamento nominale  Wn", fVq(fq3(span_.Wn)));
  if (helical) row(0, "Larghezza di lettura  Bw", fVq(span_.Bw));
  row(0, "Diametro di lettura  Dw", fVq(span_.Dw));
  next(c, 0.5);

  const CheckTable& t = ctx_.job.table;
  const ToleranceGear tg = toleranceGear(d, gear());
  // With tolerances assigned, the deviation block replaces the single deviation and the function
  // returns.
  if (t.tolerancesAssigned(gear())) {
    const ToleranceView v = toleranceView(t, gear(), gearName(d, gear()), s < 0, tg.finished(), true);
    drawDeviationBlock(c, v, "Al termine del taglio, scostamento ", "Al termine delle lavorazioni, scost. ");
    next(c);
    return;
  }
  const double y = c.y();
  c.printAt(0, y, "Per  Ibn/Mn =" + fVq(fq4(tg.IbnMn)) + ":    scostamento dal valore nominale,  mm");
  // The deviation is -s * Ibn/Mn * mn. For s = 1, Ibn/Mn 0.1 and mn 3, it is -0.3 mm; a negative
  // sign flips it.
  c.printAt(kValueX, y, fVq(fq3(-s * tg.IbnMn * tg.mn)));
  next(c);
  c.printAt(0, c.y(), "Tolleranza non assegnata.");
  next(c);
}

void SpanCheck::redraw() {
  frame::Canvas& c = ctx_.canvas;
  startCheckPage(c, kHeading);
  c.printAt(0, 14, gearName(ctx_.job.data, gear()));
  c.sLxy(0, 40);
  lines(c);
  showBoxes();
  ctx_.form.refresh();
}

void SpanCheck::printSection(frame::Canvas& c) {
  next(c);
  c.printAt(0, c.y(), gearName(ctx_.job.data, gear()) + "   -   " + kHeading);
  next(c, 1.5);
  lines(c);
  c.line(-3, c.y(), 157, c.y());
}

bool SpanCheck::onBoxKey(int box, int code) {
  // Keys other than Enter in either Zw box are reported as handled but change nothing. Keys for
  // other boxes return false.
  if (code != frame::kKeyEnter) return box == zwBox_[0] || box == zwBox_[1];
  if (box == zwBox_[0]) changeZw(-1);
  else if (box == zwBox_[1]) changeZw(+1);
  else return false;
  return true;
}

void SpanCheck::onBoxClick(int box) {
  // A click changes Zw by one, just as Enter does in the same box.
  if (box == zwBox_[0]) changeZw(-1);
  else if (box == zwBox_[1]) changeZw(+1);
}

}  // namespace okel::checks
