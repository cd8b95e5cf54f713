// machining run headless for a ground pinion on the files the real output
// wrote: the options, the generating-grinding screen, the first pass that hands
// over to fill, and the second pass on the GRA and AZ9G that fill leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "common/files/az9c.h"
#include "common/files/az9e.h"
#include "common/files/az9f.h"
#include "common/files/az9g.h"
#include "common/files/gra.h"
#include "common/files/rotg.h"
#include "common/gearmath.h"
#include "common/numtext.h"
#include "machining/machining_e2e_support.h"

using namespace okel;
using namespace okel::test::machining;
using okel::test::has;
using okel::test::TempDir;

namespace {

std::vector<std::string> fileLines(const std::string& content) {
  std::vector<std::string> out;
  std::istringstream in(content);
  std::string l;
  while (std::getline(in, l)) out.push_back(l);
  return out;
}

// fill's choice: GRA naming the chosen profile k, AZ9G with the gear's title and the crossing.
void fillChooses(const TempDir& dir, int k, int g = 1) {
  auto gra = readGra(dir.path(), graFileName(g));
  auto az9g = readAz9g(dir.path(), az9gFileName(g));
  ASSERT_TRUE(gra && az9g);
  // The tests rely on the profile numbering: gear 1's profiles are AZ9F1, AZ9F3, AZ9F5 and gear
  // 2's are AZ9F2, AZ9F4. For example, gear 1 with profile 2 gives AZ9F3.
  const std::string file = az9fFileName(g, k);
  auto f = readAz9f(dir.path(), file);
  ASSERT_TRUE(f);
  gra->profileFile = file;
  gra->chosenProfile = k;
  // The title written depends only on the gear number: gear 1 gets the pinion title and gear 2
  // gets the external-teeth one.
  az9g->title = g == 1 ? "PIGNONE  1" : "DENTI  ESTERNI";
  az9g->rIntMn = f->rIntMn, az9g->thetaInt = f->thetaInt;
  // The bare names matter. The first test reads GRA1 after the second pass and finds profileFile
  // "AZ9F3", which the first pass had left empty, so the second pass must carry what is written
  // here into the numbered files.
  ASSERT_FALSE(writeGra(dir.path(), "GRA", *gra));
  ASSERT_FALSE(writeAz9g(dir.path(), "AZ9G", *az9g));
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  HandoffRecord r = rec->record;
  r.state = g == 1 ? state::kMachiningPass2_1 : state::kMachiningPass2_2;
  ASSERT_FALSE(writeHandoff(r, dir.path()));
}

// Runs the full path for gear 1 of a helical pair. The first pass writes three candidate profiles
// and hands over to fill, fill's choice is simulated, and the second pass writes the results and
// returns to the menu.
TEST(GrindingE2E, ThreeProfilesGoToFillAndTheChosenOneGivesTheResults) {
  TempDir dir;
  calculate(dir, groundHelicalPair());
  handOver(dir, 1);
  const MachiningRun first = runMachining(dir, kGrindThreeProfiles);
  const std::string texts = dumpLines(first.dump);
  EXPECT_EQ(first.result.out, "next: fill\n") << texts;
  EXPECT_EQ(readHandoff(dir.path())->record.state, state::kFill1);
  EXPECT_TRUE(has(texts, "RETTIFICA  a inviluppo.\n")) << texts;
  EXPECT_TRUE(has(texts, "Orientamento per la scelta del campo d'indagine:\n")) << texts;
  int rows = 0;
  for (const auto& t : okel::test::dumpTexts(first.dump)) rows += t.s.find(" Mn  =  ") != std::string::npos;
  // Fourteen orientation rows, each a distance in Mn followed by millimetres, are expected on the
  // guidance screen.
  EXPECT_EQ(rows, 14) << texts;
  // The module is 3: 0.04 Mn gives 0.12 mm and 0.3 Mn gives 0.9 mm.
  EXPECT_TRUE(has(texts, " 0,04 Mn  =   0,12 mm\n")) << texts;
  EXPECT_TRUE(has(texts, " 0,3 Mn  =   0,9 mm\n")) << texts;

  // File sizes are checked as value counts: 205 for each AZ9E and AZ9F, 20 for GRA1 and 45 for
  // AZ9G1. No fourth profile (AZ9F7) exists because only three were requested.
  EXPECT_EQ(valueCount(dir.read("AZ9E1")), 205);
  for (const char* f : {"AZ9F1", "AZ9F3", "AZ9F5"}) EXPECT_EQ(valueCount(dir.read(f)), 205) << f;
  EXPECT_FALSE(std::filesystem::exists(dir / "AZ9F7"));
  EXPECT_EQ(valueCount(dir.read("GRA1")), 20);
  auto gra = readGra(dir.path(), "GRA1");
  ASSERT_TRUE(gra);
  EXPECT_EQ(gra->profileCount, 3);
  EXPECT_EQ(gra->resultsFlag, 0);
  // Until fill chooses, GRA carries no profile file, and resultsFlag 0 marks that there are no
  // results yet.
  EXPECT_EQ(gra->profileFile, "");
  EXPECT_EQ(gra->grindingKind, 0);
  EXPECT_EQ(gra->alfaNG, 20);
  const std::string az9gText = dir.read("AZ9G1");
  EXPECT_EQ(valueCount(az9gText), 45);
  auto az9g = readAz9g(dir.path(), "AZ9G1");
  auto az9c = readAz9c(dir.path(), 1);
  ASSERT_TRUE(az9g && az9c);
  const double rf = az9c->rfMn, Mn = az9c->Mn;
  // The tip radii are stored in module units, so a distance d in mm above the root becomes rf +
  // d/Mn. For example, 0.15 mm with Mn 3 gives rf + 0.05.
  EXPECT_NEAR(az9g->wheelTipRadiusMn[0], rf + 0.05 / Mn, 1e-12);
  EXPECT_NEAR(az9g->wheelTipRadiusMn[1], rf + 0.15 / Mn, 1e-12);
  EXPECT_NEAR(az9g->wheelTipRadiusMn[2], rf + 0.25 / Mn, 1e-12);
  // Only three of the nine tip-radius slots are used; the rest stay zero.
  for (int k = 3; k < 9; ++k) EXPECT_EQ(az9g->wheelTipRadiusMn[k], 0) << k;
  const auto lines = fileLines(az9gText);
  // The text file has 13 lines, and its last six hold "0".
  ASSERT_EQ(lines.size(), 13u);
  for (int l = 7; l < 13; ++l) EXPECT_EQ(lines[l], "0") << l;
  // The wheel with the gear's own angle is the gear's rack.
  EXPECT_EQ(az9g->alfaNG, 20);
  EXPECT_NEAR(az9g->alfaTG, az9c->alfaT, 1e-12);
  EXPECT_NEAR(az9g->rwGMn, az9c->rMn, 1e-12);
  EXPECT_NEAR(az9g->xG, az9c->xf, 1e-12);
  // The pair's helix of 15 degrees and module 3 pass unchanged to the wheel.
  EXPECT_NEAR(az9g->betaG, 15, 1e-12);
  EXPECT_NEAR(az9g->MnG, 3, 1e-12);
  // Each profile starts at its wheel tip on the space centre line.
  for (int k = 1; k <= 3; ++k) {
    auto f = readAz9f(dir.path(), az9fFileName(1, k));
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->points[0].r, az9g->wheelTipRadiusMn[k - 1], 1e-12) << k;
    EXPECT_EQ(f->points[0].theta, 0) << k;
  }

