// Equivalent shifts, thickness angles and the normal chordal thickness.
#include "input/tooth_thickness.h"

#include <cmath>

#include "common/tooth_thickness.h"

namespace okel::input {

// The two shifts come from ws.fnx applied to ws.x, one with the machining reduction IbnMn and one
// with the cutting reduction ws.Ibn0Mn. Each shift then gives its own half base-thickness angle.
// For internal teeth (ws.s not positive) stcMn, rfMn and toolHalfSpace keep their 0 defaults.
ThicknessAngles thicknessAngles(const WorkingSet& ws, double IbnMn, double U0Mn) {
  ThicknessAngles t;
  const double invAt = fnv(ws.alfaT);
  const double tanAn = ftn(ws.alfaN);
  t.rbMn = ws.db / (2 * ws.Mn);
  t.rMn = ws.d / (2 * ws.Mn);
  t.xf = ws.fnx(IbnMn, ws.x);
  t.xc = ws.fnx(ws.Ibn0Mn, ws.x);
  t.psiBf = halfBaseAngle(ws, t.xf);
  t.psiBc = halfBaseAngle(ws, t.xc);
  if (ws.s > 0) {
    // The half base angle minus inv(alfaT) is the half thickness angle at the reference circle.
    // Multiplying by d (twice the radius) gives the full arc thickness, which is then divided by
    // Mn.
    t.stcMn = (t.psiBc - invAt) * ws.d / ws.Mn;
    t.rfMn = t.rMn - ws.Ha0Mn + t.xc;
    t.toolHalfSpace = kQuarterPi + ws.Ha0Mn * tanAn + ws.roA0Mn * ftn((90 - ws.alfaN) / 2) - U0Mn / fcs(ws.alfaN);
  }
  return t;
}

double halfThicknessAngle(const WorkingSet& ws, double x, double D) {
  // At or below db, alfaD is 0 and the involute term vanishes, leaving the half base angle. With s
  // < 0 (internal teeth) the involute is added instead of subtracted.
  const double alfaD = D > ws.db ? fac(ws.db / D) : 0;
  return halfBaseAngle(ws, x) - ws.s * fnv(alfaD);
}

double normalChordalThickness(const WorkingSet& ws, double x, double D) {
  // Clamping D to db makes any diameter inside the base circle return the thickness at db.
  if (D < ws.db) D = ws.db;
  return chordFromHalfAngle(ws, halfThicknessAngle(ws, x, D), D);
}

}  // namespace okel::input
