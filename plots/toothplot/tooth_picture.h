// The tooth and the space of a gear in module units: the flanks of a profile
// turned to the axis of the tooth or of the space and mirrored, the tip lands,
// the framing of the whole picture and of the fillet detail. Plain C++, no Qt.
#pragma once

#include <array>
#include <vector>

#include "common/files/profile_points.h"
#include "plots/toothplot/tooth_job.h"
#include "plots/viewer/plot_scale.h"

namespace okel::toothplot {

enum class View { Tooth, Space };

// One flank of a profile (points in space reference: angle from the space centre
// line): side +1 right of the axis, -1 mirrored. The tooth measures each angle
// from its own axis (pi/z - theta); the section transform lays it out.
std::vector<plots::PlotPoint> flank(const std::array<Polar, 99>& points, double z, View view, int side,
                                    const plots::NormalSection& section);

// The tip land at the radius of the profile's last point, from its end to the
// axis of the tooth (tooth view) or to the axis of the neighbouring tooth (space
// view), side as for flank.
std::vector<plots::PlotPoint> tipLand(const std::array<Polar, 99>& points, double z, View view, int side,
                                      const plots::NormalSection& section);

// The automatic framing of the picture (k = 0.95) on the span of radii from the
// smallest radius of the profiles to the tip (for an internal gear, whose tip is
// inside, from the tip to the largest radius).
plots::Framing pictureFraming(const ToothJob& job);

// The fillet detail: centred between r0 (the root radius of AZ9E, or the first
// radius of the finished profile when smaller) and r1 (AZ9E's r1), half height
// 1.1 (r1 - r0) / 2 / 0.75, widened when the half width of point 74 passes 0.8 of
// 2 sqrt(2) times it; the space is shown.
plots::Framing filletFraming(const ToothJob& job);

}  // namespace okel::toothplot
