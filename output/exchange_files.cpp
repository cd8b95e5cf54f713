// TOT and AZ9C of a gear from the gear data and the geometry results.
#include "output/exchange_files.h"

#include <cmath>

#include "output/hob_tip.h"
#include "output/tooth_thickness.h"

namespace okel::output {

namespace {
// Radius per module standing for "not applicable" or "undercut" in the record.
constexpr double kNoRadius = 1e9;
}  // namespace

// A single gear leaves gear 1 uncomputed, so it returns false for gear 1. Gear 2 qualifies only
// with s > 0.
bool hasTotFile(const GeometryResult& r, int g) {
  const GearGeometry& gg = r.gear(g);
  return gg.computed && (g == 1 || gg.s > 0);
}

TotFile makeTot(const OkelData& d, const GeometryResult& r, int g, const std::string& header) {
  const GearGeometry& gg = r.gear(g);
  const GearBlock& b = d.gear(g);
  const bool one = g == 1;
  TotFile t;
  t.header = header;
  t.sigla = d.pair.sigla;
  t.gearName = gg.name;
  t.Mn = d.Mn, t.alfaN = d.alfaN, t.beta = d.beta, t.betaB = r.betaB, t.alfaT = r.alfaT;
  t.z = gg.z, t.d = gg.d, t.db = gg.db;
  t.finishKind = one ? d.finish1 : d.finish2;
  t.IbnMn = b.IbnMn, t.Ibn0Mn = b.Ibn0Mn, t.x = gg.x;
  t.Da = b.Da;
  // Holds Da only for tipKind 2 or 3, and 0 otherwise.
  t.DaTopping = b.tipKind == 2 || b.tipKind == 3 ? b.Da : 0;
  t.DaL = b.DaL;
  t.Ha0Mn = b.Ha0Mn;
  t.Hf0Mn = one ? d.Hf0Mn1 : d.Hf0Mn2;
  t.roA0Mn = b.roA0Mn;
  t.U0Mn = b.U0Mn;
  t.u0Angle = one ? d.u0Angle1 : d.u0Angle2;
  t.rhoF0Mn = one ? d.rhoF0Mn1 : d.rhoF0Mn2;
  // The tool form adds 2 for H0 > 0 and 1 for Hpf0 > 0. With H0 = 0 and Hpf0 = 0.5 the form is 1,
  // so tauN is kept and Hpf0Mn is 0.5/Mn. Without the chamfer bit, both are 0.
  t.toolForm = toolForm(b.H0, b.Hpf0);
  const bool chamfers = (t.toolForm & kChamferHob) != 0;
  t.tauN = chamfers ? b.tauN : 0;
  t.Hpf0Mn = chamfers ? b.Hpf0 / d.Mn : 0;
  t.rootArcY1 = one ? d.Hr0Mn1 : d.Hr0Mn2;
  return t;
}

Az9cRecord makeAz9c(const OkelData& d, const GeometryResult& r, int g, const GearHobResult& hob) {
  const GearGeometry& gg = r.gear(g);
  const GearBlock& b = d.gear(g);
  WorkingSet ws = gearWorkingSet(d, g, gg.x);
  // alfaT is set before deriveDiameters, so the derivation sees the result's transverse angle.
  ws.alfaT = r.alfaT;
  ws.deriveDiameters();
  const double Mn = d.Mn;
  const double h0 = b.Ha0Mn, rho = b.roA0Mn;
  const double rStar = gg.d / (2 * Mn);
  // Only an external, hob-generated gear fills rootFlag, rDpf0Mn, eMn and rackDepthFlag. Any other
  // gear keeps the record's defaults for these four fields.
  const bool generated = gg.s > 0 && !gg.formMachined;

  Az9cRecord c;
  c.Ha0Mn = h0;
  c.Xg0 = gg.xc;
  c.rhoA0Mn = rho;
  c.alfaT = r.alfaT;
  c.beta = d.beta;
  c.psiC = halfBaseAngle(ws, gg.xc);
  c.rfMn = rStar - h0 + gg.xc;
  c.finishKind = hob.finishKind;
  if (generated) {
    // A nonzero U0Mn gives flag 2, and a shift below fnh gives flag 1. Both store kNoRadius
    // instead of a radius.
    if (b.U0Mn != 0) {
      c.rootFlag = 2, c.rDpf0Mn = kNoRadius;
    } else if (gg.x < ws.fnh()) {
      c.rootFlag = 1, c.rDpf0Mn = kNoRadius;
    } else {
      const double h = h0 - (1 - fsn(d.alfaN)) * rho - gg.xc;
      // The result is the hypotenuse of (rStar - h) and h/tan alfaT. For example, with rStar = 10,
      // h = 1 and tan alfaT = 0.5, it gives sqrt(81 + 4) ≈ 9.22.
      c.rDpf0Mn = std::sqrt((rStar - h) * (rStar - h) + (h / ftn(r.alfaT)) * (h / ftn(r.alfaT)));
    }
    c.eMn = kQuarterPi + h0 * ftn(d.alfaN) + rho * ftn((90 - d.alfaN) / 2) - b.U0Mn / fcs(d.alfaN);
    c.rackDepthFlag = 1;
  }

  c.rSm0Mn = hob.tip.rSm0Mn;
  c.rDaLMn = hob.tip.rPaMn;
  c.psiF = halfBaseAngle(ws, gg.xf);
  c.Mn = Mn;
  c.rbMn = gg.db / (2 * Mn);
  c.arcFlag = gg.formMachined ? 1 : 0;
  c.rMn = rStar;

  c.z = gg.z;
  c.s = gg.s;
  c.raMn = b.Da / (2 * Mn);
  c.xf = gg.xf;
  c.hRho = h0 - gg.xc - rho;

  c.chamferAngle = hob.tip.chamferAngle;
  c.tipArcMn = hob.tip.tipArcMn;
  // Estimated hob data carry no thicknesses, so both SaN and SpaN are written as 0.
  c.SaN = hob.estimated ? 0 : hob.hob.SaN;
  c.SpaN = hob.estimated ? 0 : hob.hob.SpaN;
  c.C0 = hob.tip.C0;
  c.hf = hob.tip.hf;
  c.hc = hob.tip.hc;
  c.hfLength = hob.tip.hfLength;
  c.hcLength = hob.tip.hcLength;
  return c;
}

}  // namespace okel::output
