// Intersection of the finishing and cut profiles.
#include "common/engine/cross.h"

#include <cmath>

#include "common/engine/points.h"

namespace okel {

Crossing sCrossProfiles(const ProfileXY& fin, const ProfileXY& cut) {
  Crossing out;
  int j0 = 0;
  for (int m = 0; m < kSampledPoints; ++m) {
    const XY f = fin[m];
    int j = j0;
    while (j < kSampledPoints && !(cut[j].x > f.x)) ++j;
    if (j >= kSampledPoints || j == 0) return out;  // no cut segment around this x
    const XY a = cut[j - 1], b = cut[j];
    const double dx = b.x - a.x;  // 0 only for coinciding points met on a restart
    const double yCut = dx != 0 ? a.y + (b.y - a.y) * (f.x - a.x) / dx : b.y;
    if (!(f.y > yCut)) {
      j0 = j - 1;
      continue;
    }
    if (m == 0) return out;
    const XY f0 = fin[m - 1];
    const double t1 = sPolRad(b.x - a.x, b.y - a.y).angle;    // cut segment
    const double t2 = sPolRad(f.x - f0.x, f.y - f0.y).angle;  // finishing segment
    const PolRad d = sPolRad(f0.x - a.x, f0.y - a.y);         // cut j-1 to finishing m-1
    const double sin12 = std::sin(t1 - t2);
    XY p = a;
    if (std::fabs(sin12) > 1e-12) {
      const double along = d.length * std::sin(d.angle - t1) / sin12;
      p = {f0.x + along * std::cos(t2), f0.y + along * std::sin(t2)};
    }
    const PolRad polar = sPolRad(p.x, p.y);
    out = {true, polar.length, polar.angle, j, m};
    return out;
  }
  return out;
}

}  // namespace okel
