// The points and profiles of the tooth-space generation: a point of the
// transverse section, the two angle references and the 100-entry profile arrays.
// Lengths per normal module, polar angles in radians.
#pragma once

#include <array>
#include <cmath>

#include "common/files/profile_points.h"

namespace okel {

// Space reference: theta = 0 on the centre line of the tooth space, growing
// towards the flank. Tooth reference: theta from the centre line of the
// adjacent tooth. One is the mirror of the other: theta' = pi/z - theta.
enum class Reference { Space, Tooth };

// A point held both ways: x = r cos(theta), y = r sin(theta).
struct GenPoint {
  double x = 0, y = 0, r = 0, theta = 0;
  bool ok = false;  // false when a root, arcsine or division failed on the way
};

struct XY {
  double x = 0, y = 0;
};

// Entries 0 to 98 sampled, 99 the tip corner.
inline constexpr int kProfileSize = 100;
inline constexpr int kSampledPoints = 99;
using ProfileXY = std::array<XY, kProfileSize>;
using ProfilePolar = std::array<Polar, kProfileSize>;

inline Polar toPolar(XY p) { return {std::sqrt(p.x * p.x + p.y * p.y), std::atan2(p.y, p.x)}; }
inline XY toXY(Polar p) { return {p.r * std::cos(p.theta), p.r * std::sin(p.theta)}; }

// A whole profile from one form to the other.
inline ProfilePolar toPolar(const ProfileXY& p) {
  ProfilePolar out;
  for (int i = 0; i < kProfileSize; ++i) out[i] = toPolar(p[i]);
  return out;
}
inline ProfileXY toXY(const ProfilePolar& p) {
  ProfileXY out;
  for (int i = 0; i < kProfileSize; ++i) out[i] = toXY(p[i]);
  return out;
}

// A profile read back from its file (points 0 to 98) with its tip corner.
template <class FilePoints>
ProfilePolar profileOfFile(const FilePoints& points, Polar tipCorner) {
  ProfilePolar out;
  for (int i = 0; i < kSampledPoints; ++i) out[i] = points[i];
  out[kSampledPoints] = tipCorner;
  return out;
}

}  // namespace okel