  // Profile 2 is the middle one, 0.15 mm above the root, stored as AZ9F3.
  fillChooses(dir, 2);
  const auto chosen = readAz9f(dir.path(), "AZ9F3");
  ASSERT_TRUE(chosen);
  ASSERT_GT(chosen->m, 0) << "the ground profile of 0.15 mm leaves the cut one";
  // A single Enter accepts the second pass, which ends at the menu with mach1 set to 1 and
  // resultsFlag set to 1.
  const MachiningRun second = runMachining(dir, "{Enter}");
  const std::string results = dumpLines(second.dump);
  EXPECT_EQ(second.result.out, "next: menu\n") << results;
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.state, state::kMenu);
  EXPECT_EQ(rec->record.mach1, 1);
  gra = readGra(dir.path(), "GRA1");
  ASSERT_TRUE(gra);
  EXPECT_EQ(gra->resultsFlag, 1);
  EXPECT_EQ(gra->profileFile, "AZ9F3");
  const std::string rotText = dir.read("RotG1");
  // RotG1 is checked as text for its 373 values before it is parsed.
  EXPECT_EQ(valueCount(rotText), 373);
  auto rot = readRotG(dir.path(), "RotG1");
  ASSERT_TRUE(rot);
  // RotG measures angles from the half pitch pi/20 rather than from the space centre line, so the
  // AZ9F crossing must appear at theta = pi/20 - thetaInt. Any one matching point within 1e-12 is
  // enough.
  const double halfPitch = kPi / 20;
  bool crossingThere = false;
  for (int i = 0; i <= rot->lastIndex; ++i)
    crossingThere |= std::fabs(rot->points[i].r - chosen->rIntMn) < 1e-12 &&
                     std::fabs(rot->points[i].theta - (halfPitch - chosen->thetaInt)) < 1e-12;
  EXPECT_TRUE(crossingThere);
  // The limit diameter is 2·Mn·rDpfMn, the chosen profile's radius scaled back from module units
  // to a diameter in millimetres.
  const std::string dpf = fVq(fq2(2 * Mn * chosen->rDpfMn));
  EXPECT_TRUE(has(results, "Diametro limite dell'evolvente ottenibile di rettifica:  " + dpf + " mm")) << results;
  EXPECT_TRUE(has(results, "Gli altri dati di rettifica sono:\n")) << results;
  // The 0,15 mm in the result text is the distance of the chosen profile, which ties it to AZ9F3.
  EXPECT_TRUE(has(results, "la mola passa a  0,15 mm  dal fondo del\n")) << results;
  // The wheel tip thickness for one flank at a time is written for the shop.
  az9g = readAz9g(dir.path(), "AZ9G1");
  ASSERT_TRUE(az9g);
  // The limit must be positive and appear in the text to three decimals.
  EXPECT_GT(az9g->tipThicknessLimit, 0);
  EXPECT_TRUE(has(results, "uno spessore di testa inferiore a " + fVq(fq3(az9g->tipThicknessLimit)) + " mm.\n"))
      << results;
}

