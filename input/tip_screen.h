// The tip screen of input: for each gear the tip diameter Da and the limit of
// contact DaL through Ks and KsL, the hob switches and hob data of topping and
// semitopping, the prompts of the hob, and the check of the tip.
#pragma once

#include <array>
#include <string>

#include "input/hob_tip.h"
#include "input/input_window.h"
#include "input/step_screen.h"
#include "input/tooth_tip.h"

namespace okel::input {

class InputProgram;

class TipScreen : public StepScreen {
 public:
  explicit TipScreen(InputProgram& app) : app_(app) {}
  void show() override;
  bool onBoxKey(int cell, int code) override;
  void onBoxClick(int cell) override;

  // The grid cells of the screen.
  enum Cell { kGear, kHob, kKind, kLimit, kKs, kDa, kKsL, kDaL, kMode, kControllo = 11 };

 private:
  enum class Ask { None, H0, Hpf0, TauN };

  // Switches, boxes and legend from the screen's values.
  void drawSwitches();
  void drawValues(bool done);
  void workArea(bool legend);
  void legend();
  void focus(int cell);
  void setBox(int cell, const std::string& text);
  std::string boxText(int cell) const;
  // A change on the screen: the tip of the gear is to be checked again.
  void voidTip();
  // A value that cannot be taken: its box emptied (unless keep), the focus kept,
  // the reason on the work area from height y.
  void refuse(int cell, const std::string& reason, double y = 65);
  void refuseBelowBase(int cell);

  void enter(int cell);
  void enterKs();
  void enterDa();
  void enterKsL();
  void enterDaL();
  void enterMode();
  void enterPrompt();
  void ask(Ask what);
  // The hob's prompts still needed (mode 2: what is typed; mode 1: the chamfer angle).
  Ask nextHobPrompt() const;
  void clickSwitch(int cell);

  // The tip check: the hob computations first when the tip is shaped by the hob.
  void controllo();
  void runCheck();
  bool hobComputation();
  void finishCheck(bool fromHob);
  void forceLimit(bool keepHob);
  void pointedAfterHob();

  // Work-area lines of the check.
  void line(double step, const std::string& text);
  void valueAt(double x, const std::string& text);
  void greekValueAt(double x, char greek, const std::string& text);

  WorkingSet ws() const;
  bool internal() const;
  bool formGrinding() const;

  InputProgram& app_;
  int g_ = 2;
  bool hob_ = false, limit_ = false;
  int kind_ = 0, mode_ = 1;
  double Ks_ = 0, Da_ = 0, KsL_ = 0, DaL_ = 0;
  double H0_ = 0, Hpf0_ = 0, tauN_ = 0;
  bool daEntered_ = false, dalEntered_ = false;
  bool modeShown_ = false;
  HobTip hobTip_;
  Ask ask_ = Ask::None;
  double y_ = 40;
  std::array<bool, kGridCells + 1> proposal_{};  // the first key typed clears the box
};

}  // namespace okel::input
