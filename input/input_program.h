// The input program: its start (new gear or the gear in memory), the screens
// and the navigation between them, the resets that wipe the working files, and
// the hand-over to output.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/files/handoff.h"
#include "common/frame/program.h"
#include "input/input_window.h"
#include "input/job_state.h"
#include "input/step_screen.h"

namespace okel::input {

class InputProgram {
 public:
  explicit InputProgram(frame::Program& program);
  ~InputProgram();

  // Lays out the window, reads the record, CODICI and OKEL, shows the main screen.
  void start();

  JobState& job() { return job_; }
  InputWindow& window() { return window_; }
  frame::Program& program() { return program_; }
  frame::Canvas& canvas() { return program_.canvas(); }
  frame::Form& form() { return program_.form(); }
  bool newJob() const { return startState_ == state::kNewGear; }

  void showMain();
  // A step screen; gear 1 or 2 for the screens of one gear. False when the
  // screen is not part of this program yet.
  bool showScreen(Screen screen, int gear = 0);
  Screen currentScreen() const { return currentId_; }
  int screenGear() const { return screenGear_; }

  // True when key may reset the gear: at once in a new job, otherwise only when
  // the same key comes twice in a row (the first one asks for the repeat).
  bool confirmed(int key, const std::string& notice);
  // All data reset as for a new gear, keeping the main screen's three choices;
  // the working files are wiped.
  void resetData();
  // Esc on the main screen: the working files are wiped and the job ends.
  void endJob();
  // «&Calcolo e output»: OKEL and the record written, output started.
  void handOver();

  // Work-area text in user units.
  void text(double x, double y, const std::string& s);
  // A Greek letter (by its Latin key) followed by text.
  void greekText(double x, double y, char latin, const std::string& s);
  // The notice at the bottom of the work area (start problems, confirmations).
  void notice(const std::string& s);
  const std::string& startMessage() const { return startMessage_; }

 private:
  void onKey(int key);
  bool onBoxKey(int box, int code);
  // Enter on a value beyond the bounds of its kind: the box emptied, the
  // refusal shown, the focus kept; true when refused.
  bool refusedOutOfRange(int cell);
  void onBoxClick(int box);
  // «Menu» of a step screen.
  void backToMain();

  frame::Program& program_;
  InputWindow window_;
  JobState job_;
  HandoffRecord record_;
  int startState_ = state::kNewGear;
  std::string startMessage_;
  std::unique_ptr<StepScreen> main_;
  std::map<Screen, std::unique_ptr<StepScreen>> steps_;
  StepScreen* current_ = nullptr;
  Screen currentId_ = Screen::Main;
  int screenGear_ = 0;
  int pendingKey_ = 0;  // the key waiting for its confirming repeat
};

}  // namespace okel::input
