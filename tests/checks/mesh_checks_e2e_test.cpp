// The chordal thickness, pitch, conjugation, tip interference and centre
// distance checks of the real checks program, on gears computed by the real
// output: the screens, the rows stored in OKEL and the hand-over to output.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "output/e2e_support.h"
#include "support/pdf_content.h"
#include "support/print_files.h"

using namespace okel;
using namespace okel::test;

namespace {
void computed(const TempDir& dir, const OkelData& d, const std::string& outputKeys) {
  writeJob(dir, d, {1, 1, 120, 0, 0, 0, 0});
  RunResult r;
  const std::string dump = runOutput(dir, outputKeys, &r);
  ASSERT_EQ(r.out, "next: menu\n") << r.err << dump;
  ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, 400, 1, 0, 0, 0}, dir.path()));
}

RunResult runChecks(const TempDir& dir, const std::string& keys) {
  RunResult r = runProgram(dir.path(), "checks", {"--no-chain", "--keys", keys, "--dump", "d.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  return r;
}

OkelData readGear(const TempDir& dir) {
  auto d = readOkel(dir / "OKEL");
  EXPECT_TRUE(d) << d.error().message();
  return d ? *d : OkelData{};
}

// The value printed after a label in a text of the dump ("S-yN = 17,82557").
double valueAfter(const std::string& dump, const std::string& label) {
  for (const auto& t : dumpTexts(dump)) {
    if (t.s.rfind(label, 0) != 0) continue;
    std::string v = t.s.substr(label.size());
    std::replace(v.begin(), v.end(), ',', '.');
    return std::stod(v);
  }
  ADD_FAILURE() << "no " << label << " in\n" << dump;
  return 0;
}

// z 20/40, mn 4, alfaN 20, beta 15, x 0 at the reference centre distance.
void computedHelicalPair(const TempDir& dir) {
  OkelData d = makeGears({4, 20, 15, 20, 40, 1, 124.233141649210}, GearSpec{.Da = 90.82209}, GearSpec{.Da = 173.64418});
  d.pair.sigla = "20/40";
  computed(dir, d, "{Enter}{Enter}{Esc}");
}
}  // namespace

TEST(MeshChecksE2E, PitchesOfAHelicalPair) {
  TempDir dir;
  computedHelicalPair(dir);
  runChecks(dir, "P");
  const std::string dump = dir.read("d.txt");
  // mn 4, beta 15: pi mn, pi mn cos 20, pi mn / sin 15, pi mn / cos 15, Pt cos alfaT;
  // at the reference centre distance Pt' = Pbt / cos alfaT = Pt.
  EXPECT_EQ(cellText(dump, "Passo normale di riferimento  Pn", 120), " 12,56637061") << dump;
  EXPECT_EQ(cellText(dump, "Passo base normale  Pbn", 120), " 11,80852574");
  EXPECT_EQ(cellText(dump, "Passo assiale  Px", 120), " 48,55272768");
  EXPECT_EQ(cellText(dump, "Passo trasversale di riferimento  Pt", 120), " 13,00966417");
  EXPECT_EQ(cellText(dump, "Passo base trasversale  Pbt", 120), " 12,17406958");
  EXPECT_EQ(cellText(dump, "Passo trasversale di funzionamento  Pt'", 120), " 13,00966417");
}

TEST(MeshChecksE2E, ConjugationFromThePinionsTip) {
  TempDir dir;
  computedHelicalPair(dir);
  const OkelData d = readGear(dir);
  runChecks(dir, "D90.82209{Enter}");
  std::string dump = dir.read("d.txt");
  // Worked along the line of action: eps 0.74528, Gy 9.07308, the wheel's point
  // 160.14849; output's own eps1 and Dcf2L name the same point.
  EXPECT_NEAR(valueAfter(dump, "εy ="), 0.74528, 1e-9) << dump;
  EXPECT_NEAR(valueAfter(dump, "Gy ="), 9.07308, 1e-9);
  EXPECT_NEAR(d.pair.epsA1, 0.74528, 5e-6);
  EXPECT_DOUBLE_EQ(d.result(6), 160.15);  // stored to 0.01
  EXPECT_TRUE(has(dump, "\tDy = 160,14849\n"));
  EXPECT_TRUE(has(dump, "\tεy = -0,74528\n"));
  EXPECT_TRUE(has(dump, "\tFunzioni del punto di contatto:\n"));
  EXPECT_TRUE(has(dump, "\tF1Y = 1,62136\n"));
  EXPECT_TRUE(has(dump, "\tVsY/V = 0,329\n"));
  // Beyond the wheel's interference point, and below the base circle.
  runChecks(dir, "C2.5{Enter}");
  dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tImpossibile coniugazione tra evolventi!\n")) << dump;
  EXPECT_FALSE(has(dump, "Funzioni del punto di contatto"));
  runChecks(dir, "Dabc{Enter}");
  EXPECT_TRUE(has(dir.read("d.txt"), "\tConiugazione impossibile per Dy < Db !\n"));
}

// m 10, z 12, x 0.3 (SDP-SI table 10-1) as a single gear, the tolerances approved:
// tool finish, B 0.025, f 0.02 * 10^0.75 + 0.01: final deviations -0.025 -> -0.02
// (half up) and -0.1475 -> -0.15, Ibn/Mn 0.002 and 0.015.
TEST(MeshChecksE2E, ChordalThicknessStoredWithTolerances) {
  TempDir dir;
  OkelData g = makeSingle({10, 20, 0, 0, 12, 1}, GearSpec{.X = 0.3, .Da = 146});
  g.pair.sigla = "SDP-SI";
  computed(dir, g, "{Enter}{Esc}");
  runChecks(dir, "T1{Enter}{click:Click per il ritorno}E118.669{Enter}");
  std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "box\tdiametri\tDysN,")) << dump;
  // The nominal chord 17.8255 (17.8256 at Dy 120: DysN 118.669 lies 0.0003 mm lower);
  // the deviations at that DysN for each reduction, solved apart for Dy.
  EXPECT_NEAR(valueAfter(dump, "S-yN ="), 17.82550, 1e-9);
  EXPECT_TRUE(has(dump, "\tSpessore-corda  S-yN  nominale, normale alle eliche locali\n"));
  runChecks(dir, "T1{Enter}{click:Click per il ritorno}E118.669{Enter}{Esc}{Esc}");
  const OkelData d = readGear(dir);
  const auto& t = d.checkTable;  // the single gear's rows are 2, 4, 6, 8, 10
  EXPECT_DOUBLE_EQ(t[1][5], 118.669);
  EXPECT_DOUBLE_EQ(t[3][5], 17.825);
  EXPECT_EQ(t[9][5], 1);
  EXPECT_DOUBLE_EQ(t[1][0], 0.002);
  EXPECT_DOUBLE_EQ(t[1][6], -0.02);
  EXPECT_DOUBLE_EQ(t[3][0], 0.015);
  EXPECT_DOUBLE_EQ(t[3][6], -0.153);
  for (std::size_t row : {5u, 7u}) EXPECT_EQ(t[row][6], 0) << "cutting row " << row + 1;  // tool finish

  // Shown at once on the next entry; a space width or a profile diameter stores nothing.
  runChecks(dir, "E");
  dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tDiametro di controllo  DysN  alla corda normale\n")) << dump;
  EXPECT_TRUE(has(dump, "\tS-yN = 17,8255\n"));
}

