// Generator of a tooth space from the cutting record.
#include "common/engine/tool.h"

#include "common/gearmath.h"

namespace okel {

// Derives the constants from z and the tool; with z = 0 both halfPitch and z0OverZ stay 0 instead
// of dividing by zero. For z = 20, halfPitch = pi/20, about 0.157. cosBetaT2 is the square of
// fcs(betaT).
void Generator::prepare() {
  halfPitch = z != 0 ? kPi / z : 0;
  cosBeta = fcs(tool.beta);
  const double cbt = fcs(tool.betaT);
  cosBetaT2 = cbt * cbt;
  z0OverZ = z != 0 ? tool.z0 / z : 0;
}

// For Ha0Mn 1.25, Xg0 0.2 and rhoA0Mn 0.38 the depth is 0.67.
double rackDepth(const Az9cRecord& c) { return c.Ha0Mn - c.Xg0 - c.rhoA0Mn; }

Generator makeGenerator(const Az9cRecord& c) {
  Generator g;
  // Any negative s gives -1; zero and positive values give +1.
  g.s = c.s < 0 ? -1 : 1;
  g.z = c.z;
  g.rb = c.rbMn;
  g.rCutEnd = c.rSm0Mn;
  GeneratingTool& t = g.tool;
  // arcFlag is tested first, so a record with both flags set builds an arc fillet and ignores the
  // cutter fields.
  if (c.arcFlag != 0) {
    t.kind = GeneratingTool::Kind::Arc;
    t.rf = c.rfMn, t.rhoF = c.rhoFMn;
  } else if (c.cutterFlag != 0) {
    t.kind = GeneratingTool::Kind::Pinion;
    t.rho = c.rhoA0Mn;
    t.rw0 = c.rw0Mn, t.R0 = c.R0Mn, t.z0 = c.z0, t.tau0 = c.tau0, t.betaT = c.betaT, t.rw = c.rwMn;
  } else {
    t.kind = GeneratingTool::Kind::Rack;
    t.rho = c.rhoA0Mn;
    t.h = rackDepth(c), t.e = c.eMn, t.beta = c.beta, t.r = c.rMn;
  }
  // Must run after the tool and z are filled, or the derived constants keep their defaults.
  g.prepare();
  return g;
}

}  // namespace okel