// With a 0 degree wheel, the rounding box is forced to zero and a distance that would put the
// wheel tip inside the base circle is refused. The stored wheel then has no profile shift and
// rolls on the base circle.
TEST(GrindingE2E, ZeroDegreeWheelKeepsRoundingZeroRefusesADistanceBelowItsMinimumAndStoresNoShift) {
  TempDir dir;
  calculate(dir, groundHelicalPair());
  handOver(dir, 1);
  auto az9c = readAz9c(dir.path(), 1);
  ASSERT_TRUE(az9c);
  // m0 is the first hundredth of a millimetre above the base-circle gap (rb - rf)·Mn. For example,
  // a gap of 0.237 mm gives floor(23.7)/100 + 0.01 = 0.24 mm, while m0 - 0.01 = 0.23 lies inside
  // the base circle.
  const double m0 = std::floor(100 * (az9c->rbMn - az9c->rfMn) * az9c->Mn) / 100 + 0.01;
  ASSERT_GT(m0, 0.1);
  const std::string below = shortestText(m0 - 0.01), at = shortestText(m0);
  // The keys choose option 1, set the angle to 0, try the rounding box, ask for 2 profiles and
  // type the too-small distance.
  MachiningRun run =
      runMachining(dir, "1{click:alfa_nG}0{Enter}{click:ro_aG}{click:Quanti}2{Enter}" + below + "{Enter}");
  std::string texts = dumpLines(run.dump);
  // The rounding box shows the forced zero, the distance box is emptied, and the message names the
  // minimum m0.
  EXPECT_TRUE(has(run.dump, "box\tgrinding2\t 0  -  obbligatorio")) << run.dump;
  EXPECT_TRUE(has(run.dump, "box\tdistance1\t\n")) << run.dump;
  EXPECT_TRUE(has(texts, "Non \u00E8 programmato il caso della rettifica a  0\u00B0  entro il cerchio base.")) << texts;
  EXPECT_TRUE(has(texts, " " + fVq(fq2(m0)) + " mm")) << texts;
  EXPECT_FALSE(has(texts, "Orientamento")) << texts;
  EXPECT_EQ(run.result.out, "");

  // Both profiles are given the accepted minimum m0, so the run reaches fill.
  run = runMachining(dir, "1{click:alfa_nG}0{Enter}{click:Quanti}2{Enter}" + at + "{Enter}" + at + "{Enter}");
  EXPECT_EQ(run.result.out, "next: fill\n") << dumpLines(run.dump);
  auto gra = readGra(dir.path(), "GRA1");
  auto az9g = readAz9g(dir.path(), "AZ9G1");
  ASSERT_TRUE(gra && az9g);
  EXPECT_EQ(gra->alfaNG, 0);
  EXPECT_EQ(az9g->alfaNG, 0);
  EXPECT_EQ(az9g->xG, 0);
  EXPECT_EQ(az9g->roAGMn, 0);
  // At 0 degrees the wheel's rolling radius is the base radius itself.
  EXPECT_NEAR(az9g->rwGMn, az9c->rbMn, 1e-12);
  // The wheel tip circle, then the finished involute from it.
  auto f = readAz9f(dir.path(), "AZ9F1");
  ASSERT_TRUE(f);
  // rt is the tip radius in module units. Points 0 to 49 lie on the tip circle, and point 50,
  // where the involute begins, is on the same radius, so rDpfMn equals rt.
  const double rt = az9c->rfMn + m0 / az9c->Mn;
  for (int i = 0; i < 50; ++i) EXPECT_NEAR(f->points[i].r, rt, 1e-12) << i;
  EXPECT_NEAR(f->points[50].r, rt, 1e-12);
  EXPECT_NEAR(f->rDpfMn, rt, 1e-12);
}