TEST(MeshChecksE2E, ChordalThicknessRefusalsAndModes) {
  TempDir dir;
  OkelData g = makeSingle({2, 20, 0, 0, 20, 1}, GearSpec{.Da = 44});
  g.pair.sigla = "z20";
  computed(dir, g, "{Enter}{Esc}");
  // db = 40 cos 20 = 37.58770; DysN below db + 0.2 is refused, to 3 decimals.
  runChecks(dir, "E37.6877{Enter}");
  std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tATTENZIONE  AL  DIAMETRO  DI  BASE !   E'  Db = 37,588\n")) << dump;
  EXPECT_TRUE(has(dump, "box\tdiametroCorda\t\n"));
  // In Dy mode the warning has 8 decimals.
  runChecks(dir, "E{click:diametri}37{Enter}");
  dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tATTENZIONE  AL  DIAMETRO  DI  BASE !   E'  Db = 37,58770483\n")) << dump;
  EXPECT_TRUE(has(dump, "label\tInput Dy :\n"));
  // Near the tip the tooth has come to its point (pointed at about 45.9 mm).
  runChecks(dir, "E{click:diametri}47{Enter}");
  dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tVALORI  NON  SIGNIFICATIVI   (SIAMO  OLTRE  DENTE  A  PUNTA ? )\n")) << dump;
  EXPECT_FALSE(has(dump, "S-yN ="));
  // At d = 40 the space arc is pi mn / 2, its chord 40 sin(pi / 40) = 3.13836; the
  // reduction 0.02 widens it to 40 sin(pi / 40 + 0.02 tan 20 / (20 sin 20)) = 3.18080.
  runChecks(dir, "E{click:diametri}40{Enter}{click:spessore}{click:riduzioneCorda}0.02{Enter}");
  dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\t           Vano-arco trasversale nominale:  3,14159\n")) << dump;
  EXPECT_TRUE(has(dump, "\tIbn/Mn = 0,02   scost. da E-yN = 0,042\n"));
  EXPECT_TRUE(has(dump, "\tE-yN = 3,1808\n"));
  // A single spur gear has two pitches: pi mn and pi mn cos 20.
  runChecks(dir, "P");
  dump = dir.read("d.txt");
  EXPECT_EQ(cellText(dump, "Passo normale di riferimento  Pn", 120), " 6,28318531") << dump;
  EXPECT_EQ(cellText(dump, "Passo base normale  Pbn", 120), " 5,90426287");
  EXPECT_FALSE(has(dump, "Passo assiale"));
  EXPECT_FALSE(has(dump, "Passo trasversale"));
}

