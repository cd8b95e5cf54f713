// The analysis of a pinion-type cutter on its gear.
#include "shaper/analysis.h"

#include <cmath>
#include <initializer_list>

#include "common/engine/seek.h"

namespace okel::shaper {

namespace {

// Returns false at the first NaN or infinite value; an empty list gives true.
bool allFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

bool inputAcceptable(const ShaperGear& gear, const CutterInput& in) {
  if (!allFinite({in.Z0, in.X0, in.Ha0Mn, in.rho0Mn, in.Lc})) return false;
  // The negated comparisons reject a cutter with fewer than one tooth and an addendum that is zero
  // or negative.
  if (!(in.Z0 >= 1) || !(in.Ha0Mn > 0)) return false;
  // A tooth sum of zero is refused, e.g. s = -1 with Z0 equal to z.
  if (gear.ws.z + gear.ws.s * in.Z0 == 0) return false;
  return in.rho0Mn >= 0 && in.Lc >= 0;
}

// Every length is handed to the engine per module: diameters are divided by 2·Mn and R0 by Mn.
// prepare() runs only after all of the tool's fields are set.
Generator gearCutterGenerator(const ShaperGear& gear, const Analysis& a) {
  const WorkingSet& ws = gear.ws;
  Generator gen;
  gen.s = ws.s;
  gen.z = ws.z;
  gen.rb = ws.db / (2 * ws.Mn);
  gen.rCutEnd = gear.Da / (2 * ws.Mn);
  GeneratingTool& t = gen.tool;
  t.kind = GeneratingTool::Kind::Pinion;
  t.rho = a.rhoMn;
  t.rw0 = a.rw0Mn;
  t.R0 = a.rounding.R0 / ws.Mn;
  t.z0 = a.cutter.Z0;
  t.tau0 = a.rounding.tau0;
  t.betaT = a.rounding.betaT;
  t.rw = a.rwMn;
  gen.prepare();
  return gen;
}

Analysis analyseCutter(const ShaperGear& gear, const CutterInput& in) {
  Analysis a;
  if (!inputAcceptable(gear, in)) return a;
  const WorkingSet& ws = gear.ws;
  a.outcome = Outcome::Impossible;
  a.cutter = s55300(ws, in.Z0, in.X0, in.Ha0Mn);
  const Cutter& c = a.cutter;
  if (!allFinite({c.Da0, c.alfaA0, c.thetaA, c.tipThickness, c.z0TanAlfaA0})) return a;
  a.eng = cuttingEngagement(gear, c);
  const Engagement& e = a.eng;
  if (!allFinite({e.alfaTw, e.A, e.k, e.H, e.Df, e.C})) return a;
  a.limits = cutterLimits(gear, c, e);
  if (!allFinite({a.limits.coeffDa2, a.limits.coeffDaL2, a.limits.dF0, a.limits.tipLimit, a.limits.tipLimitBase}))
    return a;

  // D, E: the corners of the tip and the rounding of the generation.
  switch (in.tip) {
    case TipKind::Sharp:
      a.rhoMn = 0;
      break;
    case TipKind::Rounded:
      a.rhoMn = in.rho0Mn;
      // A typed rounding above kTakeRhoMax is replaced by the largest rounding the tooth admits,
      // and that step must succeed.
      if (in.rho0Mn > kTakeRhoMax) {
        a.rmax = roundingMax(c);
        if (!a.rmax.ok) return a;
        a.rhoMn = a.rmax.rhoMaxMn;
      }
      break;
    case TipKind::Chamfered:
      // A chamfered tip is generated as if it had the chamfers' equivalent rounding. A chamfer
      // longer than the tip gets its own outcome.
      a.chamfer = tipChamfer(c, in.Lc);
      if (a.chamfer.tooLong) {
        a.outcome = Outcome::ChamferTooLong;
        return a;
      }
      if (!a.chamfer.equivalentFound) return a;
      a.rhoMn = a.chamfer.equivalentRhoMn;
      break;
  }
  a.rounding = tipRounding(c, a.rhoMn);
  if (a.rounding.impossible) {
    a.outcome = Outcome::RoundingImpossible;
    return a;
  }
  if (!a.rounding.ok) return a;
  // The contact and Dpf0 use the chamfer's useful tip radius, or else the rounding's rt.
  a.usefulTipRadius = in.tip == TipKind::Chamfered ? a.chamfer.usefulTipRadius : a.rounding.rt;

  // G's working pitch radii, wanted by the engine's cutter.
  const double ratio = fcs(ws.alfaT) / fcs(e.alfaTw);
  a.rwMn = ws.d / 2 / ws.Mn * ratio;
  a.rw0Mn = e.r0 / ws.Mn * ratio;
  // The flag is -1 when the cutter's working pitch radius reaches the radius R0 of the rounding
  // centre.
  a.cutterFlag = a.rw0Mn >= a.rounding.R0 / ws.Mn ? -1 : 1;

  // F: where the cutter's useful tip circle crosses the line of action.
  const double s = ws.s, rt = a.usefulTipRadius;
  // This is the length along the tangent from the cutter's base circle to its useful tip circle.
  // It is 0 when the tip lies inside the base circle.
  const double tipOnLine = rt > e.rb0 ? std::sqrt(rt * rt - e.rb0 * e.rb0) : 0;
  a.g = (ws.db / 2 + s * e.rb0) * ftn(e.alfaTw) - s * tipOnLine;
  // For a positive g the radius follows from Pythagoras, sqrt((db/2)² + g²). For example, db = 60
  // and g = 40 give 50 mm, which is then divided by Mn.
  if (rt > e.rb0 && a.g > 0) {
    a.rDpf0Mn = std::sqrt(ws.db * ws.db + 4 * a.g * a.g) / (2 * ws.Mn);
  } else {
    // Otherwise the involute limit comes from the engine's fillet search, and the gear is marked
    // undercut.
    const InvoluteSeek seek = sSeekInvolute(gearCutterGenerator(gear, a), gear.psiC);
    if (seek.failed || !std::isfinite(seek.R)) {
      a.outcome = Outcome::Dpf0Failed;
      return a;
    }
    a.rDpf0Mn = seek.R;
    a.undercut = true;
  }
  if (!allFinite({a.g, a.rDpf0Mn, a.rwMn, a.rw0Mn, a.rhoMn})) return a;
  a.outcome = Outcome::Done;
  return a;
}

}  // namespace okel::shaper