// A single gear is gear 2: its profiles are AZ9F2, AZ9F4, and without a mate
// the step cannot be checked against it.
TEST(GrindingE2E, SingleGearProfilesAndNoMateForTheStepCheck) {
  TempDir dir;
  OkelData d = okel::test::makeSingle(
      {.Mn = 1, .Z2 = 20}, {.Da = 22, .IbnMn = 0.02, .Ibn0Mn = -0.08, .buildText = "- Profilo II e rettifica"});
  d.pair.sigla = "singola";
  calculate(dir, d);
  handOver(dir, 2);
  // The keys choose option 1, ask for 2 profiles and give distances of 0.02 and 0.04 mm.
  const MachiningRun first = runMachining(dir, "1{click:Quanti}2{Enter}0.02{Enter}0.04{Enter}");
  EXPECT_EQ(first.result.out, "next: fill\n") << dumpLines(first.dump);
  EXPECT_EQ(readHandoff(dir.path())->record.state, state::kFill2);
  EXPECT_EQ(valueCount(dir.read("AZ9F2")), 205);
  EXPECT_EQ(valueCount(dir.read("AZ9F4")), 205);
  EXPECT_FALSE(std::filesystem::exists(dir / "AZ9F1"));
  EXPECT_EQ(readGra(dir.path(), "GRA2")->profileCount, 2);

  // Choosing profile 1 of gear 2 selects AZ9F2 and sets the state to gear 2's second pass.
  fillChooses(dir, 1, 2);
  const MachiningRun second = runMachining(dir, "{Enter}");
  const std::string texts = dumpLines(second.dump);
  EXPECT_EQ(second.result.out, "next: menu\n") << texts;
  EXPECT_TRUE(has(texts, "Attenzione: Non essendo in memoria i dati della dentatura coniugata, non \u00E8\n")) << texts;
  EXPECT_TRUE(has(texts, "possibile controllare che un gradino di rettifica non interferisca con\n")) << texts;
  EXPECT_TRUE(has(texts, "Diametro limite dell'evolvente ottenibile di rettifica:")) << texts;
  // Without a mate, no rotation file is written, but the gear still counts as machined.
  EXPECT_FALSE(std::filesystem::exists(dir / "RotG2"));
  EXPECT_EQ(readHandoff(dir.path())->record.mach2, 1);
  EXPECT_EQ(readGra(dir.path(), "GRA2")->resultsFlag, 1);
}

