// The picture of the pair: teeth, axes, pitch circles and line of action.
#include "rot/rot_picture.h"

#include <algorithm>
#include <cmath>

#include "common/gearmath.h"

namespace okel::rot {

namespace {
const frame::Color kGear1Colour{0, 0, 170};
const frame::Color kGear2Colour{200, 0, 0};
const frame::Color kCircleColour{0, 130, 0};
constexpr double kDashRadians = 0.004;  // dash and gap of the pitch circles, per unit of radius

// A circle about (cx, cy), dashed, cut to the plot's window by the plot.
void dashedCircle(plots::Plot& plot, double cx, double cy, double r, frame::Color c) {
  const DrawLimits w = plot.window().screenLimits();
  // Only the arc near the window: the angles of the points of the circle within it.
  const double dash = std::max(kDashRadians, 0.01 * (w.xMax - w.xMin) / std::max(r, 1e-9));
  for (double a = 0; a < 2 * kPi; a += 2 * dash) {
    const double x1 = cx + r * std::sin(a), y1 = cy + r * std::cos(a);
    const double x2 = cx + r * std::sin(a + dash), y2 = cy + r * std::cos(a + dash);
    const bool near =
        (x1 > w.xMin - r * dash && x1 < w.xMax + r * dash && y1 > w.yMin - r * dash && y1 < w.yMax + r * dash);
    if (near) plot.line(x1, y1, x2, y2, c);
  }
}
}  // namespace

void drawPair(plots::Plot& plot, const RotPair& pair, const RotState& st, const PictureStyle& style) {
  const double H = plot.window().H();
  const double lineWidth = plot.paper() ? plot.lineWidth() : style.width;
  for (int g : {1, 2}) {
    const frame::Color c = g == 1 ? kGear1Colour : kGear2Colour;
    plot.setLineWidth(lineWidth);
    for (const auto& tooth : toothOutlines(pair, st, g)) plot.polyline(tooth, c);
    plot.setLineWidth(plot.paper() ? lineWidth : 1);
    for (const auto& axis : toothAxes(pair, st, g, H)) plot.polyline(axis, c);
  }
  if (!style.circles) return;
  plot.setLineWidth(plot.paper() ? lineWidth : 1);
  // The pitch circles hold only at the given centre distance.
  if (std::abs(st.A - pair.A0) < 1e-9) {
    dashedCircle(plot, 0, 0, pair.g1.rw, kCircleColour);
    dashedCircle(plot, 0, pair.g2.s * st.A / pair.mn, pair.g2.rw, kCircleColour);
  }
  plot.polyline(lineOfAction(pair, st), kCircleColour);
}

}  // namespace okel::rot
