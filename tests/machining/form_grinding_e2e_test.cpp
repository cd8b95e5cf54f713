// machining run headless for a form-ground pinion on the files the real output
// wrote: the form-grinding screen with the range of the rounding, the first pass
// that hands over to fill, and the results on the GRA and AZ9G fill leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/engine/profile.h"
#include "common/files/az9c.h"
#include "common/files/az9e.h"
#include "common/files/az9f.h"
#include "common/files/az9g.h"
#include "common/files/gra.h"
#include "common/gearmath.h"
#include "common/numtext.h"
#include "machining/machining_e2e_support.h"

using namespace okel;
using namespace okel::test::machining;
using okel::test::has;
using okel::test::TempDir;

namespace {

// The number after a text in the dump's lines.
double after(const std::string& texts, const std::string& what) {
  const auto i = texts.find(what);
  if (i == std::string::npos) return NAN;
  std::string v = texts.substr(i + what.size(), texts.find_first_of("\n ", i + what.size() + 1) - i - what.size());
  for (char& ch : v)
    if (ch == ',') ch = '.';
  return std::stod(v);
}

TEST(FormGrindingE2E, RangeFirstPassAndResultsOfASpurPinion) {
  TempDir dir;
  calculate(dir, finishedPair("- Profilo II e rettifica"));
  handOver(dir, 1);
  MachiningRun run = runMachining(dir, "2{click:Distanza}0.05{Enter}");
  std::string texts = dumpLines(run.dump);
  EXPECT_TRUE(has(texts, "RETTIFICA DI FORMA   (battere  Esc  in caso di rinuncia)\n")) << texts;
  const double roMax = after(texts, "aGmax/Mn =");
  ASSERT_TRUE(std::isfinite(roMax)) << texts;
  EXPECT_TRUE(has(texts, "   con Dpf =")) << texts;
  EXPECT_EQ(run.result.out, "") << texts;
  // The wheel bottom 0.05 mm above the cut root, inside the base circle of this pinion: both ends of the range.
  const double roMin = after(texts, "aGmin/Mn =");
  EXPECT_TRUE(has(texts, "   con Dpf = Db =")) << texts;
  ASSERT_LT(roMin, roMax);

  // Refused: text, a negative rounding, one above the range; the box is emptied and kept.
  for (const std::string& bad : {std::string("abc"), std::string("-0.1"), okel::shortestText(roMax + 0.01)}) {
    run = runMachining(dir, "2{click:Distanza}0.05{Enter}{click:Raggio}" + bad + "{Enter}");
    EXPECT_EQ(run.result.out, "") << bad;
    EXPECT_TRUE(has(run.dump, "box\tgrinding2\t\n")) << bad << run.dump;
  }

  const double ro = std::floor((roMin + roMax) / 2 * 1000) / 1000;
  run = runMachining(dir, "2{click:Distanza}0.05{Enter}{click:Raggio}" + okel::shortestText(ro) + "{Enter}");
  ASSERT_EQ(run.result.out, "next: fill\n") << dumpLines(run.dump);
  EXPECT_EQ(readHandoff(dir.path())->record.state, state::kFill1);
  auto c = readAz9c(dir.path(), 1);
  auto gra = readGra(dir.path(), "GRA1");
  auto az9g = readAz9g(dir.path(), "AZ9G1");
  ASSERT_TRUE(c && gra && az9g);
  EXPECT_EQ(valueCount(dir.read("AZ9F1")), 205);
  EXPECT_FALSE(std::filesystem::exists(dir / "AZ9F2"));
  EXPECT_EQ(gra->grindingKind, 2);
  EXPECT_EQ(gra->profileCount, 1);
  const double rG = c->rfMn + 0.05 / 4;
  EXPECT_NEAR(gra->rGMn, rG, 1e-12);
  EXPECT_NEAR(gra->roMn, ro, 1e-12);
  EXPECT_EQ(gra->roIndicative, 0);
  EXPECT_GT(gra->rDpfMn, c->rbMn);
  EXPECT_NEAR(az9g->wheelTipRadiusMn[0], rG, 1e-12);
  auto f = readAz9f(dir.path(), "AZ9F1");
  ASSERT_TRUE(f);
  // The wheel bottom on the space centre line, the ground involute from rDpf.
  EXPECT_NEAR(f->points[0].r, rG, 1e-12);
  EXPECT_EQ(f->points[0].theta, 0);
  EXPECT_NEAR(f->points[50].r, gra->rDpfMn, 1e-9);
  EXPECT_NEAR(f->rDpfMn, gra->rDpfMn, 1e-12);

  fillChoosesTheProfile(dir);
  run = runMachining(dir, "{Enter}");
  texts = dumpLines(run.dump);
  EXPECT_EQ(run.result.out, "next: menu\n") << texts;
  const std::string dpf = fVq(fq2(2 * 4 * gra->rDpfMn));
  for (const std::string& l :
       {std::string("Rettifica di forma\n"), "Diametro limite tra evolvente e fillet:   Dpf =" + dpf + " mm\n",
        std::string("(centrata nel vano tra i denti) in sezione assiale:\n"), "aG =" + fVq(fq3(ro * 4)) + " mm\n",
        std::string("affidate al software proprio della rettificatrice.\n")})
    EXPECT_TRUE(has(texts, l)) << l << texts;
  EXPECT_FALSE(has(texts, "valore orientativo")) << texts;
  EXPECT_FALSE(has(texts, "non \u00E8 ancora disponibile")) << texts;
  EXPECT_EQ(readHandoff(dir.path())->record.mach1, 1);

  // A rounding within 0.01 of the largest is only indicative.
  handOver(dir, 1);
  run = runMachining(dir, "2{click:Distanza}0.05{Enter}{click:Raggio}" + okel::shortestText(roMax - 0.005) + "{Enter}");
  ASSERT_EQ(run.result.out, "next: fill\n") << dumpLines(run.dump);
  EXPECT_EQ(readGra(dir.path(), "GRA1")->roIndicative, 1);
  fillChoosesTheProfile(dir);
  texts = dumpLines(runMachining(dir, "{Enter}").dump);
  EXPECT_TRUE(has(texts, "   valore orientativo per ottenere arco continuo:\n")) << texts;
  EXPECT_TRUE(has(texts, "diminuirlo se il software di macchina segnala errore.\n")) << texts;
}

// The "i" option examines the whole wheel head: the crossing is the wheel bottom
// on the centre line, without indices.
TEST(FormGrindingE2E, IOptionTakesTheWholeWheelHead) {
  TempDir dir;
  calculate(dir, finishedPair("- Profilo II e rettifica"));
  handOver(dir, 1);
  const std::string distance = "i2{click:Distanza}0.05{Enter}";
  const double roMax = after(dumpLines(runMachining(dir, distance).dump), "aGmax/Mn =");
  ASSERT_TRUE(std::isfinite(roMax));
  const MachiningRun run = runMachining(dir, distance + "{click:Raggio}" + okel::shortestText(roMax / 2) + "{Enter}");
  ASSERT_EQ(run.result.out, "next: fill\n") << dumpLines(run.dump);
  auto gra = readGra(dir.path(), "GRA1");
  auto f = readAz9f(dir.path(), "AZ9F1");
  ASSERT_TRUE(gra && f);
  EXPECT_EQ(gra->iOption, 1);
  EXPECT_NEAR(f->rIntMn, gra->rGMn, 1e-12);
  EXPECT_EQ(f->thetaInt, 0);
  EXPECT_EQ(f->j, 0);
  EXPECT_EQ(f->m, 0);
}

// A wheel far below the base circle has no admissible rounding: the three lines,
// and the rounding box takes nothing until a new distance is given.
TEST(FormGrindingE2E, NoRangeLeavesOnlyEscOrANewDistance) {
  TempDir dir;
  calculate(dir, finishedPair("- Profilo II e rettifica"));
  handOver(dir, 1);
  const std::string far = "2{click:Distanza}-4{Enter}";
  MachiningRun run = runMachining(dir, far + "{click:Raggio}0.1{Enter}");
  std::string texts = dumpLines(run.dump);
  EXPECT_TRUE(has(texts, "Unev non \u00E8 in grado di affrontare questa rettifica di forma. Battete Esc per uscire\n"))
      << texts;
  EXPECT_TRUE(has(texts, "fondo, con rischio di falso contatto o di blocco del programma.\n")) << texts;
  EXPECT_FALSE(has(texts, "aGmax/Mn")) << texts;
  EXPECT_EQ(run.result.out, "");
  EXPECT_FALSE(std::filesystem::exists(dir / "GRA1"));
  run = runMachining(dir, far + "{click:Distanza}0.05{Enter}");
  EXPECT_TRUE(has(dumpLines(run.dump), "aGmax/Mn =")) << dumpLines(run.dump);
}

// Esc in a box of the form-grinding screen goes back to the menu.
TEST(FormGrindingE2E, EscLeavesToTheMenu) {
  TempDir dir;
  calculate(dir, finishedPair("- Profilo II e rettifica"));
  handOver(dir, 1);
  const MachiningRun run = runMachining(dir, "2{click:Distanza}0.05{Enter}{Esc}");
  EXPECT_EQ(run.result.out, "next: menu\n");
  EXPECT_EQ(readHandoff(dir.path())->record.state, state::kMenu);
}

// A 12-tooth pinion undercut by the hob: the straight segment and its deviation.
TEST(FormGrindingE2E, UndercutPinionTakesASegmentAndItsDeviation) {
  TempDir dir;
  OkelData d = okel::test::makeGears(
      {.Mn = 2, .Z1 = 12, .Z2 = 40, .Aw = 52},
      {.Da = 28, .IbnMn = 0.02, .Ibn0Mn = -0.08, .buildText = "- Profilo II e rettifica"}, {.Da = 84});
  d.pair.sigla = "sottotaglio";
  d.gear1.tipState = d.gear2.tipState = 1;
  calculate(dir, d);
  handOver(dir, 1);
  MachiningRun run = runMachining(dir, "2");
  std::string texts = dumpLines(run.dump);
  EXPECT_TRUE(has(texts, "Si ha sottotaglio.\n")) << texts;
  EXPECT_TRUE(has(texts, "che i dati non diano errore possono esser fatti solo dal software di macchina.\n")) << texts;

  // The boxes are found by their captions.
  const std::string segment = "2{click:Tratto rettilineo / Mn}0.1{Enter}";
  run = runMachining(dir, segment);
  texts = dumpLines(run.dump);
  for (const char* l : {"In caso di forte sottotaglio pu\u00F2 darsi che Unev non trovi l'intersezione\n",
                        "Ripetete battendo \u00ABi\u00BB per esaminare il profilo della mola.\n", "ATTENZIONE:\n",
                        "CON  RETTIFICA  DI  FORMA  E'  PROBABILE  IL  FALSO  CONTATTO.\n"})
    EXPECT_TRUE(has(texts, l)) << l << texts;
  EXPECT_FALSE(has(texts, "Si ha sottotaglio.")) << texts;

  // Above 7 degrees: refused. So strong a negative one that the wheel turns under itself: asked again.
  run = runMachining(dir, segment + "{click:Deviazione del tratto}7.5{Enter}");
  EXPECT_EQ(run.result.out, "");
  EXPECT_TRUE(has(run.dump, "box\tgrinding2\t\n")) << run.dump;
  run = runMachining(dir, segment + "{click:Deviazione del tratto}-60{Enter}");
  texts = dumpLines(run.dump);
  EXPECT_EQ(run.result.out, "") << texts;
  EXPECT_TRUE(has(texts, "possibile condizione di errore per mola in sottosquadro.\n")) << texts;
  EXPECT_TRUE(has(run.dump, "box\tgrinding2\t\n")) << run.dump;

  run = runMachining(dir, segment + "{click:Deviazione del tratto}-3{Enter}");
  ASSERT_EQ(run.result.out, "next: fill\n") << dumpLines(run.dump);
  auto gra = readGra(dir.path(), "GRA1");
  auto az9e = readAz9e(dir.path(), 1);
  auto f = readAz9f(dir.path(), "AZ9F1");
  ASSERT_TRUE(gra && az9e && f);
  EXPECT_EQ(gra->grindingKind, 2);
  EXPECT_NEAR(gra->straightMn, 0.1, 1e-12);
  EXPECT_EQ(gra->deviation, -3);
  EXPECT_NEAR(gra->rDpfMn, az9e->rDpf0Mn + 0.01, 1e-12);
  EXPECT_GT(gra->roMn, 0);
  EXPECT_LE(gra->roMn, 0.2);
  // The segment ends on the flank where the ground involute begins.
  EXPECT_NEAR(f->points[49].r, f->points[50].r, 1e-9);
  EXPECT_NEAR(f->points[49].theta, f->points[50].theta, 1e-9);

  fillChoosesTheProfile(dir);
  texts = dumpLines(runMachining(dir, "{Enter}").dump);
  for (const std::string& l :
       {"Diametro limite tra evolvente e fillet:   Dpf =" + fVq(fq2(4 * (az9e->rDpf0Mn + 0.01))) + " mm\n",
        std::string("se Dpf sembra favorevole. Esaminare graficamente la coppia in rotazione.\n"),
        std::string("La mola ha un tratto rettilineo in sezione assiale = 0,2 mm   deviato di   -3\u00B0.\n"),
        std::string("(Deviazione negativa: la mola scava pi\u00F9 in dentro.)\n"),
        std::string("\u00E8 solo una ipotesi: il valore effettivo dipende dai parametri di profilatura della mola.\n")})
    EXPECT_TRUE(has(texts, l)) << l << texts;
}

// A helical pinion: the range through the virtual spur gear (Dpf to 1 decimal),
// option 2 written as kind 2 and option 3 (fillet in the transverse section) as kind 10.
TEST(FormGrindingE2E, HelicalPinionBothDefinitions) {
  TempDir dir;
  calculate(dir, groundHelicalPair());
  for (const char option : {'2', '3'}) {
    handOver(dir, 1);
    const std::string distance = std::string(1, option) + "{click:Distanza}0.05{Enter}";
    MachiningRun run = runMachining(dir, distance);
    std::string texts = dumpLines(run.dump);
    const double roMax = after(texts, "aGmax/Mn =");
    ASSERT_TRUE(std::isfinite(roMax)) << texts;
    const double dpf = after(texts, "   con Dpf =");
    if (option == '2') {
      EXPECT_EQ(dpf, fq1(dpf)) << texts;
    }
    double roMin = after(texts, "aGmin/Mn =");
    if (!std::isfinite(roMin)) roMin = 0;
    const double ro = std::floor((roMin + roMax) / 2 * 1000) / 1000;
    run = runMachining(dir, distance + "{click:Raggio}" + okel::shortestText(ro) + "{Enter}");
    ASSERT_EQ(run.result.out, "next: fill\n") << option << dumpLines(run.dump);
    auto gra = readGra(dir.path(), "GRA1");
    ASSERT_TRUE(gra);
    EXPECT_EQ(gra->grindingKind, option == '2' ? 2 : 10);
    auto f = readAz9f(dir.path(), "AZ9F1");
    ASSERT_TRUE(f);
    // The wheel's arc reaches the flank where the ground involute begins.
    const auto p49 = okel::toXY(f->points[49]), p50 = okel::toXY(f->points[50]);
    EXPECT_NEAR(std::hypot(p49.x - p50.x, p49.y - p50.y), 0, 1e-6)
        << option << " " << p49.x << " " << p49.y << " " << p50.x << " " << p50.y;
    fillChoosesTheProfile(dir);
    texts = dumpLines(runMachining(dir, "{Enter}").dump);
    EXPECT_TRUE(has(texts, option == '2' ? "(centrata nel vano tra i denti) in sezione assiale:\n"
                                         : "Raggio dell'arco del fillet in sezione trasversale:\n"))
        << texts;
    EXPECT_TRUE(has(texts, "Diametro limite tra evolvente e fillet:   Dpf =" + fVq(fq2(6 * gra->rDpfMn)) + " mm\n"))
        << texts;
  }
}

}  // namespace

