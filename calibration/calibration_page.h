// What the two calibration programs share: their screen page on the frame's
// report routines, and the lines of text they write on it.
#pragma once

#include <string>
#include <vector>

#include "common/frame/canvas.h"

namespace okel::calibration {

// The screen page (0,0)-(210,125) from the left edge -25, one line 4.415 units.
inline constexpr frame::UserScale kCalibrationPage{-25, 0, 210, 125};
inline constexpr double kCalibrationLine = 4.415;

// Sets the canvas to the calibration page and clears it (sScalV).
void startCalibrationPage(frame::Canvas& canvas);

// Writes lines from height y, one line advance (step 1) apart, in the given font.
void writeLines(frame::Canvas& canvas, double y, const std::vector<std::string>& lines, const frame::FontSpec& font);

}  // namespace okel::calibration