// One refused entry: name becomes the test's suffix, keys is the typed sequence, and box is the
// dump name of the box that must end up empty.
struct BadInput {
  const char* name;
  const char* keys;
  const char* box;
};

class GrindingBadInputE2E : public ::testing::TestWithParam<BadInput> {};

// A refused value empties its box and keeps the focus there: the next good
// value typed goes into the same box.
TEST_P(GrindingBadInputE2E, RefusedAndEmptied) {
  // An empty result means the run stopped on the screen. An AZ9E1 file would mean the refused
  // value had been used to start the first pass.
  const BadInput& c = GetParam();
  TempDir dir;
  calculate(dir, groundHelicalPair());
  handOver(dir, 1);
  const MachiningRun run = runMachining(dir, c.keys);
  EXPECT_EQ(run.result.out, "") << run.dump;
  EXPECT_TRUE(has(run.dump, std::string("box\t") + c.box + "\t\n")) << run.dump;
  EXPECT_FALSE(std::filesystem::exists(dir / "AZ9E1"));
}

// The angle 76 is refused because sin 15 · cos 20 = 0.2588 · 0.9397 = 0.2432, and dividing by cos
// 76 = 0.2419 gives about 1.005. The profile counts 0 and 10 lie just outside the nine tip slots
// of AZ9G.
INSTANTIATE_TEST_SUITE_P(Cases, GrindingBadInputE2E,
                         ::testing::Values(BadInput{"negativeAngle", "1{click:alfa_nG}-5{Enter}", "grinding1"},
                                           BadInput{"rightAngle", "1{click:alfa_nG}90{Enter}", "grinding1"},
                                           // sin(betaG) = sin 15 cos 20 / cos 76 would exceed 1.
                                           BadInput{"wheelHelixBeyondOne", "1{click:alfa_nG}76{Enter}", "grinding1"},
                                           BadInput{"angleNotANumber", "1{click:alfa_nG}abc{Enter}", "grinding1"},
                                           BadInput{"negativeRounding", "1{click:ro_aG}-0.1{Enter}", "grinding2"},
                                           BadInput{"noProfiles", "1{click:Quanti}0{Enter}", "profiles"},
                                           BadInput{"tenProfiles", "1{click:Quanti}10{Enter}", "profiles"},
                                           BadInput{"distanceNotANumber", "1{click:Quanti}1{Enter}x{Enter}",
                                                    "distance1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The distances are typed as 0.2 then 0.1, yet the smaller one is stored first. The divisor 3 is
// the pair's module.
TEST(GrindingE2E, MaximumBelowMinimumIsSwapped) {
  TempDir dir;
  calculate(dir, groundHelicalPair());
  handOver(dir, 1);
  const MachiningRun run = runMachining(dir, "1{click:Quanti}2{Enter}0.2{Enter}0.1{Enter}");
  EXPECT_EQ(run.result.out, "next: fill\n");
  auto az9g = readAz9g(dir.path(), "AZ9G1");
  auto az9c = readAz9c(dir.path(), 1);
  ASSERT_TRUE(az9g && az9c);
  EXPECT_NEAR(az9g->wheelTipRadiusMn[0], az9c->rfMn + 0.1 / 3, 1e-12);
  EXPECT_NEAR(az9g->wheelTipRadiusMn[1], az9c->rfMn + 0.2 / 3, 1e-12);
}

// A helix above 30 degrees offers only generating grinding. With no keys, the screen stops at the
// notice, any key such as "x" opens generating grinding, and Esc returns to the menu.
TEST(GrindingE2E, SteepHelixShowsTheSixLinesAndAnyKeyStartsGeneratingGrinding) {
  TempDir dir;
  calculate(dir, groundHelicalPair(32, 106.71725321131618, 77.8, 147.4));
  handOver(dir, 1);
  MachiningRun run = runMachining(dir, "");
  std::string texts = dumpLines(run.dump);
  EXPECT_TRUE(has(texts, "Per \u00DF > 30\u00B0 Unev analizza soltanto la rettifica a inviluppo.\n")) << texts;
  EXPECT_TRUE(has(texts, "Battere Invio per esaminare la rettifica a inviluppo o Esc per uscire.\n")) << texts;
  EXPECT_FALSE(has(texts, "   2 :  Rettifica di forma")) << texts;
  run = runMachining(dir, "x");
  EXPECT_TRUE(has(dumpLines(run.dump), "RETTIFICA  a inviluppo.\n")) << dumpLines(run.dump);
  run = runMachining(dir, "{Esc}");
  EXPECT_EQ(run.result.out, "next: menu\n");
  EXPECT_EQ(readHandoff(dir.path())->record.state, state::kMenu);
}

// A spur pair gets options 1 and 2 only. The notice about the i option, which rules out examining
// the pair in rotation, is shown, and the run stays on the screen.
TEST(GrindingE2E, OptionsOfASpurPairAndTheIOption) {
  TempDir dir;
  calculate(dir, finishedPair("- Profilo II e rettifica"));
  handOver(dir, 1);
  const MachiningRun run = runMachining(dir, "q");
  const std::string texts = dumpLines(run.dump);
  EXPECT_TRUE(has(texts, "Opzioni per la rettifica:\n")) << texts;
  EXPECT_TRUE(has(texts, "   1 :  Generazione per inviluppo tipo Reishauer o Niles tradizionali\n")) << texts;
  EXPECT_TRUE(has(texts, "   2 :  Rettifica di forma, definizione diretta del profilo di testa della mola\n")) << texts;
  EXPECT_FALSE(has(texts, "   3 :")) << texts;  // spur gear
  EXPECT_TRUE(has(texts, "Tale opzione inibisce l'esame della coppia in rotazione.\n")) << texts;
  EXPECT_EQ(run.result.out, "");
}

// Form grinding from the solid (a pinion machined by form): no generating grinding, no "i" lines.
TEST(GrindingE2E, FormGrindingFromTheSolidRefusesOptionOne) {
  // Setting Ibn0Mn equal to IbnMn and changing roA0Mn turns the pinion into one form ground from
  // the solid. The options list then has no option 1 and no "i" prefix, and pressing 1 does not
  // open generating grinding.
  TempDir dir;
  OkelData d = finishedPair("- Profilo II e rettifica");
  d.gear1.Ibn0Mn = d.gear1.IbnMn;
  d.gear1.roA0Mn = 101;
  calculate(dir, d);
  handOver(dir, 1);
  const MachiningRun run = runMachining(dir, "1");
  const std::string texts = dumpLines(run.dump);
  EXPECT_TRUE(has(texts, "E' prevista la rettifica di forma dal pieno.\n")) << texts;
  EXPECT_FALSE(has(texts, "   1 :")) << texts;
  EXPECT_FALSE(has(texts, "premettere \u00ABi\u00BB")) << texts;
  EXPECT_FALSE(has(texts, "RETTIFICA  a inviluppo.")) << texts;
  EXPECT_EQ(run.result.out, "");
}

// A 12-tooth pinion, undercut by the hob and ground by form: when its fillet
// would limit the wheel, the pair is not analysed and nothing is stored.
TEST(GrindingE2E, FormGroundUndercutPinionThatWouldLimitTheWheelStoresNothing) {
  // Aw 52 is the pair's standard centre distance: Mn·(Z1 + Z2)/2 = 2·52/2 = 52.
  TempDir dir;
  OkelData d = okel::test::makeGears(
      {.Mn = 2, .Z1 = 12, .Z2 = 40, .Aw = 52},
      {.Da = 28, .IbnMn = 0.02, .Ibn0Mn = -0.08, .buildText = "- Profilo II e rettifica"}, {.Da = 84});
  d.pair.sigla = "sottotaglio";
  d.gear1.tipState = d.gear2.tipState = 1;
  calculate(dir, d);
  handOver(dir, 1);
  // Option 2 followed by Esc leaves the first pass at the menu, after AZ9E1 has been written for
  // gear 1.
  MachiningRun run = runMachining(dir, "2{Esc}");
  ASSERT_EQ(run.result.out, "next: menu\n") << dumpLines(run.dump);
  auto az9e = readAz9e(dir.path(), 1);
  ASSERT_TRUE(az9e);
  // What the form grinding leaves for fill's choice: a wheel profile starting
  // where the cut involute does, grinding kind 2, a straight segment deviated by -3 degrees.
  Az9fFile f;
  f.points = az9e->points;
  f.rDpfMn = az9e->rDpf0Mn;
  ASSERT_FALSE(writeAz9f(dir.path(), "AZ9F1", f));
  GraFile gra;
  // A single profile, AZ9F1, is both the count and the choice.
  gra.g = 1, gra.title = "Elaborazione", gra.profileFile = "AZ9F1", gra.profileCount = gra.chosenProfile = 1;
  gra.grindingKind = 2, gra.deviation = -3, gra.rDpfMn = az9e->rDpf0Mn;
  ASSERT_FALSE(writeGra(dir.path(), "GRA", gra));
  ASSERT_FALSE(writeAz9g(dir.path(), "AZ9G", Az9gFile{.title = "PIGNONE  1"}));
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  HandoffRecord r = rec->record;
  r.state = state::kMachiningPass2_1;
  ASSERT_FALSE(writeHandoff(r, dir.path()));
  // The OKEL text is kept so the refusal can be shown to leave it byte for byte unchanged.
  const std::string okelBefore = dir.read("OKEL");

  run = runMachining(dir, "{Enter}");
  const std::string texts = dumpLines(run.dump);
  EXPECT_EQ(run.result.out, "next: menu\n") << texts;
  for (const char* l : {"La concomitanza del sottotaglio e della rettifica di forma pu\u00F2\n",
                        "dare falso contatto. Non viene analizzata in dettaglio da Unev.\n",
                        "Pu\u00F2 darsi che la deviazione negativa del tratto rettilineo\n",
                        "eviti il falso contatto, a scapito del rapporto di condotta.\n",
                        "Se volete un'analisi, simulate una rettifica a inviluppo.\n"})
    EXPECT_TRUE(has(texts, l)) << l << texts;
  rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.state, state::kMenu);
  // mach1 stays at 0, and neither RotG1 nor GRA1 appears, so nothing from the refused analysis is
  // stored.
  EXPECT_EQ(rec->record.mach1, 0);
  EXPECT_EQ(dir.read("OKEL"), okelBefore);
  EXPECT_FALSE(std::filesystem::exists(dir / "RotG1"));
  EXPECT_FALSE(std::filesystem::exists(dir / "GRA1"));
}

// A shaved gear whose cut profile cannot be defined is offered another cutter.
TEST(GrindingE2E, ShavedGearFailureOffersAnotherCutter) {
  // A shaved pair whose AZ9C is edited so that the cut profile cannot be built. The cutter data
  // typed then fails to define the cut profile, and the message offering another cutter appears.
  TempDir dir;
  calculate(dir, finishedPair("- Profilo II e sbarbatura"));
  handOver(dir, 1);
  auto c = readAz9c(dir.path(), 1);
  ASSERT_TRUE(c);
  // The edited file is written back before the run so that machining reads the changed rootFlag.
  c->rootFlag = 1;  // undercut where the hob's fillet never meets the involute
  ASSERT_FALSE(writeAz9c(dir.path(), 1, *c));
  const MachiningRun run = runMachining(dir, "43{Enter}15{Enter}186{Enter}0{Enter}x");
  const std::string texts = dumpLines(run.dump);
  EXPECT_TRUE(has(texts, "Il programma non pu\u00F2 definire il profilo di taglio di questa dentatura.\n")) << texts;
  EXPECT_TRUE(has(texts, "Provare diverso utensile o battere Esc se si rinuncia.\n")) << texts;
  EXPECT_EQ(run.result.out, "next: menu\n") << texts;
  // mach1 ends at -1, unlike the 1 of a finished pass and the 0 left by the refused undercut pair.
  EXPECT_EQ(readHandoff(dir.path())->record.mach1, -1);
}

}  // namespace
