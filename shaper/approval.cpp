// Records, profiles and OKEL changes of an approved cutter.
#include "shaper/approval.h"

#include <cmath>
#include <tuple>

#include "common/engine/cut_profile.h"
#include "common/engine/rotg_content.h"
#include "common/engine/seek.h"
#include "shaper/texts.h"

namespace okel::shaper {

// For example, k = 2 gives "ROTF2".
std::string rotfFileName(int k) { return "ROTF" + std::to_string(k); }

// Starts from the old record, so items not set here keep their old values. hRho is Ha0 + X0 − rho
// per module.
Az9cRecord approvedRecord(const Az9cRecord& old, const ShaperGear& gear, const Analysis& a) {
  Az9cRecord c = old;
  const Cutter& k = a.cutter;
  const double Mn = k.Mn;
  c.Ha0Mn = k.Ha0Mn;
  c.rhoA0Mn = a.rhoMn;
  c.rootFlag = a.undercut ? 1 : 0;
  c.phiFilletEnd = a.eng.alfaTw;
  c.rDpf0Mn = a.rDpf0Mn;
  c.tau0 = a.rounding.tau0;
  c.rfMn = a.eng.rfMn;
  c.cutterFlag = a.cutterFlag;
  c.rhoFMn = a.rhoMn;
  c.arcFlag = 0;
  c.eMn = 0;
  // The cutter's working pitch radius is stored as 0 when it reaches the rounding centre.
  c.rw0Mn = a.cutterFlag < 0 ? 0 : a.rw0Mn;
  c.R0Mn = a.rounding.R0 / Mn;
  c.z0 = k.Z0;
  c.betaT = a.rounding.betaT;
  c.rwMn = a.rwMn;
  c.rackDepthFlag = 0;
  c.X0 = k.X0;
  c.cutterTipRadiusMn = k.Da0 / 2 / Mn;
  c.cutterBaseRadiusMn = k.rb0 / Mn;
  c.cutterUsefulTipRadiusMn = a.usefulTipRadius / Mn;
  c.hRho = k.Ha0Mn + k.X0 - a.rhoMn;
  c.cutterRefRadiusMn = k.r0 / Mn;
  c.SaN = c.SpaN = c.C0 = c.hf = c.hc = c.hfLength = c.hcLength = 0;
  // The chamfer values are stored only when a positive length was typed and the flag is set.
  // Otherwise they are 0.
  const bool chamfered = a.chamfer.Lc > 0 && a.chamfer.flag;
  c.chamferFlag = a.chamfer.flag;
  c.cutterTipThickness = k.tipThickness;
  c.cutterEffectiveTipThickness = chamfered ? a.chamfer.effectiveThickness : 0;
  c.cuttingCentreDistance = a.eng.A;
  c.D0a = k.D0a;
  // The tip clearance to the mate is kept only when the gear has a pair.
  c.mateTipClearance = gear.pair ? a.eng.C : 0;
  c.chamferTangentialLength = chamfered ? a.chamfer.LcStored : 0;
  c.chamferRadialDepth = chamfered ? a.chamfer.radialDepthStored : 0;
  c.cutterUndercutFlag = a.limits.cutterUndercut ? 1 : 0;
  // The form and limit tip diameters become 0 when no form diameter was found.
  c.cutterFormDiameter = a.limits.formFound ? a.limits.dF0 : 0;
  c.limitTipDiameter = a.limits.formFound ? a.limits.tipLimit : 0;
  c.limitTipDiameterBase = a.limits.tipLimitBase;
  return c;
}

// By default the involute runs up to alfaT from the form radius. For an undercut cutter, the
// fillet-involute search supplies both the end angle and the start radius.
std::vector<Polar> cutterProfile(const Analysis& a) {
  const Cutter& c = a.cutter;
  const Generator gen = cutterRackGenerator(c);
  double phiEnd = c.alfaT, rStart = a.limits.dF0 / 2 / c.Mn;
  if (a.limits.cutterUndercut) {
    const InvoluteSeek seek = sSeekInvolute(gen, c.psi0);
    if (seek.failed) return {};
    phiEnd = seek.phi, rStart = seek.R;
  }
  const double rt = a.rounding.rt / c.Mn;
  const SampledProfile sp = sSampleProfile(gen, phiEnd, rStart, c.dRoot0 / 2 / c.Mn, rt, c.psi0);
  if (!sp.ok) return {};
  std::vector<Polar> out;
  // Each sampled angle is taken as gen.halfPitch − theta, which measures it from the half-pitch
  // line the other way.
  for (int i = 0; i < kSampledPoints; ++i) {
    const Polar p = toPolar(sp.points[i]);
    out.push_back({p.r, gen.halfPitch - p.theta});
  }
  // The tip rounding: centre (R0, tau0) from the tooth centre line, from the
  // direction of the tangency point to the direction of the centre itself.
  const double R0 = a.rounding.R0 / c.Mn, tau0 = a.rounding.tau0, rho = a.rhoMn;
  const GenPoint T = sInvolutePoint(gen, rt, c.psi0, Reference::Tooth);
  if (!T.ok) return {};
  const XY centre{R0 * std::cos(tau0), R0 * std::sin(tau0)};
  const double from = std::atan2(T.y - centre.y, T.x - centre.x);
  // The target angle is brought within π of the start, so the arc goes the short way. For example,
  // from = 3.0 and tau0 = −3.0 give to = 3.283, an arc of 0.283 rad instead of 6.
  double to = tau0;
  while (to - from > kPi) to -= 2 * kPi;
  while (from - to > kPi) to += 2 * kPi;
  constexpr int kRoundingPoints = 21;
  // The 21 points include both ends, with a step of (to − from)/20.
  for (int k = 0; k < kRoundingPoints; ++k) {
    const double w = from + (to - from) * k / (kRoundingPoints - 1);
    out.push_back(toPolar(XY{centre.x + rho * std::cos(w), centre.y + rho * std::sin(w)}));
  }
  // A single non-finite point empties the whole profile.
  for (const Polar& p : out)
    if (!std::isfinite(p.r) || !std::isfinite(p.theta)) return {};
  return out;
}

namespace {

// The roll angle of one member of the engagement at the contact part u.
double rollAngle(double s, double z, double xq, double db, double alfaN, double alfaT, double alfaTw, double t,
                 double u) {
  // psiB is the member's half tooth angle on the base circle. Each unit of u adds s·2π/z to the
  // tangent of the contact pressure angle, and dc is the diameter where that angle occurs.
  const double psiB = (kHalfPi + 2 * s * xq * ftn(alfaN)) / z + s * fnv(alfaT);
  const double q = ftn(alfaTw) + s * 2 * kPi * u / z;
  const double dc = db * std::sqrt(1 + q * q);
  const double alfaC = fac(db / dc);
  return s * t * (alfaTw - alfaC) + t * kDegPerRad * (psiB - s * fnv(alfaC));
}

}  // namespace

// eps is z/(2π)·(tan alfa − tan alfaTw), the roll in pitches from the pitch point to a member's
// tip. k = 1 uses the gear's part epsG; any other k is treated as the gear (k = 2) and uses epsC.
std::pair<double, double> cuttingRollAngles(const ShaperGear& gear, const Analysis& a, int k) {
  const WorkingSet& ws = gear.ws;
  const Cutter& c = a.cutter;
  const double tw = a.eng.alfaTw, tanTw = ftn(tw);
  // Contact parts: the cutter up to its useful tip, the gear up to the larger
  // of its limit diameter and the limit tip diameter the cutter allows.
  const double alfaU = fac(c.db0 / (2 * a.usefulTipRadius));
  const double epsC = c.Z0 / (2 * kPi) * (ftn(alfaU) - tanTw);
  const double Dg = std::fmax(gear.DaL2, a.limits.tipLimit);
  const double alfaG = fac(ws.db / Dg);
  const double epsG = ws.s * ws.z / (2 * kPi) * (ftn(alfaG) - tanTw);
  auto cutter = [&](double t, double u) { return rollAngle(1, c.Z0, c.X0, c.db0, ws.alfaN, ws.alfaT, tw, t, u); };
  auto gearAngle = [&](double t, double u) {
    return rollAngle(ws.s, ws.z, a.eng.xg, ws.db, ws.alfaN, ws.alfaT, tw, t, u);
  };
  if (k == 1) return {cutter(1, -epsG), gearAngle(-1, epsG)};
  return {gearAngle(1, -epsC), cutter(-1, epsC)};
}

namespace {

// The working diameters satisfy A = dw1·(z/Z0 + s)/2. For example, A = 60, z = 40, Z0 = 20 and s =
// −1 give dw1 = 120 and dw2 = 240. betaB is asin(sin β · cos αn).
void setRotfHeader(RotGFile& f, const ShaperGear& gear, const Analysis& a, const std::string& title) {
  const WorkingSet& ws = gear.ws;
  f.title = title;
  f.Aw = a.eng.A;
  f.Mn = ws.Mn;
  f.dw1 = 2 * a.eng.A / (ws.z / a.cutter.Z0 + ws.s);
  f.dw2 = f.dw1 * ws.z / a.cutter.Z0;
  f.alfaN = ws.alfaN, f.alfaT = ws.alfaT, f.alfaTw = a.eng.alfaTw;
  f.beta = ws.beta;
  f.betaB = fas(fsn(ws.beta) * fcs(ws.alfaN));
}

}  // namespace

// The record is always built. An external gear, or a cutter flag of -1, stops after it. A failed
// cutter fillet keeps the record and AZ9E but sets the flag and makes no ROTF files.
ApprovalFiles approvalFiles(const ShaperGear& gear, const Az9cRecord& old, const Analysis& a,
                            const std::string& title) {
  ApprovalFiles out;
  out.record = approvedRecord(old, gear, a);
  // No value of the record may be written as NaN or infinity.
  const std::string text = formatAz9c(out.record);
  // The formatted text is searched for "nan" and "inf" so that no such value reaches the file.
  if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) {
    out.refusal = kImpossible;
    return out;
  }
  if (!gear.internal() || a.cutterFlag < 0) return out;

