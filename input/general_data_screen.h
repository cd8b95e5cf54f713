// The general-data screen: module, angles, teeth, centre distance, face width
// and gear ratio, their Enter chain and click rules, and «Controllo».
#pragma once

#include <array>
#include <string>

#include "input/general_check.h"
#include "input/input_window.h"
#include "input/step_screen.h"

namespace okel::input {

class InputProgram;

class GeneralDataScreen : public StepScreen {
 public:
  explicit GeneralDataScreen(InputProgram& app) : app_(app) {}
  void show() override;
  bool onBoxKey(int cell, int code) override;
  void onBoxClick(int cell) override;
  void onDisabledBoxClick(int cell) override;
  Typed typedKind(int cell) const override;

  // The grid cells of the screen.
  enum Cell { kHar, kAlfaN, kBeta, kBetaDms, kBu, kAw, kXsum, kU, kZ1, kZ2, kMn, kControllo };

 private:
  void enter(int cell);
  // A value that cannot be taken: its box emptied, the focus kept, the reason
  // (when given) on the prompt line.
  void refuse(int cell, const std::string& reason = {});
  // The focus goes to cell; «Controllo» first asks what a new gear still lacks.
  void goTo(int cell);
  void focus(int cell);
  void enableControllo();
  // A value changed by Enter: the general data are to be checked again.
  void changed(bool differs);
  void voidGeneral();
  void controllo();
  // A datum the check cannot do without: named on the prompt line, its box focused.
  void sayMissing(Missing m);
  void runCheck();
  void workArea(bool legend);
  void printResults(const GeneralCheck& r);
  void showBeta();
  void setBox(int cell, const std::string& text);
  std::string boxText(int cell) const;
  GeneralInput checkInput() const;
  int cellOf(Missing m) const;
  // First box of a new gear's sequence not yet entered, -1 when none.
  int nextToAsk() const;

  InputProgram& app_;
  bool justDrawn_ = false;
  bool newGearSequence_ = false;
  std::array<bool, kGridCells> entered_{};
  std::array<bool, kGridCells> proposal_{};  // the first key typed clears the box
};

}  // namespace okel::input