namespace {
// m 3, z 12/24, x 0/0 at a = 54, computed by output, the pinion's tolerances
// approved; the machining details of gear 1 present with their files.
void computedPairWithDetails(const TempDir& dir) {
  OkelData d = makeGears({3, 20, 0, 12, 24, 1, 54}, GearSpec{.Da = 42, .IbnMn = 0.02, .Ibn0Mn = 0.02},
                         GearSpec{.Da = 78, .IbnMn = 0.03, .Ibn0Mn = 0.03});
  d.pair.sigla = "12/24";
  computed(dir, d, "{Enter}{Enter}{Esc}");
  const RunResult r = runChecks(dir, "T1{Enter}{click:Click per il ritorno}{Esc}");
  ASSERT_EQ(r.out, "next: menu\n");
  ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, 400, 1, 0, 1, 0}, dir.path()));
  for (const char* name : {"AZ9E1", "GRA1", "GRA", "TOT", "ROT1", "RotG1", "ROTF1"}) dir.write(name, "1\n");
}

std::vector<std::string> filesIn(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

TEST(MeshChecksE2E, DifferentCentreDistanceHandsTheNewPairToOutput) {
  TempDir dir;
  computedPairWithDetails(dir);
  const OkelData before = readGear(dir);
  ASSERT_NE(before.checkTable[0][0], 0);
  const std::string codici = dir.read("CODICI");

  const RunResult r = runChecks(dir, "V3{Enter}56.5{Enter}");
  EXPECT_EQ(r.out, "next: output\n") << r.err;
  EXPECT_EQ(readHandoff(dir.path())->record, (HandoffRecord{1, 2, 120, 0, 0, 0, 0}));
  const std::string okel = dir.read("OKEL");
  EXPECT_EQ(std::count(okel.begin(), okel.end(), '\n'), 157);
  const OkelData d = readGear(dir);
  EXPECT_FALSE(d.tail.has_value());
  // Sum of shifts 0.96006 for 56.5 (published 0.96 for 56.4999), balanced; each
  // Ibn/Mn raised by 2 sin 20 * 0.48003 = 0.32836; d'1 = 2 * 56.5 / 3.
  EXPECT_DOUBLE_EQ(d.pair.Aw, 56.5);
  EXPECT_NEAR(d.gear1.X, 0.48003, 5e-6);
  EXPECT_NEAR(d.gear2.X, 0.48003, 5e-6);
  EXPECT_NEAR(d.gear1.IbnMn, 0.02 + 0.32836, 5e-6);
  EXPECT_NEAR(d.gear1.Ibn0Mn, 0.02 + 0.32836, 5e-6);
  EXPECT_NEAR(d.gear2.IbnMn, 0.03 + 0.32836, 5e-6);
  EXPECT_NEAR(d.gear2.Ibn0Mn, 0.03 + 0.32836, 5e-6);
  EXPECT_NEAR(d.Dm1, 37.667, 5e-4);
  EXPECT_EQ(d.checkTable, (std::array<std::array<double, 7>, 10>{}));
  EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"AZ1925-2.22", "CODICI", "OKEL", "d.txt", "dump.txt"}));
  EXPECT_EQ(dir.read("CODICI"), codici);

  // The real output recalculates the pair at the new centre distance.
  RunResult o;
  runOutput(dir, "{Enter}{Enter}{Esc}", &o);
  EXPECT_EQ(o.out, "next: menu\n") << o.err;
  EXPECT_NEAR(readGear(dir).pair.alfaTw, 26.0888, 5e-5);
}

