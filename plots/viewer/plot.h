// A picture in module units (y upwards) drawn into a page in millimetres of paper:
// the mapping of the window at its scale, clipping to the visible area, and the
// line width of the device (thinner on paper).
#pragma once

#include <stdexcept>
#include <vector>

#include "common/frame/page.h"
#include "plots/viewer/plot_scale.h"

namespace okel::plots {

// A drawing that met a value it cannot place (not a finite number): the viewer
// clears the page and shows its error condition.
struct PlotError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Plot {
 public:
  // The window's centre lands on (originX, originY) of the page; only what lies
  // inside clip (page units) is drawn.
  Plot(frame::Page& page, const PlotWindow& window, double originX, double originY, DrawLimits clip, double lineWidth,
       bool paper);

  // Segments and polylines in module units; the parts outside the clip are cut off.
  void line(double x1, double y1, double x2, double y2, frame::Color c = frame::kBlack);
  void polyline(const std::vector<PlotPoint>& points, frame::Color c = frame::kBlack);
  // A small circle (radius in millimetres of paper) marking a point.
  void mark(double x, double y, double radiusMm, frame::Color c = frame::kBlack);

  double pageX(double x) const { return originX_ + (x - window_.cx) * window_.mmPerUnit(); }
  double pageY(double y) const { return originY_ - (y - window_.cy) * window_.mmPerUnit(); }
  const PlotWindow& window() const { return window_; }
  frame::Page& page() { return page_; }
  bool paper() const { return paper_; }
  double lineWidth() const { return lineWidth_; }
  // The width of the lines drawn from now on (pixels on the screen, dots on paper).
  void setLineWidth(double w) { lineWidth_ = w; }

 private:
  frame::Page& page_;
  PlotWindow window_;
  double originX_, originY_;
  DrawLimits clip_;
  double lineWidth_;
  bool paper_;
};

// Cuts the segment to the rectangle (Liang-Barsky); false when nothing is left.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, const DrawLimits& clip);

}  // namespace okel::plots
