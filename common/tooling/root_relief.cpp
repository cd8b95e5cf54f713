// Root relief: Dspf, the checks of the tool, the form diameter and the relief table.
#include "common/tooling/root_relief.h"

#include <algorithm>
#include <cmath>

#include "common/tooling/form_diameter.h"
#include "common/tooling/semitopping_tool.h"

namespace okel::tooling {

namespace {

// Dspf: from just above the relief's base circle outwards.
double findDspf(const ToolGear& t, const FlankInvolute& relief) {
  const FlankInvolute flank = cutFlank(t);
  const double start = 1.000001 * relief.base;
  double D = start, step = 1;
  for (int pass = 0; pass < 30000; ++pass) {
    const double diff = flank.halfAngle(D) - relief.halfAngle(D);
    if (!std::isfinite(diff) || std::fabs(diff) < 1e-7) break;
    if (diff < 0) {
      if (D == start) break;  // the relief is outside the flank from its start
      D -= step;
      step /= 10;
      if (step < 2e-5) break;
    } else {
      D += step;
    }
  }
  return D;
}

// Table diameter at least 0.01 mm above the relief's base circle, where the relief
// is defined.
double aboveReliefBase(double D, double base) {
  if (D > base) return D;
  double up = (std::floor(base * 100) + 1) / 100;
  if (up <= base) up += 0.01;
  return up;
}

}  // namespace

RootReliefStart rootReliefStart(const ToolGear& t) {
  RootReliefStart s;
  if (!(t.alfaSpa0 <= t.ws.alfaN && t.alfaSpa0 > 0)) {
    s.refusal = ToolRefusal::RootReliefAngle;
    return s;
  }
  if (const ToolRefusal r = checkTool(t); r != ToolRefusal::None) {
    s.refusal = r;
    return s;
  }
  s.relief = reliefInvolute(t, t.alfaSpa0, -t.Hspa0Mn);
  s.Dspf = findDspf(t, s.relief);
  const double gap = cutFlank(t).halfAngle(s.Dspf) - s.relief.halfAngle(s.Dspf);
  if (!std::isfinite(gap) || !std::isfinite(s.Dspf)) {
    s.refusal = ToolRefusal::RootReliefFailed;
  } else if (std::fabs(gap) > 1e-4 || s.Dspf - s.relief.base < 0.02 * t.ws.Mn) {
    s.refusal = ToolRefusal::RootReliefInadequate;
  } else {
    // The protuberance must end on the flank before the tip arc's height.
    const RackCoordinates c = s1300(t);
    if (std::fabs(fq12(c.protuberanceEnd.y)) > std::fabs(fq12(c.tipArcEnd.y)))
      s.refusal = ToolRefusal::RootReliefImpossible;
  }
  return s;
}

double minimumTableDiameter(const ToolGear& t, const FlankInvolute& relief) {
  return fq2(std::max(t.Dt + 0.6 * t.ws.Mn, relief.base + 0.03 * t.ws.Mn));
}

void clearRootRelief(ToolGear& t) {
  t.rootRelief = false;
  t.Dspf = t.Hspa0Mn = t.alfaSpa0 = t.Dpf0 = t.DpfFinish = t.Dymin = 0;
  t.dpf0NotComputed = false;
  t.Dy = {};
  t.SpyfN = {};
  if (t.fullTipRadius) t.ws.roA0Mn = fullTipRadius(t);
  t.rack = s1300(t);
}

ToolRefusal sPiede(ToolGear& t) {
  const RootReliefStart s = rootReliefStart(t);
  if (s.refusal != ToolRefusal::None) {
    clearRootRelief(t);
    return s.refusal;
  }
  t.Dspf = s.Dspf;
  // The full tip radius follows the relief segment; then the tool and its form
  // diameter as they finally stand.
  if (t.U0Mn == 0 && t.fullTipRadius) t.ws.roA0Mn = fullTipRadiusWithRootRelief(t);
  t.rack = s1300(t);
  t.Dymin = minimumTableDiameter(t, s.relief);
  sDpf(t);

  const double lower = t.Dpf0 > 0 ? t.Dpf0 : t.Dymin;
  const double D0 = aboveReliefBase(fq2(lower), s.relief.base);
  const double r = fq2((t.Dspf - D0) / 6);
  for (int i = 0; i < 3; ++i) {
    t.Dy[i] = D0 + i * r;
    t.SpyfN[i] = reliefNormal(t, s.relief, t.Dy[i]);
  }
  t.SpyfN[3] = t.Dy[3] > s.relief.base ? reliefNormal(t, s.relief, t.Dy[3]) : 0;

  bool finite = std::isfinite(t.Dpf0) && std::isfinite(t.DpfFinish) && std::isfinite(t.ws.roA0Mn);
  for (int i = 0; i < 4; ++i) finite = finite && std::isfinite(t.Dy[i]) && std::isfinite(t.SpyfN[i]);
  if (!finite) {
    clearRootRelief(t);
    return ToolRefusal::RootReliefFailed;
  }
  t.rootRelief = true;
  return ToolRefusal::None;
}

}  // namespace okel::tooling
