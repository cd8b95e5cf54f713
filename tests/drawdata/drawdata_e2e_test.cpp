// The real drawdata program on gears computed by the real output (and checked
// by the real checks): the CAD code files and notes of a pinion, the names
// refused, the dashes of a gear without analyses, single gears, form grinding,
// the failures at start, and the menu starting it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/files/notes.h"
#include "output/e2e_support.h"
#include "support/pdf_content.h"
#include "support/print_files.h"

using namespace okel;
using namespace okel::test;

namespace {
// The gear as output leaves it, with the record the menu writes before its commands.
void computed(const TempDir& dir, const OkelData& d, const std::string& outputKeys = "{Enter}{Enter}{Esc}") {
  writeJob(dir, d, {1, 1, 120, 0, 0, 0, 0});
  RunResult r;
  runOutput(dir, outputKeys, &r);
  ASSERT_EQ(r.out, "next: menu\n") << r.err;
  ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, 400, 1, 0, 0, 0}, dir.path()));
}

// z 20/40, mn 1, x 0.25/-0.25, a' 30; the pinion's tolerances approved in checks,
// its span and its measurement over balls of 1.7 mm stored.
void checkedPair(const TempDir& dir) {
  OkelData d = makeGears({1, 20, 0, 20, 40, 1, 30}, GearSpec{.X = 0.25, .Da = 22.5}, GearSpec{.X = -0.25, .Da = 41.5});
  d.pair.sigla = "coppia 20/40";
  computed(dir, d);
  const RunResult r = runProgram(dir.path(), "checks",
                                 {"--no-chain", "--keys",
                                  "T1{Enter}{click:Click per il ritorno}S{click:Click per il ritorno}"
                                  "M1.7{Enter}{click:Click per il ritorno}{Esc}"});
  ASSERT_EQ(r.out, "next: menu\n") << r.err;
  ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, 400, 1, 0, 0, 0}, dir.path()));
}

RunResult runDrawdata(const TempDir& dir, const std::string& keys) {
  std::filesystem::remove(dir / "d.txt");
  RunResult r = runProgram(dir.path(), "drawdata", {"--no-chain", "--keys", keys, "--dump", "d.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  return r;
}

std::string enters(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "{Enter}";
  return s;
}

// Every text of a file of quoted records.
std::vector<std::string> texts(const std::string& content) {
  RecordReader in("f", content);
  std::vector<std::string> out;
  while (!in.atEnd() && !in.failed()) {
    std::string t;
    in.text(t);
    out.push_back(t);
  }
  return out;
}

// The value of a key in the texts of a code file ("" when absent).
std::string valueOf(const std::vector<std::string>& t, const std::string& key) {
  for (std::size_t i = 1; i + 1 < t.size(); i += 2)
    if (t[i] == key) return t[i + 1];
  return {};
}
double number(std::string s) {
  for (char& c : s)
    if (c == ',') c = '.';
  return std::stod(s);
}
// The comma text of a value rounded to dec decimals, as the code shows it without a sign.
std::string comma(double v, int dec) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", dec, v);
  std::string s = buf;
  while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) s.pop_back();
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

const double kDeg = std::numbers::pi / 180;
double inv(double a) { return std::tan(a) - a; }
}  // namespace

