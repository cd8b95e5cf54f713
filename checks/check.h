// What every check shown in the work area offers the program's screen, and the
// state of the program the checks share (current gear, booking, local help).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "checks/check_job.h"
#include "common/frame/program.h"

namespace okel::checks {

// The program's state; the return to the menu resets check, step and booking.
struct ChecksState {
  int check = 0;           // CheckNumber: 0 the menu
  int step = 0;            // inside the check: 0 first entry, higher values per check
  int gear = 1;            // current gear: the pinion of a pair, gear 2 of a single gear
  bool booked = false;     // a printout of the check has been booked
  bool localHelp = false;  // the check's local help is on the screen
  int lastKey = 0;         // for the sequences X then Y, X then Z
  std::string pending;     // a message of the last check, shown once by the menu
};

struct CheckContext {
  frame::Program& program;
  frame::Form& form;
  frame::Canvas& canvas;
  CheckJob& job;
  ChecksState& state;
  std::function<void()> toMenu;  // leaves the check for the menu of the checks
};

class Check {
 public:
  virtual ~Check() = default;
  // Shows the check for the current gear: fromMenu when chosen in the menu,
  // otherwise after switching gear or a restart from the local help.
  virtual void enter(bool fromMenu) = 0;
  // The check or its gear is left (for the menu or the other gear).
  virtual void leaveGear() {}
  // Draws the work area again.
  virtual void redraw() = 0;
  // The check's section of the printout, from the current printer line on.
  virtual void printSection(frame::Canvas& c) = 0;
  virtual const std::vector<std::string>& localHelp() const = 0;
  // Hides the check's prompts and boxes (while the local help is shown).
  virtual void hidePrompts() = 0;
  // A key typed in one of the check's boxes (true: taken), a click on one.
  virtual bool onBoxKey(int /*box*/, int /*code*/) { return false; }
  virtual void onBoxClick(int /*box*/) {}
  // A key that reached the key box while the check is shown.
  virtual void onKey(int /*code*/) {}
};

// The screen page of a check: the screen scale and the heading in blue.
inline void startCheckPage(frame::Canvas& c, const std::string& heading) {
  c.sScalV();
  c.setColor(frame::kBlue);
  c.printAt(0, 6, heading);
  c.setColor(frame::kBlack);
}

// A check's message in red at the foot of its page; nothing when empty.
inline void showCheckMessage(frame::Canvas& c, const std::string& message) {
  if (message.empty()) return;
  c.setColor(frame::kRed);
  c.printAt(0, 115, message);
  c.setColor(frame::kBlack);
}

}  // namespace okel::checks
