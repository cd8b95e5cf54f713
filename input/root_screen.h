// The root-and-flank screen of one gear: finishing kind and stock, base-thickness
// reduction, hob or rack addendum, protuberance and tip radius with their
// proposals, «Controllo» with the limits, and the construction note.
#pragma once

#include <array>
#include <string>

#include "input/input_window.h"
#include "input/root_flank.h"
#include "input/step_screen.h"

namespace okel::input {

class InputProgram;

class RootScreen : public StepScreen {
 public:
  explicit RootScreen(InputProgram& app) : app_(app) {}
  void show() override;
  bool onBoxKey(int cell, int code) override;
  Typed typedKind(int cell) const override;
  void onBoxClick(int cell) override;

  // The grid cells of the screen.
  enum Cell { kName, kFinish, kUs, kIbn, kHa0, kU0, kRho, kControllo };

 private:
  void enter(int cell);
  void proposeStock();
  void takeStock(double Us);
  void takeReduction(double IbnMn);
  void takeAddendum(double Ha0Mn);
  void takeProtuberance(double U0Mn);
  void takeTipRadius(double roA0Mn);
  void controllo();
  void runCheck();
  void takeNote();

  // A value that cannot be taken: its box emptied, the focus kept, the reason on the prompt line.
  void refuse(int cell, const std::string& reason);
  // A change of the gear's data: the step and what rests on it voided.
  void changed(bool differs);
  void showToolBoxes(bool visible);
  void workArea();
  void legend();
  void formGrindingNote();
  void printChecked(const RootCheck& r);
  void askNote();
  // Offers text in a box; the first key typed clears it, Enter accepts it.
  void offer(int cell, const std::string& text);
  void setBox(int cell, const std::string& text);
  std::string boxText(int cell) const;
  void focus(int cell);
  bool internal() const;
  double largestTipRadius() const;

  InputProgram& app_;
  int g_ = 2;
  RootEntry e_;
  bool justDrawn_ = false;
  bool usEntered_ = false, ibnEntered_ = false, ha0Entered_ = false;
  std::array<bool, kGridCells + 1> proposal_{};
  bool stockProposed_ = false;
  double stockOffer_ = 0;
  int ha0Profile_ = -1;  // the DIN profile the Ha0 box offers, -1 none
  double u0Offer_ = 0, rhoOffer_ = 0;
};

}  // namespace okel::input
