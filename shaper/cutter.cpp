// The cutter as a gear and its tip thickness.
#include "shaper/cutter.h"

#include <cmath>

namespace okel::shaper {

// For example, Mn = 2, Z0 = 25, β = 0, Ha0 = 1.25 and X0 = 0 give d0 = 50, Da0 = 55 and a root
// diameter of 45.
Cutter s55300(const WorkingSet& ws, double Z0, double X0, double Ha0Mn) {
  Cutter c;
  c.Z0 = Z0, c.X0 = X0, c.Ha0Mn = Ha0Mn;
  c.Mn = ws.Mn, c.alfaN = ws.alfaN, c.alfaT = ws.alfaT, c.beta = ws.beta;
  const double Mn = ws.Mn, tanAn = ftn(ws.alfaN);
  c.d0 = Mn * Z0 / fcs(ws.beta);
  c.db0 = c.d0 * fcs(ws.alfaT);
  c.Da0 = c.d0 + 2 * Mn * (Ha0Mn + X0);
  c.r0 = c.d0 / 2, c.rb0 = c.db0 / 2;
  c.psi0 = (kHalfPi + 2 * X0 * tanAn) / Z0 + fnv(ws.alfaT);
  c.e0 = kQuarterPi + Ha0Mn * tanAn;
  c.dRoot0 = c.d0 - 2 * Mn * (Ha0Mn - X0);

  c.alfaA0 = fac(c.db0 / c.Da0);
  c.D0a = fq3(c.Da0);
  c.thetaA = (Mn / fcs(ws.beta) * (kHalfPi + 2 * X0 * tanAn)) / c.d0 + fnv(ws.alfaT) - fnv(c.alfaA0);
  // A tip angle that is zero, negative or NaN marks the cutter pointed and leaves tipThickness at
  // its default.
  c.pointed = !(c.thetaA > 0);
  if (!c.pointed) {
    // The transverse arc at the tip turned into the normal section of the tip helix.
    const double sa = c.thetaA * c.Da0;
    const double betaA = fat(ftn(ws.beta) * c.Da0 / c.d0);
    const double u = sa * fsn(betaA) / 2;
    const double v = u * fcs(betaA);
    const double thetaN = c.thetaA - 2 * u * fsn(betaA) / c.Da0;
    const double w = c.Da0 * std::sin(thetaN) / 2;
    c.tipThickness = fq3(2 * std::sqrt(w * w + v * v));
  }
  c.z0TanAlfaA0 = Z0 * ftn(c.alfaA0);
  return c;
}

// This is a sharp rack with depth Ha0 − X0 below the reference line. Every length is per module,
// and prepare() runs last.
Generator cutterRackGenerator(const Cutter& c) {
  Generator g;
  g.s = 1;
  g.z = c.Z0;
  g.rb = c.rb0 / c.Mn;
  g.rCutEnd = c.Da0 / (2 * c.Mn);
  GeneratingTool& t = g.tool;
  t.kind = GeneratingTool::Kind::Rack;
  t.rho = 0;
  t.h = c.Ha0Mn - c.X0;
  t.e = c.e0;
  t.beta = c.beta;
  t.r = c.r0 / c.Mn;
  g.prepare();
  return g;
}

}  // namespace okel::shaper
