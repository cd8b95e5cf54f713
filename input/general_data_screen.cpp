// The general-data screen of input: boxes, Enter chain, click rules, «Controllo».
#include "input/general_data_screen.h"

#include <cmath>

#include "common/frame/keys.h"
#include "common/gearmath.h"
#include "common/numtext.h"
#include "input/helix_angle.h"
#include "input/input_program.h"
#include "input/screen_text.h"

namespace okel::input {

namespace {
// Label of the «Controllo» cell; show() makes it visible only once a module is known, and
// enableControllo() shows it after Enter on the module.
const char* const kControlloLabel = "  Click ...";

}  // namespace

// Cells are mapped to form boxes through the window on every call, so the grid index is the only
// handle the screen keeps.
std::string GeneralDataScreen::boxText(int cell) const { return app_.form().boxText(app_.window().cellBox(cell)); }

void GeneralDataScreen::setBox(int cell, const std::string& text) {
  app_.form().setBoxText(app_.window().cellBox(cell), text);
}

// The page is scaled to x from -10 to 190 and y from 0 to 125. With the legend, the lines start at
// y = 50, one kPitch apart; a single gear stops after its note, and only a pair adds the lines for
// A', X-sum, U and teeth. runCheck calls this without the legend before writing its results at y =
// 55.
void GeneralDataScreen::workArea(bool legend) {
  frame::Canvas& c = app_.canvas();
  c.sScalV();
  c.screenPage().setScale({-10, 0, 190, 125});
  app_.text(0, 2, kHeader);
  if (!legend) return;
  const JobState& job = app_.job();
  double y = 50;
  auto line = [&](const std::string& s) {
    app_.text(0, y, s);
    y += kPitch;
  };
  line("Mn   modulo normale di riferimento");
  line("Har   addendum della dentiera di riferimento (ovvero di dentature senza «correzioni»)");
  app_.greekText(0, y, 'a', "n  [alfa_n],   ß    angoli di riferimento:  di pressione normale, d'elica");
  y += kPitch;
  line("Bu   larghezza di fascia (di una sola per denti bielicoidali)");
  if (!job.isPair()) {
    line("Z   numero di denti");
    line("Nota:  il programma interpreta i dati di ruota singola quali dati «2».");
    line("Tenerlo presente nelle applicazioni Unev.");
    return;
  }
  line("   -   A'  interasse di funzionamento");
  line(job.xsumLabel() + "   somma algebrica dei coefficienti di spostamento  (v. «simboli» per i segni)");
  line("U   rapporto d'ingranaggio = Z2 / Z1");
  line("   -   Z1,  Z2   numeri di denti  (Z2 ≥ Z1)");
}

// Rebuilds the whole screen from the job, then resets the per-visit state. justDrawn_ makes the
// first «Controllo» run the check even when the data were already checked.
void GeneralDataScreen::show() {
  InputWindow& w = app_.window();
  frame::Form& f = w.form();
  const JobState& job = app_.job();
  const OkelData& d = job.data;
  const bool pair = job.isPair(), done = job.steps.general;
  w.clear();
  w.showMenuButton();
  workArea(true);

  // Zero or negative values are shown as empty boxes, so data not yet entered look blank.
  auto value = [](double v) { return v > 0 ? num(v) : std::string(); };
  w.showCell(kHar, "  Har/Mn (click se non 1 )", value(d.HarMn));
  w.showCell(kAlfaN, "  alfa_n (DEG - click...)", value(d.alfaN));
  w.showCell(kBeta, "  ß  ( DEG )", "");
  w.showCell(kBetaDms, "  ß  ( [D]D.MMSS )", "");
  // An untyped helix angle of 0 stays blank; it is shown once checked or when nonzero.
  if (done || d.beta != 0) showBeta();
  w.showCell(kBu, d.helixType == 2 ? "  Bu  largh. di una fascia" : "  Bu  larghezza di fascia", value(d.Bu));
  w.showCell(kAw, "  A'  interasse", value(d.pair.Aw));
  // After a check, the computed X-sum is shown; before it, the typed target if any; otherwise
  // nothing.
  const std::string xsum = done ? num(d.pair.Xsum) : job.xsumGiven ? num(job.xsumTyped) : std::string();
  w.showCell(kXsum, job.isInternal() ? "  X2 - X1  coeff. spost." : "  X1 + X2  coeff. spost.", xsum);
  w.showCell(kU, "  U  rapporto >=1 (o Invio)", value(job.U));
  w.showCell(kZ1, "   Z1  denti pignone", value(d.Z1));
  w.showCell(kZ2, pair ? "   Z2  denti ruota" : "   Z  numero denti", value(d.Z2));
  w.showCell(kMn, "  Mn  modulo norm. rifer.", value(d.Mn));
  w.showCell(kControllo, kControlloLabel, kControlloText);
  if (!pair)
    for (int c : {kAw, kXsum, kU, kZ1}) w.hideCell(c);
  // A fresh job hides the module until Z2 is entered; focus(kMn) reveals it again.
  if (!(d.Mn > 0 || d.Z2 > 0 || done)) w.hideCell(kMn);
  f.setLabelVisible(w.cellLabel(kControllo), d.Mn > 0);
  f.setBoxEnabled(w.cellBox(kControllo), done);

  justDrawn_ = true;
  // The guided new-gear order of nextToAsk applies only when nothing is checked and both Z2 and Mn
  // are still 0.
  newGearSequence_ = !done && d.Z2 == 0 && d.Mn == 0;
  entered_ = {};
  proposal_ = {};
  if (done) focus(kControllo);
  else focus(pair ? kU : kZ2);
}

void GeneralDataScreen::showBeta() {
  const double beta = app_.job().data.beta;
  setBox(kBeta, num(fq8(beta)));
  setBox(kBetaDms, sDMS(beta));
}

// A disabled «Controllo» sends the focus to the module, and a hidden module box is made visible
// before it is focused.
void GeneralDataScreen::focus(int cell) {
  InputWindow& w = app_.window();
  frame::Form& f = w.form();
  if (cell == kControllo && !f.boxEnabled(w.cellBox(kControllo))) cell = kMn;
  if (cell == kMn && !f.boxVisible(w.cellBox(kMn))) {
    f.setLabelVisible(w.cellLabel(kMn), true);
    f.setBoxVisible(w.cellBox(kMn), true);
  }
  f.focusBox(w.cellBox(cell));
}

// Gives -1 outside a new-gear sequence. The helix angle counts as entered from either of its
// boxes. Example: a pair in mode 1 with Z1, Z2 and Mn entered but no ß gives kBeta; with
// everything entered, kAw is checked last.
int GeneralDataScreen::nextToAsk() const {
  if (!newGearSequence_) return -1;
  const JobState& job = app_.job();
  std::vector<int> order;
  if (job.isPair()) order = {kZ1, kZ2, kMn, kBeta, kBu};
  else order = {kZ2, kMn, kBeta, kBu};
  if (job.mode == kPairAwGiven || job.mode == kPairBetaFound) order.push_back(kAw);
  if (job.mode == kPairXsumGiven || job.mode == kPairBetaFound) order.push_back(kXsum);
  for (int c : order) {
    const bool done = c == kBeta ? entered_[kBeta] || entered_[kBetaDms] : entered_[static_cast<std::size_t>(c)];
    if (!done) return c;
  }
  return -1;
}

// Missing::None has no box and maps to «Controllo».
int GeneralDataScreen::cellOf(Missing m) const {
  switch (m) {
    case Missing::HarMn: return kHar;
    case Missing::AlfaN: return kAlfaN;
    case Missing::Z1: return kZ1;
    case Missing::Z2: return kZ2;
    case Missing::Mn: return kMn;
    case Missing::Aw: return kAw;
    case Missing::Xsum: return kXsum;
    case Missing::None: break;
  }
  return kControllo;
}

// Only a move to «Controllo» is diverted: first to the next box of a new gear, then to the first
// datum missingDatum reports. Any other cell is focused directly.
void GeneralDataScreen::goTo(int cell) {
  if (cell == kControllo) {
    if (const int next = nextToAsk(); next >= 0) return focus(next);
    if (const Missing m = missingDatum(checkInput()); m != Missing::None) return focus(cellOf(m));
  }
  focus(cell);
}

void GeneralDataScreen::refuse(int cell, const std::string& reason) {
  setBox(cell, "");
  if (!reason.empty()) app_.window().promptMessage(reason);
  focus(cell);
}

void GeneralDataScreen::enableControllo() {
  InputWindow& w = app_.window();
  w.form().setLabelVisible(w.cellLabel(kControllo), true);
  w.form().setBoxEnabled(w.cellBox(kControllo), true);
}

// Clears the general step and lets the job void the steps that follow it.
void GeneralDataScreen::voidGeneral() {
  app_.job().steps.general = false;
  app_.job().voidAfterChange(Screen::General);
}

// Re-entering an unchanged value keeps the check valid.
void GeneralDataScreen::changed(bool differs) {
  if (differs) voidGeneral();
}

// Returns true when the key is consumed. Esc and any key on «Controllo» are swallowed. The first
// key in a proposal box empties it and is then let through (false), so it is typed into the empty
// box.
bool GeneralDataScreen::onBoxKey(int cell, int code) {
  if (cell < 0 || cell >= kGridCells) return false;
  if (code == frame::kKeyEnter) {
    enter(cell);
    return true;
  }
  if (code == frame::kKeyEsc || cell == kControllo) return true;
  if (proposal_[static_cast<std::size_t>(cell)]) {
    setBox(cell, "");
    proposal_[static_cast<std::size_t>(cell)] = false;
  }
  return false;
}

void GeneralDataScreen::enter(int cell) {
  JobState& job = app_.job();
  OkelData& d = job.data;
  std::string text = boxText(cell);
  // Enter on a proposal accepts it ("Z2 teorico = 41" gives 41).
  if (proposal_[static_cast<std::size_t>(cell)] && text.find('=') != std::string::npos)
    text = text.substr(text.find('=') + 1);
  const bool empty = blank(text);
  const double v = fp(text);
  // Once A' and the module are both known, Enter on Har, alfa_n, ß or Bu jumps to «Controllo»
  // instead of following the chain.
  const bool awAndMn = d.pair.Aw > 0 && d.Mn > 0;
  // Any entry but «Controllo» clears justDrawn_, so a later «Controllo» on still-valid data goes
  // to the main screen instead of checking again.
  if (cell != kControllo) {
    justDrawn_ = false;
    app_.form().setLabelVisible(app_.window().cellLabel(kPromptCell), false);
  }
  // Voids the general step only when the value differs, stores it and marks the cell as entered.
  auto accept = [&](double& field, double value) {
    changed(field != value);
    field = value;
    entered_[static_cast<std::size_t>(cell)] = true;
  };

  switch (cell) {
    case kHar:
      accept(d.HarMn, v > 0 ? v : 1);  // nothing typed: the reference rack of the standard
      setBox(kHar, num(d.HarMn));
      return goTo(awAndMn ? kControllo : kBeta);
    case kAlfaN:
      if (!(v > 0 && v < 90)) return refuse(kAlfaN, "      ERRATO   alfa_n:  0 < alfa_n < 90 !");
      accept(d.alfaN, v);
      setBox(kAlfaN, num(v));
      return goTo(awAndMn ? kControllo : kBeta);
    case kBeta:
    case kBetaDms: {
      // An empty decimal box passes on to the DMS box without storing anything. An empty DMS box
      // stores 0.
      if (cell == kBeta && empty) return focus(kBetaDms);
      double beta = 0;
      // Example: 8.063412 typed as DMS gives 8 + 6/60 + 34.12/3600 = 8.109478 deg.
      if (!empty) beta = cell == kBeta ? v : betaFromDMMSS(v);
      if (!(std::fabs(beta) < 90)) return refuse(cell, "      ERRATO   ß:  -90 < ß < 90 !");
      accept(d.beta, beta);
      entered_[kBeta] = true;
      showBeta();
      // The overlap ratio Bu sin ß / (pi Mn) is refreshed only when the module is nonzero, so it
      // never divides by 0.
      if (d.Mn > 0) d.pair.epsBeta = d.Bu * fsn(d.beta) / (kPi * d.Mn);
      return goTo(awAndMn ? kControllo : kBu);
    }
    case kBu:
      if (v < 0) return refuse(kBu, "      ERRATO   Bu < 0 !");
      if (d.Bu != v) job.changed = true;  // only the overlap ratio depends on it
      d.Bu = v;
      entered_[kBu] = true;
      if (d.Mn > 0) d.pair.epsBeta = d.Bu * fsn(d.beta) / (kPi * d.Mn);
      setBox(kBu, v > 0 ? num(v) : "");
      if (awAndMn) return goTo(kControllo);
      return goTo(job.isPair() ? kAw : kZ2);
    case kAw:
      if (v < 0) return refuse(kAw, "      ERRATO   A' < 0 !");
      accept(d.pair.Aw, v);
      // Typing A' drops any X-sum. A' = 0 leaves the mode unchanged and moves on to the X-sum,
      // from which A' will be computed.
      job.xsumGiven = false;
      setBox(kXsum, "");
      if (v == 0) {
        setBox(kAw, "");
        return focus(kXsum);
      }
      setBox(kAw, num(v));
      job.mode = kPairAwGiven;
      return goTo(d.Mn == 0 ? kU : kControllo);
    case kXsum:
      // An empty X-sum keeps whatever was given before.
      if (empty) return goTo(newGearSequence_ ? kControllo : kU);
      changed(!job.xsumGiven || job.xsumTyped != v);
      job.xsumGiven = true;
      job.xsumTyped = v;
      entered_[kXsum] = true;
      setBox(kXsum, num(v));
      // In mode 4 the A' is kept, because ß is the unknown. Otherwise A' is cleared for mode 2.
      if (job.mode == kPairBetaFound) return goTo(kControllo);
      job.mode = kPairXsumGiven;  // A' to be computed
      d.pair.Aw = 0;
      setBox(kAw, "");
      return goTo(newGearSequence_ ? kControllo : kU);
    case kU:
      // U = 0 means no ratio. Any other value must be at least 1.
      if (v != 0 && v < 1) return refuse(kU, "      ERRATO   U < 1 !");
      if (job.U != v) job.changed = true;
      job.U = v;
      setBox(kU, v > 0 ? num(v) : "");
      return goTo(kZ1);
    case kZ1:
      // Z1 = 0 is accepted and clears the pinion.
      if (v < 0 || !whole(v)) return refuse(kZ1, "      ERRATO   Z1:  numero intero >= 0 !");
      accept(d.Z1, v);
      setBox(kZ1, v > 0 ? num(v) : "");
      // The wheel proposed from the ratio, when it could be taken as typed.
      if (job.U > 0 && v > 0 && typedInRange(fq5(job.U * v), Typed::Teeth)) {
        // Z2 is zeroed while the proposal stands, so the check reports it missing until Enter
        // accepts it. Example: U = 2.5 and Z1 = 16 propose "Z2 teorico =40".
        d.Z2 = 0;
        setBox(kZ2, "Z2 teorico =" + num(fq5(job.U * v)));
        proposal_[kZ2] = true;
      }
      return goTo(kZ2);
    case kZ2: {
      // sayMissing empties the box and names Z2 (or Z for a single gear).
      if (v == 0) return sayMissing(Missing::Z2);
      if (v < 0 || !whole(v)) return refuse(kZ2, "      ERRATO   Z2:  numero intero > 0 !");
      if (job.isPair() && !(d.Z1 > 0)) {
        // No pinion yet: both numbers of teeth again, the pinion's first.
        d.Z1 = d.Z2 = 0;
        setBox(kZ1, "");
        setBox(kZ2, "");
        return focus(kZ1);
      }
      if (job.isPair() && job.isInternal() && v <= d.Z1)
        return refuse(kZ2, "      ERRATO   Z2 <= Z1:  la ruota interna ha più denti del pignone !");
      accept(d.Z2, v);
      proposal_[kZ2] = false;
      setBox(kZ2, num(v));
      if (job.isPair()) {
        // For a pair, the ratio is recomputed from the teeth and overrides a typed U.
        job.U = fq8(d.Z2 / d.Z1);
        setBox(kU, num(job.U));
      }
      focus(kMn);  // shows the box of the module
      return goTo(kControllo);
    }
    case kMn:
      // After a click, the module keeps its value, and an empty Enter restores it.
      if (empty && d.Mn > 0) {
        setBox(kMn, num(d.Mn));  // the module kept from before the click
      } else {
        if (v < 0) return refuse(kMn, "      ERRATO   Mn < 0 !");
        if (!(v > 0)) return sayMissing(Missing::Mn);
        accept(d.Mn, v);
        setBox(kMn, num(v));
      }
      entered_[kMn] = true;
      // Mn is positive here, so the division is defined.
      d.pair.epsBeta = d.Bu * fsn(d.beta) / (kPi * d.Mn);
      enableControllo();
      return goTo(kControllo);
    case kControllo:
      return controllo();
    default:
      return;
  }
}

// A click empties the box and its field so it can be retyped, and drops any proposal. Related
// boxes go with it: both ß boxes together, the X-sum with A', both numbers of teeth with U, and Z1
// with Z2.
void GeneralDataScreen::onBoxClick(int cell) {
  if (cell < 0 || cell >= kGridCells) return;
  if (cell == kControllo) return controllo();
  JobState& job = app_.job();
  OkelData& d = job.data;
  justDrawn_ = false;
  proposal_[static_cast<std::size_t>(cell)] = false;
  setBox(cell, "");
  switch (cell) {
    case kHar: d.HarMn = 0; break;
    case kAlfaN: d.alfaN = 0; break;
    case kBeta:
    case kBetaDms:
      setBox(kBeta, "");
      setBox(kBetaDms, "");
      d.beta = 0;
      break;
    case kBu: d.Bu = 0; break;
    case kAw:
      setBox(kXsum, "");
      d.pair.Aw = 0;
      job.xsumGiven = false;
      break;
    case kXsum:
      job.xsumGiven = false;
      // Clicking the X-sum selects mode 4 (ß found) when A' and the module are known, otherwise
      // mode 2 (A' found).
      job.mode = d.pair.Aw > 0 && d.Mn > 0 ? kPairBetaFound : kPairXsumGiven;
      break;
    case kU:
      setBox(kZ1, "");
      setBox(kZ2, "");
      job.U = d.Z1 = d.Z2 = 0;
      break;
    case kZ1: d.Z1 = 0; break;
    case kZ2:
      setBox(kZ1, "");
      d.Z1 = d.Z2 = 0;
      break;
    case kMn: break;  // the module keeps its value
    default: break;
  }
  // Bu and U do not void the check; only the overlap ratio and the displayed ratio depend on them.
  if (cell != kBu && cell != kU) voidGeneral();
  focus(cell);
}

GeneralInput GeneralDataScreen::checkInput() const {
  const JobState& job = app_.job();
  const OkelData& d = job.data;
  GeneralInput in;
  in.mode = job.mode;
  in.sign2 = d.sign2;
  in.HarMn = d.HarMn;
  in.alfaN = d.alfaN;
  in.beta = d.beta;
  in.Bu = d.Bu;
  in.Z1 = d.Z1;
  in.Z2 = d.Z2;
  in.Mn = d.Mn;
  in.Aw = d.pair.Aw;
  in.xsumGiven = job.xsumGiven;
  in.xsum = job.xsumTyped;
  return in;
}

// Runs the check when the screen was just drawn or the data are unchecked; otherwise the
// already-checked data lead to the main screen.
void GeneralDataScreen::controllo() {
  if (justDrawn_ || !app_.job().steps.general) {
    justDrawn_ = false;
    runCheck();
    return;
  }
  app_.showMain();
}

void GeneralDataScreen::sayMissing(Missing m) {
  const JobState& job = app_.job();
  // The names are indexed in the order of Missing. The X-sum takes the job's label, which differs
  // for internal gears.
  static const char* const names[] = {"", "Har/Mn", "alfa_n", "Z1", "Z2", "Mn", "A'", ""};
  std::string name = m == Missing::Xsum ? job.xsumLabel() : names[static_cast<int>(m)];
  if (m == Missing::Z2 && !job.isPair()) name = "Z";
  setBox(cellOf(m), "");
  app_.window().promptMessage("      Manca  " + name + " :  introdurlo prima del Controllo.");
  focus(cellOf(m));
}

Typed GeneralDataScreen::typedKind(int cell) const {
  if (cell == kZ1 || cell == kZ2) return Typed::Teeth;
  return cell == kControllo ? Typed::Text : Typed::Number;
}

void GeneralDataScreen::onDisabledBoxClick(int cell) {
  // «Controllo» waits for the data it divides by: say which one is missing.
  if (cell != kControllo) return;
  if (const Missing m = missingDatum(checkInput()); m != Missing::None) sayMissing(m);
}

// Missing data are reported before any computation. Either failure sets mode 1, voids the step and
// focuses U.
void GeneralDataScreen::runCheck() {
  JobState& job = app_.job();
  OkelData& d = job.data;
  const GeneralInput in = checkInput();
  if (const Missing m = missingDatum(in); m != Missing::None) return sayMissing(m);

  const GeneralCheck r = checkGeneralData(in);
  workArea(false);
  if (r.outcome != GeneralCheck::Outcome::Done) {
    if (r.outcome == GeneralCheck::Outcome::Impossible) {
      app_.text(0, 55, kImpossibleSolution);
    } else {
      app_.text(0, 55, unreachableXsumMessage(job.xsumLabel(), in.xsum));
      job.xsumGiven = false;
      // An unreachable target gives the X-sum box back the last computed X-sum, when an earlier
      // pair check left A' and alfaTw.
      setBox(kXsum, d.pair.Aw > 0 && d.pair.alfaTw > 0 ? num(d.pair.Xsum) : "");
    }
    job.mode = kPairAwGiven;
    voidGeneral();
    app_.form().refresh();
    focus(kU);
    return;
  }

  job.mode = r.mode;
  d.beta = r.beta;
  d.alfaT = r.alfaT;
  job.steps.general = true;
  // A single gear clears every pair datum and goes straight to the main screen without printing
  // results.
  if (!job.isPair()) {
    d.betaB = r.betaB;
    d.Z1 = 0;
    d.pair.Aw = 0;
    d.pair.Xsum = 0;
    job.U = 0;
    job.xsumGiven = false;
    app_.showMain();
    return;
  }
  d.pair.A = r.A;
  d.pair.Aw = r.Aw;
  d.pair.alfaTw = r.alfaTw;
  d.pair.Xsum = r.Xsum;
  d.pair.K = r.K;
  d.pair.epsBeta = r.epsBeta;
  // The typed X-sum is replaced by the computed one, so a later show() displays what the check
  // produced.
  job.xsumTyped = r.Xsum;
  job.U = fq8(d.Z2 / d.Z1);
  setBox(kAw, num(r.Aw));
  setBox(kXsum, num(r.Xsum));
  setBox(kU, num(job.U));
  showBeta();
  printResults(r);
  focus(kControllo);
}

// Rows start at y = 55, 1.25 kPitch apart. The overlap ratio is printed only for helical gears (ß
// ≠ 0).
void GeneralDataScreen::printResults(const GeneralCheck& r) {
  const double step = 1.25 * kPitch;
  double y = 55;
  app_.text(0, y, "Angolo di pressione trasversale di funzionamento");
  app_.greekText(100, y, 'a', "t' =" + num(fq5(r.alfaTw)));
  y += step;
  app_.text(0, y, "Coefficiente di riavvicinamento degli assi");
  app_.text(100, y, "K  = " + num(fq5(r.K)));
  if (r.beta != 0) {
    y += step;
    app_.text(0, y, "Rapporto di ricoprimento di fascia");
    app_.greekText(100, y, 'e', "ß  =" + num(fq3(r.epsBeta)));
  }
  app_.form().refresh();
}

}  // namespace okel::input