  const CutProfile cut = computeCutProfile(out.record);
  if (!cut.ok) {
    out.refusal = kImpossible;
    return out;
  }
  out.az9e = makeAz9e(cut);
  const std::vector<Polar> tooth = cutterProfile(a);
  if (tooth.empty()) {
    out.cutterFilletFailed = true;
    return out;
  }
  const Cutter& c = a.cutter;
  const WorkingSet& ws = gear.ws;

  RotGFile f1;
  setRotfHeader(f1, gear, a, title);
  f1.db = c.db0, f1.d = c.d0, f1.s = 9, f1.z = c.Z0, f1.x = c.X0, f1.Da = c.Da0;
  f1.xf = c.X0, f1.psi = c.psi0;
  std::tie(f1.rollStart, f1.rollEnd) = cuttingRollAngles(gear, a, 1);
  const double raMn = c.Da0 / 2 / c.Mn;
  // The tip arc passed here is 2·tau0 times the tip radius per module.
  fillRotGPoints(f1, tooth, raMn, 2 * a.rounding.tau0 * raMn);

  RotGFile f2;
  setRotfHeader(f2, gear, a, title);
  f2.db = ws.db, f2.d = ws.d, f2.s = ws.s, f2.z = ws.z, f2.x = ws.x, f2.Da = gear.Da;
  f2.xf = a.eng.xg, f2.psi = gear.psiC;
  std::tie(f2.rollStart, f2.rollEnd) = cuttingRollAngles(gear, a, 2);
  fillRotGPoints(f2, rotgProfilePoints(toPolar(cut.points), nullptr, {}, ws.z), out.record.raMn,
                 out.record.tipArcMn);
  out.rotf1 = f1, out.rotf2 = f2;
  return out;
}

