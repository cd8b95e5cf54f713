// Tip of a hobbed gear: tool form, default tool tip data, topping, the meeting of
// the hob's root chamfers with the involute, tip thicknesses.
#include "output/hob_tip.h"

#include <algorithm>
#include <cmath>

#include "common/tooling/involute_meeting.h"
#include "output/tooth_thickness.h"

namespace okel::output {

namespace {

// Involute of the pressure angle of the circle of diameter base at diameter D.
double invAt(double base, double D) { return fnv(fac(base / D)); }

// The chamfer flank: the involute cut by the chamfer of the hob.
struct Chamfer {
  double tauT = 0;  // transverse chamfer angle, deg
  tooling::FlankInvolute involute;
  double halfAngle(double D) const { return involute.halfAngle(D); }
};

Chamfer chamferOf(const WorkingSet& ws, const CutState& cut, const HobTool& hob) {
  Chamfer c;
  c.tauT = tooling::transverseSegmentAngle(hob.tauN, ws.beta);
  const tooling::RackGeometry rack{.Mn = ws.Mn, .d = ws.d, .alfaT = ws.alfaT, .xg0 = cut.xc, .st0Mn = cut.stcMn};
  c.involute = tooling::segmentInvolute(rack, c.tauT, hob.Hpf0Mn);
  return c;
}

ChamferMeeting meetChamfer(const WorkingSet& ws, const Chamfer& ch, double psib) {
  const tooling::InvoluteMeeting m =
      tooling::meetInvolutes({.base = ws.db, .psi = psib}, ch.involute, ws.db + 0.1 * ws.Mn);
  return {.D = m.D, .converged = m.converged};
}

}  // namespace

ChamferMeeting chamferMeeting(const WorkingSet& ws, const CutState& cut, const HobTool& hob, double psib) {
  return meetChamfer(ws, chamferOf(ws, cut, hob), psib);
}

int toolForm(double H0, double Hpf0) { return (H0 > 0 ? 2 : 0) + (Hpf0 > 0 ? 1 : 0); }

CutState cutState(const WorkingSet& ws, double IbnMn) {
  CutState c;
  c.xc = ws.fnx(ws.Ibn0Mn);
  c.xf = ws.fnx(IbnMn);
  c.psiBc = halfBaseAngle(ws, c.xc);
  c.psiBf = halfBaseAngle(ws, c.xf);
  c.stcMn = (c.psiBc - fnv(ws.alfaT)) * ws.d / ws.Mn;
  c.stock = fq4(IbnMn) != fq4(ws.Ibn0Mn);
  return c;
}

ToolTipDefaults defaultToolTip(const WorkingSet& ws, double Da) {
  ToolTipDefaults t;
  const double ksPlus = std::max(ws.fk(Da), 0.0);
  t.Hf0Mn = (Da - ws.d) / (2 * ws.Mn) - ws.x + ksPlus + 0.25;
  const double an = ws.alfaN;
  const double rhoMax = fq8((kQuarterPi - t.Hf0Mn * ftn(an)) / (fcs(an) - ftn(an) * (1 - fsn(an))));
  // A tool tooth too deep for any fillet radius gets none: never a negative radius.
  t.rhoF0Mn = rhoMax < 0.2 ? std::max(rhoMax - 1e-8, 0.0) : 0.2;
  return t;
}

HobTool hobFromData(const WorkingSet& ws, double H0, double Hpf0, double tauN, double Da) {
  HobTool h;
  h.form = toolForm(H0, Hpf0);
  h.tauN = tauN;
  switch (h.form) {
    case kPlainHob: {
      const ToolTipDefaults t = defaultToolTip(ws, Da);
      h.Hf0Mn = t.Hf0Mn;
      h.rhoF0Mn = t.rhoF0Mn;
      h.tauN = 0;
      break;
    }
    case kChamferHob:
      h.rhoF0Mn = 0.1;
      break;
    case kToppingHob:
      h.rhoF0Mn = 0.05;
      h.tauN = 0;
      break;
    default:
      h.rhoF0Mn = 0;
      break;
  }
  if (h.form & kChamferHob) h.Hpf0Mn = Hpf0 / ws.Mn;
  if (h.form & kToppingHob) h.Hf0Mn = H0 / ws.Mn - ws.Ha0Mn;
  return h;
}

HobTipResult computeHobTip(const WorkingSet& ws, const CutState& cut, const HobTool& hob, double Da) {
  HobTipResult r;
  r.Hf0Mn = hob.Hf0Mn;
  r.rhoF0Mn = hob.rhoF0Mn;
  if (hob.form & kToppingHob) r.Dt = ws.d + 2 * (hob.Hf0Mn + cut.xc) * ws.Mn;

  // The chamfers must be steeper than the flank and short of the axis of the cutting edge.
  const bool chamfers = (hob.form & kChamferHob) != 0;
  r.badChamferAngle = chamfers && !(hob.tauN > ws.alfaN && hob.tauN < 90);
  const Chamfer ch = chamferOf(ws, cut, hob);
  if (chamfers && !r.badChamferAngle) {
    const ChamferMeeting cutMeet = meetChamfer(ws, ch, cut.psiBc);
    r.Dsm0 = cutMeet.D;
    r.searchConverged = cutMeet.converged;
    if (!cut.stock) {
      r.Dpa = r.Dsm0;
    } else {
      const ChamferMeeting finMeet = meetChamfer(ws, ch, cut.psiBf);
      r.Dpa = finMeet.D;
      r.searchConverged = r.searchConverged && finMeet.converged;
    }
    // A chamfer that never reaches the flank, or takes all of it, makes no semitopping.
    if (!r.searchConverged) r.Dsm0 = r.Dpa = 0;
    if (hob.form == kChamferHob) {
      const double tn = hob.tauN;
      r.Hr0Mn = hob.Hpf0Mn + (kQuarterPi - hob.Hpf0Mn * ftn(ws.alfaN) - hob.rhoF0Mn * fcs(tn)) / ftn(tn);
      r.Hf0Mn = r.Hr0Mn + hob.rhoF0Mn * (1 - fsn(tn));
    } else {
      r.rhoF0Mn = 0;
      r.Hr0Mn = r.Hf0Mn;
    }
  } else if (r.badChamferAngle && hob.form == kChamferHob) {
    // No chamfer to take the dedendum from: the hob is taken with the default tip.
    r.Hf0Mn = defaultToolTip(ws, Da).Hf0Mn;
  } else if (r.badChamferAngle) {
    r.rhoF0Mn = 0;
    r.Hr0Mn = r.Hf0Mn;
  }

  r.ChMn = fq3(r.Hf0Mn - ((Da - ws.d) / (2 * ws.Mn) - cut.xc));

  // Tip thicknesses. A meeting at or beyond the tip is no semitopping, at the end
  // of cutting or at the end of machining.
  const double psiTipF = cut.psiBf - ws.s * invAt(ws.db, Da);
  if (r.Dsm0 == 0 || fq5(r.Dsm0) >= fq5(Da)) r.Dsm0 = r.Dpa = 0;
  if (r.Dpa != 0 && fq5(r.Dpa) >= fq5(Da)) r.Dpa = 0;
  if (r.Dsm0 == 0) {
    r.SaN = r.SpaN = chordFromHalfAngle(ws, psiTipF, Da);
    r.C0 = chordFromHalfAngle(ws, cut.psiBc - ws.s * invAt(ws.db, Da), Da);
    r.tipArcMn = std::max(psiTipF, 0.0) * Da / ws.Mn;
    return r;
  }
  const double betaA = fat(ftn(ws.beta) * Da / ws.d);
  r.chamferAngle = fat(ftn(fac(fcs(ch.tauT) * ws.d / Da)) * fcs(betaA));
  r.C0 = chordFromHalfAngle(ws, cut.psiBc - ws.s * invAt(ws.db, r.Dsm0), r.Dsm0);
  if (r.Dpa == 0) {
    r.SaN = r.SpaN = chordFromHalfAngle(ws, psiTipF, Da);
    r.tipArcMn = std::max(psiTipF, 0.0) * Da / ws.Mn;
    return r;
  }
  const double psiTau = ch.halfAngle(Da);
  r.SaN = chordFromHalfAngle(ws, psiTau, Da);
  r.chamferTipThickness = true;
  r.pointed = r.SaN == 0;
  r.tipArcMn = std::max(psiTau, 0.0) * Da / ws.Mn;
  r.SpaN = cut.stock ? chordFromHalfAngle(ws, cut.psiBf - ws.s * invAt(ws.db, r.Dpa), r.Dpa) : r.C0;
  return r;
}

}  // namespace okel::output
