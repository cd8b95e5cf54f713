// Semitopping and topping tools: chamfer meetings, tool root, clearance, chords.
#include "common/tooling/semitopping_tool.h"

#include <algorithm>
#include <cmath>

namespace okel::tooling {

namespace {

bool hasChamfers(const ToolGear& t) { return t.toolForm == 1 || t.toolForm == 3; }

// Abscissa (per module) where the chamfers start: on the main flank at Hpf0, or on
// the tip relief segment.
double chamferStartX(const ToolGear& t) {
  const double an = t.ws.alfaN;
  if (t.alfaSpf0 == 0) return kQuarterPi - t.Hpf0Mn * ftn(an);
  return kQuarterPi - t.Hspf0Mn * ftn(an) - (t.Hpf0Mn - t.Hspf0Mn) * ftn(t.alfaSpf0);
}

// Tool root of code 1: one arc of radius rhoF0s joining the chamfers, from y1.
void chamferRoot(ToolGear& t) {
  if (t.toolForm == 1) {
    const double tn = t.tauN;
    t.y1Mn = t.Hpf0Mn + (chamferStartX(t) - t.rhoF0sMn * fcs(tn)) / ftn(tn);
    t.Hf0Mn = t.y1Mn + t.rhoF0sMn * (1 - fsn(tn));
  } else {
    t.rhoF0sMn = 0;
    t.y1Mn = t.Hf0topMn;
    t.Hf0Mn = t.Hf0topMn;
  }
  t.rhoF0Mn = t.rhoF0sMn;
}

double clearance(const ToolGear& t) { return fq3(t.Hf0Mn - ((t.Da - t.ws.d) / (2 * t.ws.Mn) - t.xg0)); }

// Where the chamfer involute leaves a flank, from start; Da when it cuts the flank
// at the start or never meets it, and never above Da.
double chamferMeetingOn(const FlankInvolute& flank, const FlankInvolute& chamfer, double start, double Da) {
  const InvoluteMeeting m = meetInvolutes(flank, chamfer, start);
  return m.converged ? std::min(m.D, Da) : Da;
}

}  // namespace

ToolRefusal checkTool(const ToolGear& t) {
  const double an = t.ws.alfaN;
  if (t.ws.roA0Mn < 0 || t.rhoF0Mn < 0 || t.rhoF0sMn < 0) return ToolRefusal::NegativeRadius;
  if (hasChamfers(t) && !(t.tauN > an && t.tauN < 90)) return ToolRefusal::ChamferAngle;
  if (t.U0Mn != 0) {
    const double flank = t.alfaSpa0 != 0 ? t.alfaSpa0 : an;
    if (!(t.u0Angle >= 0 && t.u0Angle < flank)) return ToolRefusal::ProtuberanceAngle;
  }
  // Tool tooth and tool space wide enough for a radius; the arc between the
  // chamfers must start on them.
  if (fullTipRadius(t) < 0) return ToolRefusal::NarrowTooth;
  if (t.toolForm == 1) {
    if (chamferStartX(t) - t.rhoF0sMn * fcs(t.tauN) < 0) return ToolRefusal::NarrowTooth;
  } else if (t.toolForm != 3 && fullRootRadius(t) < 0) {
    return ToolRefusal::NarrowTooth;
  }
  return ToolRefusal::None;
}

FlankInvolute chamferInvolute(const ToolGear& t) {
  // The chamfer line x = xK - (y - Hpf0) tan tauN crosses the main flank
  // x = pi/4 - y tan alfaN at the ordinate that defines its involute.
  const double ta = ftn(t.ws.alfaN), tt = ftn(t.tauN);
  const double y = (kQuarterPi - chamferStartX(t) - t.Hpf0Mn * tt) / (ta - tt);
  return reliefInvolute(t, t.tauN, y);
}

ToolRefusal sSemit(ToolGear& t) {
  if (t.toolForm == 0) return ToolRefusal::None;
  if (const ToolRefusal r = checkTool(t); r != ToolRefusal::None) return r;
  const bool onRelief = t.alfaSpf0 != 0 && hasChamfers(t) && t.Dpa0 <= t.Da;

  // Topping: the tool's root line cuts the tip.
  if (t.toolForm >= 2) {
    t.DaTopped = t.ws.d + 2 * (t.Hf0topMn + t.xg0) * t.ws.Mn;
    if (t.DaTopped <= t.Da) t.Da = t.DaTopped;
  }
  if (t.toolForm == 2) {
    t.DaL = t.Dpa0 = t.Da;
    t.Hpf0 = t.Hpf0Mn = 0;
    t.tauN = 0;
    t.Hf0Mn = t.Hf0topMn;
    t.rhoF0Mn = t.rhoF0sMn;
    t.ChMn = clearance(t);
    t.SaNL0 = sSpessN(t, t.Da, t.xg0);
    t.SaN = sSpessN(t, t.Da, t.xg);
    t.rack = s1300(t);
    return ToolRefusal::None;
  }
  if (onRelief) return semitoppingOnRelief(t);

  const FlankInvolute chamfer = chamferInvolute(t);
  const double start = t.ws.db + 0.1 * t.ws.Mn;
  t.Dpa0 = chamferMeetingOn(cutFlank(t), chamfer, start, t.Da);
  t.DaL = t.finishKind != 0 ? chamferMeetingOn(finishedFlank(t), chamfer, start, t.Da) : t.Dpa0;
  chamferRoot(t);
  t.ChMn = clearance(t);
  if (fq5(t.Dpa0) >= fq5(t.Da)) {
    t.SaNL0 = sSpessN(t, t.Da, t.xg0);
    t.SaN = sSpessN(t, t.Da, t.xg);
  } else {
    t.SaNL0 = sSpessSp(t, chamfer, t.Dpa0);
    t.SaN = fq5(t.DaL) == fq5(t.Da) ? sSpessN(t, t.Da, t.xg) : sSpessSp(t, chamfer, t.Da);
  }
  t.rack = s1300(t);
  return ToolRefusal::None;
}

ToolRefusal semitoppingOnRelief(ToolGear& t) {
  if (const ToolRefusal r = checkTool(t); r != ToolRefusal::None) return r;
  const FlankInvolute relief = reliefInvolute(t, t.alfaSpf0, t.Hspf0Mn);
  const FlankInvolute chamfer = chamferInvolute(t);
  t.Dpa0 = chamferMeetingOn(relief, chamfer, relief.base + 0.1 * t.ws.Mn, t.Da);
  t.DaL = t.finishKind != 0 ? chamferMeetingOn(finishedFlank(t), chamfer, t.ws.db + 0.1 * t.ws.Mn, t.Da) : t.Dpa0;
  if (fq5(t.Dpa0) >= fq5(t.Da)) {
    t.SaNL0 = sSpessSp(t, relief, t.Da);
    t.SaN = sSpessSp(t, relief, t.Da);
  } else {
    t.SaNL0 = sSpessSp(t, chamfer, t.Dpa0);
    t.SaN = sSpessSp(t, chamfer, t.Da);
  }
  chamferRoot(t);
  t.ChMn = clearance(t);
  t.rack = s1300(t);
  return ToolRefusal::None;
}

}  // namespace okel::tooling
