// The limit-diameter page of a pair.
#include "output/limit_page.h"

#include "common/gearmath.h"
#include "common/numtext.h"
#include "output/sigla.h"
#include "output/tool_text.h"

namespace okel::output {

namespace {
// These are the x positions, in canvas units, of the symbol column and the value column.
constexpr double kNameX = 100, kValueX = 116;

// Each call prints at the current y and then advances the line. Text and values step by 1, rules
// by 0.6.
struct Lines {
  frame::Canvas& c;
  void text(const std::string& s, double x = 0) {
    c.printAt(x, c.y(), s);
    c.setLineStep(1);
    c.sL0y();
  }
  void value(const std::string& label, const std::string& name, double v) {
    const double y = c.y();
    c.printAt(0, y, label);
    c.printAt(kNameX, y, name);
    // Values are printed rounded to 2 decimals.
    c.printAt(kValueX, y, fVq(fq2(v)));
    c.setLineStep(1);
    c.sL0y();
  }
  void rule() {
    // The rule is drawn one unit below the current line, across x from -3 to 157.
    const double y = c.y() + 1;
    c.line(-3, y, 157, y);
    c.setLineStep(0.6);
    c.sL0y();
  }
};

// The contact limit is always printed. After it, form grinding, the wheel of an internal pair, or
// a missing DpfR ends the gear's block early.
void gearLimits(Lines& l, const OkelData& d, const GeometryResult& r, int g) {
  const GearGeometry& gg = r.gear(g);
  const GearBlock& b = d.gear(g);
  const std::string n = std::to_string(g);
  l.c.setLineStep(0.5);
  l.c.sL0y();
  l.text(g == 1 ? "PIGNONE" : "RUOTA");
  // Result 5 is the pinion's contact limit and result 6 is the wheel's.
  l.value("Diametro limite di contatto al piede", "Dcf" + n + "L =", r.result(g == 1 ? 5 : 6));
  if ((g == 1 ? d.finish1 : d.finish2) == kFormGrinding) {
    l.text("E' prevista la rettifica di forma dal pieno. Per il diametro Dpf v. analisi Unev.");
    return;
  }
  if (g == 2 && d.isInternal()) return;  // the involute limit of an internal gear comes from the shaper cutter
  // Form machining is detected from the tool tip radius per module being above
  // kFormMachiningRoA0Mn.
  const bool form = b.roA0Mn > kFormMachiningRoA0Mn;
  if (form) l.text("Lavorazione di forma con fillet ad arco di cerchio in sez. trasversale.");
  if (gg.root.DpfR == 0) {
    l.text("- Il diam. limite di evolvente al piede non esce nell'output generale");
    // A rootFlag of 1 is reported as undercut, and any other nonzero flag as protuberance. This
    // reason is given only when the gear is not form machined.
    if (gg.root.rootFlag != 0 && !form)
      l.text(std::string("per le date condizioni di angolo di pressione e di ") +
                 (gg.root.rootFlag == 1 ? "sottotaglio." : "protuberanza."),
             3);
    return;
  }
  l.value("Diametro limite dell'evolvente di taglio al piede", "DpfR" + n + " =", gg.root.DpfR);
  // Dpf is printed only when it is nonzero.
  if (gg.root.Dpf != 0) l.value("Diam. limite evolvente al termine delle lavorazioni", "Dpf" + n + " =", gg.root.Dpf);
}
}  // namespace

void drawLimitPage(frame::Canvas& c, const OkelData& d, const GeometryResult& r) {
  c.sScalV();
  // The page starts at y 13. The sigla, split into at most two lines, is framed between two rules.
  c.sLxy(0, 13);
  Lines l{c};
  const SiglaLines s = splitSigla(d.pair.sigla);
  l.rule();
  if (!s.first.empty()) l.text(s.first);
  if (!s.second.empty()) l.text(s.second);
  l.rule();
  l.text("Diametri limite Dcf di contatto al piede e Dpf di profilo a evolvente.");
  l.text("I diametri DpfR valgono per taglio di creatore o dentiera-utensile.");
  if (d.isInternal()) l.text("Per la dentatura interna esaminare il taglio di utensile-pignone.");
  gearLimits(l, d, r, 1);
  gearLimits(l, d, r, 2);
}

}  // namespace okel::output