TEST(DrawdataE2E, CadCodeAndNotesOfThePinion) {
  TempDir dir;
  checkedPair(dir);
  const auto okel = readOkel(dir / "OKEL");
  ASSERT_TRUE(okel);
  const auto& t = okel->checkTable;  // rows 1, 3, 5, 7, 9: the pinion

  ::setenv("OKEL_PRINT_DIR", (dir / "stampe").c_str(), 1);
  const RunResult r = runDrawdata(dir, "1" + enters(14) +
                                           "0.1{Enter}-0.1{Enter}0.05{Enter}-0.05{Enter}"
                                           "C{click:Separatore}{click:[disco:]}pezzo{Enter}{Enter}S{Esc}");
  ::unsetenv("OKEL_PRINT_DIR");
  EXPECT_EQ(r.out, "");  // the menu is still open beneath: nothing is started
  // The printout names the code written, with the tolerances typed.
  const auto pdfs = printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u);
  const std::string printed = pdfText(dir.read("stampe/" + pdfs[0].path.filename().string()));
  EXPECT_TRUE(has(printed, "-  pezzo")) << printed;
  EXPECT_FALSE(has(printed, "O K E L"));
  EXPECT_TRUE(has(printed, "coppia 20/40"));
  EXPECT_TRUE(has(printed, "+0,05 ÷ -0,05")) << printed;
  EXPECT_TRUE(has(printed, "+0,1 ÷ -0,1"));
  EXPECT_TRUE(has(printed, "PIGNONE DI 20 DENTI  ingranante con ruota di 40 denti"));
  const std::string txt = dir.read("pezzo.txt");
  ASSERT_FALSE(txt.empty());
  EXPECT_EQ(txt, dir.read("pezzo.wri"));
  const auto v = texts(txt);
  ASSERT_EQ(v.size(), 95u) << txt;
  EXPECT_EQ(v[0], " Codice = pezzo");
  EXPECT_EQ(v[1], " Z =");
  EXPECT_EQ(v[79], " scost_M_i =");
  for (std::size_t i = 81; i < 95; ++i) EXPECT_EQ(v[i], "") << i;

  // Worked apart: z, A' 30 to 3 decimals, the shift with its sign and a comma,
  // d = 20, db = 20 cos 20, the deviations typed.
  EXPECT_EQ(valueOf(v, " Z ="), "20");
  EXPECT_EQ(valueOf(v, " zconiug ="), "40");
  EXPECT_EQ(valueOf(v, " Aw ="), "30");
  EXPECT_EQ(valueOf(v, " Dw ="), "20");  // 2 a' z1 / (z1 + z2)
  EXPECT_EQ(valueOf(v, " X ="), "+0,25");
  EXPECT_EQ(valueOf(v, " D ="), "20");
  EXPECT_EQ(valueOf(v, " Db ="), comma(20 * std::cos(20 * kDeg), 5));
  EXPECT_EQ(valueOf(v, " alfa_n_dms ="), "20° 00' 00''");
  EXPECT_EQ(valueOf(v, " scost_Aw_s ="), "+0,05");
  EXPECT_EQ(valueOf(v, " scost_Aw_i ="), "-0,05");
  EXPECT_EQ(valueOf(v, " scost_Da_s ="), "+0,1");
  EXPECT_EQ(valueOf(v, " scost_Da_i ="), "-0,1");
  EXPECT_EQ(valueOf(v, " Da ="), "22,5");
  EXPECT_EQ(valueOf(v, " Us [mm] ="), "0");
  EXPECT_EQ(valueOf(v, " Dcf ="), comma(okel->resultsBlock[2], 2));

  // Span: Zw and Wn as checks stored them, Wn worked from the formula of the span.
  const double Zw = t[0][1];
  ASSERT_GE(Zw, 2);
  EXPECT_EQ(valueOf(v, " Zw ="), std::to_string(static_cast<int>(Zw)));
  const double a = 20 * kDeg;
  const double Wn = std::cos(a) * (std::numbers::pi * (Zw - 0.5) + 20 * inv(a)) + 2 * 0.25 * std::sin(a);
  EXPECT_NEAR(number(valueOf(v, " Wn_nom =")), Wn, 0.0006);
  EXPECT_EQ(valueOf(v, " Wn_nom ="), comma(t[2][1], 3));
  // Tool finish: no cutting deviations; the final ones are -Ibn/Mn mn of the
  // tolerances, the larger first.
  EXPECT_EQ(v[59], " -");
  EXPECT_EQ(v[60], " -");
  const double w1 = -t[0][0], w2 = -t[2][0];
  ASSERT_NE(w1, 0);
  EXPECT_NEAR(number(valueOf(v, " scost_Wn_s =")), std::max(w1, w2), 1e-9);
  EXPECT_NEAR(number(valueOf(v, " scost_Wn_i =")), std::min(w1, w2), 1e-9);
  EXPECT_EQ(valueOf(v, " Bw ="), "0");

  // Balls of 1.7 mm on an even number of teeth: inv(phi) = inv(a) + dp/db - pi/(2z) + 2 x tan(a)/z,
  // M = db / cos(phi) + dp.
  const double db = 20 * std::cos(a), dp = 1.7;
  const double target = inv(a) + dp / db - std::numbers::pi / 40 + 2 * 0.25 * std::tan(a) / 20;
  double phi = 0.5;
  for (int i = 0; i < 50; ++i) phi -= (inv(phi) - target) / (std::tan(phi) * std::tan(phi));
  EXPECT_EQ(valueOf(v, " phi ="), "1,7");
  EXPECT_NEAR(number(valueOf(v, " M_nom =")), db / std::cos(phi) + dp, 0.0006);
  EXPECT_EQ(v[73], " -");
  EXPECT_EQ(v[75], " -");
  const double m1 = t[0][4], m2 = t[2][4];
  EXPECT_NEAR(number(valueOf(v, " scost_M_s =")), std::max(m1, m2), 1e-9);
  EXPECT_NEAR(number(valueOf(v, " scost_M_i =")), std::min(m1, m2), 1e-9);
  EXPECT_LT(std::max(m1, m2), 0);

  const auto notes = readNotes(1, dir.path());
  ASSERT_TRUE(notes) << notes.error().message();
  EXPECT_EQ(texts(dir.read("Fnote1.txt")).size(), 14u);

  // The wheel has no analyses: dashes in records 28 to 40. No tip tolerance,
  // the centre distance's kept empty.
  runDrawdata(dir, "2" + enters(14) + enters(3) + "C{click:[disco:]}ruota{Enter}x");
  const auto w = texts(dir.read("ruota.txt"));
  ASSERT_EQ(w.size(), 95u);
  for (std::size_t i = 55; i < 81; ++i) EXPECT_EQ(w[i], " -") << i;
  EXPECT_EQ(valueOf(w, " X ="), "-0.25");
  EXPECT_EQ(valueOf(w, " scost_Da_s ="), "0");
  EXPECT_FALSE(dir.exists("Fnote2.txt"));  // a key other than Enter: notes not saved
  EXPECT_EQ(dir.read("pezzo.txt"), txt);

  // The menu starts drawdata beneath it.
  const RunResult m = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "D"});
  EXPECT_EQ(m.out, "start: drawdata\n") << m.err;
}

