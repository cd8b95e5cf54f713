// Page composition of the symbolic output.
#include "symout/symbolic_pages.h"

#include <cmath>
#include <string>

#include "common/gearmath.h"
#include "common/numtext.h"
#include "output/report_texts.h"
#include "output/sigla.h"

namespace okel::symout {

namespace {

// The x positions of four columns 42 apart and five columns 31.5 apart, both ending at 126.
constexpr double kCol4[] = {0, 42, 84, 126};
constexpr double kCol5[] = {0, 31.5, 63, 94.5, 126};

std::string v(double value) { return fVq(value); }
std::string deg(double value) { return fVq(value) + "\u00B0"; }

// One row of symbol-value items at fixed columns; the canvas moves on after it.
class Row {
 public:
  // The row keeps the canvas y it was made at, so every item lands on the same baseline wherever
  // print leaves the cursor.
  explicit Row(frame::Canvas& c) : c_(c), y_(c.y()) {}
  Row& at(double x, const std::string& text) {
    c_.sLxy(x, y_);
    c_.print(text);
    return *this;
  }
  // A symbol that starts with a Greek letter, then its Latin rest and the value.
  Row& greek(double x, char letter, const std::string& rest) {
    c_.sLxy(x, y_);
    c_.sLq(letter);
    c_.print(rest);
    return *this;
  }
  Row& greek2(double x, char first, char second, const std::string& rest) {
    c_.sLxy(x, y_);
    c_.sLq(first);
    c_.sLq(second);
    c_.print(rest);
    return *this;
  }
  // Leaving a Row's scope restores a line step of 1 and moves down one line; that is why each row
  // sits in its own braces.
  ~Row() {
    c_.setLineStep(1);
    c_.sL0y();
  }

