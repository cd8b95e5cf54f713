// The job state of input: new gear, loading, voiding rules and the data handed to output.
#include "input/job_state.h"

#include <cmath>

#include "input/hob_tip.h"

namespace okel::input {

// Gear 1 is always the pinion. Gear 2 is named as the wheel of a pair, or by its teeth for a
// single gear.
std::string JobState::gearName(int g) const {
  if (g == 1) return "PIGNONE 1";
  if (!isPair()) return isInternal() ? "DENTI  INTERNI" : "DENTI ESTERNI";
  return isInternal() ? "RUOTA  2  INTERNA" : "RUOTA  2  ESTERNA";
}

void JobState::newGear() {
  *this = JobState{};
  data.sign2 = 1;
  data.helixType = 1;
}

void JobState::resetKeepingChoices() {
  // The choices are saved before newGear wipes them. Any pair mode comes back as kPairAwGiven.
  // vodNoticeShown survives, so the notice still shows only once per run. changed is set so output
  // clears the derived blocks.
  const bool single = mode == kSingleGear;
  const double sign2 = data.sign2, helixType = data.helixType;
  const bool vod = vodNoticeShown;
  newGear();
  mode = single ? kSingleGear : kPairAwGiven;
  data.sign2 = sign2;
  data.helixType = helixType;
  vodNoticeShown = vod;
  changed = true;
}

void JobState::load(const OkelData& okel) {
  newGear();
  data = okel;
  // Z1 of 0 marks a single gear. The tip data are refreshed before the loop, so KsL is computed
  // from the refreshed DaL.
  mode = data.Z1 == 0 ? kSingleGear : kPairAwGiven;
  refreshHobTipData(data);  // the tool tip values of a pair as the stored hob cuts them
  // For a pair both gears are treated; for a single gear only gear 2.
  for (int g = isPair() ? 1 : 2; g <= 2; ++g) {
    const GearBlock& b = data.gear(g);
    GearExtras& e = extras[static_cast<std::size_t>(g)];
    e.KsL = workingSet(g).fnk(b.DaL, b.X);
    // Stock is kept only when IbnMn and Ibn0Mn differ by more than 1e-4. It is half the difference
    // times Mn per flank: a difference of 0.2 with Mn 3 gives 0.3.
    if (std::fabs(b.IbnMn - b.Ibn0Mn) > 1e-4) e.Us = fq3((b.IbnMn - b.Ibn0Mn) * data.Mn / 2);
    e.dinMarker = dinMarker(b.Ha0Mn, data.Mn);
    e.build = splitBuildText(b.buildText);
  }
  // U stays 0 for a single gear, so Z1 of 0 is never a divisor.
  U = data.Z1 > 0 ? fq8(data.Z2 / data.Z1) : 0;
  xsumTyped = data.pair.Xsum;
  steps = {true, true, true, true, true, true};
}

// Gear 1 takes sign 1 and Z1; gear 2 takes sign2 and Z2. deriveDiameters runs last, once every
// field it may read is set.
WorkingSet JobState::workingSet(int g) const {
  WorkingSet ws;
  ws.Mn = data.Mn;
  ws.alfaN = data.alfaN;
  ws.beta = data.beta;
  ws.alfaT = fat(ftn(data.alfaN) / fcs(data.beta));
  ws.HarMn = data.HarMn;
  ws.Z1 = data.Z1;
  ws.Z2 = data.Z2;
  ws.sign2 = data.sign2;
  ws.alfaTw = data.pair.alfaTw;
  const GearBlock& b = data.gear(g);
  ws.g = g;
  ws.s = g == 1 ? 1 : data.sign2;
  ws.z = g == 1 ? data.Z1 : data.Z2;
  ws.x = b.X;
  ws.Ibn0Mn = b.Ibn0Mn;
  ws.Ha0Mn = b.Ha0Mn;
  ws.roA0Mn = b.roA0Mn;
  ws.deriveDiameters();
  return ws;
}

// Both the gear block's tip fields and that gear's line-1 tool-tip values are zeroed, and its tip
// step is cleared, so the tip must be done again.
void JobState::clearTipData(int g) {
  GearBlock& b = data.gear(g);
  b.DaL = b.Da = 0;
  b.tipKind = b.tipState = 0;
  b.H0 = b.tauN = b.Hpf0 = 0;
  extras[static_cast<std::size_t>(g)].KsL = 0;
  if (g == 1) {
    data.Hf0Mn1 = data.rhoF0Mn1 = data.Hr0Mn1 = data.Dsm0_1 = data.Dpa1 = data.SaN1 = data.SpaN1 = 0;
  } else {
    data.Hf0Mn2 = data.rhoF0Mn2 = data.Hr0Mn2 = data.Dsm0_2 = data.Dpa2 = data.SaN2 = data.SpaN2 = 0;
  }
  steps.tip(g) = false;
}

// General voids every later step but keeps itself. Shift voids both tips, and Tip voids the tip of
// that gear.
void JobState::voidAfterChange(Screen screen, int gear) {
  changed = true;
  switch (screen) {
    case Screen::General:
      steps.root1 = steps.root2 = steps.shift = steps.tip1 = steps.tip2 = false;
      break;
    case Screen::Root: {
      // With gears numbered 1 and 2, 3 - gear is the other one.
      const int other = 3 - gear;
      steps.root(gear) = false;
      const GearBlock& b = data.gear(gear);
      // The gear's own tip data are cleared only when Da and DaL differ at fq5 or the hob has a
      // height (H0 + Hpf0 > 0). The other gear's are cleared only when its tipState is 2.
      if (fq5(b.Da) != fq5(b.DaL) || b.H0 + b.Hpf0 > 0) clearTipData(gear);
      if (data.gear(other).tipState == 2) clearTipData(other);
      break;
    }
    case Screen::Shift:
      steps.shift = false;
      clearTipData(1);
      clearTipData(2);
      break;
    case Screen::Tip:
      clearTipData(gear);
      break;
    case Screen::Main:
      break;
  }
}

bool JobState::readyForOutput() const {
  // A single gear needs general, root2, shift and tip2; a pair needs root1 and tip1 as well.
  const bool gear2 = steps.general && steps.root2 && steps.shift && steps.tip2;
  return isPair() ? gear2 && steps.root1 && steps.tip1 : gear2;
}

OkelData JobState::dataForOutput() const {
  OkelData d = data;
  // The copy is changed, never data itself, so the job can be handed over again unchanged.
  if (changed) d.clearDerivedBlocks();
  if (isPair()) {
    d.gear1.buildText = composeBuildText(extras[1].build);
  } else {
    // A single gear is gear 2; gear 1 is all zeros and empty texts.
    d.gear1 = GearBlock{};
    d.Z1 = 0;
    d.pair.Aw = 0;
    d.finish1 = 0;
    d.u0Angle1 = d.Hf0Mn1 = d.rhoF0Mn1 = d.Hr0Mn1 = d.Dsm0_1 = d.Dpa1 = d.SaN1 = d.SpaN1 = 0;
  }
  d.gear2.buildText = composeBuildText(extras[2].build);
  // kind follows Z1 after the single-gear zeroing: 2 for a single gear, 3 for a pair.
  d.kind = d.Z1 == 0 ? 2 : 3;
  return d;
}

bool finiteForOutput(const OkelData& d) {
  // The first NaN or infinite value among the head reals, either gear block or the pair line
  // returns false.
  const double head[] = {d.Z2, d.Z1, d.HarMn, d.Mn, d.alfaN, d.beta, d.alfaT, d.betaB, d.sign2, d.Bu, d.helixType,
                         d.u0Angle1, d.u0Angle2, d.Hf0Mn1, d.Hf0Mn2, d.rhoF0Mn1, d.rhoF0Mn2, d.Hr0Mn1, d.Hr0Mn2,
                         d.Dsm0_1, d.Dsm0_2, d.Dpa1, d.Dpa2, d.SaN1, d.SaN2, d.SpaN1, d.SpaN2};
  for (double v : head)
    if (!std::isfinite(v)) return false;
  for (const GearBlock* b : {&d.gear1, &d.gear2}) {
    const double g[] = {b->X, b->DaL, b->Da, b->IbnMn, b->Ibn0Mn, b->Ha0Mn, b->roA0Mn, b->U0Mn, b->H0, b->tauN, b->Hpf0};
    for (double v : g)
      if (!std::isfinite(v)) return false;
  }
  const PairLine& p = d.pair;
  const double pair[] = {p.Aw, p.A, p.alfaTw, p.betaW, p.Xsum, p.K, p.dw1, p.dw2, p.epsA1, p.epsA2, p.epsAlfa, p.epsBeta};
  for (double v : pair)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace okel::input
