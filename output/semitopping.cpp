// Semitopping estimated with a 58 deg chamfer through the finished involute at DaL.
#include "output/semitopping.h"

#include <cmath>

namespace okel::output {

SemitoppingEstimate estimateSemitopping(const WorkingSet& ws, const CutState& cut, int finishKind, double Da,
                                        double DaL, double IbnMn) {
  SemitoppingEstimate e;
  const double s = ws.s;
  const double Mn = ws.Mn;
  const double tan58 = ftn(kEstimatedChamferAngle);
  // Chamfer direction in the transverse section, from the tooth axis.
  const double betaA = fat(ftn(ws.beta) * Da / ws.d);
  const double gammaT = fat(tan58 / fcs(betaA));
  const double alfaAL = fac(ws.db / DaL);
  const double psiL = cut.psiBf - s * fnv(alfaAL);
  const double delta = gammaT - s * psiL * kDegPerRad;
  const double rL = DaL / (2 * Mn);
  const double Px = rL * std::sin(psiL), Py = rL * std::cos(psiL);
  const double daMn = Da / Mn;

  // The chamfer line through P meets the tip circle at the half width w/2, height c/2.
  double c = daMn;
  double w = 0;
  double kappa = 0;
  for (int i = 0; i < 8; ++i) {
    w = 2 * Px - s * (c - 2 * Py) * ftn(delta);
    kappa = fasr(w / daMn);
    c = daMn * std::cos(kappa);
  }
  e.tipArcMn = daMn * kappa;
  e.rPaMn = rL;

  if (finishKind == 0) {
    e.rSm0Mn = rL;
    return e;
  }
  // The cut involute is thicker by the stock: it meets the chamfer lower down.
  const double rbMn = ws.db / (2 * Mn);
  double r = rL;
  double Qy = 0, ee = 0;
  for (int i = 0; i < 1000; ++i) {
    const double psiC = cut.psiBc - s * fnv(fac(rbMn / r));
    const double Qx = r * std::sin(psiC);
    Qy = r * std::cos(psiC);
    ee = c - (2 * Qx - w) / ftn(delta);
    if (std::fabs(Qy - ee / 2) < 1e-10) break;
    r = r - Qy + ee / 2;
  }
  if (std::isfinite(r) && std::fabs(2 * Qy - ee) < 1e-4) {
    e.rSm0Mn = r;
    return e;
  }
  // Closed estimate: the chamfer lowered by the stock along its own slope.
  e.converged = false;
  const double gammaP = fat(tan58 / fcs(fat(ftn(ws.beta) * DaL / ws.d)));
  e.rSm0Mn =
      rL - s * fsn(gammaP) * (IbnMn - ws.Ibn0Mn) / (2 * fcs(fat(ftn(ws.beta) * fcs(ws.alfaT))) * fsn(gammaP - alfaAL));
  return e;
}

}  // namespace okel::output
