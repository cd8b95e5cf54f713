// The printer test rectangle: the user scale of the test sheet from the two
// measured sides, and the check of a side the user typed.
#pragma once

#include <string>

namespace okel::calibration {

// Nominal sides of the test rectangle, mm.
inline constexpr double kNominalShortSide = 180;
inline constexpr double kNominalLongSide = 250;

// User scale of the portrait sheet: the rectangle drawn 180 x 250 units comes
// out 180 x 250 mm on a printer that printed the nominal sheet with the
// measured sides. 203.4 x 272.9 for the nominal sides.
struct SheetScale {
  double width, height;
};
SheetScale sheetScale(double shortSide, double longSide);

// A typed side: accepted only when it is a number within 0.8 to 1.2 of its
// nominal length (outside that range every printing program ignores the
// calibration); message says why it was refused, in Italian.
struct SideReading {
  bool ok = false;
  double value = 0;
  std::string message;
};
// which: "corto" or "lungo".
SideReading readSide(const std::string& typed, double nominal, const std::string& which);

}  // namespace okel::calibration