 private:
  frame::Canvas& c_;
  double y_;
};

// The temporary Row is destroyed at the end of the statement, so the text takes one full line.
void line(frame::Canvas& c, const std::string& text) { Row(c).at(0, text); }

void rule(frame::Canvas& c) {
  c.setLineStep(0.3);
  c.sL0y();
  c.line(-3, c.y(), 159, c.y());
  c.setLineStep(0.5);
  c.sL0y();
}

// Angles within 1e-7 of an integer count as whole degrees and are not repeated in degrees, minutes
// and seconds.
bool wholeDegrees(double a) { return std::fabs(a - std::round(a)) <= 1e-7; }

// The first 48 characters of a machining summary, and the rest when it says more.
void summaryLines(frame::Canvas& c, const std::string& text) {
  if (text.empty()) return;
  // The first line holds characters 0 to 47; the second, holding everything from index 48 on, is
  // printed only when the text is longer than 49 characters.
  line(c, text.substr(0, 48));
  if (text.size() > 49) line(c, text.substr(48));
}

double fellowsFlag(const OkelData& d, int g) {
  // The row constants are counted from 1, like the other block99 rows, hence the - 1.
  return d.block99[static_cast<std::size_t>(g == 1 ? kBlock99FellowsRow1 : kBlock99FellowsRow2) - 1][0];
}

}  // namespace

std::vector<std::string> siglaLines(const std::string& sigla) {
  // An empty sigla gives no lines, and a sigla with an empty second part gives one line.
  if (sigla.empty()) return {};
  const auto split = output::splitSigla(sigla);
  if (split.second.empty()) return {split.first};
  return {split.first, split.second};
}

void drawScreenHeader(frame::Canvas& c) {
  frame::Page& p = c.screenPage();
  p.box(-3, 3, 159, 11);
  // The header box and title are drawn on the screen page, and the cursor then moves below the box
  // to y 13.
  p.text(0, 5, "  O K E L    -     PROGETTO  O  VERIFICA  INGRANAGGI  PARALLELI    -    Dati generali", c.font());
  c.sLxy(0, 13);
}

void drawIndependentData(frame::Canvas& c, const OkelData& d) {
  // A Z1 of 0 marks a single gear: no centre distance, and no Z2/Z1 ratio, which would also divide
  // by zero.
  const bool pair = d.Z1 != 0;
  line(c, "DATI  INDIPENDENTI");
  {
    Row r(c);
    r.at(kCol4[0], "Har/Mn =" + v(fq6(d.HarMn)));
    r.at(kCol4[1], pair ? "A' =" + v(fq6(d.pair.Aw)) : "A' incognito");
    // A Bu of 0.1 or less is shown as unknown.
    r.at(kCol4[2], d.Bu > 0.1 ? "Bu =" + v(fq3(d.Bu)) : "Bu incognita");
    if (pair) r.at(kCol4[3], "Z2/Z1 =" + v(fq4(d.Z2 / d.Z1)));
  }
  if (d.helixType == 2 && d.Bu > 0.1) line(c, "(Dentature bielicoidali: Bu = larghezza utile di una fascia)");
  {
    Row r(c);
    r.at(kCol4[0], "Mn =" + v(fq6(d.Mn)));
    r.greek(kCol4[1], 'a', "n =" + deg(fq6(d.alfaN)));
    r.at(kCol4[2], "\u00DF =" + deg(fq6(d.beta)));
    r.at(kCol4[3], "\u00DFb =" + deg(fq6(d.betaB)));
  }
  {
    Row r(c);
    // The transverse module is Mn / cos(beta); for example, Mn 2 at beta 0 gives Mt = 2.
    r.at(kCol4[0], "Mt =" + v(fq6(d.Mn / fcs(d.beta))));
    r.greek(kCol4[1], 'a', "t =" + deg(fq6(d.alfaT)));
    // The DMS repetition is shown only when the angle has a fractional part.
    if (!wholeDegrees(d.beta)) r.at(kCol4[2], "\u00DF =" + sDMS(d.beta));
    if (!wholeDegrees(d.betaB)) r.at(kCol4[3], "\u00DFb =" + sDMS(d.betaB));
  }
  rule(c);
}

void drawGearBlock(frame::Canvas& c, const OkelData& d, int g) {
  const bool pair = d.Z1 != 0;
  const GearBlock& b = d.gear(g);
  const double s = g == 1 ? 1 : d.sign2;
  const double z = g == 1 ? d.Z1 : d.Z2;
  // The reference diameter is Mn·z / cos(beta), for example 2·20 / 1 = 40, and the base diameter
  // is that value times cos(alfaT).
  const double diam = d.Mn * z / fcs(d.beta);
  const double db = diam * fcs(d.alfaT);
  const int finish = g == 1 ? d.finish1 : d.finish2;
  // A roA0Mn above 100 holds a form value offset by 1000, so 1000.25 is shown further down as
  // ρft/Mn = 0.25.
  const bool formMachined = b.roA0Mn > 100;
  const std::size_t k = g == 1 ? 0 : 1;  // results of gear g are at odd (gear 1) or even places
  // Results alternate between the gears: res(9) reads index 8 for gear 1 and index 9 for gear 2.
  auto res = [&](int first) { return d.resultsBlock[static_cast<std::size_t>(first - 1) + k]; };
  // A file without a tail shows the default OkelTail values.
  const OkelTail tail = d.tail.value_or(OkelTail{});
  const double KsL = g == 1 ? tail.KsL1 : tail.KsL2;
  const int rootFlag = g == 1 ? tail.rootFlag1 : tail.rootFlag2;
  const double Dpf = g == 1 ? tail.Dpf1 : tail.Dpf2;
  const double Dpa = g == 1 ? d.Dpa1 : d.Dpa2;
  const double SpaN = g == 1 ? d.SpaN1 : d.SpaN2;
  const double DpfR = res(9);

  line(c, output::gearName(g, pair, s));
  {
    Row r(c);
    r.at(kCol4[0], "Z =" + v(fq6(z)));
    r.at(kCol4[1], "X =" + v(fq8(b.X)));
    r.at(kCol4[2], "Db =" + v(fq5(db)));
    r.at(kCol4[3], "D =" + v(fq5(diam)));
  }
  // With s negative, X is repeated with the opposite sign as DIN 3960 counts it.
  if (s < 0) Row(c).at(kCol4[1], "( X =" + v(fq8(-b.X)) + "  secondo DIN 3960)");

  // Form grinding shows only Ha0/Mn, the machining summary and Ibn/Mn, with no tool rounding,
  // protuberance or Dpf data.
  if (finish == kFormGrinding) {
    Row(c).at(kCol4[0], "Ha0/Mn=" + v(fq4(b.Ha0Mn)));
    summaryLines(c, b.buildText);
    Row(c).at(kCol4[0], "Ibn/Mn=" + v(fq4(b.IbnMn)));
  } else {
    {
      Row r(c);
      r.at(kCol4[0], "Ha0/Mn=" + v(fq4(b.Ha0Mn)));
      if (formMachined) r.greek(kCol4[1], 'r', "ft/Mn=" + v(fq4(b.roA0Mn - 1000)));
      else r.greek(kCol4[1], 'r', "a0/Mn=" + v(fq4(b.roA0Mn)));
      r.at(kCol4[2], "U0/Mn=" + v(fq4(b.U0Mn)));
      r.at(kCol4[3], "Ibn0/Mn=" + v(fq4(b.Ibn0Mn)));
    }
    {
      Row r(c);
      r.at(kCol4[0], "Ibn/Mn=" + v(fq4(b.IbnMn)));
      r.at(kCol4[1], "Us =" + v(res(7)));
      if (DpfR > 0) r.at(kCol4[2], "DpfR =" + v(fq2(DpfR)));
      // Dpf from the tail comes first; failing that, a negative sign or differing Ibn0/Ibn sends
      // the reader elsewhere; otherwise DpfR stands in if it is positive.
      if (Dpf != 0) r.at(kCol4[3], "Dpf =" + v(fq2(Dpf)));
      else if (s < 0 || fq4(b.Ibn0Mn) != fq4(b.IbnMn)) r.at(kCol4[3], "(Dpf: altrove)");
      else if (DpfR > 0) r.at(kCol4[3], "Dpf =" + v(fq2(DpfR)));
    }
    if (rootFlag == 1) line(c, "(DpfR da sottotaglio) ");
    summaryLines(c, b.buildText);
    if (fellowsFlag(d, g) != 0) line(c, "(Taglio di Fellows e conseguenze: a parte)");
  }
  if (b.Hpf0 != 0 || b.H0 != 0) {
    // Only H0 means topping, only Hpf0 means semitopping, and both mean semitopping and topping.
    line(c, b.Hpf0 == 0 && b.H0 > 0 ? "Creatore per topping:"
            : b.H0 == 0             ? "Creatore per semitopping:"
                                    : "Creatore per semitopping e topping:");
    Row r(c);
    // col advances past the two Hpf0 items, so H0 sits in column 2 after them and in column 0
    // alone.
    int col = 0;
    if (b.Hpf0 != 0) {
      r.greek(kCol4[col++], 't', "n =" + deg(fq2(b.tauN)));
      r.at(kCol4[col++], "Hpf0=" + v(fq2(b.Hpf0)) + " mm");
    }
    if (b.H0 != 0) r.at(kCol4[col], "H0 =" + v(fq2(b.H0)) + " mm");
  }
  // The tip counts as limited only when Da and DaL differ at three decimals.
  const bool tipLimited = fq3(b.Da) != fq3(b.DaL);
  {
    Row r(c);
    r.at(kCol5[0], "DfR =" + v(fq2(res(11))));
    r.at(kCol5[1], "HR =" + v(res(13)));
    r.at(kCol5[2], "Da =" + v(fq3(b.Da)));
    r.at(kCol5[3], "Ks =" + v(res(15)));
    // Without a limit, or with a positive Dpa, the label is "S-aN"; otherwise it is "S-aNev".
    r.at(kCol5[4], (!tipLimited || Dpa > 0 ? "S-aN =" : "S-aNev=") + v(res(17)));
  }
  if (tipLimited) {
    Row r(c);
    r.at(kCol5[0], "Limite evolvente e/o contatto:");
    r.at(kCol5[2], "DaL=" + v(fq3(b.DaL)));
    r.at(kCol5[3], "KsL=" + v(fq5(KsL)));
    r.at(kCol5[4], "S-aNL =" + v(res(19)));
  }
  std::string note = output::hobNote(b.Hpf0, b.tipKind, b.H0);
  // Only this note is indented by two blanks.
  if (!note.empty()) line(c, note == "(Semitopping comunque ottenuto.)" ? "  " + note : note);
  // The DaL remarks apply only when tipState is above 1, and the wording is chosen by tipKind and
  // whether Dpa is positive.
  if (b.tipState > 1) {
    if (b.tipKind == 1 && Dpa <= 0) {
      line(c, "(Nonostante il semitopping, DaL dipende dalla coniugazione.)");
    } else if ((b.tipKind == 1 || b.tipKind == 3) && Dpa > 0) {
      line(c, "(Semitopping dal diam. Dpa =" + v(fq2(Dpa)) + " e spess.-corda normale S-paN =" + v(fq3(SpaN)) +
                  "  ma limite DaL dovuto a coniugazione.)");
    } else if (b.tipKind == 0 || b.tipKind == 2) {
      line(c, "\u00ABDaL\u00BB ha qui il significato di limite di coniugazione (= Dca).");
    }
  }
  rule(c);
}

void drawConjugation(frame::Canvas& c, const OkelData& d) {
  const PairLine& p = d.pair;
  line(c, "CONIUGAZIONE");
  // The radial-mounting flag: 0, 1 or 2 (any other value of a damaged file is no flag).
  const double flag = d.result(26);
  const int radial = flag == 1 || flag == 2 ? static_cast<int>(flag) : 0;
  if (radial != 0) {
    line(c, std::string("Problemi per montaggio radiale pignone") + (radial == 1 ? "," : "."));
    if (radial == 1) line(c, "qualora non si possa contare su smussi di testa.");
    line(c, "Controllare che non vi sia \u00ABinterferenza di testa\u00BB nella rotazione.");
  }
  {
    Row r(c);
    // A zero A shows a ratio of 0 instead of dividing by zero.
    r.at(kCol4[0], "A'/A =" + v(fq5(p.A != 0 ? p.Aw / p.A : 0)));
    r.greek(kCol4[1], 'a', "t' =" + deg(fq5(p.alfaTw)));
    // The sum's label follows sign2: "X2-X1" when negative, "X1+X2" otherwise.
    r.at(kCol4[2], std::string(d.sign2 < 0 ? "X2-X1" : "X1+X2") + " =" + v(fq5(p.Xsum)));
    r.at(kCol4[3], "K =" + v(fq5(p.K)));
  }
  {
    Row r(c);
    r.at(kCol4[0], "\u00DF' =" + deg(fq5(p.betaW)));
    r.at(kCol4[1], "Mt' =" + v(fq6(p.dw1 / d.Z1)));
    r.at(kCol4[2], "D1' =" + v(fq3(p.dw1)));
    r.at(kCol4[3], "D2' =" + v(fq3(p.dw2)));
  }
  if (d.Dm1 > 0 && std::fabs(p.dw1 - d.Dm1) > 1e-4)
    line(c, "(D' virtuali.)  Diametro primitivo medio del pignone reale  Dm1 =" + v(fq3(d.Dm1)) + ".");
  {
    Row r(c);
    r.greek(kCol5[0], 'e', "A2 =" + v(fq4(p.epsA2)));
    r.greek(kCol5[1], 'e', "E1 =" + v(fq4(p.epsA1)));
    r.greek2(kCol5[2], 'e', 'a', " =" + v(fq4(p.epsAlfa)));
    r.greek(kCol5[3], 'e', "\u00DF =" + v(fq4(p.epsBeta)));
    r.greek2(kCol5[4], 'e', 'g', " =" + v(fq4(p.epsAlfa + p.epsBeta)));
  }
  // Sliding, Almen and curvature factors along the line of action.
  WorkingSet w;
  // Only the tooth counts, the sign and the working pressure angle are set, and those are what the
  // factor functions below are given.
  w.Z1 = d.Z1, w.Z2 = d.Z2, w.sign2 = d.sign2, w.alfaTw = p.alfaTw;
  // Positions on the line of action are measured in contact ratios: qA = -epsA2 and qE = epsA1,
  // with XB taken at qE - 1 and XD at 1 - epsA2.
  const double qA = -p.epsA2, qE = p.epsA1;
  {
    Row r(c);
    r.at(kCol4[0], "SA1 =" + v(fq3(w.fns1(qA))));
    r.at(kCol4[1], "SA2 =" + v(fq3(w.fns2(qA))));
    r.at(kCol4[2], "AkA =" + v(fq3(w.fA0(qA))));
    r.at(kCol4[3], "VsA/V =" + v(w.fv0(qA)));
  }
  {
    Row r(c);
    r.at(kCol4[0], "SE1 =" + v(fq3(w.fns1(qE))));
    r.at(kCol4[1], "SE2 =" + v(fq3(w.fns2(qE))));
    r.at(kCol4[2], "AkE =" + v(fq3(w.fA0(qE))));
    r.at(kCol4[3], "VsE/V =" + v(w.fv0(qE)));
  }
  {
    Row r(c);
    r.at(kCol4[0], "XA =" + v(fq3(w.fx9(qA))));
    r.at(kCol4[1], "XB =" + v(fq3(w.fx9(qE - 1))));
    r.at(kCol4[2], "C2R =" + v(d.result(2)));
  }
  {
    Row r(c);
    r.at(kCol4[0], "XE =" + v(fq3(w.fx9(qE))));
    r.at(kCol4[1], "XD =" + v(fq3(w.fx9(1 - p.epsA2))));
    r.at(kCol4[2], "C1R =" + v(d.result(1)));
    r.at(kCol4[3], "Jr/Jbn =" + v(d.result(25)));
  }
  // XB and XD are flagged when epsAlfa falls below 1 or above 2.
  if (p.epsAlfa < 1) line(c, "(" + v(fq4(p.epsAlfa)) + " < 1  rende anomali e non significativi  XB  e  XD )");
  if (p.epsAlfa > 2) line(c, "(" + v(fq4(p.epsAlfa)) + " > 2  rende anomali e non significativi  XB  e  XD )");

  // The flags cross over: a limit on gear 2 changes the Dcf1 labels, and a limit on gear 1 changes
  // the Dcf2 labels.
  const bool limited2 = fq3(d.gear2.DaL) != fq3(d.gear2.Da);
  const bool limited1 = fq3(d.gear1.DaL) != fq3(d.gear1.Da);
  const double Dcf1 = d.result(3), Dcf2 = d.result(4);
  {
    Row r(c);
    const std::string label1 = limited2 ? "Dcf1/a =" : "Dcf1 =";
    const std::string label2 = limited1 ? "Dcf2/a =" : "Dcf2 =";
    // When the other gear is limited, a Dcf of 99999 is not printed and only the L value appears;
    // unlimited, it prints as is.
    if (!limited2 || Dcf1 != 99999) r.at(kCol4[0], label1 + v(fq2(Dcf1)));
    if (limited2) r.at(kCol4[1], "Dcf1L =" + v(fq2(d.result(5))));
    if (!limited1 || Dcf2 != 99999) r.at(kCol4[2], label2 + v(fq2(Dcf2)));
    if (limited1) r.at(kCol4[3], "Dcf2L =" + v(fq2(d.result(6))));
  }
  // Each 99999 also adds its own line asking for the other gear's DaL limit.
  if (Dcf1 == 99999)
    line(c, "Contatto teorico piede pignone entro cerchio base - indispensabile la limitazione DaL2");
  if (Dcf2 == 99999) line(c, "Contatto teorico piede ruota entro cerchio base - indispensabile la limitazione DaL1");
  rule(c);
}

}  // namespace okel::symout
