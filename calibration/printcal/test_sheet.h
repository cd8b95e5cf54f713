// The printer test sheet: the 180 x 250 rectangle with its instructions, on the
// user scale of the measured sides.
#pragma once

#include "common/frame/canvas.h"

namespace okel::calibration {

// Prints the sheet as one print job on the canvas's printer.
void printTestSheet(frame::Canvas& canvas, double shortSide, double longSide);

}  // namespace okel::calibration