TEST(DrawdataE2E, NotesScreenAndNamesRefused) {
  TempDir dir;
  OkelData d = makeGears({1, 20, 0, 20, 40, 1, 30}, GearSpec{.Da = 22}, GearSpec{.Da = 42});
  d.pair.sigla = "spur 20/40";
  computed(dir, d);
  // A note file cut short is named on the commands page; the notes stay empty.
  dir.write("Fnote1.txt", "\"Materiale 18NiCrMo5\"\n\"Cementato\"\n");
  runDrawdata(dir, "");
  EXPECT_TRUE(has(dir.read("d.txt"), "\tIl file \"Fnote1.txt\" è incompleto: finisce prima del valore 3.\n"))
      << dir.read("d.txt");
  std::string notes = "\"Materiale 18NiCrMo5\"\n\"Cementato\"\n";
  for (int i = 0; i < 12; ++i) notes += "\"\"\n";
  dir.write("Fnote1.txt", notes);
  // The notes read back into their boxes; a click on box 2 goes back to note 2.
  runDrawdata(dir, "1{Enter}{Enter}{Enter}{click:2 Nota n.}");
  std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "box\tnota1\tMateriale 18NiCrMo5\n")) << dump;
  EXPECT_TRUE(has(dump, "box\tnota2\tCementato\n"));
  EXPECT_TRUE(has(dump, "label\t7 Nota n.\n"));
  EXPECT_TRUE(
      has(dump, "\tINPUT NOTE  per CAD e stampa. Se già assegnate, sono riproposte per eventuali correzioni.\n"));
  // A double quote is refused.
  runDrawdata(dir, "1A\"B{Enter}");
  dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "Niente virgolette nelle note!")) << dump;
  // C before a gear is chosen; a name with a suffix.
  runDrawdata(dir, "C");
  EXPECT_TRUE(has(dir.read("d.txt"), "\tSelezionare una ruota!\n"));
  runDrawdata(dir, "1" + enters(14) + enters(4) + "C{click:[disco:]}pezzo.txt{Enter}");
  dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tSenza suffisso!\n")) << dump;
  EXPECT_TRUE(has(dump, "button\t&Codice per il CAD\tenabled\n"));
  EXPECT_TRUE(has(dump, "\tSelezionato:  Pignone 1\n"));
  EXPECT_FALSE(dir.exists("pezzo.txt"));
  EXPECT_FALSE(dir.exists("pezzo.txt.txt"));
  // A folder that does not exist: the writer's message.
  runDrawdata(dir, "1" + enters(18) + "C{click:[disco:]}manca/pezzo{Enter}");
  EXPECT_TRUE(has(dir.read("d.txt"), "\tIl file \"manca/pezzo.txt\" non si può scrivere.\n")) << dir.read("d.txt");
  // The warning on the missing analyses.
  EXPECT_TRUE(has(dump, "\t  Sono assenti per il pignone.\n"));
  EXPECT_TRUE(has(dump, "\t  Sono assenti per la ruota.\n"));
}

