// The profile-shift screen of input: boxes and their Enter rules, the KsL prompts,
// the balancing study of a pair and the diameter check of «Controllo».
#include "input/profile_shift_screen.h"

#include <cmath>

#include "common/frame/keys.h"
#include "common/gearmath.h"
#include "common/numtext.h"
#include "input/input_program.h"
#include "input/screen_text.h"

namespace okel::input {

namespace {
constexpr double kPinionX = 110;     // columns of the pinion's and the wheel's values
constexpr double kWheelX = 140;
// The two prompt texts that askKsL and enterPrompt show in turn in kPromptCell.
const char* const kKsLPrompt1 = "  KsL1  Pignone: coefficiente di ribassamento di testa presunto al limite dell'evolvente";
const char* const kKsLPrompt2 = "  KsL2  Ruota: coefficiente di ribassamento di testa presunto al limite dell'evolvente";
const char* const kTail = "  (nell'ordine, dati pignone e ruota):";

}  // namespace

// These three helpers map a grid cell to its form box through the window's cellBox before reading,
// writing or focusing it.
std::string ProfileShiftScreen::boxText(int cell) const { return app_.form().boxText(app_.window().cellBox(cell)); }

void ProfileShiftScreen::setBox(int cell, const std::string& text) {
  app_.form().setBoxText(app_.window().cellBox(cell), text);
}

void ProfileShiftScreen::focus(int cell) { app_.form().focusBox(app_.window().cellBox(cell)); }

// Sets the page scale that all y values and the kPinionX and kWheelX columns of this screen assume
// (x from -10 to 190, y from 0 to 125), then prints the header. study, askKsL and diameterCheck
// call it before they draw.
void ProfileShiftScreen::workArea() {
  frame::Canvas& c = app_.canvas();
  c.sScalV();
  c.screenPage().setScale({-10, 0, 190, 125});
  app_.text(0, 2, kHeader);
}

// The font is put back before rest is printed, so rest continues at the current position in the
// previous font and later prints are not emphasized.
void ProfileShiftScreen::headline(double x, double y, const std::string& boldItalic, const std::string& rest) {
  frame::Canvas& c = app_.canvas();
  const frame::FontSpec normal = c.font();
  frame::FontSpec emphasis = normal;
  emphasis.bold = emphasis.italic = true;
  c.setFont(emphasis);
  c.printAt(x, y, boldItalic);
  c.setFont(normal);
  if (!rest.empty()) c.print(rest);
}

// Every redraw resets the KsL prompt, the check flag and x1Passed_. A redraw from onBoxClick
// therefore starts the X1, X2 and ratio sequence afresh. The ratio cell exists only for an
// external pair, because shiftRatio gives no ratio for an internal one.
void ProfileShiftScreen::show() {
  InputWindow& w = app_.window();
  frame::Form& f = w.form();
  JobState& job = app_.job();
  const bool pair = job.isPair(), done = job.steps.shift;
  w.clear();
  w.showMenuButton();
  workArea();
  askingKsL_ = 0;
  checkShown_ = false;
  x1Passed_ = false;

  if (pair) {
    w.showCell(kKsL, "  (Equilibramenti)", "Click: KsL diversi da 0");
    w.showCell(kX1, "  X1 (o Invio a vuoto)", "");
    w.showCell(kX2, "  X2 (o Invio a vuoto)", "");
    if (!job.isInternal()) w.showCell(kRatio, "  X1 / (X1 + X2)", "");
  } else {
    w.showCell(kX2, "  coeff. di spost.  X", "");
  }
  w.showCell(kControllo, "", kControlloText);
  f.setLabelVisible(w.cellLabel(kControllo), false);
  // A step already done shows the stored shifts, and focus then goes to Controllo instead of the
  // first coefficient.
  if (done) showShifts(true, true);

  if (pair) {
    // KsL1_ and KsL2_ return to 0 on every show, so the first study drawn is the one without
    // tip-shortening; only the KsL prompt sets other values.
    KsL1_ = KsL2_ = 0;
    study();
  }
  f.refresh();
  focus(done ? kControllo : pair ? kX1 : kX2);
}

// A single gear writes only the X2 box. For a pair, the ratio box is always refreshed from the
// stored values and shows a dash when shiftRatio refuses, as for an internal pair or a zero sum.
void ProfileShiftScreen::showShifts(bool withX1, bool withX2) {
  const JobState& job = app_.job();
  const OkelData& d = job.data;
  if (!job.isPair()) {
    setBox(kX2, num(fq8(d.gear2.X)));
    return;
  }
  if (withX1) setBox(kX1, num(fq8(d.gear1.X)));
  if (withX2) setBox(kX2, num(fq8(d.gear2.X)));
  double ratio = 0;
  setBox(kRatio, shiftRatio(d.gear1.X, d.gear2.X, d.sign2, ratio) ? num(fq5(ratio)) : "    -");
}

// The old and new shifts are compared exactly, so only a real change voids this step and the later
// ones. The diameter check is marked as not shown in every case.
void ProfileShiftScreen::setShifts(double X1, double X2) {
  JobState& job = app_.job();
  OkelData& d = job.data;
  if (d.gear1.X != X1 || d.gear2.X != X2) job.voidAfterChange(Screen::Shift);
  d.gear1.X = X1;
  d.gear2.X = X2;
  checkShown_ = false;
}

// Returning true tells the caller the key is handled. Esc is always handled, and so is every key
// on Controllo and KsL. Cells outside the grid return false.
bool ProfileShiftScreen::onBoxKey(int cell, int code) {
  if (cell == kPromptCell) {
    if (code == frame::kKeyEnter) {
      enterPrompt();
      return true;
    }
    return code == frame::kKeyEsc;
  }
  if (cell < 0 || cell >= kGridCells) return false;
  if (code == frame::kKeyEnter) {
    enter(cell);
    return true;
  }
  return code == frame::kKeyEsc || cell == kControllo || cell == kKsL;
}

Typed ProfileShiftScreen::typedKind(int cell) const {
  // The coefficients, the ratio and the KsL asked on the prompt line are typed.
  return cell == kX1 || cell == kX2 || cell == kRatio || cell == kPromptCell ? Typed::Number : Typed::Text;
}

void ProfileShiftScreen::enter(int cell) {
  JobState& job = app_.job();
  const OkelData& d = job.data;
  const double Xsum = d.pair.Xsum, sign2 = d.sign2;
  std::string text = boxText(cell);
  const bool empty = blank(text);
  // v is parsed even from a blank box; each case uses empty to tell a blank box apart.
  const double v = fp(text);

  switch (cell) {
    case kKsL:
      return askKsL();
    case kX1:
      x1Passed_ = true;
      if (empty) {
        // A blank X1 stores X1 = 0 and moves on to X2, which can then give the division.
        setShifts(0, d.gear2.X);
        return focus(kX2);
      }
      // X2 follows from the X-sum. Example: for an external pair (sign2 1) with Xsum 0.5 and X1
      // 0.2, X2 = 0.5 - 0.2 = 0.3.
      setShifts(v, fq8(wheelShift(Xsum, sign2, v)));
      showShifts(true, true);
      return focus(kControllo);
    case kX2:
      if (!job.isPair()) {
        // For a single gear its coefficient is kept in gear2.X, and gear1.X is left as it is.
        setShifts(d.gear1.X, v);
        showShifts(false, true);
        return focus(kControllo);
      }
      if (empty) {
        // Both boxes passed empty: the division is asked as a ratio.
        setShifts(d.gear1.X, 0);
        // The ratio is asked only when Enter was given in X1 first and the pair is external;
        // otherwise focus goes back to X1.
        return focus(!job.isInternal() && x1Passed_ ? kRatio : kX1);
      }
      // Example for an internal pair (sign2 -1) with Xsum 0.1 and X2 0.3: X1 = (0.1 - 0.3) / -1 =
      // 0.2.
      setShifts(fq8(pinionShift(Xsum, sign2, v)), v);
      showShifts(true, true);
      return focus(kControllo);
    case kRatio: {
      // The ratio r gives X1 = r * Xsum. Example: r 0.4 and Xsum 0.5 give X1 0.2 and X2 0.3.
      const double X1 = fq8(v * Xsum);
      setShifts(X1, fq8(wheelShift(Xsum, sign2, X1)));
      showShifts(true, true);
      return focus(kControllo);
    }
    case kControllo:
      return controllo();
    default:
      return;
  }
}

void ProfileShiftScreen::onBoxClick(int cell) {
  if (cell == kControllo) return controllo();
  if (cell == kKsL) return askKsL();
  if (cell != kX1 && cell != kX2 && cell != kRatio) return;
  // A coefficient to change: the step and the tips of both gears are to be done again.
  app_.job().voidAfterChange(Screen::Shift);
  show();
  focus(cell);
}

// Does nothing for a single gear. askingKsL_ = 1 makes the first Enter on the prompt store KsL1.
void ProfileShiftScreen::askKsL() {
  if (!app_.job().isPair()) return;
  workArea();
  app_.form().refresh();
  askingKsL_ = 1;
  app_.window().showCell(kPromptCell, kKsLPrompt1, "");
  focus(kPromptCell);
}

void ProfileShiftScreen::enterPrompt() {
  // An Enter on the prompt with no question pending is ignored. Each value is passed through fq4
  // before it is stored.
  if (askingKsL_ == 0) return;
  std::string text = boxText(kPromptCell);
  const double v = fq4(fp(text));
  InputWindow& w = app_.window();
  if (askingKsL_ == 1) {
    KsL1_ = v;
    askingKsL_ = 2;
    w.showCell(kPromptCell, kKsLPrompt2, "");
    return focus(kPromptCell);
  }
  // The second answer hides the prompt and redraws the study with both values; the diameter check
  // is then no longer on the page.
  KsL2_ = v;
  askingKsL_ = 0;
  w.hideCell(kPromptCell);
  workArea();
  study();
  checkShown_ = false;
  app_.form().refresh();
  focus(kControllo);
}

void ProfileShiftScreen::study() {
  JobState& job = app_.job();
  const BalancingStudy r = balanceShifts(job, KsL1_, KsL2_);
  // balanceShifts computes dw1 and dw2 before any bound test, so they are stored even when the
  // study is impossible.
  job.data.pair.dw1 = r.dw1;
  job.data.pair.dw2 = r.dw2;

  double y = 25;
  headline(0, y, "Indagine equilibramento", " fattori di Almen o strisciamenti specifici.");
  y += kPitch;
  app_.text(0, y, "NB: potrà essere invalidata da sottotaglio o limiti di coniugazione.");
  y += 1.5 * kPitch;
  frame::Canvas& c = app_.canvas();
  c.printAt(0, y, "Coeffic. di ribassamento di testa presunti al limite di contatto:");
  const frame::FontSpec normal = c.font();
  frame::FontSpec bold = normal;
  bold.bold = true;
  c.setFont(bold);
  c.print("   KsL1 =" + num(KsL1_) + ",  KsL2 =" + num(KsL2_));
  c.setFont(normal);
  if (!r.possible) {
    app_.text(0, y + 2 * kPitch, "Indagine equilibramento impossibile: fuori campo evolventi.");
    return;
  }
  // printBalance advances y by reference, so the sliding block is printed below the Almen block.
  printBalance(y, r.almen, true);
  printBalance(y, r.sliding, false);
  const bool anyFound = r.almen.found || r.sliding.found;
  // The Ks line is printed only when a balance was found, since the tip thicknesses were computed
  // only for found balances with those Ks.
  if (anyFound)
    app_.text(0, y + kPitch,
              "  risp.  per coefficienti di ribassamento di testa  Ks1 =" + num(fq3(r.Ks1)) + "  e  Ks2 =" +
                  num(fq3(r.Ks2)));
}

void ProfileShiftScreen::printBalance(double& y, const Balance& b, bool almen) {
  // Each row lies one kPitch lower, with the pinion's value at kPinionX and the wheel's at
  // kWheelX.
  y += 1.5 * kPitch;
  headline(0, y, almen ? "Per l'equilibramento dei fattori di Almen" : "Per l'equilibramento degli strisciamenti specifici",
           kTail);
  if (!b.found) {
    // No crossing between the bounds to the resolution of the search.
    y += kPitch;
    app_.text(0, y, "  Nessun equilibramento nel campo delle evolventi.");
    return;
  }
  auto row = [&](const std::string& label, double pinion, double wheel) {
    y += kPitch;
    app_.text(0, y, label);
    app_.text(kPinionX, y, num(pinion));
    app_.text(kWheelX, y, num(wheel));
  };
  row("Coefficienti di spostamento X1 e X2", fq5(b.X1), fq5(b.X2));
  // The pinion's dedendum is met by the wheel's tip.
  row("Rapporti di condotta in dedendum", fq3(b.eps2), fq3(b.eps1));
  row("Al piede, coeffic. proporzionali ai fattori di Almen", fq3(b.almenRoot1), fq3(b.almenRoot2));
  row("Al piede, strisciamenti specifici", fq3(b.slidingRoot1), fq3(b.slidingRoot2));
  y += 1.25 * kPitch;
  app_.text(0, y, "Spessori normali di testa tra evolventi teoriche");
  app_.text(kPinionX, y, num(fq3(b.tipThickness1)));
  app_.text(kWheelX, y, num(fq3(b.tipThickness2)));
}

void ProfileShiftScreen::controllo() {
  JobState& job = app_.job();
  // A second Controllo, after the check is shown with the step done, returns to the main screen.
  if (job.steps.shift && checkShown_) return app_.showMain();
  const OkelData& d = job.data;
  // The two coefficients must make up the sum of the pair (8 decimals kept).
  if (job.isPair() && !(std::fabs(wheelShift(d.pair.Xsum, d.sign2, d.gear1.X) - d.gear2.X) < 2e-8)) {
    app_.window().promptMessage("      Manca  X1 :  introdurlo prima del Controllo.");
    setBox(kX1, "");
    return focus(kX1);
  }
  diameterCheck();
}

void ProfileShiftScreen::diameterCheck() {
  JobState& job = app_.job();
  const bool pair = job.isPair();
  workArea();
  double y = 50;
  headline(0, y, "Verifica ingombro Piede", "");
  if (pair && job.isInternal()) {
    y += kPitch;
    app_.text(0, y, "(sommario per la dentatura interna, v. Fellows per il dato reale)");
  }
  y += kPitch;
  app_.text(0, y, "(Attenzione: cambierà in caso di modifiche di piede e fianco)");
  const GearDiameters wheel = checkDiameters(job, 2);
  // A single gear computes and prints only the wheel column.
  const GearDiameters pinion = pair ? checkDiameters(job, 1) : GearDiameters{};
  const std::string both = pair ? " risp. del pignone e della ruota" : "";
  y += 1.25 * kPitch;
  app_.text(0, y, "Diametro di piede" + both);
  if (pair) app_.text(kPinionX, y, num(pinion.Df));
  app_.text(kWheelX, y, num(wheel.Df));

  y += 2 * kPitch;
  headline(0, y, "Verifica sommaria ingombro Testa", "");
  y += kPitch;
  app_.text(0, y, "nell'ipotesi che non vi siano ribassamenti - non resta in memoria:");
  y += 1.25 * kPitch;
  app_.text(0, y, "Diametro di testa" + both);
  if (pair) app_.text(kPinionX, y, num(pinion.Da));
  app_.text(kWheelX, y, num(wheel.Da));

  // Marking the step done together with checkShown_ is what makes the next Controllo leave the
  // screen.
  job.steps.shift = true;
  checkShown_ = true;
  app_.form().refresh();
  focus(kControllo);
}

}  // namespace okel::input
