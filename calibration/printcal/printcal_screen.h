// The printcal screen: instructions, the first test sheet, the two measured
// sides typed in their boxes, CODICI written and the check sheet printed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/frame/program.h"

namespace okel::calibration {

class PrintcalScreen {
 public:
  explicit PrintcalScreen(frame::Program& program);
  // Reads CODICI (created with neutral values when absent) and shows the instructions.
  void start();

 private:
  enum class Stage { Instructions, Sides, Failed };
  void dispatch(int key);
  bool boxKey(int box, int code);
  void boxClick(int box);
  void showInstructions();
  void askSides();
  void takeShortSide();
  void takeLongSide();
  // The work area of the input stage with the note of the print and a message.
  void drawSidesPage(const std::string& message);
  // CODICI cannot be read or written: its message, and Esc ends.
  void fail(const std::string& message);
  // Only Esc is left: the lines say why.
  void stop(const std::vector<std::string>& lines);

  frame::Program& program_;
  frame::Form& form_;
  frame::Canvas& canvas_;
  Stage stage_ = Stage::Instructions;
  int shortLabel_ = -1, shortBox_ = -1, longLabel_ = -1, longBox_ = -1;
  std::optional<double> shortSide_;
  std::string printNote_;  // where the last sheet went
  bool printed_ = false;   // the last sheet reached the printer or its PDF file
};

}  // namespace okel::calibration
