// Form grinding by a wheel dressed to the tooth space: the admissible range of
// the wheel's rounding, the wheel profile in the transverse section (through the
// virtual spur gear of the normal section on a helical gear), the straight
// segment of an undercut gear, and the form-ground profile. Lengths per Mn.
#pragma once

#include "common/engine/profile.h"
#include "common/files/az9c.h"
#include "machining/grinding.h"

namespace okel::machining {

// The flank the wheel is dressed to, in the space reference of one tooth space.
struct FormFlank {
  double z = 0, s = 1, rb = 0;
  double psi = 0;  // half base thickness angle, radians
};

// The flank point at radius b (not below rb): angle alpha, space-reference
// angle theta, (x, y) and the flank direction omega = alpha + theta (radians).
struct FlankPoint {
  double alpha = 0, theta = 0, x = 0, y = 0, omega = 0;
};
FlankPoint flankPoint(const FormFlank& f, double b);

// The admissible range of the rounding for the wheel bottom at rG.
struct RoRange {
  double roMax = 0, roMin = 0;
  double bMax = 0;      // where the circle of roMax touches the flank
  double DpfMaxMn = 0;  // 2 (b - step): the diameter per module of roMax's tangency
  bool ok = false;      // false: no range (the search found nothing usable)
  bool exists() const { return ok && roMax > roMin; }
};
RoRange formRange(const FormFlank& f, double rG);

// The wheel side of a form-ground profile: points 0 to 49 (space reference),
// where the ground involute begins, the arc's centre and the rounding used.
struct WheelProfile {
  ProfileXY points{};
  double rDpf = 0, yc = 0, ro = 0, rG = 0;
  bool ok = false;
};
// The circle of radius ro tangent to the flank and to the bottom line x = rG,
// sought from b0 (ro rounded to 5 decimals).
WheelProfile formWheel(const FormFlank& f, double rG, double ro, double b0);

// The undercut gear: a straight segment of length ell running back from the
// flank at b deviated by dev degrees, a rounding of min(0.2, roMax - 0.02).
enum class SegmentFault { None, Undercut, NoRounding };
struct SegmentWheel {
  WheelProfile wheel;
  double omegaDeg = 0;  // the segment's direction
  double roMax = 0;
  SegmentFault fault = SegmentFault::None;
};
SegmentWheel segmentWheel(const FormFlank& f, double b, double ell, double dev);

// The virtual spur gear of the normal section at the helix angle betaC
// (degrees): zv = z / cos^3, rv = zv / 2, base radius rv cos alfaN, psiv with the
// shift xf, and the shift of radii delta = rv - r/Mn.
struct VirtualGear {
  FormFlank flank;
  double delta = 0, betaC = 0;
};
VirtualGear virtualGear(const Az9cRecord& c, double alfaN, double betaC);

// The whole form-grinding computation of one gear.
struct FormInput {
  double alfaN = 0, betaB = 0;  // OKEL
  int option = 2;               // 2 wheel rounding, 3 transverse fillet
  bool undercut = false;
  double rGMn = 0;            // wheel bottom (without undercut)
  double ro = 0;              // rounding (without undercut)
  double ellMn = 0, dev = 0;  // segment (undercut)
  double rDpf0Mn = 0;         // start of the cut involute
};
// The gear is seen through its virtual spur gear: helical and not option 3.
bool throughVirtualGear(const Az9cRecord& c, int option);
// Range mode: the range for the bottom rGMn, with the Dpf in mm of ro_max.
struct RangeResult {
  RoRange range;
  double DpfMaxMm = 0, DbMm = 0;
};
RangeResult formRangeOf(const Az9cRecord& c, const FormInput& in);

struct FormResult {
  ProfileXY points{};
  double rDpfMn = 0, rGMn = 0, ycMn = 0, ro = 0, roMax = 0, roMin = 0;
  bool roIndicative = false;
  SegmentFault fault = SegmentFault::None;
  double omegaDeg = 0;
  bool ok = false;
};
// Profile mode: the wheel (points 0-49) for the chosen values.
FormResult formProfile(const Az9cRecord& c, const FormInput& in);

// The form-ground profile: the wheel, the finished involute from rDpf with the
// cut profile's r1, and its crossing of the cut profile.
GroundProfile formGroundProfile(const Az9cRecord& c, const FormResult& w, const ProfileXY& cut, double cutR1Mn,
                                bool wholeHead);

}  // namespace okel::machining