TEST(MeshChecksE2E, DifferentCentreDistanceRefusals) {
  TempDir dir;
  computedPairWithDetails(dir);
  const std::string okel = dir.read("OKEL");
  const auto files = filesIn(dir);
  // A choice outside 1-4, a centre distance that is no number or too small for the
  // teeth (54 cos 20 / 50 > 1): refused, nothing written or wiped.
  for (const char* keys : {"V5{Enter}", "V3{Enter}abc{Enter}", "V1{Enter}-56{Enter}", "V2{Enter}50{Enter}"}) {
    SCOPED_TRACE(keys);
    const RunResult r = runChecks(dir, keys);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dir.read("OKEL"), okel);
    EXPECT_EQ(readHandoff(dir.path())->record, (HandoffRecord{1, 1, 400, 1, 0, 1, 0}));
    EXPECT_TRUE(has(dir.read("d.txt"), "box\tinterasse\t\n"));
  }
  EXPECT_TRUE(has(dir.read("d.txt"),
                  "\tInterasse troppo piccolo per queste dentature: nessun angolo di pressione possibile.\n"));
  runChecks(dir, "V3{Enter}");
  EXPECT_TRUE(has(dir.read("d.txt"), "label\t L'interasse attuale è  A1 = 54      Input il nuovo interasse:\n"));
  // 4 gives up: the menu again.
  runChecks(dir, "V4{Enter}");
  EXPECT_TRUE(has(dir.read("d.txt"), "button\tdi&Verso interasse\tenabled\n"));
  EXPECT_EQ(filesIn(dir), files);
}

// Internal pair z 16/24, m 3, x 0/0.5 at the centre distance of its shifts; the
// spaces between the tip corners, checked in a plane construction of the teeth
// (ten steps from DaL2 = 69 to Dcf2L, where the pinion's tip meets the wheel in action;
// output stores Dcf2L to 0.01, 80.32, so the steps are 1.132 mm).
TEST(MeshChecksE2E, TipInterferenceTable) {
  TempDir dir;
  OkelData g = makeGears({3, 20, 0, 16, 24, -1, 13.168267706742}, GearSpec{.Da = 54}, GearSpec{.X = 0.5, .Da = 69});
  g.gear1.tipState = g.gear2.tipState = 1;
  g.pair.sigla = "16/24";
  computed(dir, g, "{Enter}{Enter}{Esc}");
  const OkelData d = readGear(dir);
  ASSERT_NEAR(d.result(6), 80.32, 0.005);
  runChecks(dir, "I");
  std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tInterferenza di testa tra pignone e dentatura interna\n")) << dump;
  EXPECT_TRUE(has(dump, "\t        Dy2            spazio\n"));
  const char* rows[] = {
      "      69,00              1,62", "      70,13              1,62", "      71,26              1,57",
      "      72,40              1,48", "      73,53              1,35", "      74,66              1,19",
      "      75,79              1,00", "      76,92              0,78", "      78,06              0,53",
      "      79,19              0,26", "      80,32              0,00"};
  for (const char* row : rows) EXPECT_TRUE(has(dump, std::string("\t") + row + "\n")) << row << "\n" << dump;

  // A tip limit from a conjugation analysis (tipState 2): the six lines instead.
  OkelData limited = d;
  limited.gear2.tipState = 2;
  ASSERT_FALSE(writeOkel(dir / "OKEL", limited));
  runChecks(dir, "I");
  dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tLa verifica non viene effettuata in quanto non significativa,\n")) << dump;
  EXPECT_TRUE(has(dump, "\tdi ogni dentatura in sé.\n"));
  EXPECT_FALSE(has(dump, "spazio"));
}

