// output's start, sigla prompt, calculation, notes, limit diameters and hand-overs.
#include "output/output_screen.h"

#include "common/frame/keys.h"
#include "output/limit_page.h"

namespace okel::output {

using frame::kKeyEnter;
using frame::kKeyEsc;

namespace {
constexpr std::size_t kSiglaMax = 180;
// The prompt text states the same 180-character limit that storeSigla applies by truncation.
const char* const kSiglaPrompt =
    "Sigla e chiarimenti, max. 180 battute (Input o correggere;  o click per cancellare):";
const char* const kNoQuotes = " Sigla   -   NIENTE VIRGOLETTE !";
}  // namespace

// The form and the canvas are references taken from the program, which must outlive the screen.
OutputScreen::OutputScreen(frame::Program& program)
    : program_(program), form_(program.form()), canvas_(program.canvas()) {}

void OutputScreen::layout() {
  form_.createStandardLayout();
  // Only the Esc caption is bound to a key. All five buttons start hidden.
  const char* captions[] = {"&Sigla", "output &Video", "output sta&Mpa", "sim&Bolico", "Esc = menu"};
  for (int i = 0; i < 5; ++i) {
    button_[i] = form_.standardButton(i);
    form_.setButtonCaption(button_[i], captions[i], i == 4 ? kKeyEsc : 0);
    form_.setButtonVisible(button_[i], false);
  }
  // This one label and box serve both the sigla prompt and the limit-diameter question.
  promptLabel_ = form_.addLabel("", {0.10, 0.84, 0.80, 0.04});
  promptBox_ = form_.addBox("risposta", {0.10, 0.88, 0.82, 0.03}, promptLabel_);
  form_.setLabelVisible(promptLabel_, false);
  form_.setBoxVisible(promptBox_, false);
  form_.setDispatcher([this](int key) { onKey(key); });
  form_.setBoxKeyHandler([this](int box, int code) { return onBoxKey(box, code); });
  form_.setBoxClickHandler([this](int box) { onBoxClick(box); });
  // A background click shows the commands only while in the Video phase.
  form_.setBackgroundClick([this] {
    if (phase_ == Phase::Video) showCommands();
  });
  // The message of each print is kept for later display.
  program_.setPrintHook([this](const frame::PrintOutcome& r) { printMessage_ = r.message; });
}

void OutputScreen::start() {
  layout();
  canvas_.sScalV();
  // When the job cannot start, only the notice is shown and Esc is the only way on.
  if (auto err = startJob(job_)) {
    // A missing or unreadable file gets the standard title. Any other start error is reported as
    // input data out of range.
    failureNotice(err->missingOrUnreadable() ? kMissingFileTitle : "Un dato d'ingresso è decisamente fuori campo:",
                  err->message());
    return;
  }
  canvas_.setHeaderLine(job_.header);
  // If an archive is to be opened, its path is asked for. A gear without a sigla asks for one
  // before calculating. Otherwise the calculation runs at once.
  if (job_.openingArchive()) askArchivePath();
  else if (job_.data.pair.sigla.empty()) askSigla();
  else runCalculation();
}

void OutputScreen::failureNotice(const std::string& title, const std::string& why) {
  // Switching to the Notice phase makes onKey ignore every key except Esc.
  phase_ = Phase::Notice;
  form_.sCommNo();
  program_.beep();
  canvas_.sScalV();
  const frame::FontSpec font = canvas_.screenTextFont();
  frame::Page& page = canvas_.screenPage();
  page.text(0, 30, title, font, frame::kRed);
  page.text(0, 36, why, font);
  page.text(0, 48, "Esc = uscita dal programma.", font);
  form_.refresh();
  form_.focusKeyBox();
}

void OutputScreen::onKey(int key) {
  // Keys are upper-cased before dispatch, so the letter commands work in either case.
  key = frame::upperKey(key);
  switch (phase_) {
    case Phase::Notice:
      if (key == kKeyEsc) program_.end();
      return;
    case Phase::ArchiveLoaded:
      if (key == kKeyEnter) {
        form_.setLabelVisible(form_.fileLabel(), false);
        form_.setBoxVisible(form_.fileBox(), false);
        runCalculation();
      }
      return;
    case Phase::Notes:
      // Any key leaves the notes. A pair goes on to the limit page, and a single gear goes
      // straight to the commands.
      if (job_.data.isPair()) showLimits();
      else showCommands();
      return;
    // Enter accepts the limits. Any other key refuses them.
    case Phase::Limits: limitAnswer(key == kKeyEnter); return;
    case Phase::Commands: commandKey(key); return;
    case Phase::Video: videoNext(); return;
    case Phase::ArchivePath:
    case Phase::Sigla: return;  // their boxes take the keys
  }
}

bool OutputScreen::onBoxKey(int box, int code) {
  // While the limits are asked, the prompt box takes every key, not only Enter. Returning true
  // marks the key as handled.
  if (phase_ == Phase::Limits && box == promptBox_) {
    limitAnswer(code == kKeyEnter);
    return true;
  }
  if (code != kKeyEnter) return false;
  if (phase_ == Phase::Sigla && box == promptBox_) {
    // Input that contains quotes keeps the sigla phase open, with the warning shown in the label.
    if (!storeSigla()) return true;
    form_.setLabelVisible(promptLabel_, false);
    form_.setBoxVisible(promptBox_, false);
    // A sigla entered for the report goes back to the commands without calculating again.
    if (siglaForReport_) showCommands();
    else runCalculation();
    return true;
  }
  if (phase_ == Phase::ArchivePath && box == form_.fileBox()) {
    archiveEntered();
    return true;
  }
  return false;
}

void OutputScreen::onBoxClick(int box) {
  // Clicking the sigla box empties it. Clicking the file box in either archive phase asks for the
  // path again.
  if (phase_ == Phase::Sigla && box == promptBox_) form_.setBoxText(box, "");
  if ((phase_ == Phase::ArchivePath || phase_ == Phase::ArchiveLoaded) && box == form_.fileBox()) askArchivePath();
}

void OutputScreen::askSigla() {
  phase_ = Phase::Sigla;
  form_.sCommNo();
  form_.setLabelText(promptLabel_, kSiglaPrompt);
  form_.setLabelVisible(promptLabel_, true);
  form_.setBoxText(promptBox_, job_.data.pair.sigla);
  form_.setBoxVisible(promptBox_, true);
  canvas_.keyPrompt("Battere Invio per continuare.");
  form_.refresh();
  form_.focusBox(promptBox_);
}

bool OutputScreen::storeSigla() {
  const std::string text = form_.boxText(promptBox_);
  if (text.find('"') != std::string::npos) {
    form_.setLabelText(promptLabel_, kNoQuotes);
    form_.setBoxText(promptBox_, "");
    return false;
  }
  // Text longer than 180 characters is cut, not rejected.
  job_.data.pair.sigla = text.substr(0, kSiglaMax);
  return true;
}

void OutputScreen::runCalculation() {
  // On failure calculate leaves the job as it was, so only the notice is shown.
  if (auto err = calculate(job_)) {
    failureNotice("Dati decisamente fuori campo, il calcolo non si può fare:", err->message);
    return;
  }
  showNotes();
}

void OutputScreen::showNotes() {
  phase_ = Phase::Notes;
  form_.sCommNo();
  canvas_.sScalV();
  canvas_.sLxy(0, 14);
  std::vector<std::string> lines = job_.notes.lines();
  // The step-10 messages come after the notes page, so they follow the additions.
  lines.insert(lines.end(), job_.step10Notes.begin(), job_.step10Notes.end());
  for (const std::string& line : lines) {
    canvas_.print(line);
    canvas_.setLineStep(1);
    canvas_.sL0y();
  }
  canvas_.keyPrompt();
  form_.refresh();
  form_.focusKeyBox();
  // In the symbolic state, the notes are drawn and control then passes straight to symout.
  if (job_.record.state == state::kCalculateSymbolic) handOver("symout");
}

void OutputScreen::showLimits() {
  phase_ = Phase::Limits;
  drawLimitPage(canvas_, job_.data, job_.result);
  form_.setLabelText(promptLabel_, std::string(kLimitQuestion) + kLimitAnswers);
  form_.setLabelVisible(promptLabel_, true);
  form_.setBoxText(promptBox_, kLimitHint);
  form_.setBoxVisible(promptBox_, true);
  form_.focusBox(promptBox_);
  form_.refresh();
}

void OutputScreen::limitAnswer(bool accepted) {
  form_.setLabelVisible(promptLabel_, false);
  form_.setBoxVisible(promptBox_, false);
  if (accepted) {
    showCommands();
    return;
  }
  // Back to input for changes: the machining details no longer match the gear.
  job_.record.state = state::kChanges;
  // Clearing calcDone and both machining fields marks the gear as needing a new calculation when
  // input returns it.
  job_.record.calcDone = 0;
  job_.record.mach1 = job_.record.mach2 = 0;
  handOver("input");
}

void OutputScreen::handOver(const std::string& program, bool withOkel) {
  // OKEL is written only when withOkel is set, with the canvas device in its tail. Otherwise only
  // the record is written.
  const auto err = withOkel ? writeJob(job_, static_cast<int>(canvas_.device())) : writeRecord(job_);
  if (err) {
    failureNotice("Scrittura dei dati non possibile:", err->message());
    return;
  }
  // The next program is started only after the writes succeed. A failed start is shown as a
  // notice.
  const auto r = program_.startNext(program);
  if (!r.ok) failureNotice("Passaggio al programma " + program + " non possibile:", r.message);
}

}  // namespace okel::output
