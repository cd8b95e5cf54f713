// Form diameter of the cut with a root relief: closed form or tip-path search.
#include "common/tooling/form_diameter.h"

#include <cmath>

#include "common/tooling/tip_trochoid.h"

namespace okel::tooling {

// A crossing counts only when every path point stayed finite and the last gap is within 1e-5 per
// module.
bool TrochoidCrossing::meets() const { return finite && std::isfinite(gap) && std::fabs(gap) <= 1e-5; }

TrochoidCrossing tipPathCrossing(const ToolGear& t, const FlankInvolute& flank) {
  TrochoidTool tool;
  tool.rStar = t.rMn;
  tool.rbStar = flank.base / (2 * t.ws.Mn);
  tool.rho = t.ws.roA0Mn;
  tool.E = t.rack.tipArcCentre.x;
  tool.hRho = t.ws.Ha0Mn - t.xg0 - t.ws.roA0Mn;
  tool.beta = t.ws.beta;
  tool.alfaN = t.ws.alfaN;
  // A pass ends once the path radius falls below a hair above the flank's base radius, where the
  // involute ends.
  const double insideBase = tool.rbStar * 1.000000001;

  TrochoidCrossing c;
  double phi = t.ws.alfaN < 20 ? 4.5 : 6;
  double R = 0;
  for (double step = 0.001; step > 1e-10; step /= 10) {
    for (int i = 0; i < 30000; ++i) {
      phi += step;
      const FilletPoint p = filletPoint(tool, flank.psi, phi);
      if (!p.finite()) {
        c.finite = false;
        return c;
      }
      R = p.R;
      c.gap = p.X - p.Xi;
      if (p.R < insideBase || p.X < p.Xi) break;
    }
    // Stepping back one step makes the next, tenfold finer pass restart just before the crossing:
    // with step 0.001 the sweep resumes at that phi minus 0.001 and advances by 0.0001.
    phi -= step;
  }
  // D is the radius of the last point even when no pass crossed; the gap then decides meets().
  c.D = 2 * t.ws.Mn * R;
  return c;
}

void sDpf(ToolGear& t) {
  const double an = t.ws.alfaN;
  const double alfaRt = transverseSegmentAngle(t.alfaSpa0, t.ws.beta);
  const double yE = t.rack.tipArcEnd.y;
  t.dpf0NotComputed = false;
  t.DpfFinish = 0;
  if (t.U0Mn == 0) {
    const double xLim = t.ws.Ibn0Mn / (2 * fsn(an)) - yE - t.ws.z * fsn(alfaRt) * fsn(alfaRt) / (2 * fcs(t.ws.beta));
    // Without protuberance, a shift x at or above xLim gives the closed form and a normal root.
    if (t.ws.x >= xLim) {
      const double h = -yE - t.xg0;
      const double q = h / ftn(alfaRt);
      t.Dpf0 = 2 * t.ws.Mn * std::sqrt((t.rMn - h) * (t.rMn - h) + q * q);
      t.rootCondition = kRootNormal;
      return;
    }
  }
  t.rootCondition = t.U0Mn == 0 ? kRootUndercut : kRootProtuberance;
  TrochoidCrossing c = tipPathCrossing(t, reliefInvolute(t, t.alfaSpa0, -t.Hspa0Mn));
  // Above the start of the relief the tip path meets the main flank instead.
  if (c.finite && c.D > t.Dspf) c = tipPathCrossing(t, cutFlank(t));
  // A Dpf0 of 0 goes with dpf0NotComputed set.
  t.Dpf0 = c.meets() ? c.D : 0;
  t.dpf0NotComputed = !c.meets();
  if (t.rootCondition == kRootProtuberance && t.finishKind != 0) {
    const TrochoidCrossing f = tipPathCrossing(t, finishedFlank(t));
    t.DpfFinish = f.meets() ? f.D : 0;
  }
}

}  // namespace okel::tooling
