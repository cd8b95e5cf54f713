// Generating grinding of a gear: the grinding setting, the wheel seen as a rack
// (its helix, pressure angle, rolling radius, module and shift), the orientation
// table of the grindable involute, the 0-degree wheel and the ground profiles
// with their crossing of the cut profile. Lengths per normal module unless mm.
#pragma once

#include <array>
#include <vector>

#include "common/engine/cross.h"
#include "common/engine/tool.h"
#include "common/files/az9c.h"
#include "common/files/az9f.h"

namespace okel::machining {

inline constexpr int kMaxGroundProfiles = 9;

// The grinding setting kept in GRA and AZ9G.
struct GrindingSetting {
  int option = 0;     // 0 not chosen, 1 generating, 2 form (wheel tip), 3 form (transverse fillet)
  int kind = 0;       // grinding kind code: 0 generating, 1 form being entered, 2 form entered, 10 transverse fillet
  int iOption = 0;    // 1 the whole wheel head or grindable fillet; 2 form grinding from the solid
  double alfaNG = 0;  // wheel pressure angle, degrees (0 allowed)
  double roAGMn = 0;  // wheel tip rounding
  int n = 0;          // profiles, 1 to 9
  double minMm = 0, maxMm = 0;                    // wheel-to-bottom distances
  std::array<double, kMaxGroundProfiles> rtMn{};  // wheel tip radii
  bool zeroDegree() const { return alfaNG == 0; }
};

// The gear of the cutting record with its finished flank, for involute points.
Generator gearOnly(const Az9cRecord& c);
// Every point 0-98 finite.
bool finiteProfile(const ProfileXY& p);

// The wheel acting as a rack in the gear's transverse plane.
struct WheelRack {
  double betaG = 0;   // helix of the engagement, degrees
  double alfaTG = 0;  // transverse pressure angle, degrees
  double rwGMn = 0;   // rolling radius of the gear on the wheel-rack
  double MnG = 0;     // normal module of the wheel-rack, mm
  double xG = 0;      // shift of the wheel-rack (0 for a 0-degree wheel)
  bool ok = false;    // false: sin(betaG) would reach 1
};

// sin betaG = sin beta cos alfaN / cos alfaNG, tan alfaTG = tan alfaNG / cos betaG,
// rwG = rb / cos alfaTG, MnG = Mn cos alfaN / cos alfaNG, and xG from the half
// space width of the finished flank at rwG. alfaNG equal to alfaN within 1e-6
// gives the gear's own values (xG the shift at the end of machining).
WheelRack wheelRack(const Az9cRecord& c, double alfaN, double alfaNG);

// A wheel pressure angle that can be used: from 0 up to below 90 degrees, with
// sin betaG below 1.
bool admissibleAlfaNG(const Az9cRecord& c, double alfaN, double alfaNG);

// One row of the orientation table: distance q (per module) of the wheel from
// the bottom and the diameter where the grindable involute begins (mm), or the
// mark of under-grinding.
struct OrientationRow {
  double q = 0;
  double DpfGMm = 0;
  bool underGrinding = false;
};
// The 14 rows q = 0.04, 0.06 ... 0.30.
std::vector<OrientationRow> orientationTable(const Az9cRecord& c, const WheelRack& w, double alfaNG, double roAGMn);
// Where the wheel tip rounding meets the wheel flank, radius from the gear centre.
double wheelCornerRadius(double rtMn, double alfaNG, double roAGMn);
// Start of the ground involute when the wheel corner works outside rb cos alfaTG.
double groundInvoluteStart(const WheelRack& w, double cMn);

// Least distance of a 0-degree wheel from the bottom, mm: Int(100 (rb - rf) Mn)/100 + 0.01.
double zeroDegreeMinDistance(const Az9cRecord& c);

// Wheel tip radii rf + min/Mn, evenly spaced up to rf + max/Mn.
std::array<double, kMaxGroundProfiles> wheelTipRadii(double rfMn, double Mn, int n, double minMm, double maxMm);

// The wheel as the rack tool of the engine for the tip radius rtMn, with the
// gear of the cutting record.
Generator wheelGenerator(const Az9cRecord& c, const WheelRack& w, double alfaNG, double roAGMn, double rtMn);

// A ground profile with its crossing of the cut profile and its closing line.
struct GroundProfile {
  ProfileXY points{};  // space reference, 0-98
  Crossing crossing;   // indices 0 when not searched or not found
  double rDpfMn = 0;   // start of the ground involute
  double phiEnd = 0;   // end of the wheel's fillet, degrees (0 for a 0-degree wheel)
  int underGrinding = 0;
  bool ok = false;  // false: the profile could not be computed
};

// Profile of the wheel tip radius rtMn. A 0-degree wheel: 50 points on the tip
// circle up to 49/50 of the finished flank's angle there, then the finished
// involute from rt with the cut profile's r1 (cutR1Mn). Otherwise the wheel-rack
// generates it, down into the base circle when its corner works inside
// rb cos alfaTG. The crossing with the cut profile: (rt, 0) when rt is at or
// below rf, else the crossing search.
GroundProfile groundProfile(const Az9cRecord& c, const WheelRack& w, const GrindingSetting& s, double rtMn,
                            const ProfileXY& cut, double cutR1Mn);

// Where a finishing profile (ground, form-ground or shaved) leaves the cut one:
// a finishing bottom at or below the cut root (bottomMn <= rf) grinds the whole
// bottom, and the "i" option of form grinding examines the whole wheel head:
// both give (bottomMn, 0) with indices 0; otherwise the crossing search, whose
// failure keeps indices 0.
Crossing finishingCrossing(const ProfileXY& finishing, const ProfileXY& cut, double bottomMn, double rfMn,
                           bool wholeHead);

Az9fFile makeAz9f(const GroundProfile& p);

// Tip thickness (mm) a wheel grinding one flank at a time must stay below:
// 2 Mn (cos betaG thetaC rwG - (rwG - rt) tan alfaNG), thetaC the space-reference
// angle of the cut flank at rwG.
double oneFlankTipThickness(const Az9cRecord& c, const WheelRack& w, double alfaNG, double rtMn);

}  // namespace okel::machining
