// The different centre distance on the screen, and its hand-over to output.
#include "checks/centre_distance_check.h"

#include "checks/centre_distance.h"
#include "common/frame/keys.h"
#include "common/gearmath.h"
#include "common/numtext.h"

namespace okel::checks {

namespace {
const char* const kHeading = "INTERASSE DIVERSO CON LE STESSE DENTATURE";
const char* const kChoicePrompt =
    " 1:  manteniamo X1       2:  manteniamo X2       3:  li equilibriamo       4:  rinunciamo";

// Only spaces are stripped: "  3 " gives "3", and an empty or all-space text gives an empty
// string.
std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
}  // namespace

CentreDistanceCheck::CentreDistanceCheck(CheckContext ctx) : ctx_(ctx) {
  // The label and its box are created once and hidden at once; redraw makes them visible and sets
  // the label's text for the current step.
  label_ = ctx_.form.addLabel("", {0.03, 0.84, 0.74, 0.04});
  box_ = ctx_.form.addBox("interasse", {0.03, 0.88, 0.18, 0.035}, label_);
  hidePrompts();
}

const std::vector<std::string>& CentreDistanceCheck::localHelp() const {
  static const std::vector<std::string> lines = {
      "Questa subroutine calcola come variano i dati funzionali dell'ingranaggio",
      "se si varia l'interasse senza modificare le dentature, variando il gioco.",
      "Il programma modifica in modo compensativo i coefficienti  X  e  Ibn/Mn.",
      "Per scartamento o misura tra rulli si ottengono valori nominali diversi,",
      "da compensare mediante diversi scostamenti. Tuttavia è meglio dare i dati",
      "per il disegno in base al caso-base di gioco minimo.",
      "Avvertenza: normalmente si parte col gioco minimo. Pertanto:",
      "per gli ingranaggi esterni col minimo interasse, per quelli interni col massimo.",
      "Tuttavia ciò non è tassativo, e Unev rivela a colpo d'occhio gioco o interferenza.",
      "Gli input invalidano i dati acquisiti.  I dati generali sono subito ricalcolati.",
  };
  return lines;
}

void CentreDistanceCheck::hidePrompts() {
  ctx_.form.setLabelVisible(label_, false);
  ctx_.form.setBoxVisible(box_, false);
}

// Every entry, from the menu or after a gear switch, starts again at the choice with the box and
// message cleared.
void CentreDistanceCheck::enter(bool) {
  ctx_.state.step = kChoice;
  choice_ = 0;
  message_.clear();
  ctx_.form.setBoxText(box_, "");
  redraw();
}

void CentreDistanceCheck::lines(frame::Canvas& c) const {
  for (const auto& line : localHelp()) {
    c.printAt(0, c.y(), line);
    // Each help line is printed at the canvas's current y, which then moves down one line step, so
    // what the caller prints next follows below.
    c.setLineStep(1);
    c.sL0y();
  }
}

void CentreDistanceCheck::redraw() {
  frame::Canvas& c = ctx_.canvas;
  frame::Form& f = ctx_.form;
  startCheckPage(c, kHeading);
  c.sLxy(0, 20);
  lines(c);
  showCheckMessage(c, message_);
  // The same label and box serve both steps; only the prompt text changes, the second one showing
  // the current centre distance.
  if (ctx_.state.step == kChoice)
    f.setLabelText(label_, kChoicePrompt);
  else
    f.setLabelText(
        label_, " L'interasse attuale è  A1 =" + fVq(fq5(ctx_.job.data.pair.Aw)) + "      Input il nuovo interasse:");
  f.setLabelVisible(label_, true);
  f.setBoxVisible(box_, true);
  f.refresh();
  f.focusBox(box_);
}

// The printed section uses a step of 1 for the heading and 1.5 for the help lines, then draws a
// rule from -3 to 157 at the y reached.
void CentreDistanceCheck::printSection(frame::Canvas& c) {
  c.setLineStep(1);
  c.sL0y();
  c.printAt(0, c.y(), kHeading);
  c.setLineStep(1.5);
  c.sL0y();
  lines(c);
  c.line(-3, c.y(), 157, c.y());
}

// An empty reason, as from an invalid choice, only beeps and clears the box, because
// showCheckMessage draws nothing for an empty message.
void CentreDistanceCheck::refuse(const std::string& why) {
  message_ = why;
  ctx_.program.beep();
  ctx_.form.setBoxText(box_, "");
  redraw();
}

void CentreDistanceCheck::takeChoice() {
  const std::string text = trimmed(ctx_.form.boxText(box_));
  // Only a single digit 1 to 4 counts: "12", "0" or "a" give 0 and are refused.
  const int choice = text.size() == 1 && text[0] >= '1' && text[0] <= '4' ? text[0] - '0' : 0;
  if (choice == 0) return refuse("");
  // Choice 4 returns to the menu with nothing changed.
  if (choice == 4) return ctx_.toMenu();
  // choice_ holds 1, 2 or 3, which are the values of ShiftChoice, for the cast in takeDistance.
  choice_ = choice;
  ctx_.state.step = kDistance;
  message_.clear();
  ctx_.form.setBoxText(box_, "");
  redraw();
}

void CentreDistanceCheck::takeDistance() {
  std::string typed = ctx_.form.boxText(box_);
  const double newAw = fp(typed);
  const CentreDistanceChange change = changeCentreDistance(ctx_.job.data, static_cast<ShiftChoice>(choice_), newAw);
  // changeCentreDistance refuses unusable values, including a non-positive or non-finite parse,
  // and the user stays at the distance step.
  if (!change.ok) return refuse(change.refusal);
  ctx_.canvas.endDocument();  // a booked printout closes with the job handed on
  // On a write failure the message is shown and the step stays; writeChangedCentreDistance has
  // already put back the old data if OKEL could not be written.
  if (auto err = writeChangedCentreDistance(ctx_.job, change)) {
    message_ = err->message();
    return redraw();
  }
  // If output cannot be started, the files already rewritten stay as they are and only the message
  // is shown.
  const auto r = ctx_.program.startNext("output");
  if (!r.ok) {
    message_ = r.message;
    redraw();
  }
}

bool CentreDistanceCheck::onBoxKey(int box, int code) {
  // Only Enter in this check's own box is taken; any other key or box returns false for the caller
  // to handle.
  if (box != box_ || code != frame::kKeyEnter) return false;
  if (ctx_.state.step == kChoice)
    takeChoice();
  else
    takeDistance();
  return true;
}

}  // namespace okel::checks
