// The report commands of output: sigla, pages on the screen, printout, symbolic
// output and the way back to the menu.
#include "common/frame/keys.h"
#include "output/output_screen.h"
#include "output/report.h"

namespace okel::output {

void OutputScreen::showCommands() {
  phase_ = Phase::Commands;
  videoPages_.clear();
  videoNext_ = 0;
  form_.sCommSi(button_[3]);  // the focus rests on «simBolico»
  if (!printMessage_.empty()) {
    canvas_.screenPage().text(0, 30, printMessage_, canvas_.screenTextFont());
    printMessage_.clear();
  }
  form_.refresh();
}

void OutputScreen::commandKey(int key) {
  switch (key) {
    case 'S':
      siglaForReport_ = true;
      askSigla();
      return;
    case 'V':
      form_.sCommNo();
      videoPages_ = screenReport(canvas_, {job_.data, job_.result});
      videoNext_ = 0;
      phase_ = Phase::Video;
      form_.focusKeyBox();
      videoNext();
      return;
    case 'M': printAll(); return;
    case 'B':
      if (job_.calcDoneAtStart == 0) job_.record.state = state::kSymbolicAfterFirst;
      handOver("symout");
      return;
    case frame::kKeyEsc:
      if (job_.record.state == state::kJobStart) program_.end();
      else handOver("menu");
      return;
    case frame::kKeyStar: canvas_.endDocument(); return;
    default: return;
  }
}

void OutputScreen::videoNext() {
  if (videoNext_ >= videoPages_.size()) {
    showCommands();
    return;
  }
  canvas_.screenPage() = videoPages_[videoNext_++];
  canvas_.keyPrompt();
  form_.refresh();
}

void OutputScreen::printAll() {
  form_.sCommNo();
  printReport(canvas_, {job_.data, job_.result});
  program_.flushPrint();  // the outcome's message goes on the screen
  showCommands();
}

}  // namespace okel::output
