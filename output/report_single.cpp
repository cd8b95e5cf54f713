// Page 2 of the results report of a single gear: tool, construction and limits.
#include "common/gearmath.h"
#include "common/numtext.h"
#include "output/report.h"
#include "output/report_texts.h"
#include "output/tool_text.h"

namespace okel::output {

namespace {
// Two values count as equal when fq3 maps them to the same result.
bool sameAt3(double a, double b) { return fq3(a) == fq3(b); }

void hobRows(ReportWriter& w, const GearBlock& b) {
  // No hob data writes nothing. With Hpf0 at 0 and a positive H0 only the topping heading appears.
  // Otherwise the semitopping heading comes with its tauN and Hpf0 rows. The H0 row appears
  // whenever H0 is nonzero.
  if (b.Hpf0 == 0 && b.H0 == 0) return;
  if (b.Hpf0 == 0 && b.H0 > 0) {
    w.text(kSymbolX, "Creatore per topping:");
  } else {
    w.text(kSymbolX, b.H0 == 0 ? "Creatore per semitopping:" : "Creatore per semitopping e topping:");
    w.row("~tn", "Angolo incidenza smussi piede creatore in sezione normale", deg(b.tauN, 2));
    w.row("Hpf0", "Dedendum creatore fino a inizio smussi, mm", num(b.Hpf0, 2));
  }
  if (b.H0 != 0) w.row("H0", "Altezza del tagliente del creatore per il topping, mm", num(b.H0, 2));
}
}  // namespace

void singleGearPage(ReportWriter& w, const ReportInput& in) {
  const OkelData& d = in.d;
  const GeometryResult& r = in.r;
  const GearBlock& b = d.gear2;
  const GearGeometry& g = r.gear(2);
  // formGround turns the affected values into dashes. form selects the fillet row, with roA0Mn -
  // 1000, over the tip radius row.
  const bool formGround = d.finish2 == kFormGrinding;
  const bool form = b.roA0Mn > kFormMachiningRoA0Mn;
  auto unlessFormGround = [&](const std::string& v) { return formGround ? std::string("    -") : v; };

  w.text(kSymbolX, b.toolText);
  if (!g.constructionNote.empty()) w.text(kSymbolX, g.constructionNote);
  w.feed(0.5);
  w.row("Ha0/Mn", "Addendum dell'utensile", num(b.Ha0Mn, 4));
  w.row("U0/Mn", "Protuberanza dell'utensile", unlessFormGround(num(b.U0Mn, 4)));
  if (form) w.row("~rft/Mn", "Raggio fillet ad arco di cerchio in sezione trasversale", num(b.roA0Mn - 1000, 4));
  else w.row("~ra0/Mn", "Raggio di arrotondamento di testa dell'utensile", unlessFormGround(num(b.roA0Mn, 4)));
  // Stock and the cutting thickness reduction are left out when finish2 is kToolFinish.
  if (d.finish2 != kToolFinish) {
    w.row("Us", "Sovrammetallo per parte, mm", unlessFormGround(fVq(r.result(8))));
    w.row("Ibn0/Mn", "Riduzione di spessore base normale, termine taglio", unlessFormGround(num(b.Ibn0Mn, 4)));
  }
  w.row("Ibn/Mn", "Riduzione di spessore base normale, termine lavorazioni", num(b.IbnMn, 4));
  if (d.block99[kBlock99FellowsRow2 - 1][0] != 0) w.text(kSymbolX, "(Taglio di Fellows e conseguenze: a parte.)");
  hobRows(w, b);

  w.row("HR", "Altezza di dentatura, mm", num(r.result(14), 2));
  w.row("DfR", "Diametro di piede, mm", num(r.result(12), 2));
  const std::string dpfr = "Diametro limite evolvente di taglio al piede";
  // Internal gears refer to the pinion-shaped tool. A positive result 10 gives the row, marked
  // with undercut when rootFlag is 1. Otherwise the text says "a parte" for form machining or "non
  // calcolato".
  if (d.isInternal()) w.text(kSymbolX, dpfr + ": v. utensile-pignone");
  else if (r.result(10) > 0)
    w.row("DpfR", dpfr + ", mm" + (g.root.rootFlag == 1 ? " (con sottotaglio)" : ""), num(r.result(10), 2));
  else w.text(kSymbolX, dpfr + (form ? ": a parte." : ": non calcolato"));
  if (g.root.Dpf != 0) w.row("Dpf", "Diametro limite evolvente al piede, fine lavorazioni, mm", num(g.root.Dpf, 2));
  w.row("Da", "Diametro di testa, mm", num(b.Da, 3));
  w.row("Ks", "Coefficiente di ribassamento di testa", fVq(r.result(16)));
  // limited is true when Da and DaL differ at fq3. Without Hpf0 the tip thickness is then labelled
  // as the theoretical one between involutes.
  const bool limited = !sameAt3(b.Da, b.DaL);
  if (limited && b.Hpf0 == 0) w.row("S-aNev", "Spessore-corda normale di testa teorico fra evolventi, mm", fVq(r.result(18)));
  else w.row("S-aN", "Spessore-corda normale di testa, mm", fVq(r.result(18)));
  if (limited) {
    // Without Dpa2 the DaL rows are shown. With Dpa2 the radial semitopping is sign2 × (Da − Dpa2)
    // / 2, e.g. Da 100, Dpa2 98 and sign2 1 give 1, and Da 200, Dpa2 202 and sign2 -1 also give 1.
    if (d.Dpa2 == 0) {
      w.row("DaL", "Diametro limite di contatto verso la testa, mm", num(b.DaL, 3));
      w.row("KsL", "Coefficiente di ribassamento al limite DaL", num(g.KsL, 5));
      w.row("S-aNL", "Spessore-corda normale al limite DaL, mm", fVq(r.result(20)));
    } else {
      w.row("Smr", "Semitopping radiale, mm", num(d.sign2 * (b.Da - d.Dpa2) / 2, 2));
      w.row("S-paN", "Spessore-corda normale all'inizio degli smussi, mm", num(d.SpaN2, 3));
    }
  } else {
    w.text(kSymbolX, "(Diametro limite di contatto verso la testa: DaL = Da)");
  }
  const std::string note = hobNote(b.Hpf0, b.tipKind, b.H0);
  if (!note.empty()) w.text(kSymbolX, note);
}

}  // namespace okel::output
