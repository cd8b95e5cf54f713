// Half base-thickness angle and normal chordal thickness.
#include "common/tooth_thickness.h"

#include <cmath>

namespace okel {

double halfBaseAngle(const WorkingSet& ws, double x) {
  return (kHalfPi + 2 * ws.s * x * ftn(ws.alfaN)) / ws.z + ws.s * fnv(ws.alfaT);
}

double chordFromHalfAngle(const WorkingSet& ws, double psiD, double D) {
  if (!(psiD > 0)) return 0;
  const double st = psiD * D;  // transverse arc thickness at D
  const double betaD = fat(ftn(ws.beta) * D / ws.d);
  const double sb = fsn(betaD), cb = fcs(betaD);
  const double a = D / 2 * std::sin(psiD - st * sb * sb / D);
  const double b = st * sb * cb / 2;
  return 2 * std::sqrt(a * a + b * b);
}

}  // namespace okel