// Form grinding from the solid as the input screen leaves it (no stock: Ibn0 =
// Ibn, no protuberance, a simulated rack with rounding 0.2): the option of
// generating grinding is refused, form grinding runs through both passes and
// the results give the root diameter of grinding from the solid.
TEST(FormGrindingE2E, GrindingFromTheSolidThroughBothPasses) {
  TempDir dir;
  OkelData d = finishedPair("- Profilo II e rettifica");
  d.gear1.Ibn0Mn = d.gear1.IbnMn;
  d.gear1.U0Mn = 0;
  d.gear1.roA0Mn = 0.2;
  calculate(dir, d);
  handOver(dir, 1);
  MachiningRun run = runMachining(dir, "1");
  EXPECT_TRUE(has(dumpLines(run.dump), "E' prevista la rettifica di forma dal pieno.\n")) << dumpLines(run.dump);
  EXPECT_EQ(run.result.out, "");

  run = runMachining(dir, "2{click:Distanza}0.05{Enter}");
  std::string texts = dumpLines(run.dump);
  const double roMax = after(texts, "aGmax/Mn =");
  ASSERT_TRUE(std::isfinite(roMax)) << texts;
  const double ro = std::floor(roMax / 2 * 1000) / 1000;
  run = runMachining(dir, "2{click:Distanza}0.05{Enter}{click:Raggio}" + okel::shortestText(ro) + "{Enter}");
  ASSERT_EQ(run.result.out, "next: fill\n") << dumpLines(run.dump);
  auto gra = readGra(dir.path(), "GRA1");
  ASSERT_TRUE(gra);

  fillChoosesTheProfile(dir);
  run = runMachining(dir, "{Enter}");
  texts = dumpLines(run.dump);
  EXPECT_EQ(run.result.out, "next: menu\n") << texts;
  EXPECT_TRUE(has(texts, "Rettifica dal pieno. Diametro di piede:   Df =" + fVq(fq2(2 * 4 * gra->rGMn)) + " mm\n"))
      << texts;
  EXPECT_FALSE(has(texts, "La mola lavora il fondo dente.")) << texts;
  EXPECT_FALSE(has(texts, "Diametro limite dell'evolvente di taglio al piede")) << texts;
  EXPECT_EQ(readHandoff(dir.path())->record.mach1, 1);
}
