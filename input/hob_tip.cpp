// Hob tip data: derivation from the wanted teeth, the cut tip, the default tool
// tip and the refresh on loading. The hob's cut itself is output's computation.
#include "input/hob_tip.h"

#include <algorithm>
#include <cmath>

#include "output/hob_data.h"
#include "output/hob_tip.h"

namespace okel::input {

namespace {

// Involute of the pressure angle at D of the involute of base diameter base.
double invAt(double base, double D) { return fnv(fac(base / D)); }

// The largest chamfer dedendum per module (on a grid of 1e-6) whose chamfers
// still meet the finished flank at or below Dpa: from 0 with step 0.1, one step
// back and a tenth of the step where the chamfer passes Dpa, until the step is
// below 2e-6; at most 30000 steps a pass.
double chamferDedendum(const WorkingSet& ws, const output::CutState& cut, double tauN, double Dpa) {
  const double tauT = fat(ftn(tauN) / fcs(ws.beta));
  const double dTau = ws.d * fcs(tauT);
  const double flank = cut.psiBf - invAt(ws.db, Dpa);
  auto chamfer = [&](double h) {
    const double sTau = cut.stcMn + 2 * (h + cut.xc) * (ftn(tauT) - ftn(ws.alfaT));
    return sTau * ws.Mn / ws.d + fnv(tauT) - invAt(dTau, Dpa);
  };
  double h = 0, step = 0.1;
  for (;;) {
    bool passed = false;
    for (int i = 0; i < 30000; ++i) {
      if (flank < chamfer(h)) {
        passed = true;
        break;
      }
      h += step;
    }
    if (!passed) break;  // the last value reached stays
    h -= step;
    if (step < 2e-6) break;
    step /= 10;
  }
  return h;
}

}  // namespace

bool chamferAngleValid(double tauN, double alfaN) { return tauN > alfaN && tauN < 90; }

ToolTipData defaultToolTipData(const WorkingSet& ws, double Da) {
  const output::ToolTipDefaults t = output::defaultToolTip(ws, Da);
  return {t.Hf0Mn, std::max(t.rhoF0Mn, 0.0)};
}

DerivedHob deriveHob(const WorkingSet& ws, double IbnMn, int kind, double Da, double Dpa, double tauN) {
  DerivedHob h;
  const output::CutState cut = output::cutState(ws, IbnMn);
  if (kind & kToppingBit) {
    const double Hf0Mn = (Da - ws.d) / (2 * ws.Mn) - cut.xc;
    h.H0 = (Hf0Mn + ws.Ha0Mn) * ws.Mn;
    if (!(h.H0 > 0)) h.ok = false;
  }
  if (kind & kSemitoppingBit) {
    if (!(Dpa > ws.db) || !chamferAngleValid(tauN, ws.alfaN)) {
      h.ok = false;
      return h;
    }
    const double HpfMn = chamferDedendum(ws, cut, tauN, Dpa);
    h.Hpf0 = HpfMn * ws.Mn;
    if (!(HpfMn > 0)) h.ok = false;
  }
  return h;
}

HobTip hobTip(const WorkingSet& ws, double IbnMn, double H0, double Hpf0, double tauN, double DaWanted) {
  HobTip t;
  const output::CutState cut = output::cutState(ws, IbnMn);
  const output::HobTool hob = output::hobFromData(ws, H0, Hpf0, tauN, DaWanted);
  t.form = hob.form;
  t.Da = DaWanted;
  if (hob.form & kToppingBit) {
    t.Dt = ws.d + 2 * (hob.Hf0Mn + cut.xc) * ws.Mn;
    // A hob too short for the wanted tip leaves the tip of the earlier machining.
    if (fq5(t.Dt) > fq5(DaWanted)) t.toppingNotDone = true;
    else t.Da = t.Dt;
  }
  output::HobTipResult r = output::computeHobTip(ws, cut, hob, t.Da);
  if ((hob.form & kSemitoppingBit) && r.searchConverged && !r.badChamferAngle) {
    // Where the chamfers meet the finished flank, before any tip cuts it off.
    const double psi = cut.stock ? cut.psiBf : cut.psiBc;
    const double Dpa = output::chamferMeeting(ws, cut, hob, psi).D;
    if (fq3(Dpa) >= fq3(t.Da)) {
      t.semitoppingNotDone = true;
      r.Dpa = 0;
      r.SaN = r.SpaN = chordFromHalfAngle(ws, cut.psiBf - ws.s * invAt(ws.db, t.Da), t.Da);
      r.pointed = false;
      if (r.Dsm0 > t.Da) r.Dsm0 = 0;
    }
  }
  t.Hf0Mn = r.Hf0Mn;
  t.rhoF0Mn = std::max(r.rhoF0Mn, 0.0);
  t.Hr0Mn = r.Hr0Mn;
  t.Dsm0 = r.Dsm0;
  t.Dpa = r.Dpa;
  t.SaN = r.SaN;
  t.SpaN = r.SpaN;
  t.ChMn = r.ChMn;
  t.pointed = r.pointed;

  t.kind = hob.form;
  if (t.Dt > t.Da + 1e-5) t.kind &= ~kToppingBit;
  if (t.Dpa == 0) t.kind &= ~kSemitoppingBit;
  t.DaL = (t.kind & kSemitoppingBit) ? t.Dpa : t.Da;
  return t;
}

HobTip::Stored HobTip::stored() const {
  // No semitopping at the end of machining: none is kept, as on loading.
  if (!(kind & kSemitoppingBit)) return {Hf0Mn, rhoF0Mn, 0, 0, 0, 0, 0};
  return {Hf0Mn, rhoF0Mn, Hr0Mn, Dsm0, Dpa, SaN, SpaN};
}

void storeToolTip(OkelData& d, int g, const HobTip::Stored& v) {
  output::applyHobData(d, g, output::HobData{v.Hf0Mn, v.rhoF0Mn, v.Hr0Mn, v.Dsm0, v.Dpa, v.SaN, v.SpaN});
}

void refreshHobTipData(OkelData& d) {
  if (!d.isPair()) return;
  for (int g : {1, 2}) {
    const GearBlock& b = d.gear(g);
    const WorkingSet ws = output::gearWorkingSet(d, g);
    if (!(b.Da > ws.db) || !(ws.Mn > 0) || !(ws.z > 0)) continue;  // no tip to compute from
    output::HobData h = output::computeHobData(d, ws).hob;
    h.rhoF0Mn = std::max(h.rhoF0Mn, 0.0);
    output::applyHobData(d, g, h);
  }
}

}  // namespace okel::input
