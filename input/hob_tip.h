// Hob tip data of a gear in input: the hob derived from the wanted tip and limit
// of contact or taken as typed, the topping and semitopping it cuts, the default
// tool tip without hob data, and the refresh on loading a pair. Lengths mm.
#pragma once

#include "common/files/okel.h"
#include "common/gearmath.h"

namespace okel::input {

// Tip kinds (tipKind): bit 1 semitopping by the hob's root chamfers, bit 2 topping.
inline constexpr int kSemitoppingBit = 1;
inline constexpr int kToppingBit = 2;

// The chamfers of the hob must be steeper than its flank and short of the axis
// of the cutting edge: alfaN < tauN < 90 degrees.
bool chamferAngleValid(double tauN, double alfaN);

// Tool dedendum and root-fillet radius per module of a gear without hob data,
// for its tip diameter Da; the radius is never negative.
struct ToolTipData {
  double Hf0Mn = 0, rhoF0Mn = 0;
};
ToolTipData defaultToolTipData(const WorkingSet& ws, double Da);

// The hob that cuts the wanted teeth. Kind 2 (and 3) tops the gear at Da; kinds
// 1 and 3 bring the meeting of the chamfers (angle tauN) with the finished flank
// to Dpa. ok is false when no chamfer starting on the hob's dedendum reaches Dpa
// (Dpa too low for this shift and angle).
struct DerivedHob {
  double H0 = 0, Hpf0 = 0;
  bool ok = true;
};
DerivedHob deriveHob(const WorkingSet& ws, double IbnMn, int kind, double Da, double Dpa, double tauN);

// What the hob (H0, Hpf0, tauN) cuts on a gear whose wanted tip is DaWanted.
struct HobTip {
  int form = 0;        // tool form: 0 plain, 1 chamfers, 2 topping, 3 both
  int kind = 0;        // tipKind stored: the form, less what the hob does not do
  double Dt = 0;       // topped diameter (forms 2, 3)
  double Da = 0;       // tip diameter: Dt when the hob tops the gear, else the wanted one
  double DaL = 0;      // limit of contact: Dpa with a semitopping, else Da
  double Hf0Mn = 0, rhoF0Mn = 0, Hr0Mn = 0;
  double Dsm0 = 0, Dpa = 0;  // semitopping start at the end of cutting and of machining (0 none)
  double SaN = 0, SpaN = 0;  // effective normal chordal thickness at the tip, and at Dpa
  double ChMn = 0;           // clearance of the gear tip against the hob root, per module
  bool pointed = false;      // the chamfered tooth ends in a point below Da
  bool toppingNotDone = false;      // Dt above the wanted tip: the tip comes from earlier machining
  bool semitoppingNotDone = false;  // the chamfers meet the flank at or beyond the tip

  // The line-1 values OKEL keeps: the semitopping values only for a semitopping kind.
  struct Stored {
    double Hf0Mn = 0, rhoF0Mn = 0, Hr0Mn = 0, Dsm0 = 0, Dpa = 0, SaN = 0, SpaN = 0;
  };
  Stored stored() const;
};
HobTip hobTip(const WorkingSet& ws, double IbnMn, double H0, double Hpf0, double tauN, double DaWanted);

// Line-1 values of gear g in OKEL: tool dedendum, root fillet, root rounding,
// semitopping diameters and thicknesses.
void storeToolTip(OkelData& d, int g, const HobTip::Stored& v);

// On loading a pair: the hob tip data of both gears recomputed from their stored
// hob, tip and kind (the default tool tip for a plain hob). A single gear keeps its values.
void refreshHobTipData(OkelData& d);

}  // namespace okel::input
