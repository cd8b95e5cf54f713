// Mapping and clipping of the plot pictures.
#include "plots/viewer/plot.h"

#include <cmath>

namespace okel::plots {

namespace {
// The PlotError thrown here reaches Viewer::showPicture's catch of std::exception, which shows the
// error condition.
void requireFinite(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b)) throw PlotError("punto non definito");
}
}  // namespace

// p and q hold the left, right, bottom and top edges. t0 is the latest entering parameter and t1
// the earliest leaving one along x1 + t*dx.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, const DrawLimits& clip) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - clip.xMin, clip.xMax - x1, y1 - clip.yMin, clip.yMax - y1};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to an edge is rejected only when it lies outside that edge (q < 0).
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t1) return false;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t;
    }
  }
  // The new start is kept in ax, ay because the new end is computed from the original x1, y1.
  // Example: x from 0 to 10 with xMax 5 gives t1 = 0.5 and x2 = 5.
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx, y2 = y1 + t1 * dy;
  x1 = ax, y1 = ay;
  return true;
}

Plot::Plot(frame::Page& page, const PlotWindow& window, double originX, double originY, DrawLimits clip,
           double lineWidth, bool paper)
    : page_(page),
      window_(window),
      originX_(originX),
      originY_(originY),
      clip_(clip),
      lineWidth_(lineWidth),
      paper_(paper) {}

void Plot::line(double x1, double y1, double x2, double y2, frame::Color c) {
  // Only module-unit inputs must be finite. Page coordinates that overflow to infinity are
  // rejected by clipSegment rather than throwing.
  requireFinite(x1, y1), requireFinite(x2, y2);
  double a = pageX(x1), b = pageY(y1), e = pageX(x2), f = pageY(y2);
  // A scale so large that the coordinates overflow leaves the segment off the page.
  if (clipSegment(a, b, e, f, clip_)) page_.line(a, b, e, f, c, lineWidth_);
}

void Plot::polyline(const std::vector<PlotPoint>& points, frame::Color c) {
  // Fewer than two points draw nothing.
  for (std::size_t i = 1; i < points.size(); ++i) line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, c);
}

void Plot::mark(double x, double y, double radiusMm, frame::Color c) {
  requireFinite(x, y);
  const double px = pageX(x), py = pageY(y);
  // The circle is drawn only when fVal accepts the page point for clip_.
  if (fVal(px, py, clip_)) page_.circle(px, py, radiusMm, c, lineWidth_);
}

}  // namespace okel::plots
