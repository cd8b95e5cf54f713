// The screencal screen: instructions and two segments of equal length that the
// user makes look equal with "-" and "+"; the factor goes to CODICI.
#pragma once

#include "calibration/screencal/screen_factor.h"
#include "common/frame/program.h"

namespace okel::calibration {

class ScreencalScreen {
 public:
  explicit ScreencalScreen(frame::Program& program);
  // Reads CODICI (created with neutral values when absent) and draws.
  void start();

 private:
  void dispatch(int key);
  void draw();
  // Writes the factor into CODICI and ends; on failure says so and waits for Esc.
  void storeAndEnd();
  void fail(const std::string& message);

  frame::Program& program_;
  frame::Form& form_;
  frame::Canvas& canvas_;
  ScreenFactor factor_{1};
  bool failed_ = false;
};

}  // namespace okel::calibration
