// The tolerance check: proposal, choice and modification dialogue.
#include "checks/tolerance_check.h"

#include <algorithm>
#include <cmath>

#include "checks/check_gear.h"
#include "checks/tolerance_page.h"
#include "common/frame/keys.h"
#include "common/gearmath.h"

namespace okel::checks {

using frame::kKeyBackspace;
using frame::kKeyEnter;

namespace {
// The four choices read by choose(); any other text is refused.
const char* const kChoicePrompt =
    "1: approviamo        2: modifichiamo        3: riproposte da programma        4: cancelliamo     ";
// Shown once every value is given. The entry boxes stay enabled, so a click and Enter can still
// correct a value.
const char* const kStillOpen = "   Tuttora lecite modifiche mediante click su un dato introdotto, correzione e Invio";

bool hasDigit(const std::string& s) {
  for (char ch : s)
    if (ch >= '0' && ch <= '9') return true;
  return false;
}

// Strips only spaces; an all-space text gives an empty string. Example: "  2 " becomes "2".
std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
}  // namespace

// One choice prompt with its box, and four entry prompts with boxes stacked 0.06 apart from top
// 0.60. All stay hidden until showChoice or showEntry. approved_ starts from what the table
// already holds for gears 1 and 2; index 0 is unused.
ToleranceCheck::ToleranceCheck(CheckContext ctx) : ctx_(ctx) {
  frame::Form& f = ctx_.form;
  choiceLabel_ = f.addLabel("", {0.03, 0.50, 0.75, 0.04});
  choiceBox_ = f.addBox("scelta", {0.03, 0.54, 0.74, 0.035}, choiceLabel_);
  for (int i = 0; i < 4; ++i) {
    const double top = 0.60 + 0.06 * i;
    entryLabel_[static_cast<std::size_t>(i)] = f.addLabel("", {0.03, top, 0.24, 0.04});
    entryBox_[static_cast<std::size_t>(i)] =
        f.addBox("valore" + std::to_string(i + 1), {0.28, top, 0.12, 0.035}, entryLabel_[static_cast<std::size_t>(i)]);
  }
  hidePrompts();
  for (int g : {1, 2}) approved_[static_cast<std::size_t>(g)] = ctx_.job.table.tolerancesAssigned(g);
}

ToleranceGear ToleranceCheck::tolGear() const { return toleranceGear(ctx_.job.data, gear()); }
std::string ToleranceCheck::name() const { return gearName(ctx_.job.data, gear()); }

const std::vector<std::string>& ToleranceCheck::localHelp() const { return toleranceHelpLines(); }

void ToleranceCheck::hidePrompts() {
  frame::Form& f = ctx_.form;
  f.setLabelVisible(choiceLabel_, false);
  f.setBoxVisible(choiceBox_, false);
  for (int i = 0; i < 4; ++i) {
    f.setLabelVisible(entryLabel_[static_cast<std::size_t>(i)], false);
    f.setBoxVisible(entryBox_[static_cast<std::size_t>(i)], false);
  }
}

// Clears the gear's rows before storing, so a fresh proposal never mixes with earlier values, and
// it is not approved until choice 1 or a complete modification.
void ToleranceCheck::propose() {
  CheckTable& t = ctx_.job.table;
  const ToleranceGear g = tolGear();
  t.clearGear(g.g);
  storeProposal(t, g, proposeTolerances(g));
  approved_[static_cast<std::size_t>(g.g)] = false;
  cleared_ = false;
}

void ToleranceCheck::enter(bool fromMenu) {
  ctx_.state.step = 0;
  // Entering from the menu always proposes anew, dropping an approval. A return to an approved
  // gear by switching keeps its tolerances and only undoes a cancellation's blank view.
  if (fromMenu || !approved(gear()))
    propose();
  else
    cleared_ = false;
  redraw();
  showChoice();
}

void ToleranceCheck::leaveGear() {
  // A proposal not approved is not kept.
  if (!approved(gear())) ctx_.job.table.clearGear(gear());
}

void ToleranceCheck::redraw() {
  frame::Canvas& c = ctx_.canvas;
  c.sScalV();
  ToleranceView v =
      toleranceView(ctx_.job.table, gear(), name(), tolGear().s < 0, tolGear().finished(), approved(gear()));
  // After choice 4 the rows are cleared, so only the heading and the gear name are drawn, at the
  // same places as the full screen.
  if (cleared_) {
    c.setColor(frame::kBlue);
    c.printAt(0, 6, toleranceHeading(v.internal));
    c.setColor(frame::kBlack);
    c.printAt(0, 19, v.gearName);
  } else {
    drawToleranceScreen(c, v);
  }
  ctx_.form.refresh();
}

void ToleranceCheck::printSection(frame::Canvas& c) {
  const ToleranceGear g = tolGear();
  printToleranceSection(c, toleranceView(ctx_.job.table, gear(), name(), g.s < 0, g.finished(), approved(gear())));
}

void ToleranceCheck::showChoice() {
  frame::Form& f = ctx_.form;
  hidePrompts();
  mode_ = Mode::Choice;
  ctx_.state.step = 1;
  boxMessage_ = false;
  lastBox_ = -1;
  f.setLabelText(choiceLabel_, kChoicePrompt);
  f.setLabelVisible(choiceLabel_, true);
  f.setBoxText(choiceBox_, "");
  f.setBoxEnabled(choiceBox_, true);
  f.focusBox(choiceBox_);
}

// Tool finish asks two values, because the final values copy the cutting ones. A finishing
// operation asks four: cut deviation, cut field, final deviation, final field.
int ToleranceCheck::entryCount() const { return tolGear().finished() ? 4 : 2; }

std::string ToleranceCheck::entryPrompt(int i) const {
  const bool internal = tolGear().s < 0;
  switch (i) {
    case 0:
      return internal ? "Scost. inf. al taglio, mm:" : "Scost. sup. al taglio, mm:";
    case 1:
      return "Campo toller. taglio, mm:";
    case 2:
      return internal ? "Scost. inf. finale, mm:" : "Scost. sup. finale, mm:";
    default:
      return "Campo toller. finale, mm:";
  }
}

void ToleranceCheck::refuse(int box) {
  ctx_.program.beep();
  ctx_.form.setBoxText(box, "");
  ctx_.form.focusBox(box);
}

void ToleranceCheck::choose() {
  frame::Form& f = ctx_.form;
  const std::string text = trimmed(f.boxText(choiceBox_));
  // Only a single digit 1 to 4 after trimming is a choice; "12", "0" or an empty box give 0 and a
  // beep.
  const int choice = text.size() == 1 && text[0] >= '1' && text[0] <= '4' ? text[0] - '0' : 0;
  if (choice == 0) return refuse(choiceBox_);
  const std::size_t g = static_cast<std::size_t>(gear());
  switch (choice) {
    case 1:
      // The message replaces the choice in the box; boxMessage_ makes the next Enter do nothing
      // and the next other key clear the message.
      approved_[g] = true;
      redraw();
      f.setBoxText(choiceBox_, "   Tolleranze approvate per  " + name() + "  -  Commutare o tornare al menu");
      boxMessage_ = true;
      return;
    case 2:
      // Starts the dialogue from scratch: flags, typed fields and all four boxes are emptied, the
      // choice box is hidden, and entry 0 is asked.
      mode_ = Mode::Modify;
      ctx_.state.step = 2;
      f.setLabelText(choiceLabel_, "   Modificare le tolleranze per  " + name() + "  -  Input");
      f.setBoxVisible(choiceBox_, false);
      entered_ = {};
      field_ = {};
      for (int i = 0; i < 4; ++i) f.setBoxText(entryBox_[static_cast<std::size_t>(i)], "");
      nextEntry_ = 0;
      showEntry(0);
      return;
    case 3:
      propose();
      redraw();
      f.setBoxText(choiceBox_, "");
      return;
    default:
      // Cancelling clears the rows and the approval; leaveGear then has nothing left to clear.
      ctx_.job.table.clearGear(gear());
      approved_[g] = false;
      cleared_ = true;
      redraw();
      f.setBoxText(choiceBox_, "Tolleranze cancellate per  " + name() + "  - Commutare o tornare al menu");
      boxMessage_ = true;
      return;
  }
}

void ToleranceCheck::showEntry(int i) {
  frame::Form& f = ctx_.form;
  const std::size_t k = static_cast<std::size_t>(i);
  f.setLabelText(entryLabel_[k], entryPrompt(i));
  f.setLabelVisible(entryLabel_[k], true);
  f.setBoxEnabled(entryBox_[k], true);
  f.focusBox(entryBox_[k]);
}

void ToleranceCheck::enterValue(int i) {
  frame::Form& f = ctx_.form;
  const std::size_t k = static_cast<std::size_t>(i);
  const int box = entryBox_[k];
  std::string text = f.boxText(box);
  const double v = fp(text);  // a decimal comma becomes a point, in the box too
  f.setBoxText(box, text);
  const ToleranceGear g = tolGear();
  const bool isField = i % 2 == 1;
  // No number typed, a field not above 0, a value beyond a module: no tolerance.
  if (!hasDigit(text) || !std::isfinite(v) || (isField && v <= 0) || std::abs(v) > g.mn) return refuse(box);

  CheckTable& t = ctx_.job.table;
  // Entries 0 and 1 go to the cutting rows, entries 2 and 3 to the final rows.
  const CheckRow first = i < 2 ? kCutFirst : kFinalFirst;
  // Maps an entry to its field entry: 0 and 1 give 1, 2 and 3 give 3.
  const std::size_t fieldIndex = k | 1;
  if (isField)
    field_[k] = v;
  else
    storeDeviation(t, g, first, v);
  // The second deviation is rebuilt from the stored first one when a field is typed. It is also
  // rebuilt when a first deviation is corrected after its field was given. Example, external:
  // first -0.05 and field 0.04 give -0.05 - 0.04 = -0.09.
  if (isField || entered_[fieldIndex]) storeField(t, g, first, field_[fieldIndex]);
  // With tool finish, every value at once rewrites the final rows from the cutting rows.
  if (!g.finished()) copyCuttingToFinal(t, g.g);
  entered_[k] = true;
  redraw();

  if (i != nextEntry_) return;  // a correction of an earlier value
  ++nextEntry_;
  if (nextEntry_ < entryCount()) return showEntry(nextEntry_);
  // All values given: the tolerances count as approved.
  approved_[static_cast<std::size_t>(g.g)] = true;
  ctx_.state.step = 3;
  // With tool finish, boxes 2 and 3 show copies of the cutting texts but stay disabled, so
  // onBoxClick never picks them for a correction.
  if (!g.finished()) {
    for (int j = 2; j < 4; ++j) {
      const std::size_t n = static_cast<std::size_t>(j);
      f.setLabelText(entryLabel_[n], entryPrompt(j));
      f.setLabelVisible(entryLabel_[n], true);
      f.setBoxText(entryBox_[n], f.boxText(entryBox_[n - 2]));
      f.setBoxVisible(entryBox_[n], true);
      f.setBoxEnabled(entryBox_[n], false);
    }
  }
  f.setLabelText(choiceLabel_, kStillOpen);
  redraw();
  f.focusBox(box);
}

int ToleranceCheck::activeBox() const {
  // In Modify, a clicked box wins. Without one, the next entry is used, capped at the last: with
  // two entries and nextEntry_ 2 it is box 1.
  if (mode_ == Mode::Choice) return choiceBox_;
  if (lastBox_ >= 0) return lastBox_;
  return entryBox_[static_cast<std::size_t>(std::min(nextEntry_, entryCount() - 1))];
}

bool ToleranceCheck::onBoxKey(int box, int code) {
  if (box == choiceBox_) {
    if (code == kKeyEnter) {
      if (!boxMessage_) choose();
      return true;
    }
    // Other keys return false, so the form still adds the key to the emptied box.
    if (boxMessage_) {  // a new choice replaces the message
      ctx_.form.setBoxText(choiceBox_, "");
      boxMessage_ = false;
    }
    return false;
  }
  for (int i = 0; i < 4; ++i) {
    if (box != entryBox_[static_cast<std::size_t>(i)]) continue;
    if (code == kKeyEnter) {
      // Enter is taken for the entry asked now or an earlier one. After the last value nextEntry_
      // equals entryCount, so every entry can be corrected.
      if (mode_ == Mode::Modify && i <= nextEntry_ && i < entryCount()) enterValue(i);
      return true;
    }
    return false;
  }
  return false;
}

void ToleranceCheck::onBoxClick(int box) {
  for (int i = 0; i < 4; ++i)
    if (box == entryBox_[static_cast<std::size_t>(i)] && ctx_.form.boxEnabled(box)) lastBox_ = box;
}

void ToleranceCheck::onKey(int code) {
  // The key box has the focus (after a click on the background): the key goes
  // to the box that was taking them.
  if (ctx_.state.localHelp) return;
  // Reproduces typing into the box that had the keys: Backspace drops the last character, and
  // printable ASCII 32 to 126 is appended.
  const int box = activeBox();
  // A hidden box takes no keys, such as the choice box during the modification dialogue.
  if (!ctx_.form.boxVisible(box)) return;
  ctx_.form.focusBox(box);
  if (code == kKeyEnter) {
    onBoxKey(box, code);
  } else if (code == kKeyBackspace) {
    std::string t = ctx_.form.boxText(box);
    if (!t.empty()) t.pop_back();
    ctx_.form.setBoxText(box, t);
  } else if (code >= 32 && code < 127) {
    // Called first so a message in the choice box is cleared before the character is appended; it
    // returns true only for Enter.
    if (onBoxKey(box, code)) return;
    ctx_.form.setBoxText(box, ctx_.form.boxText(box) + static_cast<char>(code));
  }
}

}  // namespace okel::checks
