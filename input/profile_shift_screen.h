// The profile-shift screen: X1, X2 and their ratio (X of a single gear), the
// KsL of the balancing study, the study itself and the diameter check.
#pragma once

#include <string>

#include "input/input_window.h"
#include "input/profile_shift.h"
#include "input/step_screen.h"

namespace okel::input {

class InputProgram;

class ProfileShiftScreen : public StepScreen {
 public:
  explicit ProfileShiftScreen(InputProgram& app) : app_(app) {}
  void show() override;
  bool onBoxKey(int cell, int code) override;
  Typed typedKind(int cell) const override;
  void onBoxClick(int cell) override;

  // The grid cells of the screen.
  enum Cell { kKsL = 0, kX1 = 1, kX2 = 2, kRatio = 3, kControllo = 7 };

 private:
  void enter(int cell);
  void enterPrompt();
  void askKsL();
  // The shifts as stored, a change voiding the step and the tips.
  void setShifts(double X1, double X2);
  void showShifts(bool withX1, bool withX2);
  void controllo();
  void diameterCheck();
  void workArea();
  void study();
  void printBalance(double& y, const Balance& b, bool almen);
  void headline(double x, double y, const std::string& boldItalic, const std::string& rest);
  void focus(int cell);
  void setBox(int cell, const std::string& text);
  std::string boxText(int cell) const;

  InputProgram& app_;
  double KsL1_ = 0, KsL2_ = 0;  // assumed at the limits of contact, for the study only
  int askingKsL_ = 0;           // 1 or 2 while the prompt line asks KsL1 or KsL2
  bool checkShown_ = false;     // the diameter check is on the screen
  bool x1Passed_ = false;       // Enter was given in the X1 box
};

}  // namespace okel::input
