// The calibration programs' screen page.
#include "calibration/calibration_page.h"

namespace okel::calibration {

void startCalibrationPage(frame::Canvas& canvas) {
  // Scale and line height are set before sScalV, so the page it starts already uses them.
  canvas.setScreenScale(kCalibrationPage);
  canvas.setLineHeight(kCalibrationLine);
  canvas.sScalV();
}

void writeLines(frame::Canvas& canvas, double y, const std::vector<std::string>& lines, const frame::FontSpec& font) {
  canvas.setFont(font);
  canvas.setLineStep(1);
  canvas.sLxy(0, y);
  for (const auto& line : lines) {
    // An empty string prints nothing but still advances one line, which gives a blank line.
    if (!line.empty()) canvas.print(line);
    canvas.sL0y();
  }
}

}  // namespace okel::calibration
