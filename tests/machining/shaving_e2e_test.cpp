// machining run headless for a shaved pinion on the files the real output wrote:
// the cutter's boxes, the clearance of its tip, the first pass that hands over to
// fill, and the second pass on the GRA and AZ9G that fill leaves.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/files/az9f.h"
#include "common/files/az9g.h"
#include "common/files/gra.h"
#include "machining/machining_e2e_support.h"

using namespace okel;
using namespace okel::test::machining;
using okel::test::has;
using okel::test::TempDir;

namespace {

// ZS 43, betaS 15, DaS 186, XS 0 on the spur pinion (mn 4, z 30) of finishedPair:
// worked in Python from the pinion's cutting record (x 0.170762, rf 14.066952 Mn),
// KsS 0.0084, clearance 0.438 mm, Dpf 115.382 mm.
constexpr const char* kCutter = "43{Enter}15{Enter}186{Enter}0{Enter}";

void shavedPinion(TempDir& dir) {
  calculate(dir, finishedPair("- Profilo II e sbarbatura"));
  handOver(dir, 1);
}

TEST(ShavingE2E, CutterToFillAndTheShavedResults) {
  TempDir dir;
  shavedPinion(dir);
  const MachiningRun first = runMachining(dir, std::string(kCutter) + "{Enter}");
  const std::string texts = dumpLines(first.dump);
  EXPECT_EQ(first.result.out, "next: fill\n") << texts;
  EXPECT_EQ(readHandoff(dir.path())->record.state, state::kFill1);
  EXPECT_TRUE(has(texts, "SBARBATURA.  Dati dell'utensile.  Click su una casella in caso di modifiche.\n")) << texts;
  EXPECT_TRUE(has(texts, "HaS/Mn = 0,9916\n")) << texts;
  EXPECT_TRUE(has(texts, "KsS = 0,0084\n")) << texts;
  EXPECT_TRUE(has(texts, "La testa dello sbarbatore passa a 0,438 mm  dal fondo del vano tra i denti.\n")) << texts;
  EXPECT_TRUE(has(texts, "Dpf = 115,382\n")) << texts;
  EXPECT_TRUE(has(texts, "(NB: \u00E8 buona regola che sia  Dpf0 < Dpf < Dcf.)\n")) << texts;

  EXPECT_EQ(valueCount(dir.read("AZ9E1")), 205);
  EXPECT_EQ(valueCount(dir.read("AZ9F1")), 205);
  EXPECT_FALSE(std::filesystem::exists(dir / "AZ9F3"));
  auto gra = readGra(dir.path(), "GRA1");
  ASSERT_TRUE(gra);
  EXPECT_EQ(gra->profileCount, 1);
  EXPECT_EQ(gra->resultsFlag, 0);
  auto az9g = readAz9g(dir.path(), "AZ9G1");
  ASSERT_TRUE(az9g);
  EXPECT_EQ(az9g->betaS, 15);
  EXPECT_EQ(az9g->ZS, 43);
  EXPECT_EQ(az9g->XS, 0);
  EXPECT_EQ(az9g->DaS, 186);
  EXPECT_NEAR(az9g->KsS, 0.008437878816785371, 1e-9);
  EXPECT_NEAR(az9g->HaSMn, 0.9915621211832146, 1e-9);
  EXPECT_EQ(az9g->underShaving, 0);
  EXPECT_GT(az9g->shaverZ0, 43);

  fillChoosesTheProfile(dir);
  const MachiningRun second = runMachining(dir, "{Enter}");
  const std::string results = dumpLines(second.dump);
  EXPECT_EQ(second.result.out, "next: menu\n") << results;
  // The step check with the shaving word, then the shaved involute's start (Dpf above, 2 decimals).
  EXPECT_TRUE(has(results, "e il gradino di sbarbatura:")) << results;
  EXPECT_TRUE(has(results, "Diametro limite dell'evolvente ottenibile di sbarbatura:   115,38 mm  =  Dpf\n")) << results;
  EXPECT_FALSE(has(results, "sottosbarbatura")) << results;
  EXPECT_EQ(readHandoff(dir.path())->record.state, state::kMenu);
}

TEST(ShavingE2E, UnknownShiftFromTheSpan) {
  TempDir dir;
  shavedPinion(dir);
  // The span over 6 teeth of the cutter with XS = 0.1 (Python).
  const MachiningRun run = runMachining(dir, "43{Enter}15{Enter}186{Enter}{Enter}6{Enter}67.87982186524192{Enter}{Enter}");
  const std::string texts = dumpLines(run.dump);
  EXPECT_EQ(run.result.out, "next: fill\n") << texts;
  auto az9g = readAz9g(dir.path(), "AZ9G1");
  ASSERT_TRUE(az9g);
  EXPECT_NEAR(az9g->XS, 0.1, 1e-9);
}

TEST(ShavingE2E, ACutterScrapingTheBottomIsRefusedBeforeAnyProfile) {
  TempDir dir;
  shavedPinion(dir);
  const MachiningRun run = runMachining(dir, "43{Enter}15{Enter}200{Enter}0{Enter}{Esc}");
  const std::string texts = dumpLines(run.dump);
  EXPECT_TRUE(has(texts, "Sbarbatore inadatto: raschia il fondo dente!\n")) << texts;
  EXPECT_TRUE(has(texts, "Cliccare su  ZS  per un utensile diverso, oppure battere  Esc  per rinunciare.\n")) << texts;
  EXPECT_FALSE(std::filesystem::exists(dir / "AZ9F1"));
  EXPECT_EQ(run.result.out, "next: menu\n") << texts;
}

TEST(ShavingE2E, DataThatCannotBeExaminedAreKeptForCorrection) {
  for (const char* keys : {"0{Enter}", "43{Enter}90{Enter}", "43{Enter}15{Enter}-5{Enter}", "43{Enter}15{Enter}abc{Enter}",
                           "43{Enter}15{Enter}186{Enter}{Enter}0{Enter}"}) {
    SCOPED_TRACE(keys);
    TempDir dir;
    shavedPinion(dir);
    const MachiningRun run = runMachining(dir, keys);
    const std::string texts = dumpLines(run.dump);
    EXPECT_TRUE(has(texts, "    Il programma non \u00E8 in grado di esaminare l'utensile proposto.\n")) << texts;
    EXPECT_FALSE(has(texts, "nan")) << texts;
    EXPECT_FALSE(std::filesystem::exists(dir / "AZ9F1"));
    EXPECT_EQ(run.result.out, "") << texts;
  }
}

}  // namespace

namespace {

// After the analysis a click on DaS clears it and XS; another cutter is analysed.
TEST(ShavingE2E, TheCutterStaysEditable) {
  TempDir dir;
  shavedPinion(dir);
  const MachiningRun run = runMachining(dir, std::string(kCutter) + "{click:DaS}185{Enter}0.05{Enter}{Enter}");
  const std::string texts = dumpLines(run.dump);
  EXPECT_EQ(run.result.out, "next: fill\n") << texts;
  auto az9g = readAz9g(dir.path(), "AZ9G1");
  ASSERT_TRUE(az9g);
  EXPECT_EQ(az9g->DaS, 185);
  EXPECT_EQ(az9g->XS, 0.05);
}

}  // namespace
