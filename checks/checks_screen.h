// The checks program: start, the menu of the checks, its help page, the side
// boxes of a check on the screen, booked printouts and the hand-overs.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "checks/check.h"
#include "checks/check_menu.h"

namespace okel::checks {

class ChecksScreen {
 public:
  explicit ChecksScreen(frame::Program& program);
  ~ChecksScreen();
  void start();

 private:
  void layout();
  void failureNotice(const std::string& why);
  void onKey(int key);
  void menuKey(int key, int previous);
  bool onBoxKey(int box, int code);
  void onBoxClick(int box);
  void onBackgroundClick();

  void showMenu();
  void showHelp();
  void enterCheck(int check);
  void showSideBoxes();
  void switchGear();
  void book();
  void showLocalHelp();
  void restart();
  void backToMenu();
  void leave();
  void startProfiles();
  void machiningKey();
  Check* current();

  frame::Program& program_;
  frame::Form& form_;
  frame::Canvas& canvas_;
  CheckJob job_;
  ChecksState state_;
  std::array<std::unique_ptr<Check>, 10> checks_;  // by CheckNumber; those built
  std::array<int, kCommandCount> button_{};
  std::array<bool, kCommandCount> enabled_{};
  enum Side { kSwitch, kPrint, kHelp, kReturn };
  std::array<int, 4> sideLabel_{}, sideBox_{};
  bool failed_ = false;
  bool helpShown_ = false;
};

}  // namespace okel::checks
