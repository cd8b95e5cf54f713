// Loading of a gear for the tool profiles, its derived quantities, the shared
// flank formulas and the full radii of the tool.
#include "common/tooling/tool_gear.h"

#include <cmath>

#include "common/tooling/form_diameter.h"
#include "common/tooling/root_relief.h"
#include "common/tooth_thickness.h"

namespace okel::tooling {

// Fills the working set from the pair data and gear g's block; g == 1 picks the first gear's
// per-gear values, any other g the second's. deriveDiameters runs before s1200 because s1200 reads
// ws.d and ws.db, and s1300 runs last so the rack sees the finished derived quantities.
ToolGear toolGearOf(const OkelData& data, int g) {
  ToolGear t;
  const GearBlock& b = data.gear(g);
  WorkingSet& ws = t.ws;
  ws.Mn = data.Mn;
  ws.alfaN = data.alfaN;
  ws.beta = data.beta;
  ws.alfaT = data.alfaT;
  ws.HarMn = data.HarMn;
  ws.Z1 = data.Z1;
  ws.Z2 = data.Z2;
  ws.g = g;
  ws.s = 1;
  ws.z = g == 1 ? data.Z1 : data.Z2;
  ws.x = b.X;
  ws.Ibn0Mn = b.Ibn0Mn;
  ws.Ha0Mn = b.Ha0Mn;
  ws.roA0Mn = b.roA0Mn;
  ws.deriveDiameters();
  t.betaB = data.betaB;
  t.Da = b.Da;
  t.DaL = b.DaL;
  t.IbnMn = b.IbnMn;
  t.U0Mn = b.U0Mn;
  t.u0Angle = g == 1 ? data.u0Angle1 : data.u0Angle2;
  t.H0 = b.H0;
  t.Hpf0 = b.Hpf0;
  t.tauN = b.tauN;
  t.Hf0Mn = g == 1 ? data.Hf0Mn1 : data.Hf0Mn2;
  t.rhoF0Mn = g == 1 ? data.rhoF0Mn1 : data.rhoF0Mn2;
  t.finishKind = g == 1 ? data.finish1 : data.finish2;
  // Form code from the two heights: H0 > 0 adds 2 and Hpf0 > 0 adds 1, so H0 = 9 with Hpf0 = 0
  // gives 2 (topping) and both positive give 3.
  t.toolForm = (t.H0 > 0 ? 2 : 0) + (t.Hpf0 > 0 ? 1 : 0);
  t.Hpf0Mn = t.Hpf0 / ws.Mn;
  // Dedendum a topping height leaves: H0 per module less the tool addendum, e.g. H0 = 9, Mn = 4,
  // Ha0Mn = 1 gives 2.25 - 1 = 1.25.
  t.Hf0topMn = t.H0 > 0 ? t.H0 / ws.Mn - ws.Ha0Mn : 0;
  // Codes 0 and 3 keep rhoF0sMn at 0.
  if (t.toolForm == 1 || t.toolForm == 2) t.rhoF0sMn = t.rhoF0Mn;
  s1200(t);
  setFullRadiusFlags(t);
  t.rack = s1300(t);
  return t;
}

// The diameters d and db come from the file as stored, so deriveDiameters is not called here.
ToolGear toolGearOf(const TotFile& tot) {
  ToolGear t;
  WorkingSet& ws = t.ws;
  ws.Mn = tot.Mn;
  ws.alfaN = tot.alfaN;
  ws.beta = tot.beta;
  ws.alfaT = tot.alfaT;
  ws.s = 1;
  ws.z = tot.z;
  ws.x = tot.x;
  ws.d = tot.d;
  ws.db = tot.db;
  ws.Ibn0Mn = tot.Ibn0Mn;
  ws.Ha0Mn = tot.Ha0Mn;
  ws.roA0Mn = tot.roA0Mn;
  t.betaB = tot.betaB;
  t.Da = tot.Da;
  t.DaL = tot.DaL;
  t.IbnMn = tot.IbnMn;
  t.U0Mn = tot.U0Mn;
  t.u0Angle = tot.u0Angle;
  t.Hf0Mn = tot.Hf0Mn;
  t.rhoF0Mn = t.rhoF0sMn = tot.rhoF0Mn;
  t.finishKind = tot.finishKind;
  t.toolForm = tot.toolForm;
  t.tauN = tot.tauN;
  t.Hpf0Mn = tot.Hpf0Mn;
  t.Hpf0 = tot.Hpf0Mn * tot.Mn;
  t.y1Mn = tot.rootArcY1;
  // For topped tools the stored dedendum is the topped one, and H0 is rebuilt as the inverse of
  // the loading from OKEL: Hf0Mn = 1.25, Ha0Mn = 1, Mn = 4 gives H0 = 9.
  if (t.toolForm >= 2) {
    t.Hf0topMn = tot.Hf0Mn;
    t.H0 = (tot.Hf0Mn + tot.Ha0Mn) * tot.Mn;
  }
  t.Hspf0Mn = tot.Hspf0Mn;
  t.alfaSpf0 = tot.alfaSpf0;
  // The tip relief counts as confirmed from a nonzero angle alone, without a new Dspa search.
  t.tipRelief = t.alfaSpf0 != 0;
  t.Hspa0Mn = tot.Hspa0Mn;
  t.alfaSpa0 = tot.alfaSpa0;
  s1200(t);
  t.rack = s1300(t);
  // A refused root relief start leaves rootRelief false and Dspf, Dpf0 at 0.
  if (t.alfaSpa0 != 0) {
    const RootReliefStart s = rootReliefStart(t);
    if (s.refusal == ToolRefusal::None) {
      t.Dspf = s.Dspf;
      t.rootRelief = true;
      sDpf(t);
    }
  }
  return t;
}

void setFullRadiusFlags(ToolGear& t) {
  t.fullTipRadius = fq12(fullTipRadius(t)) == fq12(t.ws.roA0Mn);
  t.fullRootRadius = fq12(fullRootRadius(t)) == fq12(t.rhoF0Mn);
}

void reopenComplementaryData(ToolGear& t) {
  // Only without protuberance; with U0Mn set the loaded tip radius stays as it is.
  if (t.U0Mn == 0 && t.fullTipRadius) {
    t.ws.roA0Mn = fullTipRadius(t);
    t.rack = s1300(t);
  }
}

// Example: x = 0.5, qMn = 0.2, alfaN = 20 gives 0.5 - 0.2/(2 * 0.342) = 0.2076.
double fX(const ToolGear& t, double qMn) { return t.ws.x - qMn / (2 * fsn(t.ws.alfaN)); }

// The external-gear case (s = +1) of the shared half base-thickness angle.
double halfBaseAngleOf(const ToolGear& t, double x) {
  return (kHalfPi + 2 * x * ftn(t.ws.alfaN)) / t.ws.z + fnv(t.ws.alfaT);
}

// Needs ws.d, ws.db, z and alfaT already set. xg uses the finished allowance IbnMn and xg0 the
// cutting one, so every "0" quantity describes the tooth at the end of cutting; Dt works out to d
// + 2 Mn (xg0 - Ha0Mn).
void s1200(ToolGear& t) {
  const WorkingSet& ws = t.ws;
  t.rMn = ws.d / (2 * ws.Mn);
  t.rbMn = ws.db / (2 * ws.Mn);
  t.xg = fX(t, t.IbnMn);
  t.xg0 = fX(t, ws.Ibn0Mn);
  t.psiG = halfBaseAngleOf(t, t.xg);
  t.psiG0 = halfBaseAngleOf(t, t.xg0);
  t.st0Mn = (t.psiG0 - fnv(ws.alfaT)) * ws.d / ws.Mn;
  t.Dt = 2 * ws.Mn * (t.rMn - ws.Ha0Mn + t.xg0);
}

FlankInvolute cutFlank(const ToolGear& t) { return {.base = t.ws.db, .psi = t.psiG0}; }
FlankInvolute finishedFlank(const ToolGear& t) { return {.base = t.ws.db, .psi = t.psiG}; }

// The rack geometry is that of the end of cutting (xg0, st0Mn), so relief and chamfer involutes
// belong to the cut tooth, not the finished one.
FlankInvolute reliefInvolute(const ToolGear& t, double alfaSeg, double yMn) {
  const RackGeometry g{.Mn = t.ws.Mn, .d = t.ws.d, .alfaT = t.ws.alfaT, .xg0 = t.xg0, .st0Mn = t.st0Mn};
  return segmentInvolute(g, transverseSegmentAngle(alfaSeg, t.ws.beta), yMn);
}

// Positive where the other flank lies inside the cut flank at D.
double reliefNormal(const ToolGear& t, const FlankInvolute& other, double D) {
  return D / 2 * (cutFlank(t).halfAngle(D) - other.halfAngle(D)) * (t.ws.db / D) * fcs(t.betaB);
}

double sSpyN(const ToolGear& t, double SpT, double Dy) { return SpT * (t.ws.db / Dy) * fcs(t.betaB); }
double sSpyT(const ToolGear& t, double SpN, double Dy) { return SpN / ((t.ws.db / Dy) * fcs(t.betaB)); }

// Half angle at D is psi(x) less inv of the pressure angle there, with cos = db/D.
double sSpessN(const ToolGear& t, double D, double x) {
  const double theta = halfBaseAngleOf(t, x) - fnv(fac(t.ws.db / D));
  return chordFromHalfAngle(t.ws, theta, D);  // 0 when theta <= 0
}

double sSpessSp(const ToolGear& t, const FlankInvolute& f, double D) {
  // The same chord on the relief or chamfer involute, without the test of a point.
  const double theta = f.halfAngle(D);
  // Helix angle at D from tan betaD = tan beta * D / d.
  const double betaD = fat(ftn(t.ws.beta) * D / t.ws.d);
  const double a = D / 2 * std::sin(theta * fcs(betaD) * fcs(betaD));
  const double b = D / 2 * theta * fsn(betaD) * fcs(betaD);
  return 2 * std::sqrt(a * a + b * b);
}

namespace {
// round12 of a radius, less 1e-12: stored just inside the limit.
double justInside(double q) { return fq12(q) - 1e-12; }
// cos a - (1 - sin a) tan a: the share of the radius across the flank of angle a.
double radiusShare(double a) { return fcs(a) - (1 - fsn(a)) * ftn(a); }
}  // namespace

// Example: alfaN = 20, U0Mn = 0, Ha0Mn = 1: share = 0.9397 - 0.6580 * 0.3640 = 0.7002, numerator =
// 0.7854 - 0.3640 = 0.4214, radius 0.6019 less 1e-12.
double fullTipRadius(const ToolGear& t) {
  const double an = t.ws.alfaN;
  return justInside((kQuarterPi + t.U0Mn / fcs(an) - t.ws.Ha0Mn * ftn(an)) / radiusShare(an));
}

double fullTipRadiusWithRootRelief(const ToolGear& t) {
  const double an = t.ws.alfaN, a = t.alfaSpa0, h = t.Hspa0Mn;
  return justInside(((kQuarterPi - h * ftn(an) + h * ftn(a)) - ftn(a) * t.ws.Ha0Mn) / radiusShare(a));
}

// Example: alfaN = 20, Hf0Mn = 1.25: (0.7854 - 0.4550) / 0.7002 = 0.4719.
double fullRootRadius(const ToolGear& t) {
  const double an = t.ws.alfaN;
  return justInside((kQuarterPi - t.Hf0Mn * ftn(an)) / radiusShare(an));
}

double fullRootRadiusWithTipRelief(const ToolGear& t) {
  const double an = t.ws.alfaN, a = t.alfaSpf0, h = t.Hspf0Mn;
  return justInside((kQuarterPi + h * ftn(a) - h * ftn(an) - t.Hf0Mn * ftn(a)) / radiusShare(a));
}

}  // namespace okel::tooling