// Stops at the first write error. Because the record comes last, it is written only after every
// profile has succeeded.
std::optional<FileError> writeApprovalFiles(const std::filesystem::path& dir, int g, const ApprovalFiles& f) {
  if (f.az9e)
    if (auto err = writeAz9e(dir, g, *f.az9e)) return err;
  if (f.rotf1)
    if (auto err = writeRotG(dir, rotfFileName(1), *f.rotf1)) return err;
  if (f.rotf2)
    if (auto err = writeRotG(dir, rotfFileName(2), *f.rotf2)) return err;
  return writeAz9c(dir, g, f.record);
}

// Errors, including a missing file, are swallowed by the error_code.
void removeRotf(const std::filesystem::path& dir) {
  for (int k : {1, 2}) {
    std::error_code ec;
    std::filesystem::remove(findFileNoCase(dir, rotfFileName(k)), ec);
  }
}

// Order matters here. Dpa is copied into DaL, and U0Mn triggers clearVodData, before both are
// zeroed below.
void applyApproval(OkelData& d, int g, const Az9cRecord& old, const Az9cRecord& rec, const Analysis& a) {
  GearBlock& b = d.gear(g);
  b.Ha0Mn = a.cutter.Ha0Mn;
  b.roA0Mn = a.rhoMn;
  if (old.arcFlag != 0) b.buildText.clear();
  double& Dpa = g == 1 ? d.Dpa1 : d.Dpa2;
  if (Dpa != 0) b.DaL = Dpa;
  if (b.U0Mn != 0) d.clearVodData();
  b.U0Mn = b.H0 = b.tauN = b.Hpf0 = 0;
  if (g == 1)
    d.u0Angle1 = d.Hf0Mn1 = d.rhoF0Mn1 = d.Hr0Mn1 = d.Dsm0_1 = d.Dpa1 = d.SaN1 = d.SpaN1 = 0;
  else
    d.u0Angle2 = d.Hf0Mn2 = d.rhoF0Mn2 = d.Hr0Mn2 = d.Dsm0_2 = d.Dpa2 = d.SaN2 = d.SpaN2 = 0;
  // The tip kind is 0 when raMn and rDaLMn agree after fq5.
  b.tipKind = fq5(rec.raMn) == fq5(rec.rDaLMn) ? 0 : 1;
  // The row constants count from 1, hence the − 1.
  d.block99[(g == 1 ? kBlock99FellowsRow1 : kBlock99FellowsRow2) - 1][0] = 1;
  d.vodLine = VodLine{};
}

}  // namespace okel::shaper
