// The screen factor in thousandths and the scale of the calibration segments.
#include "calibration/screencal/screen_factor.h"

#include <algorithm>
#include <cmath>

namespace okel::calibration {

// A stored value that is zero, negative, NaN or infinite returns at once and keeps the default
// 1000; otherwise 1.3337 rounds to 1334 thousandths and 4.2 is clamped to 3000.
ScreenFactor::ScreenFactor(double stored) {
  if (!(stored > 0) || !std::isfinite(stored)) return;
  const double milli = std::round(stored * 1000);
  milli_ = static_cast<int>(std::clamp(milli, double(kMinFactorMilli), double(kMaxFactorMilli)));
}

bool ScreenFactor::narrower() {
  if (milli_ + 1 > kMaxFactorMilli) return false;
  ++milli_;
  return true;
}

bool ScreenFactor::wider() {
  if (milli_ - 1 < kMinFactorMilli) return false;
  --milli_;
  return true;
}

// The abscissa is scaled about pageLeft and the ordinate is not touched by the factor: with factor
// 2 the drawing is 616.4 wide, so a point 308.2 right of pageLeft lands halfway across the page
// width.
PagePoint segmentPoint(double x, double y, double factor, double pageLeft, double pageWidth, double pageHeight) {
  const double width = kSegmentsScaleWidth * factor;
  return {pageLeft + (x - pageLeft) * pageWidth / width, y * pageHeight / kSegmentsScaleHeight};
}

}  // namespace okel::calibration
