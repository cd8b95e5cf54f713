// The geometry calculation: common geometry, tool descriptions, addendum contact
// ratios, per-gear results with the root limit, pair results, the results block.
#include "output/geometry.h"

#include "output/report_texts.h"

#include <cmath>

#include "output/tool_text.h"
#include "output/tooth_thickness.h"

namespace okel::output {

namespace {

using Kind = GeometryError::Kind;

GeometryResult failure(Kind kind, int gear, std::string message) {
  GeometryResult r;
  r.error = GeometryError{kind, gear, std::move(message)};
  return r;
}

// Pair values the addendum contact ratio needs.
struct Mesh {
  double tanAw = 0;
  double Z1 = 0, Z2 = 0;
  bool internal = false;
};

// Addendum contact ratio of gear g for a diameter D on it (D >= db), with the
// plausibility flag: 2 when the contact would run past the interference point of
// the mate, 1 when it would start before this gear's own interference point.
ContactRatio contactRatio(const GearGeometry& g, double D, const Mesh& m) {
  const double q = D / g.db;
  ContactRatio c;
  c.eps = g.s * g.z * (std::sqrt(q * q - 1) - m.tanAw) / (2 * kPi);
  const bool tested = !m.internal || (g.g == 1 && c.eps < 0) || (g.g == 2 && c.eps > 0);
  if (!tested) return c;
  const double T = g.z * m.tanAw / (2 * kPi) + 1e-8;
  const double Tmate = (m.Z1 + m.Z2 - g.z) * m.tanAw / (2 * kPi) + 1e-8;
  if (c.eps > Tmate) c.flag = 2;
  else if (c.eps < 0 && -c.eps > T) c.flag = 1;
  return c;
}

// Diameter on gear `other` reached by the tip (diameter D) of gear `mate`.
ContactLimit contactLimit(const GearGeometry& mate, double D, const GearGeometry& other, const Mesh& m) {
  const ContactRatio c = contactRatio(mate, D, m);
  const double t = m.tanAw - other.s * 2 * kPi * c.eps / other.z;
  return {other.db * std::sqrt(1 + t * t), c.flag};
}

// Per-gear results of the working-set gear (steps of tip, root and thickness).
GearGeometry gearResults(const OkelData& d, const WorkingSet& ws, bool pair) {
  const GearBlock& b = d.gear(ws.g);
  GearGeometry g;
  g.computed = true;
  g.g = ws.g;
  g.s = ws.s;
  g.z = ws.z;
  g.x = ws.x;
  g.name = gearName(ws.g, pair, ws.s);
  g.d = ws.d;
  g.db = ws.db;
  const int finish = ws.g == 1 ? d.finish1 : d.finish2;
  g.toolText = toolDescription(finish, b.roA0Mn, b.buildText);
  g.constructionNote = constructionNote(b.buildText);
  g.formMachined = b.roA0Mn > kFormMachiningRoA0Mn;

  g.Us = (b.IbnMn - b.Ibn0Mn) * d.Mn / 2;
  g.xf = ws.fnx(b.IbnMn);
  g.xc = ws.fnx(b.Ibn0Mn);
  g.DfR = ws.d - 2 * ws.s * d.Mn * (b.Ha0Mn - ws.s * g.xc);
  g.HR = ws.s * (b.Da - g.DfR) / 2;
  g.Ks = ws.fk(b.Da);
  g.KsL = ws.fk(b.DaL);
  // With semitopping the tip thickness is the chamfered one recorded with the hob data.
  const double Dpa = ws.g == 1 ? d.Dpa1 : d.Dpa2;
  g.SaN = Dpa != 0 ? (ws.g == 1 ? d.SaN1 : d.SaN2) : normalChord(ws, g.xf, b.Da);
  g.SaNL = normalChord(ws, g.xf, b.DaL);
  g.zTanAlfaA = ws.z * ftn(pressureAngleAt(ws, b.Da));
  g.zTanAlfaAL = ws.z * ftn(pressureAngleAt(ws, b.DaL));
  g.root = computeRootLimit(ws, b.IbnMn, b.U0Mn);
  return g;
}

void fillResultsBlock(GeometryResult& r) {
  auto& rb = r.resultsBlock;
  rb.fill(0);
  auto set = [&rb](int i, double v) { rb[static_cast<std::size_t>(i - 1)] = v; };
  for (int gi : {1, 2}) {
    const GearGeometry& g = r.gear(gi);
    if (!g.computed) continue;
    const int k = gi - 1;  // gear 2 takes the even index of each pair
    set(7 + k, fq3(g.Us));
    set(9 + k, g.root.DpfR);
    set(11 + k, fq3(g.DfR));
    set(13 + k, fq3(g.HR));
    set(15 + k, fq5(g.Ks));
    set(17 + k, fq3(g.SaN));
    set(19 + k, fq3(g.SaNL));
    set(21 + k, g.zTanAlfaA);
    set(27 + k, g.zTanAlfaAL);
  }
  if (!r.pair) return;
  set(1, fq2(r.tipClearance1));
  set(2, fq2(r.tipClearance2));
  set(3, r.Dcf1.flag ? kUndefinedDiameter : fq2(r.Dcf1.D));
  set(4, r.Dcf2.flag ? kUndefinedDiameter : fq2(r.Dcf2.D));
  set(5, fq2(r.Dcf1L));
  set(6, fq2(r.Dcf2L));
  set(25, fq3(r.JrJbn));
  set(26, r.radialMounting);
}

bool allFinite(const GeometryResult& r) {
  auto ok = [](double v) { return std::isfinite(v); };
  for (double v : r.resultsBlock)
    if (!ok(v)) return false;
  for (double v : {r.alfaT, r.betaB, r.A, r.Aw, r.alfaTw, r.betaW, r.Xsum, r.K, r.x1, r.eps1.eps, r.eps2.eps,
                   r.epsAlfa, r.epsBeta, r.dw1, r.dw2})
    if (!ok(v)) return false;
  for (const GearGeometry& g : r.gears)
    for (double v : {g.KsL, g.root.Dpf, g.root.xLim, g.xf, g.xc})
      if (!ok(v)) return false;
  return true;
}

}  // namespace

GeometryResult computeGeometry(const OkelData& d) {
  const bool pair = d.isPair();
  const double s = d.sign2 < 0 ? -1 : 1;
  const double Mn = d.Mn, Z1 = pair ? d.Z1 : 0, Z2 = d.Z2;
  if (!(Mn > 0) || !std::isfinite(Mn))
    return failure(Kind::Module, 0, "Modulo normale nullo o negativo: calcolo impossibile.");
  if (!(Z2 > 0) || (pair && !(Z1 > 0)))
    return failure(Kind::Teeth, 0, "Numero di denti nullo o negativo: calcolo impossibile.");
  if (!(d.alfaN > 0 && d.alfaN < 90))
    return failure(Kind::PressureAngle, 0, "Angolo di pressione fuori campo: calcolo impossibile.");
  if (!(std::fabs(d.beta) < 90))
    return failure(Kind::HelixAngle, 0, "Angolo d'elica fuori campo: calcolo impossibile.");
  if (pair && s < 0 && !(Z2 > Z1))
    return failure(Kind::InternalTeeth, 0, "La ruota interna deve avere più denti del pignone.");

  GeometryResult r;
  r.pair = pair;
  r.internal = s < 0;

  // Common geometry. A single gear is treated as meshing at its own reference
  // centre distance, so that alfaTw = alfaT and the shift sum is 0.
  const double cb = fcs(d.beta);
  r.alfaT = fat(ftn(d.alfaN) / cb);
  r.betaB = fat(ftn(d.beta) * fcs(r.alfaT));
  r.A = (Z2 + s * Z1) * Mn / (2 * cb);
  if (pair) {
    r.Aw = d.pair.Aw;
    const double q = r.A * fcs(r.alfaT) / r.Aw;
    if (!(r.Aw > 0) || !(q < 1))
      return failure(Kind::CentreDistance, 0, "Interasse di funzionamento troppo piccolo per le dentature date.");
    r.alfaTw = fac(q);
    r.betaW = fat(ftn(d.beta) * r.Aw / r.A);
    r.Xsum = (fnv(r.alfaTw) - fnv(r.alfaT)) * (Z2 + s * Z1) / (2 * ftn(d.alfaN));
    r.K = r.Xsum - (r.Aw - r.A) / Mn;
    r.x1 = s * (r.Xsum - d.gear2.X);
  } else {
    r.alfaTw = r.alfaT;
    r.betaW = d.beta;
  }

  WorkingSet ws;
  ws.Mn = Mn, ws.alfaN = d.alfaN, ws.beta = d.beta, ws.alfaT = r.alfaT, ws.HarMn = d.HarMn;
  ws.Z1 = Z1, ws.Z2 = Z2, ws.sign2 = s, ws.alfaTw = r.alfaTw;
  auto load = [&](int g) {
    const GearBlock& b = d.gear(g);
    ws.g = g;
    ws.s = g == 1 ? 1 : s;
    ws.z = g == 1 ? Z1 : Z2;
    ws.x = g == 1 ? r.x1 : b.X;
    ws.Ibn0Mn = b.Ibn0Mn, ws.Ha0Mn = b.Ha0Mn, ws.roA0Mn = b.roA0Mn;
    ws.deriveDiameters();
  };

  for (int g : {1, 2}) {
    if (g == 1 && !pair) continue;
    load(g);
    const GearBlock& b = d.gear(g);
    const std::string name = gearName(g, pair, ws.s);
    if (!(b.Da >= ws.db))
      return failure(Kind::TipInsideBase, g, name + ": diametro di testa Da interno al cerchio base.");
    if (!(b.DaL >= ws.db))
      return failure(Kind::TipInsideBase, g, name + ": diametro limite DaL interno al cerchio base.");
    r.gears[static_cast<std::size_t>(g - 1)] = gearResults(d, ws, pair);
  }

  if (pair) {
    const GearGeometry& g1 = r.gear(1);
    const GearGeometry& g2 = r.gear(2);
    const Mesh mesh{ftn(r.alfaTw), Z1, Z2, r.internal};
    // Addendum contact ratios at the limits of contact towards the tip.
    r.eps1 = contactRatio(g1, d.gear1.DaL, mesh);
    r.eps2 = contactRatio(g2, d.gear2.DaL, mesh);
    r.epsAlfa = r.eps1.eps + r.eps2.eps;
    r.epsBeta = d.Bu * fsn(d.beta) / (kPi * Mn);

    // An internal pair can be mounted only axially when the pinion's tip reaches
    // beyond the ring's along the line of action.
    if (r.internal && !(g1.zTanAlfaA < g2.zTanAlfaA)) r.radialMounting = g1.zTanAlfaAL >= g2.zTanAlfaAL ? 2 : 1;
    r.JrJbn = 0.5 / (fsn(r.alfaTw) * fcs(r.betaB));
    r.tipClearance2 = s * (r.Aw - d.gear2.Da / 2) - g1.DfR / 2;
    r.tipClearance1 = s * (r.Aw - g2.DfR / 2) - d.gear1.Da / 2;

    r.Dcf1 = contactLimit(g2, d.gear2.Da, g1, mesh);
    r.Dcf2 = contactLimit(g1, d.gear1.Da, g2, mesh);
    r.Dcf1L = contactLimit(g2, d.gear2.DaL, g1, mesh).D;
    r.Dcf2L = contactLimit(g1, d.gear1.DaL, g2, mesh).D;

    r.dw1 = 2 * r.Aw / (Z2 / Z1 + s);
    r.dw2 = r.dw1 * Z2 / Z1;
  }

  fillResultsBlock(r);
  if (!allFinite(r))
    return failure(Kind::NotFinite, 0, "Dati decisamente fuori campo: risultati non definiti.");
  r.notes = geometryNotes(r, d);
  return r;
}

OkelTail makeTail(const GeometryResult& r, const TailInfo& info) {
  OkelTail t;
  t.KsL1 = fq5(r.gear(1).KsL);
  t.KsL2 = fq5(r.gear(2).KsL);
  t.rootFlag1 = r.gear(1).root.rootFlag;
  t.rootFlag2 = r.gear(2).root.rootFlag;
  t.Dpf1 = r.gear(1).root.Dpf;
  t.Dpf2 = r.gear(2).root.Dpf;
  t.device = info.device;
  t.header = info.header;
  t.calcDoneAtStart = info.calcDoneAtStart;
  return t;
}

bool applyGeometry(OkelData& d, const GeometryResult& r, const TailInfo& info) {
  if (!r.ok()) return false;
  d.alfaT = r.alfaT;
  d.betaB = r.betaB;
  PairLine& p = d.pair;
  p.Aw = r.Aw;
  p.A = r.A;
  p.alfaTw = r.alfaTw;
  p.betaW = r.betaW;
  p.Xsum = r.Xsum;
  p.K = r.K;
  p.dw1 = r.dw1;
  p.dw2 = r.dw2;
  p.epsA1 = r.eps1.eps;
  p.epsA2 = r.eps2.eps;
  p.epsAlfa = r.epsAlfa;
  p.epsBeta = r.epsBeta;
  if (r.pair) d.gear1.X = r.x1;
  for (int g : {1, 2}) {
    const GearGeometry& gg = r.gear(g);
    if (!gg.computed) continue;
    GearBlock& b = d.gear(g);
    b.toolText = gg.toolText;
    (g == 1 ? d.finish1 : d.finish2) = finishKindFromBuildText(b.buildText, b.IbnMn, b.Ibn0Mn);
    (g == 1 ? d.u0Angle1 : d.u0Angle2) = 5;  // protuberance flank angle whenever the tool data are set
  }
  d.resultsBlock = r.resultsBlock;
  d.tail = makeTail(r, info);
  return true;
}

}  // namespace okel::output
