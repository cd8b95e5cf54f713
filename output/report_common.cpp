// Page 1 of the results report: the data common to the pair (or the single gear).
#include <cmath>

#include "common/gearmath.h"
#include "common/numtext.h"
#include "output/report.h"
#include "output/report_texts.h"

namespace okel::output {

namespace {
// Straight teeth only when beta is exactly 0. Otherwise helixType 2 selects the double-helical
// ending and any other value the helical one.
std::string toothEnding(const OkelData& d) {
  if (d.beta == 0) return " diritti.";
  return d.helixType == 2 ? " bielicoidali." : " elicoidali.";
}
}  // namespace

// A pair's path adds its operating rows and returns early, so exactly one of the two tail blocks
// is written: the operating data of a pair or the tooth data of gear 2.
void commonDataPage(ReportWriter& w, const ReportInput& in) {
  const OkelData& d = in.d;
  const GeometryResult& r = in.r;
  const bool pair = d.isPair();
  if (pair)
    w.title(std::string("DATI  GEOMETRICI  COMUNI.  Ingranaggio ") + (d.isInternal() ? "interno" : "esterno") +
            " a denti" + toothEnding(d));
  else
    w.title(gearName(2, false, d.sign2) + toothEnding(d));

  if (pair) w.row("A'", "Interasse di funzionamento, mm", num(d.pair.Aw, 6));
  // With helixType 2 the width is said to be of one band. A zero Bu prints the "non assegnata"
  // description with no value.
  const std::string bu = std::string("Larghezza utile di dentatura") + (d.helixType == 2 ? " (di una fascia)" : "");
  if (d.Bu == 0) w.row("Bu", bu + ": non assegnata", "");
  else w.row("Bu", bu + ", mm", num(d.Bu, 3));
  w.row("Mn", "Modulo normale di riferimento, mm", num(d.Mn, 6));
  w.row("Har/Mn", "Addendum della dentiera di riferimento", num(d.HarMn, 6));
  w.row("~an", "Angolo di pressione normale di riferimento", deg(d.alfaN, 6));
  std::string betaText = "Angolo d'elica di riferimento";
  // The degrees-minutes-seconds form is added only when beta is more than 1e-6 from a whole
  // number, e.g. 15.5 gets it and 15 does not.
  if (std::abs(d.beta - std::round(d.beta)) > 1e-6) betaText += "  (ß =" + sDMS(d.beta) + ")";
  w.row("~b", betaText, deg(d.beta, 6));
  if (r.betaB != 0) w.row("~bb", "Angolo d'elica base  (ßb =" + sDMS(r.betaB) + ")", deg(r.betaB, 6));
  w.row("Mt", "Modulo trasversale di riferimento, mm", num(d.Mn / fcs(d.beta), 6));
  w.row("~at", "Angolo di pressione trasversale di riferimento", deg(r.alfaT, 6));
  if (pair) {
    w.row(d.isInternal() ? "X2-X1" : "X1+X2", "Somma algebrica dei coefficienti di spostamento", num(r.Xsum, 5));
    w.row("K", "Coefficiente di riavvicinamento degli assi", num(r.K, 5));
    w.row("A'/A", "Rapporto fra gli interassi di funzionamento e riferimento", num(r.Aw / r.A, 5));
    // The operating transverse module is the pinion's operating pitch diameter divided by its
    // tooth count Z1.
    w.row("Mt'", "Modulo trasversale di funzionamento, mm", num(r.dw1 / d.Z1, 6));
    w.row("~at'", "Angolo di pressione trasversale di funzionamento", deg(r.alfaTw, 5));
    w.row("~b'", "Angolo d'elica primitivo di funzionamento", deg(r.betaW, 5));
    w.row("Jr/Jbn", "Rapporto fra gioco radiale e gioco base normale", fVq(r.result(25)));
    // A radialMounting of 1 adds the clause about tip chamfers; any other nonzero value ends the
    // sentence at once. Both cases add the line on axial mounting.
    if (r.radialMounting != 0) {
      w.feed(0.5);
      w.text(0, std::string("Problemi per montaggio radiale pignone") +
                    (r.radialMounting == 1 ? ", se non risolti dagli smussi di testa." : "."));
      w.text(0, "Con montaggio assiale, v. in «controlli» se rischia «interferenza di testa» in rotazione.");
    }
    return;
  }
  const GearGeometry& g = r.gear(2);
  w.row("Z", "Numero di denti", num(d.Z2, 6));
  w.row("X", "Coeffic. di spostamento - per il segno v. «simboli»", num(d.gear2.X, 8));
  // For an internal gear the negated X follows on its own line at the description column.
  if (d.isInternal()) w.text(kDescriptionX, "( X = " + num(-d.gear2.X, 7) + "  secondo DIN 3960)");
  w.row("Db", "Diametro base, mm", num(g.db, 5));
  w.row("D", "Diametro primitivo di riferimento, mm", num(g.d, 3));
}

}  // namespace okel::output