// The centre distance is the pair's: changed for the wheel after the pinion's
// printout, the help page asks to redo codes and printouts. A deviation that is
// no number reads 0.
TEST(DrawdataE2E, ChangedCentreDistanceIsPointedOut) {
  TempDir dir;
  OkelData d = makeGears({1, 20, 0, 20, 40, 1, 30}, GearSpec{.Da = 22}, GearSpec{.Da = 42});
  d.pair.sigla = "spur 20/40";
  computed(dir, d);
  ::setenv("OKEL_PRINT_DIR", (dir / "stampe").c_str(), 1);
  runDrawdata(dir, "1" + enters(14) + "{Enter}0.05{Enter}-0.05{Enter}S2" + enters(14) +
                       "abc{Enter}{Enter}{Backspace}{Backspace}{Backspace}{Backspace}0.1{Enter}{Enter}");
  ::unsetenv("OKEL_PRINT_DIR");
  const std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tLa tolleranza sull'interasse è stata modificata.  Rifatti codici e stampe?\n")) << dump;
  EXPECT_TRUE(has(dump, "\tSelezionata:  Ruota 2\n"));
  EXPECT_EQ(printedPdfs(dir / "stampe").size(), 1u);
  // Back to the wheel's tolerances: the values as numbers, "abc" as 0.
  runDrawdata(dir, "2" + enters(14) + "abc{Enter}");
  const std::string again = dir.read("d.txt");
  EXPECT_TRUE(has(again, "box\tnota1\t0\n")) << again;
  EXPECT_TRUE(has(again, "label\tDiametro di testa, scostamento inferiore (in valore e segno!):\n"));
  EXPECT_FALSE(has(again, "label\tInterasse, scostamento superiore"));  // asked in turn
}

