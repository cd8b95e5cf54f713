// The profile-point line of the machining files (AZ9E, AZ9F, RotG): radius per
// normal module and polar angle in radians, one point a line.
#pragma once

namespace okel {

struct Polar {
  double r = 0, theta = 0;
};

// Walks count points of a profile through a reader, writer or check.
template <class IO, class Points>
void profilePointFields(IO& io, Points& points, int count) {
  for (int i = 0; i < count; ++i) {
    io.num(points[i].r), io.num(points[i].theta);
    io.endLine();
  }
}

}  // namespace okel
