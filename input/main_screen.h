// The main screen of input: the three choices (pair or single gear, external or
// internal, single or double helix), the step commands and the steps to do.
#pragma once

#include "input/main_review.h"
#include "input/step_screen.h"

namespace okel::input {

class InputProgram;

class MainScreen : public StepScreen {
 public:
  explicit MainScreen(InputProgram& app) : app_(app) {}
  void show() override;
  void onKey(int key) override;

 private:
  void captions();
  // A step whose screen is not part of the program yet.
  void notYetAvailable();
  // One of the three choices: all data reset, then the choice switched.
  void toggle(int key);

  InputProgram& app_;
  MainView view_;
};

}  // namespace okel::input