TEST(DrawdataE2E, SingleGearPrintsWithoutConjugation) {
  TempDir dir;
  OkelData d = mesysSingleGear();
  computed(dir, d, "{Enter}{Esc}");
  ::setenv("OKEL_PRINT_DIR", (dir / "stampe").c_str(), 1);
  runDrawdata(dir, "S");
  ::unsetenv("OKEL_PRINT_DIR");
  const std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "button\t&1 - pignone\tdisabled\n")) << dump;
  EXPECT_TRUE(has(dump, "Il programma interpreta la «Ruota singola» quale ruota 2."));
  const auto pdfs = printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u);
  const std::string text = pdfText(dir.read("stampe/" + pdfs[0].path.filename().string()));
  EXPECT_TRUE(has(text, "DATI DI CONIUGAZIONE INCOGNITI")) << text;
  EXPECT_TRUE(has(text, "DATI  PER  IL  DISEGNO"));
  EXPECT_FALSE(has(text, "O K E L"));  // the heading stands alone in the box
  EXPECT_TRUE(has(text, "MESYS"));
  EXPECT_TRUE(has(text, "Numero di denti"));
}

TEST(DrawdataE2E, InternalWheelPrintout) {
  TempDir dir;
  computed(dir, internalPair());
  ::setenv("OKEL_PRINT_DIR", (dir / "stampe").c_str(), 1);
  runDrawdata(dir, "2{Esc}S");
  ::unsetenv("OKEL_PRINT_DIR");
  const auto pdfs = printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u);
  const std::string text = pdfText(dir.read("stampe/" + pdfs[0].path.filename().string()));
  EXPECT_TRUE(has(text, "RUOTA DI 60 DENTI  interni ingranante con pignone di 20 denti")) << text;
  EXPECT_TRUE(has(text, "( X = 0 secondo DIN 3960)"));
  EXPECT_FALSE(has(text, "Con taglio di creatore"));  // no hob for an internal wheel
  EXPECT_TRUE(has(text, "In caso di utensile-pignone, Df e H sono soltanto orientativi."));
}

TEST(DrawdataE2E, FormGroundGearHasNoCode) {
  TempDir dir;
  OkelData d = mesysSingleGear();
  computed(dir, d, "{Enter}{Esc}");
  // Form grinding from the solid, set on the computed gear.
  auto okel = readOkel(dir / "OKEL");
  ASSERT_TRUE(okel);
  okel->finish2 = kFormGrinding;
  ASSERT_FALSE(writeOkel(dir / "OKEL", *okel));
  ::setenv("OKEL_PRINT_DIR", (dir / "stampe").c_str(), 1);
  runDrawdata(dir, "CS");
  ::unsetenv("OKEL_PRINT_DIR");
  const std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "button\t&Codice per il CAD\tdisabled\n")) << dump;
  EXPECT_TRUE(has(dump, "\tPrevista rettifica dal pieno, scrittura dei codici non abilitata.\n"));
  const auto pdfs = printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u);
  const std::string text = pdfText(dir.read("stampe/" + pdfs[0].path.filename().string()));
  EXPECT_TRUE(has(text, "E' prevista la rettifica di forma dal pieno.")) << text;
  EXPECT_FALSE(has(text, "Diametro di piede"));
}

TEST(DrawdataE2E, StartFailuresAndVirtualPair) {
  TempDir dir;
  ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, 400, 1, 0, 0, 0}, dir.path()));
  RunResult r = runDrawdata(dir, "x{Esc}");
  std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "OKEL")) << dump;
  EXPECT_TRUE(has(dump, "\tIl programma va avviato dal menu di Okel, a calcolo eseguito.\n"));
  EXPECT_FALSE(has(dump, "button\t"));

  OkelData d = makeGears({1, 20, 0, 20.5, 40, 1, 30}, GearSpec{.Da = 22}, GearSpec{.Da = 42});
  writeJob(dir, d, {1, 1, 400, 1, 0, 0, 0});
  r = runDrawdata(dir, "");
  dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tSi tratta di ruote virtuali!\n")) << dump;
  EXPECT_TRUE(has(dump, "\tNon avrebbero senso i dati geometrici per il disegno.\n"));
  EXPECT_FALSE(has(dump, "button\t"));
}
