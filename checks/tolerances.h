// Thickness tolerances of one gear: the proposal of deviations of the base normal
// tooth thickness (final, and at the end of cutting when a finishing operation
// follows) and how deviations are stored in the check table. Plain C++, mm.
#pragma once

#include "common/check_table.h"

namespace okel::checks {

// What the tolerances of a gear depend on.
struct ToleranceGear {
  int g = 1;                     // 1 pinion, 2 wheel or single gear
  double s = 1;                  // +1 external teeth, -1 internal (the space is measured)
  double mn = 0;                 // normal module, mm
  int finish = 0;                // 0 tool finish, 1 grinding or skiving, 2 shaving, 3 form grinding from the solid
  double IbnMn = 0, Ibn0Mn = 0;  // base thickness reductions per module, finished and cut
  bool finished() const { return finish != 0; }
};

// A proposal; deviations of the span measurement in mm, to 0.01. The first
// deviation is the upper one of an external gear, the lower one of an internal gear.
struct ToleranceProposal {
  double B = 0;  // thickness reduction the final first deviation comes from
  double f = 0;  // final tolerance field
  double final1 = 0, final2 = 0;
  // with a finishing operation
  double S = 0;  // cutting tolerance field
  double M = 0;  // stock on the two flanks
  double cut1 = 0, cut2 = 0;
  bool shifted = false;  // cut1 moved by 0.01 towards more stock
};

// The cutting field for a final field f: 4/3 f to 0.01, or f + 0.01 when that
// rounding gives f back.
double cuttingField(double f);

ToleranceProposal proposeTolerances(const ToleranceGear& gear);

// A deviation A (mm) as a base thickness reduction per module, -s A / mn to 4 decimals.
double deviationPerModule(double A, double s, double mn);

// Stores deviation A at row g + row: column 3 to 0.001 mm, column 1 per module.
void storeDeviation(CheckTable& table, const ToleranceGear& gear, CheckRow row, double A);

// Stores the proposal in the gear's rows; with tool finish the cutting rows copy
// the final ones.
void storeProposal(CheckTable& table, const ToleranceGear& gear, const ToleranceProposal& p);

// The second deviation from a tolerance field T typed in the modification
// dialogue: A - s T, A the first deviation stored (firstRow kCutFirst or kFinalFirst).
void storeField(CheckTable& table, const ToleranceGear& gear, CheckRow firstRow, double T);

// With tool finish the final rows are the cutting rows.
void copyCuttingToFinal(CheckTable& table, int g);

}  // namespace okel::checks
