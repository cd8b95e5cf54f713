// The conjugation checks on the screen and in the printout.
#include "checks/conjugation_check.h"

#include "checks/check_gear.h"
#include "common/frame/keys.h"
#include "common/numtext.h"
#include "common/okel_gear.h"

namespace okel::checks {

namespace {
// Every value on this page and in its printout goes through this one formatter, so screen and
// paper show the same digits.
std::string v5(double v) { return fVq(fq5(v)); }

// The step is set on each call, so a larger step such as 1.5 or 2 applies only to that one move;
// the next plain call returns to step 1.
void next(frame::Canvas& c, double step = 1) {
  c.setLineStep(step);
  c.sL0y();
}
}  // namespace

// The prompt and the box name depend on fromRatio: "Eps_y" and "epsy" for a contact ratio, "Dy"
// and "dy" for a diameter. Both are created once here and stay hidden until redraw shows them.
ConjugationCheck::ConjugationCheck(CheckContext ctx, bool fromRatio) : ctx_(ctx), fromRatio_(fromRatio) {
  label_ =
      ctx_.form.addLabel(fromRatio ? "Input  Eps_y  (o click):" : "Input  Dy  (o click):", {0.03, 0.84, 0.3, 0.04});
  box_ = ctx_.form.addBox(fromRatio ? "epsy" : "dy", {0.03, 0.88, 0.18, 0.035}, label_);
  hidePrompts();
}

const std::vector<std::string>& ConjugationCheck::localHelp() const {
  static const std::vector<std::string> lines = {
      "Questa subroutine determina alcuni parametri relativi a un punto qualunque di contatto.",
      "Per il significato dei simboli si veda l'elenco generale. In particolare:",
      "Gy [mm]  distanza di un punto di contatto  Y  dal punto primitivo,",
      "εy  [Eps_y nel label]  rapp. di condotta in addendum  =  Gy / Pbt (passo base trasversale),",
      "ambedue positivi, per la ruota di partenza del calcolo, se in addendum.",
      "Per la ruota coniugata risultano pertanto uguali e contrari.",
      "La subroutine risulta utile specie quando si vogliano apportare spoglie all'evolvente,",
      "per stabilire a quale diametro corrisponde l'inizio voluto del profilo spogliato.",
      "Si consiglia di tenere sott'occhio lo stampato dei dati generali per evitare d'introdurre",
      "dati fuori dai rapporti di condotta di addendum e dai diametri d'inizio e fine evolvente.",
      "Problemi d'interferenza di taglio o di falso contatto si esaminano a parte come al solito.",
  };
  return lines;
}

void ConjugationCheck::hidePrompts() {
  ctx_.form.setLabelVisible(label_, false);
  ctx_.form.setBoxVisible(box_, false);
}

// Entering resets the step, forgets any earlier point and empties the box, so the page shows only
// the gear's name and the prompt until Enter is pressed.
void ConjugationCheck::enter(bool) {
  ctx_.state.step = 0;
  shown_ = false;
  ctx_.form.setBoxText(box_, "");
  redraw();
}

void ConjugationCheck::take() {
  // A text that is not a number reads 0: below the base circle.
  std::string typed = ctx_.form.boxText(box_);
  const double v = fp(typed);
  const OkelData& d = ctx_.job.data;
  // Gear numbers are 1 and 2, so 3 - gear() is the mate: 1 gives 2 and 2 gives 1. The conjugate
  // point lies on the mate's profile, so its working set is needed too.
  const WorkingSet w = gearWorkingSet(d, gear()), mate = gearWorkingSet(d, 3 - gear());
  // The same typed number is read as eps_y or as Dy, depending on how the check was built. The
  // whole result, including its outcome, is kept for lines() to print.
  result_ = fromRatio_ ? conjugateFromContactRatio(w, mate, v) : conjugateFromDiameter(w, mate, v);
  shown_ = true;
  // Step 1 marks a computed point in the shared check state.
  ctx_.state.step = 1;
  redraw();
}

void ConjugationCheck::lines(frame::Canvas& c) const {
  const OkelData& d = ctx_.job.data;
  // Each failed outcome prints a single message and returns, so no contact values are printed for
  // a point where no conjugation exists.
  if (result_.outcome == ConjugationOutcome::kBelowBase) {
    c.printAt(0, c.y(), "Coniugazione impossibile per Dy < Db !");
    next(c);
    return;
  }
  if (result_.outcome == ConjugationOutcome::kImpossible) {
    c.printAt(0, c.y(), "Impossibile coniugazione tra evolventi!");
    next(c);
    return;
  }
  const Conjugation& r = result_;
  double y = c.y();
  c.printAt(0, y, gearName(d, gear()) + ":");
  c.printAt(45, y, "Dy =" + v5(r.Dy));
  c.printAt(85, y, "εy =" + v5(r.eps));
  c.printAt(125, y, "Gy =" + v5(r.Gy));
  next(c);
  y = c.y();
  // The mate's row puts eps and Gy in the first two columns and Dy last, so those values line up
  // in a different order from the gear's row above it.
  c.printAt(0, y, gearName(d, 3 - gear()) + ":");
  c.printAt(45, y, "εy =" + v5(r.epsMate));
  c.printAt(85, y, "Gy =" + v5(r.GyMate));
  c.printAt(125, y, "Dy =" + v5(r.DyMate));
  // Step 2 leaves a blank line between the pair's rows and the heading of the contact functions.
  next(c, 2);
  c.printAt(0, c.y(), "Funzioni del punto di contatto:");
  next(c, 1.5);
  y = c.y();
  c.printAt(0, y, "F1Y =" + v5(r.F1Y));
  c.printAt(45, y, "F2Y =" + v5(r.F2Y));
  c.printAt(85, y, "XY =" + v5(r.XY));
  next(c);
  y = c.y();
  c.printAt(0, y, "S1Y =" + v5(r.S1Y));
  c.printAt(45, y, "S2Y =" + v5(r.S2Y));
  c.printAt(85, y, "AkY =" + v5(r.AkY));
  c.printAt(125, y, "VsY/V =" + v5(r.VsY));
  next(c);
}

void ConjugationCheck::redraw() {
  frame::Canvas& c = ctx_.canvas;
  startCheckPage(c, "CONIUGAZIONE");
  c.printAt(0, 14, gearName(ctx_.job.data, gear()));
  // Values are drawn only after take() has computed a point. After enter() the page has only the
  // header and the gear's name.
  if (shown_) {
    c.sLxy(0, 40);
    lines(c);
  }
  // The prompt is shown again on every redraw, and focus goes back to the box so the next value
  // can be typed at once.
  ctx_.form.setLabelVisible(label_, true);
  ctx_.form.setBoxVisible(box_, true);
  ctx_.form.refresh();
  ctx_.form.focusBox(box_);
}

void ConjugationCheck::printSection(frame::Canvas& c) {
  // Nothing goes into the printout until a point has been computed. Then the screen's lines follow
  // a heading and end with a rule across the page.
  if (!shown_) return;
  next(c);
  c.printAt(0, c.y(), "Dati coniugati e funzioni per un punto di contatto");
  next(c, 1.5);
  lines(c);
  c.line(-3, c.y(), 157, c.y());
}

bool ConjugationCheck::onBoxKey(int box, int code) {
  // Only Enter in this check's own box computes a point. Any other box or key returns false and is
  // not handled here.
  if (box != box_ || code != frame::kKeyEnter) return false;
  take();
  return true;
}

void ConjugationCheck::onBoxClick(int box) {
  // A click only empties the box so a new value can be typed; the point shown stays until Enter.
  if (box == box_) ctx_.form.setBoxText(box_, "");
}

}  // namespace okel::checks
