// Tip of a hobbed gear as the hob shapes it: tool form, default tool tip data,
// topped diameter, where the root chamfers of the hob meet the involute at the end
// of cutting and of machining, and the tip thicknesses. Plain C++; lengths mm.
#pragma once

#include "common/gearmath.h"
#include "common/tooth_thickness.h"

namespace okel::output {

// Tool form of the hob from its cutting-edge height H0 and dedendum up to the
// chamfers Hpf0 (mm): 0 plain, 1 chamfers, 2 topping, 3 both.
enum ToolForm { kPlainHob = 0, kChamferHob = 1, kToppingHob = 2, kToppingChamferHob = 3 };
int toolForm(double H0, double Hpf0);

// The tip thicknesses of a semitopped tooth use chordFromHalfAngle (common), with
// the half angle taken from the chamfer instead of the flank where it cuts.

// Shifts and thickness angles of the working-set gear that the hob computations use.
struct CutState {
  double xc = 0, xf = 0;        // effective shifts at the end of cutting and of machining
  double psiBc = 0, psiBf = 0;  // half base thickness angles with xc and xf, radians
  double stcMn = 0;             // transverse reference thickness per module at the end of cutting
  bool stock = false;           // IbnMn and Ibn0Mn differ at 4 decimals
};
CutState cutState(const WorkingSet& ws, double IbnMn);  // Ibn0Mn from the working set

// Tool dedendum and root-fillet radius per module when the hob is not given.
struct ToolTipDefaults {
  double Hf0Mn = 0, rhoF0Mn = 0;
};
ToolTipDefaults defaultToolTip(const WorkingSet& ws, double Da);

// The hob as given for the gear (after the per-form defaults).
struct HobTool {
  int form = kPlainHob;
  double Hf0Mn = 0;    // tool dedendum per module (forms 2 and 3: H0/Mn - Ha0/Mn)
  double rhoF0Mn = 0;  // root-fillet radius per module (0.1, 0.05, 0 by form)
  double Hpf0Mn = 0;   // dedendum up to the chamfers per module
  double tauN = 0;     // chamfer angle to the axis of the cutting edge, normal section, deg
};
// The hob of a gear from its stored H0, Hpf0, tauN (mm, deg) with the per-form
// fillet radius and dedendum; form 0 takes the default tool tip data at Da.
HobTool hobFromData(const WorkingSet& ws, double H0, double Hpf0, double tauN, double Da);

// Where the chamfer flank meets an involute of half base angle psib: the largest
// diameter (on a 1e-6 mm grid) at which the involute is still inside the chamfer.
struct ChamferMeeting {
  double D = 0;
  bool converged = false;  // false: the chamfer cuts the flank at the start already, or a pass ran out of steps
};
// Search from db + 0.1 Mn outwards with step 1 mm: one step back and a tenth of the
// step where the involute comes out of the chamfer, until the step is below 2e-6;
// at most 30000 steps a pass, never below the start (common/tooling).
ChamferMeeting chamferMeeting(const WorkingSet& ws, const CutState& cut, const HobTool& hob, double psib);

struct HobTipResult {
  double Dt = 0;    // topped tip diameter (forms 2, 3), mm
  double Dsm0 = 0;  // semitopping start at the end of cutting, mm (0 none)
  double Dpa = 0;   // semitopping start at the end of machining, mm (0 none)
  double Hf0Mn = 0, rhoF0Mn = 0, Hr0Mn = 0;
  double SaN = 0;                    // normal chordal tip thickness, mm (chamfered when semitopped)
  double SpaN = 0;                   // normal chordal thickness at Dpa (at Dsm0 without stock), mm
  double ChMn = 0;                   // clearance of the gear tip against the hob root, per module, fq3
  bool pointed = false;              // the chamfered tooth ends in a point
  bool chamferTipThickness = false;  // SaN is the chamfered tooth's
  double chamferAngle = 0;           // chamfer angle at the tip, normal section, deg (0 without semitopping)
  double C0 = 0;                     // chord at Dsm0 at the end of cutting (at Da with xc when none), mm
  double tipArcMn = 0;               // transverse arc thickness at Da of the tooth SaN belongs to, per module
  bool badChamferAngle = false;      // chamfers given with an angle that cannot make them
  bool searchConverged = true;       // both meeting searches found the flank (else no semitopping)
};

// The tip of the gear cut by hob: topped diameter (forms 2, 3), the chamfer meeting
// diameters (forms 1, 3), the tool dedendum to the root rounding, the clearance and
// the tip thicknesses at the tip diameter Da. A topped diameter other than Da does
// not replace Da here: the caller decides which tip to keep.
HobTipResult computeHobTip(const WorkingSet& ws, const CutState& cut, const HobTool& hob, double Da);

}  // namespace okel::output
