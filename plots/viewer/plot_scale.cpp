// The sheet, the window and the automatic scale of the plot viewers.
#include "plots/viewer/plot_scale.h"

#include <algorithm>
#include <cmath>

namespace okel::plots {

PrinterSheet printerSheet(const Codici& codici) {
  PrinterSheet s;
  // CODICI gives the portrait scale (short side wide); the sheet is turned.
  s.width = codici.printerScaleHeight();
  s.height = codici.printerScaleWidth();
  return s;
}

double scaleFor(double h, double mn, double k) {
  if (!(h > 0) || !(mn > 0)) return 1;
  const double n = fq0(k * kSheetHalfHeight / mn / h);
  return n >= 1 && std::isfinite(n) ? n : 1;
}

Framing toothFraming(double rt, double rr, double z) {
  const double halfPitch = kPi / z;
  const double rl = rr * std::cos(halfPitch) - 0.04 * (rt - rr);
  Framing f;
  f.cy = (rt + rl) / 2;
  f.h = 1.1 * (rt - rl) / 2;
  const double span = rt * std::sin(halfPitch);
  const double room = 0.8 * kHalfWidthRatio * f.h;
  if (span > room) f.h *= span / room;
  return f;
}

NormalSection::Point NormalSection::operator()(double r, double theta) const {
  if (beta == 0) return {r * std::sin(theta), r * std::cos(theta)};
  const double c = std::cos(std::atan(ftn(beta) * r / rref));
  const double s = std::sin(c * c * c * theta);
  const double q = s / c;
  return {r * s / (c * c), r * std::sqrt(std::max(0.0, 1 - q * q))};
}

}  // namespace okel::plots
