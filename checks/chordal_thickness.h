// Chordal thickness (or space width) normal to the local helix at a chosen
// diameter, the advised range of chord diameters, and the pitches of a gear.
// Lengths in mm, angles in degrees. Plain C++, no Qt.
#pragma once

#include <string>

#include "common/gearmath.h"

namespace okel::checks {

// t = +1 the tooth (thickness S-yN), t = -1 the space (width E-yN).
// Values at the profile diameter Dy for a base-thickness reduction I (per
// module). ok is false for a tooth beyond its point (psi <= 0) or a chord that
// does not fit the local helix: no value is significant then.
struct ChordValues {
  bool ok = false;
  double Dy = 0;     // diameter on the profile
  double psi = 0;    // half angle of the tooth (space) at Dy, radians
  double st = 0;     // transverse arc at Dy
  double betaY = 0;  // helix angle at Dy
  double S = 0;      // chord normal to the local helix
  double DysN = 0;   // diameter at the middle of that chord
};
ChordValues chordAtDiameter(const WorkingSet& w, int t, double I, double Dy);

// The same for a given chord diameter DysN: Dy <- Dy + (DysN - DysN(Dy)) from
// Dy = DysN until the difference is at most 1e-8. Not ok when it does not settle
// within its cap of steps or meets a tooth beyond its point.
ChordValues chordAtChordDiameter(const WorkingSet& w, int t, double I, double DysN);
inline constexpr int kChordSearchCap = 200;

// Diameters typed below these are refused with the base-diameter warning:
// a profile diameter must exceed db, a chord diameter db + 0.1 mn.
bool profileDiameterAllowed(const WorkingSet& w, double Dy);
bool chordDiameterAllowed(const WorkingSet& w, double DysN);

// Advised range of diameters: external from DaL - 1.4 HR (db + 1.4 mn when that
// is less than 0.4 mn above db) to DaL - 0.5 mn; internal from DaL + 0.5 mn to
// DaL + 1.4 HR. To 0.1 mm, or whole millimetres when either end passes 999.
struct AdvisedRange {
  double low = 0, high = 0;
};
AdvisedRange advisedChordRange(const WorkingSet& w, double DaL, double HR);
// " 110,5 - 118,7 cons."
std::string advisedRangeText(const AdvisedRange& r);

// Pitches: normal, base normal, axial, transverse, base transverse and, for a
// pair, the working transverse pitch (alfaTw of the working set).
struct Pitches {
  double Pn = 0, Pbn = 0, Px = 0, Pt = 0, Pbt = 0, PtW = 0;
};
Pitches pitchesOf(const WorkingSet& w);

}  // namespace okel::checks
