// Equivalent shifts, thickness angles and the normal chordal thickness.
#include "input/tooth_thickness.h"

#include <cmath>

namespace okel::input {

ThicknessAngles thicknessAngles(const WorkingSet& ws, double IbnMn, double U0Mn) {
  ThicknessAngles t;
  const double invAt = fnv(ws.alfaT);
  const double tanAn = ftn(ws.alfaN);
  t.rbMn = ws.db / (2 * ws.Mn);
  t.rMn = ws.d / (2 * ws.Mn);
  t.xf = ws.fnx(IbnMn, ws.x);
  t.xc = ws.fnx(ws.Ibn0Mn, ws.x);
  t.psiBf = (kHalfPi + 2 * ws.s * t.xf * tanAn) / ws.z + ws.s * invAt;
  t.psiBc = (kHalfPi + 2 * ws.s * t.xc * tanAn) / ws.z + ws.s * invAt;
  if (ws.s > 0) {
    t.stcMn = (t.psiBc - invAt) * ws.d / ws.Mn;
    t.rfMn = t.rMn - ws.Ha0Mn + t.xc;
    t.toolHalfSpace = kQuarterPi + ws.Ha0Mn * tanAn + ws.roA0Mn * ftn((90 - ws.alfaN) / 2) - U0Mn / fcs(ws.alfaN);
  }
  return t;
}

double halfThicknessAngle(const WorkingSet& ws, double x, double D) {
  const double alfaD = D > ws.db ? fac(ws.db / D) : 0;
  return (kHalfPi + 2 * ws.s * x * ftn(ws.alfaN)) / ws.z + ws.s * fnv(ws.alfaT) - ws.s * fnv(alfaD);
}

double normalChordalThickness(const WorkingSet& ws, double x, double D) {
  if (D < ws.db) D = ws.db;
  const double psi = halfThicknessAngle(ws, x, D);
  if (psi <= 0) return 0;
  const double st = psi * D;  // transverse arc thickness at D
  const double betaD = fat(ftn(ws.beta) * D / ws.d);
  const double sb = fsn(betaD), cb = fcs(betaD);
  const double a = D / 2 * std::sin(psi - st * sb * sb / D);
  const double b = st * sb * cb / 2;
  return 2 * std::sqrt(a * a + b * b);
}

}  // namespace okel::input
