// What every screen of input offers the program: drawing itself and taking the
// keys of the key box, the keys typed into its boxes and the clicks on them.
#pragma once

#include "input/typed_range.h"

namespace okel::input {

class StepScreen {
 public:
  virtual ~StepScreen() = default;
  // Draws the screen (controls, work area, focus) from the job state.
  virtual void show() = 0;
  // A key of the key box or the hot key of a clicked command.
  virtual void onKey(int key) { (void)key; }
  // A key typed into the box of a grid cell (or the prompt line); true keeps it from the box.
  virtual bool onBoxKey(int cell, int code) {
    (void)cell, (void)code;
    return false;
  }
  // A click on the box of a grid cell (or the prompt line).
  virtual void onBoxClick(int cell) { (void)cell; }
  // A click on a box that is disabled (a command not yet available).
  virtual void onDisabledBoxClick(int cell) { (void)cell; }
  // What the box of a cell holds, for the check of typed values on Enter: a
  // number unless the screen says otherwise (names, switches, notes, commands).
  virtual Typed typedKind(int cell) const {
    (void)cell;
    return Typed::Number;
  }
};

}  // namespace okel::input
