// Hob data of each gear: finishing kind, hob tip computation on the stored tip
// diameter, the values OKEL keeps and the tip values of the cutting record.
#include "output/hob_data.h"

#include <cmath>

#include "output/hob_tip.h"
#include "output/report_texts.h"
#include "output/semitopping.h"
#include "output/tool_text.h"

namespace okel::output {

namespace {

// Radial semitopping from the start diameter D to the tip: 0 when there is none.
double radialSemitopping(double Da, double D) { return D == 0 || D == Da ? 0 : (Da - D) / 2; }

}  // namespace

bool allFinite(const GearHobResult& r) {
  const HobData& h = r.hob;
  const CutTip& t = r.tip;
  for (double v : {h.Hf0Mn, h.rhoF0Mn, h.Hr0Mn, h.Dsm0, h.Dpa, h.SaN, h.SpaN, t.chamferAngle, t.tipArcMn, t.C0, t.hc,
                   t.hf, t.hcLength, t.hfLength, t.rSm0Mn, t.rPaMn})
    if (!std::isfinite(v)) return false;
  return true;
}

GearHobResult computeHobData(const OkelData& data, const WorkingSet& ws) {
  const GearBlock& b = data.gear(ws.g);
  GearHobResult r;
  r.finishKind = finishKindFromBuildText(b.buildText, b.IbnMn, b.Ibn0Mn);

  const CutState cut = cutState(ws, b.IbnMn);
  const HobTool hob = hobFromData(ws, b.H0, b.Hpf0, b.tauN, b.Da);
  r.toolForm = hob.form;
  r.hob.Hf0Mn = hob.Hf0Mn;
  r.hob.rhoF0Mn = hob.rhoF0Mn;
  const std::string name = gearName(ws.g, data.isPair(), ws.s);
  if (hob.form != kPlainHob) {
    // The tip stays the stored one even where the hob would top it elsewhere.
    const HobTipResult tip = computeHobTip(ws, cut, hob, b.Da);
    r.hob = HobData{tip.Hf0Mn, tip.rhoF0Mn, tip.Hr0Mn, tip.Dsm0, tip.Dpa, tip.SaN, tip.SpaN};
    r.tip.chamferAngle = tip.chamferAngle;
    r.tip.tipArcMn = tip.tipArcMn;
    r.tip.C0 = tip.C0;
    if (tip.badChamferAngle)
      r.message = name + ": angolo degli smussi del creatore non valido; semitopping non calcolato.";
    else if (!tip.searchConverged)
      r.message = name + ": gli smussi del creatore non incontrano l'evolvente; semitopping non calcolato.";
  }
  const bool semitoppingPlanned = b.tipKind % 2 == 1;
  if (hob.form == kPlainHob || !semitoppingPlanned) {
    r.hob.SaN = r.hob.SpaN = r.hob.Hr0Mn = r.hob.Dsm0 = r.hob.Dpa = 0;
  }
  // Without a semitopping the record gets the plain tooth at the tip.
  if (r.hob.Dsm0 == 0) {
    const HobTipResult plain = computeHobTip(ws, cut, HobTool{}, b.Da);
    r.tip.chamferAngle = 0;
    r.tip.C0 = plain.C0;
    r.tip.tipArcMn = plain.tipArcMn;
  }
  CutTip& t = r.tip;
  t.hc = radialSemitopping(b.Da, r.hob.Dsm0);
  t.hf = radialSemitopping(b.Da, r.hob.Dpa);
  const double cosGamma = fcs(t.chamferAngle);
  t.hcLength = t.hc / cosGamma;
  t.hfLength = t.hf / cosGamma;
  t.rSm0Mn = (r.hob.Dsm0 != 0 ? r.hob.Dsm0 : b.Da) / (2 * ws.Mn);
  t.rPaMn = (r.hob.Dpa != 0 ? r.hob.Dpa : b.Da) / (2 * ws.Mn);

  if (b.tipKind == 1 && b.Hpf0 == 0) {
    const SemitoppingEstimate e = estimateSemitopping(ws, cut, r.finishKind, b.Da, b.DaL, b.IbnMn);
    r.estimated = true;
    t = CutTip{};
    t.chamferAngle = kEstimatedChamferAngle;
    t.tipArcMn = e.tipArcMn;
    t.rSm0Mn = e.rSm0Mn;
    t.rPaMn = e.rPaMn;
  }

  if (!allFinite(r)) {
    // Data out of range for the hob: the gear is taken without semitopping.
    r.hob = HobData{};
    r.tip = CutTip{};
    r.tip.rSm0Mn = r.tip.rPaMn = b.Da / (2 * ws.Mn);
    r.estimated = false;
    r.message = name + ": dati del creatore fuori campo; semitopping non calcolato.";
  }
  return r;
}

void applyHobData(OkelData& d, int g, const HobData& h) {
  const bool one = g == 1;
  (one ? d.Hf0Mn1 : d.Hf0Mn2) = h.Hf0Mn;
  (one ? d.rhoF0Mn1 : d.rhoF0Mn2) = h.rhoF0Mn;
  (one ? d.Hr0Mn1 : d.Hr0Mn2) = h.Hr0Mn;
  (one ? d.Dsm0_1 : d.Dsm0_2) = h.Dsm0;
  (one ? d.Dpa1 : d.Dpa2) = h.Dpa;
  (one ? d.SaN1 : d.SaN2) = h.SaN;
  (one ? d.SpaN1 : d.SpaN2) = h.SpaN;
}

std::string refreshHobData(OkelData& data) {
  std::string messages;
  for (int g : {1, 2}) {
    if (g == 1 && !data.isPair()) continue;
    const GearHobResult r = computeHobData(data, gearWorkingSet(data, g));
    (g == 1 ? data.finish1 : data.finish2) = r.finishKind;
    (g == 1 ? data.u0Angle1 : data.u0Angle2) = 5;
    applyHobData(data, g, r.hob);
    if (!r.message.empty()) messages += (messages.empty() ? "" : "\n") + r.message;
  }
  return messages;
}

}  // namespace okel::output
