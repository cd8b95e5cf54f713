// The abscissa factor of the screen drawings and the two segments that show it:
// the factor is kept in thousandths, so that ten steps of 0.001 give exactly 1.01.
#pragma once

namespace okel::calibration {

// Kept between 0.5 and 3: a 16:9 screen needs about 1.33, a 21:9 one about 1.75;
// beyond those the drawings would be squeezed to nothing or mirrored.
inline constexpr int kMinFactorMilli = 500;
inline constexpr int kMaxFactorMilli = 3000;

class ScreenFactor {
 public:
  // From the stored factor: rounded to thousandths and brought into the range;
  // a factor that is not positive means none (1).
  explicit ScreenFactor(double stored);
  double value() const { return milli_ / 1000.0; }
  int milli() const { return milli_; }
  // "-": abscissae narrower (+0.001); "+": wider (-0.001). False, and nothing
  // changed, when the step would leave the range.
  bool narrower();
  bool wider();
  void reset() { milli_ = 1000; }

 private:
  int milli_ = 1000;
};

// The two segments of 200 units, drawn on a user scale 308.2 x factor wide and
// 3000/13 high, as points of a screen page whose scale is (left, 0)-(left +
// width, height): the drawing's own scale keeps the page's left edge.
struct PagePoint {
  double x, y;
};
inline constexpr double kSegmentsScaleWidth = 308.2;
inline constexpr double kSegmentsScaleHeight = 230.76923076923077;
PagePoint segmentPoint(double x, double y, double factor, double pageLeft, double pageWidth, double pageHeight);

}  // namespace okel::calibration
