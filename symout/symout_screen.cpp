// The symbolic output program's screen and commands.
#include "symout/symout_screen.h"

#include "common/frame/keys.h"
#include "symout/symbolic_pages.h"

namespace okel::symout {

using frame::kKeyEsc;

SymoutScreen::SymoutScreen(frame::Program& program)
    : program_(program), form_(program.form()), canvas_(program.canvas()) {}

// Sets failed_ so that from now on onKey ignores every key but Esc, and Esc ends the program
// without writing the handoff record or starting the menu.
void SymoutScreen::failure(const std::string& why, const std::string& title) {
  failed_ = true;
  form_.sCommNo();
  canvas_.sScalV();
  program_.beep();
  canvas_.printAt(0, 20, title);
  canvas_.printAt(0, 26, why);
  canvas_.printAt(0, 36, "Esc per uscire.");
  form_.refresh();
  form_.focusKeyBox();
}

// Reads the handoff record and then OKEL. Any read error shows the failure screen and returns with
// gear_ still empty. An OKEL without its tail is refused under the default out-of-range title.
void SymoutScreen::start() {
  form_.createStandardLayout();
  video_ = form_.standardButton(0);
  print_ = form_.standardButton(1);
  esc_ = form_.standardButton(2);
  form_.setButtonCaption(video_, "output &Video");
  form_.setButtonCaption(print_, "output sta&Mpa");
  form_.setButtonCaption(esc_, "Esc = menu", kKeyEsc);
  form_.setDispatcher([this](int key) { onKey(key); });
  // In video mode a click skips any remaining pages and shows the commands at once. Once the
  // commands are shown, nextPage_ is 0 and commandsShown_ is true, so a click does nothing.
  form_.setBackgroundClick([this] {
    if (nextPage_ != 0 || !commandsShown_) showCommands();
  });

  auto fileFailure = [this](const FileError& e) {
    failure(e.message(), e.missingOrUnreadable() ? kMissingFileTitle : kOutOfRangeTitle);
  };
  // The record is kept unchanged so that leave() can write it back as it came.
  auto handoff = readHandoff();
  if (!handoff) return fileFailure(handoff.error());
  record_ = handoff->record;
  auto gear = readOkel(okelPath());
  if (!gear) return fileFailure(gear.error());
  if (!gear->tail)
    return failure("Il file OKEL non contiene i risultati del calcolo: eseguire prima \u00ABCalcolo e output\u00BB.");
  gear->roundCheckDeviations();
  gear_ = *gear;

  // Z1 != 0 marks a pair, the same test pageCount() and the page layouts use.
  canvas_.setPair(gear_->Z1 != 0);
  canvas_.setHeaderLine(gear_->tail->header);
  canvas_.setSiglaLines(siglaLines(gear_->pair.sigla));
  canvas_.setPrintTitle("  O K E L    -     PROGETTO  o  VERIFICA  INGRANAGGI  PARALLELI    -    Dati generali");
  showPage(1);  // straight into video mode
}

void SymoutScreen::showPage(int page) {
  form_.sCommNo();
  commandsShown_ = false;
  canvas_.sScalV();
  drawScreenHeader(canvas_);
  const OkelData& d = *gear_;
  const bool pair = d.Z1 != 0;
  if (page == 1) {
    for (const auto& l : siglaLines(d.pair.sigla)) {
      canvas_.print(l);
      canvas_.setLineStep(1);
      canvas_.sL0y();
    }
    canvas_.line(-3, canvas_.y(), 159, canvas_.y());
    canvas_.setLineStep(0.5);
    canvas_.sL0y();
    drawIndependentData(canvas_, d);
    // For a single gear only gear 2's block exists, so page 1 shows it in place of gear 1.
    drawGearBlock(canvas_, d, pair ? 1 : 2);
  } else if (page == 2) {
    drawGearBlock(canvas_, d, 1);
    drawGearBlock(canvas_, d, 2);
  } else {
    drawConjugation(canvas_, d);
  }
  // For a pair (3 pages): page 1 sets 2, page 2 sets 3, page 3 sets -1. For a single gear, page 1
  // sets -1 straight away. onKey treats any value not above 0 as "show the commands".
  nextPage_ = page < pageCount() ? page + 1 : -1;  // -1: the next key brings the commands
  canvas_.keyPrompt();
  form_.refresh();
  form_.focusKeyBox();
}

void SymoutScreen::showCommands() {
  nextPage_ = 0;
  commandsShown_ = true;
  form_.sCommSi(esc_);
}

// Draws every page in one document, in the video order; the second gear block and conjugation are
// drawn only for a pair. The screen returns to the commands afterwards.
void SymoutScreen::print() {
  form_.sCommNo();
  const OkelData& d = *gear_;
  const bool pair = d.Z1 != 0;
  canvas_.startReport();
  canvas_.sPagS();
  drawIndependentData(canvas_, d);
  drawGearBlock(canvas_, d, pair ? 1 : 2);
  if (pair) {
    drawGearBlock(canvas_, d, 2);
    drawConjugation(canvas_, d);
  }
  canvas_.endDocument();
  showCommands();
}

// A record in the job-start state ends the program outright. Otherwise a failed write or menu
// start is shown at row 110 and the screen stays open.
void SymoutScreen::leave() {
  if (record_.state == state::kJobStart) {
    program_.end();
    return;
  }
  // Back to the menu with the record as it came.
  if (auto err = writeHandoff(record_)) {
    canvas_.printAt(0, 110, err->message());
    form_.refresh();
    return;
  }
  const auto r = program_.startNext("menu");
  if (!r.ok) {
    canvas_.printAt(0, 110, r.message);
    form_.refresh();
  }
}

void SymoutScreen::onKey(int key) {
  if (failed_) {
    if (key == kKeyEsc) program_.end();
    return;
  }
  if (!commandsShown_) {
    if (nextPage_ > 0) showPage(nextPage_);
    else showCommands();
    return;
  }
  // Commands are matched case-sensitively: only uppercase V and M act, and backslash works like
  // Esc.
  if (key == 'V') showPage(1);
  else if (key == 'M') print();
  else if (key == kKeyEsc || key == '\\') leave();
}

}  // namespace okel::symout
