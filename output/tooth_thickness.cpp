// Half base thickness angle and normal chordal thickness.
#include "output/tooth_thickness.h"

#include <cmath>

namespace okel::output {

double pressureAngleAt(const WorkingSet& ws, double D) { return fac(ws.db / D); }

double normalChord(const WorkingSet& ws, double xv, double D) {
  const double betaD = fat(ftn(ws.beta) * D / ws.d);
  const double psiD = halfBaseAngle(ws, xv) - ws.s * fnv(pressureAngleAt(ws, D));
  const double cb = fcs(betaD);
  return D * std::sin(psiD * cb * cb * cb) / (cb * cb);
}

}  // namespace okel::output
