// The input program: start, navigation, resets and the hand-over to output.
#include "input/input_program.h"

#include "common/files/codici.h"
#include "common/frame/keys.h"
#include "common/gearmath.h"
#include "input/general_data_screen.h"
#include "input/main_screen.h"
#include "input/root_screen.h"
#include "input/screen_text.h"
#include "input/profile_shift_screen.h"
#include "input/tip_screen.h"

namespace okel::input {

// The main screen is kept apart from steps_, and showScreen only looks in steps_, so the main
// screen is reached through showMain alone. The window only binds the form here; its controls are
// created later, when start calls build.
InputProgram::InputProgram(frame::Program& program) : program_(program), window_(program.form()) {
  main_ = std::make_unique<MainScreen>(*this);
  // Any screen not entered in steps_ makes showScreen return false, which the main screen reports
  // as not yet available.
  steps_[Screen::General] = std::make_unique<GeneralDataScreen>(*this);
  steps_[Screen::Root] = std::make_unique<RootScreen>(*this);
  steps_[Screen::Shift] = std::make_unique<ProfileShiftScreen>(*this);
  steps_[Screen::Tip] = std::make_unique<TipScreen>(*this);
  // The root-and-flank, shift and tip screens register here under Screen::Root,
  // Screen::Shift and Screen::Tip; the main screen enables them by the step flags.
}

InputProgram::~InputProgram() = default;

// The window is built and the handlers are set before anything is shown, so every later screen
// finds its controls and its keys routed here.
void InputProgram::start() {
  window_.build();
  frame::Form& f = form();
  f.setDispatcher([this](int key) { onKey(key); });
  f.setBoxKeyHandler([this](int box, int code) { return onBoxKey(box, code); });
  f.setBoxClickHandler([this](int box) { onBoxClick(box); });

  // A missing or unreadable record gives a default one. Its state is kChanges when an OKEL file
  // exists and kNewGear otherwise, and the error becomes the start message.
  if (auto h = readHandoff()) {
    record_ = h->record;
  } else {
    // Started outside the chain: a gear in memory if there is one, else a new one.
    record_ = HandoffRecord{};
    record_.state = std::filesystem::exists(okelPath()) ? state::kChanges : state::kNewGear;
    startMessage_ = h.error().message();
  }
  // startState_ is fixed once here and decides newJob() for the whole run; handOver later changes
  // record_.state but not this.
  startState_ = record_.state;
  // startMessage_ holds one text, so when several start steps fail, the last failure is the one
  // shown.
  if (auto c = readOrCreateCodici(); !c) startMessage_ = c.error().message();

  if (startState_ == state::kNewGear) {
    if (auto c = advanceCodiciNumbering(); !c) startMessage_ = c.error().message();
    record_.outCount = record_.modCount = 1;
    wipeWorkingFiles();
    job_.newGear();
  } else if (auto o = readOkel(okelPath())) {
    job_.load(*o);
  } else {
    startMessage_ = o.error().message();
    job_.newGear();
  }
  showMain();
}

void InputProgram::showMain() {
  current_ = main_.get();
  currentId_ = Screen::Main;
  screenGear_ = 0;
  main_->show();
  form().refresh();
}

bool InputProgram::showScreen(Screen screen, int gear) {
  const auto it = steps_.find(screen);
  if (it == steps_.end()) return false;
  current_ = it->second.get();
  currentId_ = screen;
  screenGear_ = gear;
  current_->show();
  form().refresh();
  return true;
}

// In a new job any key is confirmed at once. Otherwise the first press beeps, shows the notice and
// waits. For example, Esc returns false, a second Esc returns true. Esc, then D, then Esc asks
// again, because onKey clears pendingKey_ on any other key.
bool InputProgram::confirmed(int key, const std::string& noticeText) {
  if (newJob() || pendingKey_ == key) {
    pendingKey_ = 0;
    return true;
  }
  pendingKey_ = key;
  program_.beep();
  notice(noticeText);
  return false;
}

// Neither record_.state nor the counts change here; only the calculation flag and the current gear
// go back to 0.
void InputProgram::resetData() {
  wipeWorkingFiles();
  job_.resetKeepingChoices();
  record_.calcDone = 0;
  record_.curGear = 0;
}

void InputProgram::endJob() {
  wipeWorkingFiles();
  program_.end();
}

// The order is readiness, finite values, OKEL written, record updated, record written, output
// started. A failed OKEL write returns before the record is touched.
void InputProgram::handOver() {
  if (!job_.readyForOutput()) return;
  const OkelData data = job_.dataForOutput();
  if (!finiteForOutput(data)) {
    notice("Dati non validi: ripetere il controllo dei dati generali.");
    return;
  }
  if (auto err = writeOkel(okelPath(), data)) {
    notice(err->message());
    return;
  }
  if (job_.changed) {
    // A new gear keeps the counts of 1 set in start; only an existing gear counts a modification.
    if (!newJob()) ++record_.modCount;
    record_.calcDone = 0;
    // The machining details were worked out for the gear as it was.
    record_.mach1 = record_.mach2 = 0;
  }
  record_.state = state::kCalculate;
  if (auto err = writeHandoff(record_)) {
    notice(err->message());
    return;
  }
  // Output is started by name, and a failure to start it is shown as a notice.
  const auto r = program_.startNext("output");
  if (!r.ok) notice(r.message);
}

void InputProgram::text(double x, double y, const std::string& s) { canvas().printAt(x, y, s); }

void InputProgram::greekText(double x, double y, char latin, const std::string& s) {
  canvas().sLxy(x, y);
  canvas().sLq(latin);
  canvas().print(s);
}

void InputProgram::notice(const std::string& s) {
  text(0, 115, s);
  form().refresh();
}

// Keys are upper-cased, so 'd' and 'D' reach the same command. Any key other than the pending one
// cancels a waiting confirmation.
void InputProgram::onKey(int key) {
  key = frame::upperKey(key);
  if (key != pendingKey_) pendingKey_ = 0;
  // Menu goes back to main only from a step screen; on the main screen it is passed on like any
  // other key.
  if (key == kMenuKey && current_ != main_.get()) {
    backToMain();
    return;
  }
  if (current_) current_->onKey(key);
}

// A box that is not in the grid or on the prompt line is left unhandled (false). Enter on an
// out-of-range value is stopped here, before the screen sees it.
bool InputProgram::onBoxKey(int box, int code) {
  pendingKey_ = 0;
  const int cell = window_.cellOfBox(box);
  if (cell < 0 || !current_) return false;
  if (code == frame::kKeyEnter && refusedOutOfRange(cell)) return true;
  return current_->onBoxKey(cell, code);
}

bool InputProgram::refusedOutOfRange(int cell) {
  const Typed kind = current_->typedKind(cell);
  const int box = window_.cellBox(cell);
  std::string text = form().boxText(box);
  // Text cells and blank boxes are never refused; only a typed number is checked against the
  // bounds of its kind.
  if (kind == Typed::Text || blank(text) || typedInRange(fp(text), kind)) return false;
  form().setBoxText(box, "");
  // promptMessage hides the prompt box, which would hide the very box about to get the focus, so
  // the prompt cell's own label carries the refusal instead.
  if (cell == kPromptCell) {
    // The prompt line asks its own question: the refusal takes the place of it.
    form().setLabelText(window_.cellLabel(kPromptCell), typedOutOfRangeMessage(kind));
  } else {
    window_.promptMessage(typedOutOfRangeMessage(kind));
  }
  form().focusBox(box);
  return true;
}

void InputProgram::onBoxClick(int box) {
  pendingKey_ = 0;
  const int cell = window_.cellOfBox(box);
  if (cell < 0 || !current_) return;
  // Clicks on disabled boxes still reach the screen, through onDisabledBoxClick.
  if (form().boxEnabled(box)) current_->onBoxClick(cell);
  else current_->onDisabledBoxClick(cell);
}

void InputProgram::backToMain() {
  // With general data done, Menu goes straight back. Otherwise the data are reset, at once in a
  // new job or on the second Menu.
  if (!job_.steps.general) {
    // General data not complete: back to empty data, as a new gear.
    if (!confirmed(kMenuKey, "Se veramente volete cancellare i dati dell'ingranaggio in memoria, ripetete  Menu.")) return;
    resetData();
  }
  showMain();
}

}  // namespace okel::input
