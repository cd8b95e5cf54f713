// The tooth and space outlines and their framing.
#include "plots/toothplot/tooth_picture.h"

#include <algorithm>
#include <cmath>

#include "common/gearmath.h"

namespace okel::toothplot {

namespace {
// The angle of a point from the axis of the view.
double axisAngle(double theta, double z, View view) { return view == View::Tooth ? kPi / z - theta : theta; }

// Projects a polar point through the section transform, then multiplies x by side, so -1 mirrors
// it across the vertical axis while y stays the same.
plots::PlotPoint placed(double r, double angle, int side, const plots::NormalSection& section) {
  const auto p = section(r, angle);
  return {side * p.x, p.y};
}
}  // namespace

// Gives one plot point per profile point, in the profile's order, so a polyline drawn from the
// result follows the flank from its first point to its last.
std::vector<plots::PlotPoint> flank(const std::array<Polar, 99>& points, double z, View view, int side,
                                    const plots::NormalSection& section) {
  std::vector<plots::PlotPoint> out;
  out.reserve(points.size());
  for (const Polar& p : points) out.push_back(placed(p.r, axisAngle(p.theta, z, view), side, section));
  return out;
}

// Gives 13 points (kSteps intervals, both ends included), evenly spaced in angle at the radius of
// the profile's last point.
std::vector<plots::PlotPoint> tipLand(const std::array<Polar, 99>& points, double z, View view, int side,
                                      const plots::NormalSection& section) {
  const Polar& end = points.back();
  const double from = axisAngle(end.theta, z, view);
  // In tooth view the land ends on the tooth axis (angle 0). In space view it ends at pi/z from
  // the space centre line; for z = 20 that is about 0.157 rad.
  const double to = view == View::Tooth ? 0 : kPi / z;
  constexpr int kSteps = 12;
  std::vector<plots::PlotPoint> out;
  for (int i = 0; i <= kSteps; ++i) out.push_back(placed(end.r, from + (to - from) * i / kSteps, side, section));
  return out;
}

// The span runs from the smallest to the largest radius of the cut profile and of the finished
// profile when one is loaded; the tip radius then widens it.
plots::Framing pictureFraming(const ToothJob& job) {
  double lo = job.cut.points[0].r, hi = lo;
  auto take = [&](const std::array<Polar, 99>& pts) {
    for (const Polar& p : pts) lo = std::min(lo, p.r), hi = std::max(hi, p.r);
  };
  take(job.cut.points);
  if (job.finished) take(job.finished->points);
  // The tip: outside the profiles of an external gear, inside those of an internal one.
  lo = std::min(lo, job.gra.raMn > 0 ? job.gra.raMn : lo);
  hi = std::max(hi, job.gra.raMn);
  // Passes the largest radius as rt and the smallest as rr; the factor k of toothFraming's result
  // is replaced by the toothplot factor.
  plots::Framing f = plots::toothFraming(hi, lo, job.z);
  f.k = plots::kToothplotK;
  return f;
}

// Leaves cx at 0, so the detail stays centred on the axis of the space.
plots::Framing filletFraming(const ToothJob& job) {
  double r0 = job.cut.rfMn;
  if (job.finished) r0 = std::min(r0, job.finished->points[0].r);
  const double r1 = job.cut.r1Mn;
  plots::Framing f;
  f.cy = (r0 + r1) / 2;
  // For example, r1 - r0 = 0.3 gives h = 1.1 * 0.15 / 0.75 = 0.22.
  f.h = 1.1 * (r1 - r0) / 2 / 0.75;
  const Polar& p74 = job.cut.points[74];
  // Point 74's distance from the space centre line, in the transverse section.
  const double halfWidth = std::abs(p74.r * std::sin(p74.theta));
  const double room = 0.8 * 2 * std::sqrt(2.0) * f.h;
  // Scales h so that halfWidth equals room exactly, keeping point 74 inside the frame.
  if (halfWidth > room) f.h *= halfWidth / room;
  f.k = 1;
  return f;
}

}  // namespace okel::toothplot
