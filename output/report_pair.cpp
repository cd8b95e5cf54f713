// Pages 2 to 4 of the results report of a pair: the data of each gear, tools and
// construction, limits of the involute and of contact, functional data.
#include <cmath>

#include "common/gearmath.h"
#include "common/numtext.h"
#include "output/report.h"
#include "output/report_texts.h"
#include "output/tool_text.h"

namespace okel::output {

namespace {
using frame::Canvas;

// These helpers pick the gear-1 field when g is 1 and the gear-2 field for any other g.
int finishOf(const OkelData& d, int g) { return g == 1 ? d.finish1 : d.finish2; }
// Above kFormMachiningRoA0Mn the construction page prints roA0Mn - 1000 in the fillet row instead
// of the tool tip radius row.
bool formMachined(const GearBlock& b) { return b.roA0Mn > kFormMachiningRoA0Mn; }
// Two values count as equal when fq3 maps them to the same result.
bool sameAt3(double a, double b) { return fq3(a) == fq3(b); }
double Dpa(const OkelData& d, int g) { return g == 1 ? d.Dpa1 : d.Dpa2; }
double SpaN(const OkelData& d, int g) { return g == 1 ? d.SpaN1 : d.SpaN2; }

// "    -" for a value that finishing kind 3 (form grinding from the solid) leaves without meaning.
std::string unlessFormGround(const OkelData& d, int g, const std::string& value) {
  // The test is made per gear, so a pair can dash one column and keep the other.
  return finishOf(d, g) == kFormGrinding ? "    -" : value;
}

// The gear name is printed at the symbol column without advancing. w.text then writes the tool
// text on that same line and feeds, and the construction note, when present, goes on the following
// lines.
void gearDescription(ReportWriter& w, const std::string& who, const GearBlock& b, const GearGeometry& g) {
  Canvas& c = w.canvas();
  c.printAt(kSymbolX, c.y(), who);
  w.text(kDescriptionX, b.toolText);
  if (!g.constructionNote.empty()) w.text(kDescriptionX, g.constructionNote);
}

// Topping alone only when Hpf0 is 0 and H0 is positive. Otherwise an H0 of 0 gives semitopping,
// and any other H0 gives semitopping and topping.
std::string hobHeading(int g, const GearBlock& b) {
  const std::string who = g == 1 ? "- Pignone, " : "- Ruota, ";
  if (b.Hpf0 == 0 && b.H0 > 0) return who + "creatore per topping:";
  return who + (b.H0 == 0 ? "creatore per semitopping:" : "creatore per semitopping e topping:");
}

// The DaL of a gear imposed as a limit of conjugation, against its semitopping.
void conjugationNote(ReportWriter& w, const OkelData& d, int g) {
  const GearBlock& b = d.gear(g);
  // A tipState of 0 or 1 writes nothing. A tipKind of 0 or 2 gives the conjugation-limit note.
  // Otherwise a nonzero Dpa gives the semitopping note with Dpa and SpaN, else a tipKind of 1
  // gives the short note. Any remaining case writes nothing.
  if (b.tipState <= 1) return;
  const std::string n = std::to_string(g);
  const std::string who = g == 1 ? "(Pignone: " : "(Ruota: ";
  if (b.tipKind == 0 || b.tipKind == 2) {
    w.tableNote("DaL" + n + " ha qui il significato di limite di coniugazione.");
  } else if (Dpa(d, g) != 0) {
    w.tableNote(who + "semitopping con inizio su diam. Dpa" + n + " =" + num(Dpa(d, g), 2) +
                " e spess.-corda norm. S-paN" + n + " =" + num(SpaN(d, g), 3) + ", ma lim. DaL" + n + " da coniug.)");
  } else if (b.tipKind == 1) {
    w.tableNote(who + "nonostante il semitopping, DaL" + n + " da coniugazione.)");
  }
}

// Relative positions along the line of action, q in transverse base pitches from the pitch point.
struct LineOfAction {
  // z1 and z2 are the tooth counts and s is d.sign2; tanAw and sinAw receive ftn and fsn of
  // alfaTw. Both factors equal 1 at q = 0. Example: z1 = 20, tanAw = 0.4, q = 1 gives u1 = 1 +
  // 6.283/8 ≈ 1.785.
  double z1, z2, s, tanAw, sinAw;
  double u1(double q) const { return 1 + 2 * kPi * q / (z1 * tanAw); }
  double u2(double q) const { return 1 - s * 2 * kPi * q / (z2 * tanAw); }
};
}  // namespace

// True when any of the four hob fields is nonzero. Used to reserve five more lines for the
// construction table and to choose the screen break before the limits.
bool hasHobBlock(const OkelData& d) {
  return d.gear1.Hpf0 != 0 || d.gear1.H0 != 0 || d.gear2.Hpf0 != 0 || d.gear2.H0 != 0;
}

void pairGearDataPage(ReportWriter& w, const ReportInput& in) {
  const OkelData& d = in.d;
  const GeometryResult& r = in.r;
  const GearGeometry& g1 = r.gear(1);
  const GearGeometry& g2 = r.gear(2);
  // Dm1 is shown only when it is positive and differs from dw1 at fq3. It then costs two lines:
  // the note and its row.
  const bool showDm1 = d.Dm1 > 0 && !sameAt3(d.Dm1, r.dw1);
  w.title("DATI  SPECIFICI  DELLE  DUE  DENTATURE");
  // The reserve grows by 2 for Dm1 and by 1 for the internal X note. If the table does not fit, it
  // starts on a new page as a whole.
  w.ensureRoom(17 + (showDm1 ? 2 : 0) + (d.isInternal() ? 1 : 0));
  w.beginTable();
  w.row2("Z", "Numero di denti", num(d.Z1, 3), num(d.Z2, 3));
  // Base diameters of 1000 or more drop to 4 decimals so the column keeps its width, e.g.
  // 987.65432 but 1234.5678.
  auto dbText = [](double db) { return num(db, db < 1000 ? 5 : 4); };
  w.row2("Db", "Diametro base, mm", dbText(g1.db), dbText(g2.db));
  w.row2("D", "Diametro primitivo di riferimento, mm", num(g1.d, 3), num(g2.d, 3));
  w.row2("X", "Coeffic. di spostamento - per il segno v. «simboli»", num(d.gear1.X, 7), num(d.gear2.X, 7));
  if (d.isInternal()) w.tableNote("( X2 = " + num(-d.gear2.X, 7) + "  secondo DIN 3960)");
  w.row2("D'", "Diametro primitivo di funzionamento, mm", num(r.dw1, 3), num(r.dw2, 3));
  if (showDm1) {
    w.tableNote("(D' diametri primitivi virtuali.)");
    w.row2("Dm1", "Diametro primitivo medio pignone reale", num(d.Dm1, 3), "");
  }
  w.row2("Da", "Diametro di testa, mm", num(d.gear1.Da, 3), num(d.gear2.Da, 3));
  w.row2("Ks", "Coefficiente di ribassamento di testa", num(r.result(15), 5), num(r.result(16), 5));
  w.row2("S-aN", "Spessore-corda normale di testa, mm", fVq(r.result(17)), fVq(r.result(18)));
  // Without a semitopping diameter Dpa, and with DaL different from Da, the tip thickness shown is
  // the theoretical one, noted per gear.
  if (d.Dpa1 == 0 && !sameAt3(d.gear1.Da, d.gear1.DaL)) w.tableNote("(pignone: S-aN = S-aNev teorico)");
  if (d.Dpa2 == 0 && !sameAt3(d.gear2.Da, d.gear2.DaL)) w.tableNote("(ruota: S-aN = S-aNev teorico)");
  w.row2("CR", "Gioco sulla testa, mm", num(r.result(1), 2), num(r.result(2), 2));
  w.row2("DfR", "Diametro di piede, mm", num(r.result(11), 2), num(r.result(12), 2));
  w.row2("HR", "Altezza di dentatura, mm", num(r.result(13), 2), num(r.result(14), 2));
  w.endTable();
}

void pairConstructionPage(ReportWriter& w, const ReportInput& in) {
  const OkelData& d = in.d;
  const GeometryResult& r = in.r;
  w.title("COSTRUZIONE  -  LIMITI  EVOLVENTE  E  CONTATTO");
  gearDescription(w, "Pignone", d.gear1, r.gear(1));
  gearDescription(w, "Ruota", d.gear2, r.gear(2));
  w.feed(0.5);
  w.ensureRoom(14 + (hasHobBlock(d) ? 5 : 0));
  w.beginTable();
  // Four decimals, but a dash for a gear finished by kFormGrinding.
  auto perGear = [&](int g, double v) { return unlessFormGround(d, g, num(v, 4)); };
  w.row2("Ha0/Mn", "Addendum reale o nominale dell'utensile", num(d.gear1.Ha0Mn, 4), num(d.gear2.Ha0Mn, 4));
  w.row2("U0/Mn", "Protuberanza dell'utensile", perGear(1, d.gear1.U0Mn), perGear(2, d.gear2.U0Mn));
  const bool form1 = formMachined(d.gear1), form2 = formMachined(d.gear2);
  const std::string a0Label = "Raggio arrotondamento testa utensile";
  const std::string ftLabel = "Raggio fillet sez. trasversale lavoraz. forma";
  // When only one gear is form machined, both rows appear, each blank in the column that does not
  // apply. Example: pinion form machined and wheel not gives a tip-radius row with the wheel value
  // only and a fillet row with the pinion value only.
  if (!form1 || !form2)
    w.row2("~ra0/Mn", a0Label, form1 ? "" : perGear(1, d.gear1.roA0Mn), form2 ? "" : perGear(2, d.gear2.roA0Mn));
  if (form1 || form2)
    w.row2("~rft/Mn", ftLabel, form1 ? num(d.gear1.roA0Mn - 1000, 4) : "", form2 ? num(d.gear2.roA0Mn - 1000, 4) : "");
  w.row2("Ibn0/Mn", "Riduzione di spessore base, fine taglio", perGear(1, d.gear1.Ibn0Mn), perGear(2, d.gear2.Ibn0Mn));
  w.row2("Ibn/Mn", "Riduzione di spessore base, fine lavorazioni", num(d.gear1.IbnMn, 4), num(d.gear2.IbnMn, 4));
  w.row2("Us", "Sovrammetallo per parte, mm", unlessFormGround(d, 1, fVq(r.result(7))),
         unlessFormGround(d, 2, fVq(r.result(8))));
  // A nonzero first entry in the Fellows row of block99 adds the note, except for a gear finished
  // by form grinding.
  if (d.block99[kBlock99FellowsRow1 - 1][0] != 0 && d.finish1 != kFormGrinding)
    w.tableNote("(Pignone, taglio di Fellows e conseguenze: a parte.)");
  if (d.block99[kBlock99FellowsRow2 - 1][0] != 0 && d.finish2 != kFormGrinding)
    w.tableNote("(Ruota, taglio di Fellows e conseguenze: a parte.)");
  if (hasHobBlock(d)) {
    // One heading per gear that has hob data. In the rows below, a gear without a value shows a
    // dash.
    for (int g : {1, 2}) {
      const GearBlock& b = d.gear(g);
      if (b.Hpf0 != 0 || b.H0 != 0) w.tableNote(hobHeading(g, b));
    }
    w.row2("Hpf0", "Dedendum creatore fino a inizio smussi, mm", numOrDash(d.gear1.Hpf0, 2), numOrDash(d.gear2.Hpf0, 2));
    // A zero tauN shows a dash; otherwise it shows degrees with two decimals.
    auto tau = [](double t) { return t == 0 ? std::string("  -") : deg(t, 2); };
    w.row2("~tn", "Angolo incidenza smussi creatore in sez. normale", tau(d.gear1.tauN), tau(d.gear2.tauN));
    // The H0 row appears only if at least one gear has a nonzero H0.
    if (d.gear1.H0 != 0 || d.gear2.H0 != 0)
      w.row2("H0", "Altezza del tagliente per il topping, mm", numOrDash(d.gear1.H0, 2), numOrDash(d.gear2.H0, 2));
  }
  w.endTable();
}

void pairLimitsPage(ReportWriter& w, const ReportInput& in) {
  const OkelData& d = in.d;
  const GeometryResult& r = in.r;
  w.ensureRoom(16);
  w.beginTable();
  w.row2("DaL", "Diametro limite di contatto verso la testa, mm", num(d.gear1.DaL, 3), num(d.gear2.DaL, 3));
  w.row2("KsL", "Coeff. di ribassamento relativo al diametro DaL", num(r.gear(1).KsL, 5), num(r.gear(2).KsL, 5));
  w.row2("S-aNL", "Spessore-corda normale sul diametro DaL, mm", fVq(r.result(19)), fVq(r.result(20)));
  // When both gears have DaL equal to Da at fq3, a single joint note replaces the two per-gear
  // notes.
  const bool equal1 = sameAt3(d.gear1.Da, d.gear1.DaL), equal2 = sameAt3(d.gear2.Da, d.gear2.DaL);
  if (equal1 && equal2) {
    w.tableNote("(Diametri al limite di contatto  DaL1 = Da1,  DaL2 = Da2)");
  } else {
    if (equal1) w.tableNote("(Pignone: Diametro limite di contatto  DaL1 = Da1)");
    if (equal2) w.tableNote("(Ruota:   Diametro limite di contatto  DaL2 = Da2)");
  }
  for (int g : {1, 2}) {
    const GearBlock& b = d.gear(g);
    // An empty hob note for a gear adds nothing.
    const std::string note = hobNoteOfGear(g, b.Hpf0, b.tipKind, b.H0);
    if (!note.empty()) w.tableNote(note);
  }
  conjugationNote(w, d, 1);
  conjugationNote(w, d, 2);

  const GearGeometry& g1 = r.gear(1);
  const GearGeometry& g2 = r.gear(2);
  w.row2("DpfR", "Diametro limite dell'evolvente di taglio al piede, mm", numOrDash(r.result(9), 2),
         numOrDash(r.result(10), 2));
  // A rootFlag of 1 reports undercut of that gear.
  if (g1.root.rootFlag == 1) w.tableNote("Sottotaglio del pignone");
  if (g2.root.rootFlag == 1) w.tableNote("Sottotaglio della ruota");
  if (d.isInternal()) w.tableNote("Dentatura interna: v. utensile-pignone");
  // The finishing limit Dpf gets a row only when either gear has one; a zero shows a dash.
  if (g1.root.Dpf != 0 || g2.root.Dpf != 0)
    w.row2("Dpf", "Diam. limite evolv. al piede, fine lavorazione, mm", numOrDash(g1.root.Dpf, 2),
           numOrDash(g2.root.Dpf, 2));
  w.row2("DcfL", "Diametro limite di contatto al piede, mm", num(r.result(5), 2), num(r.result(6), 2));
  // kUndefinedDiameter shows as a dash. It is followed by two notes saying that contact falls
  // within the base circle and that the other gear's DaL must limit it.
  auto dcf = [](double v) { return v == kUndefinedDiameter ? std::string("  -") : num(v, 2); };
  w.row2("Dcf", "Diametro limite teorico di contatto al piede, mm", dcf(r.result(3)), dcf(r.result(4)));
  if (r.result(3) == kUndefinedDiameter) {
    w.tableNote("Contatto teorico al piede del pignone entro il cerchio base");
    w.tableNote("- indispensabile poter contare sulla limitazione DaL2.");
  }
  if (r.result(4) == kUndefinedDiameter) {
    w.tableNote("Contatto teorico al piede della ruota entro il cerchio base -");
    w.tableNote("indispensabile poter contare sulla limitazione DaL1.");
  }
  w.endTable();
}

void pairFunctionalPage(ReportWriter& w, const ReportInput& in) {
  const OkelData& d = in.d;
  const GeometryResult& r = in.r;
  const LineOfAction loa{d.Z1, d.Z2, d.sign2, ftn(r.alfaTw), fsn(r.alfaTw)};
  const double e1 = r.eps1.eps, e2 = r.eps2.eps;
  // The points in base pitches from the pitch point. Example: e1 = 0.9 and e2 = 0.7 give A = -0.7,
  // B = -0.1, D = 0.3 and E = 0.9.
  const double qA = -e2, qE = e1, qB = e1 - 1, qD = 1 - e2;
  // u12 is the product of the two factors. almen is q squared over its square root. sliding is |u2
  // - u1| times sinAw, passed through fq3.
  auto u12 = [&](double q) { return loa.u1(q) * loa.u2(q); };
  auto almen = [&](double q) { return q * q / std::sqrt(u12(q)); };
  auto sliding = [&](double q) { return fq3(std::abs((loa.u2(q) - loa.u1(q)) * loa.sinAw)); };

  w.ensureRoom(20);  // the heading stays with its table
  w.title("DATI  FUNZIONALI");
  w.text(0, "A, B, D, E :  punti tipici da piede pignone a piede ruota");
  w.beginTable();
  // Specific sliding is 1 minus the ratio of the factors: at A for the pinion's root (u2/u1) and
  // at E for the wheel's (u1/u2). The next row takes the opposite ratio at each point.
  w.row2("SA1, SE2", "Strisciamento specifico al rispettivo piede", num(1 - loa.u2(qA) / loa.u1(qA), 3),
         num(1 - loa.u1(qE) / loa.u2(qE), 3));
  w.row2("SE1, SA2", "c.s. pignone su piede ruota, ruota su piede pignone", num(1 - loa.u2(qE) / loa.u1(qE), 3),
         num(1 - loa.u1(qA) / loa.u2(qA), 3));
  w.row2("AkA, AkE", "Coeff. proporzionale al fattore di Almen", num(almen(qA), 3), num(almen(qE), 3));
  w.row2("VsA, VsE", "Vel. di strisc. in rapporto alla vel. periferica", num(sliding(qA), 3), num(sliding(qE), 3));
  w.row2("XA, XE", "Fattori del raggio di curvatura relativo, estremi", num(u12(qA), 3), num(u12(qE), 3));
  w.row2("XB, XD", "idem nei punti interni di contatto singolo", num(u12(qB), 3), num(u12(qD), 3));
  // Only one of these two notes can appear, since epsAlfa cannot be both below 1 and above 2.
  if (r.epsAlfa < 1) w.tableNote("(" + num(r.epsAlfa, 4) + " < 1 :  XB, XD anomali)");
  if (r.epsAlfa > 2) w.tableNote("(" + num(r.epsAlfa, 4) + " > 2 :  XB, XD anomali)");
  w.row2("~eE1, ~eA2", "Rapporti di condotta trasversale di addendum", num(e1, 4), num(e2, 4));
  w.endTable();
  // The totals follow the table as single rows; the total ratio is epsAlfa + epsBeta.
  w.row("~e~a", "Rapporto di condotta trasversale", num(r.epsAlfa, 4));
  w.row("~e~b", "Rapporto di ricoprimento di fascia", num(r.epsBeta, 4));
  w.row("~e~g", "Rapporto di condotta totale", num(r.epsAlfa + r.epsBeta, 4));
}

}  // namespace okel::output
