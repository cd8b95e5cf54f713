// The span over Zw teeth (spaces of an internal gear) and the measurement over two
// pins or balls of one gear: nominal values and those of a base-thickness
// reduction. Lengths in mm, angles in degrees. Plain C++, no Qt.
#pragma once

#include <string>

#include "common/gearmath.h"

namespace okel::checks {

// The number of teeth spanned, chosen so that the caliper touches the involutes
// near the reference circle: virtual teeth z', the angle at the touching points
// and the theoretical Zw; Zw is Zw_th + 0.5 truncated, never below 2.
struct SpanChoice {
  double zVirtual = 0, alfaX = 0, ZwTheory = 0;
  int Zw = 2;
};
SpanChoice chooseSpanTeeth(const WorkingSet& w);

// Span Wn over Zw teeth, the width Bw it takes on the face of a helical gear
// (0.01) and the diameter Dw where it touches the flanks (0.1); Wn unrounded.
struct Span {
  double Wn = 0, Bw = 0, Dw = 0;
};
Span spanOver(const WorkingSet& w, int Zw);

// Cosine of the base helix angle, from beta and alfa_t.
double cosBaseHelix(const WorkingSet& w);

// Suggested pin or ball diameter (0.01): centre on the circle where the pin
// touches 0.8 modules inside the contact limit DaL, for the tooth thinned by IbnMn.
double suggestedPinDiameter(const WorkingSet& w, double DaL, double IbnMn);

// Measurement over two pins or balls of diameter DM for a base-thickness
// reduction I (per module). Refused (ok false, the reason in Italian) when the
// pin's centre would fall at or inside the base circle, or out at 90 degrees:
// no measurement exists then.
struct PinMeasurement {
  bool ok = false;
  std::string refusal;
  double alfaM = 0;  // pressure angle at the pin centre
  double dM = 0;     // diameter Dr of the circle of the pin centres
  double M = 0;      // over two pins, opposite (odd teeth: across the nearest spaces)
  double Md = 0;     // diametral measurement
  double dc = 0;     // diameter where the pins touch the flanks
  double seatMargin = 0;     // radial margin of that contact from the reference circle Dref
  double readingMargin = 0;  // radial margin of the pin beyond the tip Da
};
PinMeasurement measureOverPins(const WorkingSet& w, double DM, double I, double Dref, double Da);

}  // namespace okel::checks
