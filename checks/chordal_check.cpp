// The chordal thickness check on the screen and in the printout.
#include "checks/chordal_check.h"

#include <cmath>

#include "checks/check_gear.h"
#include "checks/tolerance_page.h"
#include "common/frame/keys.h"
#include "common/numtext.h"
#include "common/okel_gear.h"

namespace okel::checks {

namespace {
// Heading handed to startCheckPage, so it tops every redraw of this check's page.
const char* const kHeading = "Spessore-corda o vano-corda normale alle eliche dei denti";
// Printed once in place of all results when the nominal case fails, and per case in the value
// column when only that case fails.
const char* const kNotSignificant = "VALORI  NON  SIGNIFICATIVI   (SIAMO  OLTRE  DENTE  A  PUNTA ? )";
// Canvas x positions: the diameter and the S-yN/E-yN value share the column at 80, and the other
// diameter goes at 120.
constexpr double kDiameterX = 80, kValueX = 80, kOtherX = 120;

// Sets the line step and then calls sL0y; callers read c.y() after it for the next row, passing
// 1.5 or 0.5 where the layout wants a wider or narrower gap.
void next(frame::Canvas& c, double step = 1) {
  c.setLineStep(step);
  c.sL0y();
}
}  // namespace

// Builds four label/box pairs on the shared form, each box tied to its label, and keeps their ids
// for the visibility and text calls. They start hidden, so nothing shows until showBoxes runs from
// redraw.
ChordalCheck::ChordalCheck(CheckContext ctx) : ctx_(ctx) {
  frame::Form& f = ctx_.form;
  modeLabel_ = f.addLabel("Click per commutare:", {0.03, 0.80, 0.18, 0.04});
  modeBox_ = f.addBox("spessore", {0.03, 0.84, 0.18, 0.035}, modeLabel_);
  kindLabel_ = f.addLabel("Click per commutare:", {0.23, 0.80, 0.18, 0.04});
  kindBox_ = f.addBox("diametri", {0.23, 0.84, 0.30, 0.035}, kindLabel_);
  entryLabel_ = f.addLabel("", {0.03, 0.89, 0.18, 0.04});
  entryBox_ = f.addBox("diametroCorda", {0.03, 0.93, 0.18, 0.035}, entryLabel_);
  reductionLabel_ = f.addLabel("Ibn[0]/Mn facoltativi:", {0.35, 0.89, 0.25, 0.04});
  reductionBox_ = f.addBox("riduzioneCorda", {0.35, 0.93, 0.18, 0.035}, reductionLabel_);
  hidePrompts();
}

// Built once on first call and returned by reference, so the caller may keep the reference.
const std::vector<std::string>& ChordalCheck::localHelp() const {
  static const std::vector<std::string> lines = {
      "Questa subroutine calcola spessore S-yN o vano E-yN quali corde normali alle eliche",
      "locali dei denti, per diametri Dy al profilo o DysN alla corda, nel campo dell'evolvente.",
      "Ha due impieghi ben distinti:",
      " 1) calcoli isolati di valori particolari,  2) dati in tolleranza per rilievi di spessore.",
      " 1) La subroutine serve per valori anche non memorizzati di Ibn/Mn, oppure nei rari",
      "casi in cui Unev non funziona, ad es. per viti a evolvente con basso numero di principi.",
      " 2) Se si sono assegnate le tolleranze, per denti esterni il programma propone l'input ",
      "di un diametro alla corda normale, DysN, in seguito al quale scatta l'output dei dati. ",
      "(Per denti interni, se proprio interessano i dati in tolleranza, si deve optare per DysN.)",
      "Il controllo diretto di spessore serve nei rari casi in cui altri metodi siano difficoltosi,",
      "ad es. nel taglio di grandi ruote in cui lo scartamento sia illeggibile a causa dell'elica.",
      "(Si noti peraltro che Okel, calcolando il diametro di piede reale, può renderlo superfluo.)",
      "I dati non vengono riportati fra i dati per il disegno, ma possono essere stampati qui.",
  };
  return lines;
}

// Rebuilt on every call from the job data and the gear in the shared state, so each at() follows
// the gear currently chosen.
WorkingSet ChordalCheck::set() const { return gearWorkingSet(ctx_.job.data, gear()); }

// t is +1 for the tooth and -1 for the space. In chord mode given_ is DysN and goes through the
// iterative search; otherwise given_ is Dy and is used directly.
ChordValues ChordalCheck::at(double I) const {
  const WorkingSet w = set();
  const int t = tooth_ ? 1 : -1;
  return chordMode_ ? chordAtChordDiameter(w, t, I, given_) : chordAtDiameter(w, t, I, given_);
}

// Hides the reduction pair as well, although showBoxes only reveals it once a diameter has been
// taken.
void ChordalCheck::hidePrompts() {
  frame::Form& f = ctx_.form;
  for (int id : {modeLabel_, kindLabel_, entryLabel_, reductionLabel_}) f.setLabelVisible(id, false);
  for (int id : {modeBox_, kindBox_, entryBox_, reductionBox_}) f.setBoxVisible(id, false);
}

void ChordalCheck::showBoxes() {
  frame::Form& f = ctx_.form;
  for (int id : {modeLabel_, kindLabel_, entryLabel_}) f.setLabelVisible(id, true);
  for (int id : {modeBox_, kindBox_, entryBox_}) f.setBoxVisible(id, true);
  f.setBoxText(modeBox_, tooth_ ? "Spessore-corda" : "Vano-corda");
  f.setBoxText(kindBox_, (chordMode_ ? "DysN," : "Dy, ") + advisedRangeText(range_));
  f.setLabelText(entryLabel_, chordMode_ ? "Input DysN :" : "Input Dy :");
  // The reduction prompt appears only after a diameter is accepted, because takeReduction's cases
  // all use given_.
  f.setLabelVisible(reductionLabel_, hasDiameter_);
  f.setBoxVisible(reductionBox_, hasDiameter_);
}

// Resets every toggle and result. Chord mode starts on only for an external gear, so an internal
// gear first asks for Dy. The advised range is computed once here and only shown in the kind box.
void ChordalCheck::enter(bool) {
  const OkelData& d = ctx_.job.data;
  const CheckTable& t = ctx_.job.table;
  const bool external = gearSign(d, gear()) > 0;
  ctx_.state.step = 0;
  tooth_ = true;
  chordMode_ = external;
  typedI_.reset();
  message_.clear();
  cases_.clear();
  stored_ = false;
  hasDiameter_ = false;
  range_ = advisedChordRange(set(), d.gear(gear()).DaL, d.result(gear() == 1 ? 13 : 14));
  ctx_.form.setBoxText(reductionBox_, "(Click e input)");
  // The stored path skips the prompt: given_ is the table's DysN, which store wrote rounded to 3
  // decimals, and run stores the deviations again.
  if (external && t.tolerancesAssigned(gear()) && t.at(gear(), kStoredFlags, kColChord) == 1) {
    // The stored analysis, at once.
    given_ = t.at(gear(), kFinalFirst, kColChord);
    ctx_.form.setBoxText(entryBox_, fVq(fq3(given_)));
    hasDiameter_ = true;
    return run();
  }
  ctx_.form.setBoxText(entryBox_, "");
  redraw();
  ctx_.form.focusBox(entryBox_);
}

// On refusal the warning shows Db to 3 decimals in chord mode and to 8 otherwise. The box is then
// cleared and refocused, and hasDiameter_ and the earlier results are kept. Example in chord mode
// with db = 100 and Mn = 4: 100.3 is refused and 100.4 is taken.
void ChordalCheck::takeDiameter() {
  frame::Form& f = ctx_.form;
  std::string typed = f.boxText(entryBox_);
  const double v = fp(typed);  // not a number: 0, refused below
  const WorkingSet w = set();
  const bool allowed = chordMode_ ? chordDiameterAllowed(w, v) : profileDiameterAllowed(w, v);
  if (!allowed) {
    message_ = "ATTENZIONE  AL  DIAMETRO  DI  BASE !   E'  Db =" + fVq(chordMode_ ? fq3(w.db) : fq8(w.db));
    ctx_.program.beep();
    f.setBoxText(entryBox_, "");
    redraw();
    f.focusBox(entryBox_);
    return;
  }
  message_.clear();
  given_ = v;
  hasDiameter_ = true;
  ctx_.state.step = 1;
  run();
}

// A non-finite value is kept as 0. typedI_ is still set then, so run adds it as a case of its own.
void ChordalCheck::takeReduction() {
  std::string typed = ctx_.form.boxText(reductionBox_);
  const double I = fp(typed);
  typedI_ = std::isfinite(I) ? I : 0;
  run();
}

// The nominal case at I = 0 is always first, and both lines and store read it as the reference.
// The stored IbnMn case is added only when nonzero. store must run before redraw because lines
// reads stored_.
void ChordalCheck::run() {
  const GearBlock& b = ctx_.job.data.gear(gear());
  cases_.clear();
  cases_.push_back({0, at(0)});
  significant_ = cases_.front().v.ok;
  if (b.IbnMn != 0) cases_.push_back({b.IbnMn, at(b.IbnMn)});
  if (typedI_) cases_.push_back({*typedI_, at(*typedI_)});
  store();
  redraw();
}

// When the early return is taken, stored_ is false but the table is left as it was. Example:
// nominal S = 6.283 and S = 6.203 at a row's IbnMn give a deviation of -0.080. A row whose case
// fails gets 0.
void ChordalCheck::store() {
  // Only an external tooth measured at a chord diameter gives deviations for the drawing.
  const OkelData& d = ctx_.job.data;
  CheckTable& t = ctx_.job.table;
  const int g = gear();
  stored_ = false;
  if (!significant_ || !t.tolerancesAssigned(g) || gearSign(d, g) < 0 || !tooth_ || !chordMode_) return;
  for (CheckRow r : {kFinalFirst, kFinalSecond, kCutFirst, kCutSecond, kStoredFlags})
    for (int col : {kColChord, kColChordDeviation}) t.at(g, r, col) = 0;
  const ChordValues nominal = cases_.front().v;
  t.at(g, kFinalFirst, kColChord) = fq3(nominal.DysN);
  t.at(g, kFinalSecond, kColChord) = fq3(nominal.S);
  std::vector<CheckRow> rows = {kFinalFirst, kFinalSecond};
  // Cut rows are filled only for a gear that is finished, which matches the finished flag passed
  // to toleranceView in lines.
  if (toleranceGear(d, g).finished()) rows.insert(rows.end(), {kCutFirst, kCutSecond});
  for (CheckRow r : rows) {
    // Each row is evaluated at the reduction stored in that row's IbnMn column, not at the cases
    // listed on screen.
    const ChordValues v = at(t.at(g, r, kColIbnMn));
    t.at(g, r, kColChordDeviation) = v.ok ? fq3(v.S - nominal.S) : 0;
  }
  // This flag makes the next enter() take the stored path straight away.
  t.at(g, kStoredFlags, kColChord) = 1;
  stored_ = true;
}

void ChordalCheck::lines(frame::Canvas& c) const {
  // When the nominal case fails, no case is printed, because every deviation is measured from it.
  if (!significant_) {
    c.printAt(0, c.y(), kNotSignificant);
    next(c);
    return;
  }
  const ChordValues& nominal = cases_.front().v;
  {
    const double y = c.y();
    c.printAt(0, y, chordMode_ ? "Diametro  DysN  alla corda normale" : "Diametro  Dy  al profilo:   ");
    c.printAt(kDiameterX, y, fVq(fq3(given_)));
    next(c);
  }
  c.printAt(0, c.y(),
            std::string(tooth_ ? "           Spessore-arco trasversale nominale: "
                               : "           Vano-arco trasversale nominale: ") +
                fVq(fq5(nominal.st)));
  next(c, 1.5);
  for (const Case& k : cases_) {
    const double y = c.y();
    std::string lead = "Ibn/Mn =" + fVq(fq4(k.I));
    // The first case is found by address. Each later case that is ok gets its deviation from the
    // nominal value in its lead.
    if (&k == &cases_.front())
      lead += "  (Valori nominali):";
    else if (k.v.ok)
      lead += "   scost. da " + valueLabel() + fVq(fq3(k.v.S - nominal.S));
    c.printAt(0, y, lead);
    if (k.v.ok) {
      c.printAt(kValueX, y, valueLabel() + fVq(fq5(k.v.S)));
      // The third column shows the other diameter: in chord mode the Dy the search settled on,
      // otherwise the DysN computed from Dy.
      c.printAt(kOtherX, y, chordMode_ ? "Dy =" + fVq(fq3(k.v.Dy)) : "DysN =" + fVq(fq3(k.v.DysN)));
    } else {
      c.printAt(kValueX, y, kNotSignificant);
    }
    next(c);
  }
  // The tolerance block is printed only when store wrote the table during this run.
  if (!stored_) return;
  const CheckTable& t = ctx_.job.table;
  const int g = gear();
  next(c, 0.5);
  auto row = [&](const char* text, double v) {
    const double y = c.y();
    c.printAt(0, y, text);
    c.printAt(kOtherX, y, fVq(v));
    next(c);
  };
  row("Diametro di controllo  DysN  alla corda normale", t.at(g, kFinalFirst, kColChord));
  row("Spessore-corda  S-yN  nominale, normale alle eliche locali", t.at(g, kFinalSecond, kColChord));
  next(c, 0.5);
  const OkelData& d = ctx_.job.data;
  ToleranceView v = toleranceView(t, g, gearName(d, g), false, toleranceGear(d, g).finished(), true);
  // The view's cut and final deviations are replaced by this check's chord deviations before the
  // block is drawn.
  v.cut1 = t.at(g, kCutFirst, kColChordDeviation), v.cut2 = t.at(g, kCutSecond, kColChordDeviation);
  v.fin1 = t.at(g, kFinalFirst, kColChordDeviation), v.fin2 = t.at(g, kFinalSecond, kColChordDeviation);
  drawDeviationBlock(c, v, "Al termine del taglio, scostamento ", "Al termine delle lavorazioni, scost. ");
  next(c);
}

// The page is rebuilt from scratch each time. Results appear only after a diameter is taken, but a
// warning message shows either way.
void ChordalCheck::redraw() {
  frame::Canvas& c = ctx_.canvas;
  startCheckPage(c, kHeading);
  c.printAt(0, 14, gearName(ctx_.job.data, gear()));
  if (hasDiameter_) {
    c.sLxy(0, 40);
    lines(c);
  }
  showCheckMessage(c, message_);
  showBoxes();
  ctx_.form.refresh();
}

// Nothing goes into the printout until a diameter has been taken. The section ends with a rule
// across the page.
void ChordalCheck::printSection(frame::Canvas& c) {
  if (!hasDiameter_) return;
  next(c);
  c.printAt(0, c.y(),
            gearName(ctx_.job.data, gear()) + (tooth_ ? "   -   Spessore-corda normale alle eliche locali"
                                                      : "   -   Vano-corda normale alle eliche locali"));
  next(c, 1.5);
  lines(c);
  c.line(-3, c.y(), 157, c.y());
}

bool ChordalCheck::onBoxKey(int box, int code) {
  // Boxes of other checks return false, so the caller can pass the key on.
  if (box != entryBox_ && box != reductionBox_ && box != modeBox_ && box != kindBox_) return false;
  // For the entry and reduction boxes, keys other than Enter return false.
  if (code != frame::kKeyEnter) return box == modeBox_ || box == kindBox_;  // those two are clicked
  if (box == entryBox_)
    takeDiameter();
  else if (box == reductionBox_) {
    // Before a diameter is taken, Enter here is swallowed and does nothing.
    if (hasDiameter_) takeReduction();
  } else
    onBoxClick(box);
  return true;
}

// Switching between thickness and space recomputes the existing cases. For the space, store
// declines and the tolerance block disappears, but the table is left alone. A click on the
// reduction box only clears its placeholder.
void ChordalCheck::onBoxClick(int box) {
  frame::Form& f = ctx_.form;
  if (box == modeBox_) {
    tooth_ = !tooth_;
    if (hasDiameter_) return run();
    redraw();
  } else if (box == kindBox_) {
    // The typed diameter meant the other kind: a new one is asked for.
    chordMode_ = !chordMode_;
    hasDiameter_ = false;
    stored_ = false;
    message_.clear();
    f.setBoxText(entryBox_, "");
    redraw();
    f.focusBox(entryBox_);
  } else if (box == reductionBox_) {
    f.setBoxText(reductionBox_, "");
  }
}

}  // namespace okel::checks
