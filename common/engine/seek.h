// Searches of the generation engine over the tool parameter phi (degrees): the
// phi at which the generated point reaches a radius, and the phi and radius at
// which the generated fillet meets the involute flank.
#pragma once

#include "common/engine/points.h"

namespace okel {

struct RadiusSeek {
  double phi = 90;       // the last phi reached, just past the crossing
  GenPoint point;        // the point generated there (space reference)
  bool crossed = false;  // the point at phi lies beyond the target radius
};

// From phi = 90 down in steps of 10, one step back and a tenth of the step on
// passing s r_t (or phi < 0, or a point that cannot be generated), until the
// step is 1e-8.
RadiusSeek sSeekRadius(const Generator& gen, double rTarget);

struct InvoluteSeek {
  double phi = 0;       // parameter of the intersection, degrees
  double R = 0;         // radius of the last generated point
  bool failed = false;  // the fillet does not meet the involute
};

// From phi = 7 up in steps of 1, one step back and a tenth of the step when the
// generated point falls inside the base circle or inside the involute psi
// (radians, tooth reference), until the step is 1e-10. Fails when the last
// generated and involute ordinates differ by more than 1e-5, when phi reaches
// the bottom of the tool (90) without a crossing, when a point cannot be
// generated, or after 10000 points.
InvoluteSeek sSeekInvolute(const Generator& gen, double psi);

}  // namespace okel
