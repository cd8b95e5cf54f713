// Generating grinding: wheel-rack data, orientation table, ground profiles.
#include "machining/grinding.h"

#include <cmath>

#include "common/engine/sample.h"
#include "common/engine/seek.h"
#include "common/gearmath.h"

namespace okel::machining {

// Builds the gear side of an engine generator from the cutting record and leaves its tool
// untouched. prepare() runs last, after every field it may read has been set.
Generator gearOnly(const Az9cRecord& c) {
  Generator g;
  // Any s of zero or above becomes +1 and only a negative s becomes -1.
  g.s = c.s < 0 ? -1 : 1;
  g.z = c.z;
  g.rb = c.rbMn;
  g.rCutEnd = c.rSm0Mn;
  g.prepare();
  return g;
}

namespace {

// Space-reference angle of flank psi at radius r (inside the base circle the
// base circle's angle).
double spaceAngle(const Generator& g, double r, double psi) { return g.halfPitch - involuteTheta(g, r, psi); }

}  // namespace

// Stops at the first point whose x or y is NaN or infinite. Only the first kSampledPoints entries
// are checked.
bool finiteProfile(const ProfileXY& p) {
  for (int i = 0; i < kSampledPoints; ++i)
    if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
  return true;
}

WheelRack wheelRack(const Az9cRecord& c, double alfaN, double alfaNG) {
  WheelRack w;
  // A wheel angle equal to the gear's normal angle, within 1e-6, makes the wheel-rack the gear's
  // own rack, so the record's values are copied and no trigonometry is done.
  if (std::fabs(alfaNG - alfaN) <= 1e-6) {
    w.betaG = c.beta, w.alfaTG = c.alfaT, w.rwGMn = c.rMn, w.MnG = c.Mn, w.xG = c.xf;
    w.ok = true;
    return w;
  }
  const double sinBG = fsn(c.beta) * fcs(alfaN) / fcs(alfaNG);
  // Written as a negated test so that a NaN sine also fails. The returned rack keeps ok false.
  if (!(std::fabs(sinBG) < 1)) return w;
  // asin gives radians. betaG is kept in degrees because fsn, fcs and ftn take degrees here.
  // Example: beta 20, alfaN 20, alfaNG 0 gives sinBG = 0.342 * 0.940 = 0.321, so betaG is about
  // 18.8.
  w.betaG = std::asin(sinBG) * kDegPerRad;
  w.alfaTG = fat(ftn(alfaNG) / fcs(w.betaG));
  w.rwGMn = c.rbMn / fcs(w.alfaTG);
  w.MnG = c.Mn * fcs(alfaN) / fcs(alfaNG);
  // With a 0-degree wheel, tan alfaNG is 0, so the division is skipped and xG keeps 0.
  if (alfaNG != 0) {
    const double halfSpace = w.rwGMn * spaceAngle(gearOnly(c), w.rwGMn, c.psiF);
    // halfSpace is an arc length at rwG, from the space-reference angle of the finished flank. It
    // is scaled by Mn cos betaG / MnG onto the wheel-rack's normal module before being compared
    // with a quarter pitch.
    w.xG = (kQuarterPi - halfSpace * c.Mn * fcs(w.betaG) / w.MnG) / ftn(alfaNG);
  }
  w.ok = std::isfinite(w.alfaTG) && std::isfinite(w.rwGMn) && std::isfinite(w.MnG) && std::isfinite(w.xG);
  return w;
}

// 90 degrees is excluded because tan alfaNG would be unbounded. The wheel-rack must also come out
// finite.
bool admissibleAlfaNG(const Az9cRecord& c, double alfaN, double alfaNG) {
  return alfaNG >= 0 && alfaNG < 90 && wheelRack(c, alfaN, alfaNG).ok;
}

// Example: with alfaNG 20, the corner lies rt + 0.658 ro from the centre. With alfaNG 0, it lies
// at rt + ro.
double wheelCornerRadius(double rtMn, double alfaNG, double roAGMn) { return rtMn + roAGMn * (1 - fsn(alfaNG)); }

double groundInvoluteStart(const WheelRack& w, double cMn) {
  // t is the run along the straight wheel flank, from the corner radius up to the rolling radius.
  // The result is the radius of the point at cMn and t on perpendicular axes.
  const double t = (w.rwGMn - cMn) / ftn(w.alfaTG);
  return std::sqrt(cMn * cMn + t * t);
}

std::vector<OrientationRow> orientationTable(const Az9cRecord& c, const WheelRack& w, double alfaNG, double roAGMn) {
  std::vector<OrientationRow> rows;
  for (int i = 0; i < 14; ++i) {
    OrientationRow row;
    // The 14 distances run 0.04, 0.06 ... 0.30 module.
    row.q = 0.04 + 0.02 * i;
    const double cMn = wheelCornerRadius(c.rfMn + row.q, alfaNG, roAGMn);
    // At or inside rb cos alfaTG the straight flank cannot reach the involute, so DpfGMm is left
    // at 0 and only the mark is set.
    row.underGrinding = cMn <= c.rbMn * fcs(w.alfaTG);
    if (!row.underGrinding) row.DpfGMm = 2 * c.Mn * groundInvoluteStart(w, cMn);
    rows.push_back(row);
  }
  return rows;
}

// Rounds down to hundredths of a mm and adds 0.01. Example: 0.4567 mm gives floor(45.67) = 45,
// which becomes 0.45 + 0.01 = 0.46. Negative when rf is above rb.
double zeroDegreeMinDistance(const Az9cRecord& c) { return std::floor(100 * (c.rbMn - c.rfMn) * c.Mn) / 100 + 0.01; }

std::array<double, kMaxGroundProfiles> wheelTipRadii(double rfMn, double Mn, int n, double minMm, double maxMm) {
  std::array<double, kMaxGroundProfiles> rt{};
  // Example: rf 1, Mn 2, n 3, min 0.1, max 0.5 give 1.05, 1.15 and 1.25. n = 1 uses min alone.
  // Entries past n, or past kMaxGroundProfiles, stay 0.
  for (int k = 0; k < n && k < kMaxGroundProfiles; ++k)
    rt[k] = rfMn + minMm / Mn + (n > 1 ? k * (maxMm - minMm) / Mn / (n - 1) : 0);
  return rt;
}

Generator wheelGenerator(const Az9cRecord& c, const WheelRack& w, double alfaNG, double roAGMn, double rtMn) {
  Generator g = gearOnly(c);
  GeneratingTool& t = g.tool;
  t.kind = GeneratingTool::Kind::Rack;
  t.rho = roAGMn;
  // The rolling radius, less the tip radius and the rounding.
  t.h = w.rwGMn - rtMn - roAGMn;
  t.e =
      kPi * w.MnG / (4 * c.Mn) + (w.rwGMn - rtMn + w.xG * w.MnG / c.Mn) * ftn(alfaNG) + roAGMn * ftn((90 - alfaNG) / 2);
  t.beta = w.betaG;
  t.r = w.rwGMn;
  g.prepare();
  return g;
}

GroundProfile groundProfile(const Az9cRecord& c, const WheelRack& w, const GrindingSetting& s, double rtMn,
                            const ProfileXY& cut, double cutR1Mn) {
  GroundProfile out;
  const double psi = c.psiF;
  const double rEnd = c.rDaLMn;
  if (s.zeroDegree()) {
    const Generator g = gearOnly(c);
    // A tip circle below the base circle, or a NaN tip radius, leaves the profile not ok.
    if (!(rtMn >= c.rbMn)) return out;
    const double theta = spaceAngle(g, rtMn, psi);
    // k runs 0 to 49, so the arc stops at 49/50 of the flank's angle at rt.
    for (int k = 0; k < 50; ++k) {
      const double th = k * theta / 50;
      out.points[k] = {rtMn * std::cos(th), rtMn * std::sin(th)};
    }
    if (!sampleInvolute(g, out.points, rtMn, cutR1Mn, rEnd, psi)) return out;
    // The ground involute starts at the tip circle, and phiEnd stays 0.
    out.rDpfMn = rtMn;
  } else {
    const Generator g = wheelGenerator(c, w, s.alfaNG, s.roAGMn, rtMn);
    const double cMn = wheelCornerRadius(rtMn, s.alfaNG, s.roAGMn);
    // This is the same under-grinding test the orientation table uses. A straight-flank start here
    // takes its fillet end at the transverse pressure angle.
    if (cMn > c.rbMn * fcs(w.alfaTG)) {
      out.rDpfMn = groundInvoluteStart(w, cMn);
      out.phiEnd = w.alfaTG;
    } else {
      // The wheel corner works inside the base circle: the fillet it generates
      // meets the finished flank below the start of a straight wheel flank.
      const InvoluteSeek seek = sSeekInvolute(g, psi);
      if (seek.failed) return out;
      out.rDpfMn = seek.R;
      out.phiEnd = sSeekRadius(g, out.rDpfMn).phi;
      // Only this branch sets under-grinding.
      out.underGrinding = 1;
    }
    const SampledProfile sp = sSampleProfile(g, out.phiEnd, out.rDpfMn, rtMn, rEnd, psi);
    if (!sp.ok) return out;
    out.points = sp.points;
  }
  // Any non-finite point or radius returns the profile with ok still false.
  if (!finiteProfile(out.points) || !std::isfinite(out.rDpfMn) || !std::isfinite(out.phiEnd)) return out;
  out.crossing = finishingCrossing(out.points, cut, rtMn, c.rfMn, false);
  out.ok = true;
  return out;
}

Crossing finishingCrossing(const ProfileXY& finishing, const ProfileXY& cut, double bottomMn, double rfMn,
                           bool wholeHead) {
  Crossing out;
  // bottomMn is returned as rInt, with the other fields default.
  if (bottomMn <= rfMn || wholeHead) {
    out.rInt = bottomMn;
    return out;
  }
  out = sCrossProfiles(finishing, cut);
  // A failed search gives a default Crossing rather than partial results.
  if (!out.found) out = {};
  return out;
}

Az9fFile makeAz9f(const GroundProfile& p) {
  Az9fFile f;
  // Points go out in polar form, and underGrinding is stored as underFinishing.
  for (int i = 0; i < kSampledPoints; ++i) f.points[i] = toPolar(p.points[i]);
  f.rIntMn = p.crossing.rInt, f.thetaInt = p.crossing.thetaInt;
  f.j = p.crossing.j, f.m = p.crossing.m;
  f.rDpfMn = p.rDpfMn, f.phiEnd = p.phiEnd, f.underFinishing = p.underGrinding;
  return f;
}

double oneFlankTipThickness(const Az9cRecord& c, const WheelRack& w, double alfaNG, double rtMn) {
  const double thetaC = spaceAngle(gearOnly(c), w.rwGMn, c.psiC);
  // thetaC is measured at rwG on the cut flank psiC, not on the finished flank.
  return 2 * c.Mn * (fcs(w.betaG) * thetaC * w.rwGMn - (w.rwGMn - rtMn) * ftn(alfaNG));
}

}  // namespace okel::machining
