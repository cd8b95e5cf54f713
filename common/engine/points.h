// Point operations of the generation engine: the point a tool generates for its
// parameter phi (degrees), the point of the involute flank at a radius, and the
// polar form of a vector. Every point comes back in the reference asked, with
// ok false when a square root, arcsine or division failed (never a NaN to use).
#pragma once

#include "common/engine/profile.h"
#include "common/engine/tool.h"

namespace okel {

// Rack-type tool: phi is the transverse angle between the rolling line and the
// normal to the tool profile at the contact; 90 is the lowest point of the tip.
GenPoint sRackPoint(const Generator& gen, double phi, Reference ref);

// Pinion-type cutter: phi is the angle of the line from the pitch point to the
// generating point. The contact values are given too, for the phase correction
// of a helical gear.
struct CutterContact {
  double mu = 0;     // cutter rotation, radians
  double L = 0;      // pitch point to the generated point
  double delta = 0;  // radians
};
GenPoint sGearToolPoint(const Generator& gen, double phi, Reference ref, CutterContact* contact = nullptr);

// Fillet given as an arc touching the root circle on the space centre line at phi = 90.
GenPoint sArcPoint(const Generator& gen, double phi, Reference ref);

// The tool of the generator: arc, pinion-type or rack-type.
GenPoint toolPoint(const Generator& gen, double phi, Reference ref);

// Involute of half base angle psi (radians, tooth reference) at radius r; fails
// inside the base circle.
GenPoint sInvolutePoint(const Generator& gen, double r, double psi, Reference ref);

// Polar angle (radians) of the involute psi at radius r in tooth reference,
// taking the base circle's angle inside it (the arccosine saturates at 1).
double involuteTheta(const Generator& gen, double r, double psi);

// Polar form of the vector (a, b): length and angle atan(b/a), plus pi when
// a < 0; for |a| < 1e-12 the length is |b| and the angle pi/2 sign(b).
struct PolRad {
  double length = 0, angle = 0;
};
PolRad sPolRad(double a, double b);

}  // namespace okel