TEST(MeshChecksE2E, BookedSectionsAndLocalHelp) {
  TempDir dir;
  computedHelicalPair(dir);
  ::setenv("OKEL_PRINT_DIR", (dir / "stampe").c_str(), 1);
  runChecks(dir,
            "P{click:Click per prenot}{click:Click per il ritorno}D90.82209{Enter}{click:Click per prenot}"
            "{click:Click per il ritorno}E{click:diametri}90{Enter}{click:spessore}{click:Click per prenot}"
            "{click:Click per il ritorno}*");
  ::unsetenv("OKEL_PRINT_DIR");
  const auto pdfs = printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u);
  const std::string text = pdfText(dir.read("stampe/" + pdfs[0].path.filename().string()));
  std::size_t at = 0;
  for (const char* piece :
       {"PIGNONE 1   -   PASSI", "Passo assiale  Px", " 48,55272768",
        "Dati coniugati e funzioni per un punto di contatto", "Dy = 160,14849", "F1Y = 1,62136",
        "PIGNONE 1   -   Vano-corda normale alle eliche locali", "Vano-arco trasversale nominale"}) {
    at = text.find(piece, at);
    ASSERT_NE(at, std::string::npos) << piece << "\n" << text;
  }

  for (const auto& [keys, line] :
       {std::pair{"E{click:help}",
                  "Questa subroutine calcola spessore S-yN o vano E-yN quali corde normali alle eliche"},
        std::pair{"D{click:help}",
                  "Problemi d'interferenza di taglio o di falso contatto si esaminano a parte come al solito."},
        std::pair{"V{click:help}",
                  "Gli input invalidano i dati acquisiti.  I dati generali sono subito ricalcolati."}}) {
    runChecks(dir, keys);
    const std::string dump = dir.read("d.txt");
    EXPECT_TRUE(has(dump, std::string("\t") + line + "\n")) << keys << "\n" << dump;
    EXPECT_TRUE(has(dump, "box\thelp\tRiavvio\n"));
  }
}

// The internal wheel of a pair with its tolerances approved: measured at a profile
// diameter, its space shows the values only and stores nothing.
TEST(MeshChecksE2E, ChordalThicknessOfAnInternalWheelStoresNothing) {
  TempDir dir;
  computed(dir, internalPair(), "{Enter}{Enter}{Esc}");
  const std::string keys =
      "T{click:Click per commutare}1{Enter}{click:Click per il ritorno}E{click:Click per commutare}121{Enter}";
  runChecks(dir, keys);
  const std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "label\tInput Dy :\n")) << dump;
  EXPECT_TRUE(has(dump, "\tIbn/Mn = 0  (Valori nominali):\n"));
  EXPECT_FALSE(has(dump, "Diametro di controllo"));
  runChecks(dir, keys + "{click:Click per il ritorno}{Esc}");
  const OkelData d = readGear(dir);
  EXPECT_NE(d.checkTable[1][0], 0);  // the wheel's tolerances
  for (std::size_t row = 0; row < 10; ++row)
    for (std::size_t col : {5u, 6u}) EXPECT_EQ(d.checkTable[row][col], 0) << row + 1 << ", " << col + 1;
}
