// Tip and limit-of-contact refusals, tip clearance and addendum contact ratios.
#include "input/tooth_tip.h"

#include "input/tooth_thickness.h"

namespace okel::input {

namespace {
const GearBlock& block(const JobState& job, int g) { return job.data.gear(g); }
// This is the shift at the end of machining, the one every thickness check in this file uses.
double finishedShift(const JobState& job, int g) {
  const WorkingSet ws = job.workingSet(g);
  return ws.fnx(block(job, g).IbnMn, ws.x);
}
}  // namespace

TipRefusal checkTipDiameter(const JobState& job, int g, double Da) {
  const WorkingSet ws = job.workingSet(g);
  // The negated test also refuses a NaN Da.
  if (!(Da > ws.db)) return TipRefusal::InsideBase;
  if (!(normalChordalThickness(ws, finishedShift(job, g), Da) > 0)) return TipRefusal::Pointed;
  return TipRefusal::None;
}

TipRefusal checkLimitDiameter(const JobState& job, int g, double Da, double DaL) {
  const WorkingSet ws = job.workingSet(g);
  // Da and DaL are compared after fq3, so a limit that equals the tip at that precision is refused
  // before the side checks.
  if (fq3(DaL) == fq3(Da)) return TipRefusal::EqualToTip;
  if (ws.s > 0 && DaL > Da) return TipRefusal::AboveExternal;
  if (ws.s < 0 && DaL < Da) return TipRefusal::BelowInternal;
  if (!(DaL > ws.db)) return TipRefusal::InsideBase;
  return TipRefusal::None;
}

double tipClearance(const JobState& job, int g, double Da) {
  const OkelData& d = job.data;
  // 3 - g turns gear 1 into 2 and gear 2 into 1. The mate's shift is taken at the end of cutting
  // (Ibn0Mn), because its root is set by cutting.
  const int mate = 3 - g;
  const WorkingSet m = job.workingSet(mate);
  const double xc = m.fnx(block(job, mate).Ibn0Mn, m.x);
  // For gear 1, the mate's root diameter Df2 and the centre distance are both signed by sign2. The
  // clearance is that signed gap less the tip radius Da/2.
  if (g == 1) {
    const double Df2 = m.d - 2 * d.sign2 * d.Mn * (block(job, 2).Ha0Mn - d.sign2 * xc);
    return d.sign2 * (d.pair.Aw - Df2 / 2) - Da / 2;
  }
  const double Df1 = m.d - 2 * d.Mn * (block(job, 1).Ha0Mn - xc);
  return d.sign2 * (d.pair.Aw - Da / 2) - Df1 / 2;
}

TipCheck checkTip(const JobState& job, int g, double Da, double DaL) {
  TipCheck c;
  // This is the inverse of the EqualToTip refusal, so any DaL that passed checkLimitDiameter
  // counts as a limit here.
  const bool limit = fq3(DaL) != fq3(Da);
  const WorkingSet ws = job.workingSet(g);
  const double xf = finishedShift(job, g);
  c.thicknessAtTip = normalChordalThickness(ws, xf, Da);
  if (limit) c.thicknessAtLimit = normalChordalThickness(ws, xf, DaL);
  // A single gear gets only the thicknesses; clearance, contact ratios and eps stay 0 and the
  // outcome stays Done.
  if (!job.isPair()) return c;

  c.clearance = tipClearance(job, g, Da);
  c.atTip = f12000(ws, Da);
  // A nonzero flag at the tip ends the check only when there is no limit. With a limit, eps is not
  // taken from the tip and comes only from DaL below.
  if (c.atTip.flag != 0) {
    if (!limit) {
      c.outcome = TipCheck::Outcome::LimitNeeded;
      return c;
    }
  } else {
    c.eps = c.atTip.eps;
  }
  if (limit) {
    c.atLimit = f12000(ws, DaL);
    if (c.atLimit.flag != 0) {
      c.outcome = TipCheck::Outcome::LimitTooHigh;
      return c;
    }
    c.eps = c.atLimit.eps;
  }
  return c;
}

}  // namespace okel::input
