// Tip relief: the Dspa search, the relief at the tip, chords and tool root.
#include "common/tooling/tip_relief.h"

#include <cmath>

#include "common/tooling/semitopping_tool.h"

namespace okel::tooling {

double tipReferenceDiameter(const ToolGear& t) {
  if ((t.toolForm == 1 || t.toolForm == 3) && fq5(t.Dpa0) < fq5(t.Da)) return t.Dpa0;
  return t.Da;
}

DspaSearch findDspa(const ToolGear& t, const FlankInvolute& relief, double Dx) {
  const FlankInvolute flank = cutFlank(t);
  DspaSearch s;
  double D = Dx, step = 0.1;
  for (int pass = 0; pass < 30000; ++pass) {
    const double diff = relief.halfAngle(D) - flank.halfAngle(D);
    if (!std::isfinite(diff)) return s;
    if (std::fabs(diff) < 1e-7) break;
    if (diff > 0) {
      D += step;
      step /= 10;
      if (step < 2e-5) break;
    } else {
      D -= step;
      if (D <= t.ws.db) return s;  // no meeting on the involute
    }
  }
  s.D = D;
  s.found = true;
  return s;
}

void clearTipRelief(ToolGear& t) {
  t.tipRelief = false;
  t.Dspa = t.SpaN = t.SpaT = t.Hspf0Mn = t.alfaSpf0 = 0;
  if (t.H0 == 0 && t.fullRootRadius) t.rhoF0Mn = fullRootRadius(t);
  t.rack = s1300(t);
}

namespace {

// Steps 3.3 to 3.5: Dspa and the relief at the reference tip diameter.
bool reliefAtTip(ToolGear& t, const FlankInvolute& relief) {
  const double Dx = tipReferenceDiameter(t);
  const DspaSearch s = findDspa(t, relief, Dx);
  if (!s.found) return false;
  t.Dspa = s.D;
  t.SpaN = reliefNormal(t, relief, Dx);
  t.SpaT = sSpyT(t, t.SpaN, Dx);
  return std::isfinite(t.SpaN);
}

}  // namespace

ToolRefusal sTesta(ToolGear& t) {
  auto refuse = [&](ToolRefusal r) {
    clearTipRelief(t);
    return r;
  };
  if (!(t.alfaSpf0 > t.ws.alfaN && t.alfaSpf0 < 90)) return refuse(ToolRefusal::TipReliefAngle);
  if (const ToolRefusal r = checkTool(t); r != ToolRefusal::None) return refuse(r);
  const FlankInvolute relief = reliefInvolute(t, t.alfaSpf0, t.Hspf0Mn);
  if (!reliefAtTip(t, relief)) return refuse(ToolRefusal::TipReliefNotFound);
  t.tipRelief = true;

  if (t.toolForm == 1 || t.toolForm == 3) {
    // The chamfers now start on the relief flank: once more with their new start.
    if (const ToolRefusal r = semitoppingOnRelief(t); r != ToolRefusal::None) return refuse(r);
    if (!reliefAtTip(t, relief)) return refuse(ToolRefusal::TipReliefNotFound);
    return ToolRefusal::None;
  }
  t.SaN0 = sSpessSp(t, relief, t.Da);
  t.SaN = t.finishKind != 0 ? sSpessN(t, t.Da, t.xg) : t.SaN0;
  if (t.toolForm == 0 && t.fullRootRadius) t.rhoF0Mn = fullRootRadiusWithTipRelief(t);
  t.rack = s1300(t);
  return ToolRefusal::None;
}

}  // namespace okel::tooling
