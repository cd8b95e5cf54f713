// A computed pair saved through the menu, the job ended, the copy opened again
// in a new job through «Apri file»: output recomputes the same results.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "support/run_program.h"
#include "support/tempdir.h"

using namespace okel;
using okel::test::runProgram;
using okel::test::TempDir;

namespace {
// The KHK normal-system helical pair: mn 3, beta 30, z 12/60, a' 125, b 20, with
// a ground pinion (stock and protuberance) to carry more than the basics.
OkelData helicalPair() {
  OkelData d;
  d.Z1 = 12, d.Z2 = 60, d.Mn = 3, d.alfaN = 20, d.beta = 30, d.Bu = 20, d.HarMn = 1;
  d.pair.Aw = 125;
  d.pair.sigla = "KHK elicoidale";
  d.gear1.X = 0.09809, d.gear1.Da = 48.154, d.gear1.DaL = 48.154;
  d.gear1.IbnMn = 0.02, d.gear1.Ibn0Mn = -0.08, d.gear1.Ha0Mn = 1.4, d.gear1.roA0Mn = 0.3, d.gear1.U0Mn = 0.03;
  d.gear1.buildText = "- Profilo arbitrario e rettifica";
  d.finish1 = kGrinding;  // as input records it from the summary
  d.gear1.tipState = 1;
  d.gear2.Da = 213.842, d.gear2.DaL = 213.842, d.gear2.Ha0Mn = 1.25, d.gear2.roA0Mn = 0.25, d.gear2.IbnMn = 0.02;
  d.gear2.Ibn0Mn = 0.02, d.gear2.buildText = "- Profilo II e finitura di utensile", d.gear2.tipState = 1;
  return d;
}

void run(const TempDir& dir, const std::string& program, const std::string& keys, const std::string& next) {
  const auto r = runProgram(dir.path(), program, {"--no-chain", "--keys", keys});
  ASSERT_EQ(r.status, 0) << program << ": " << r.err;
  EXPECT_EQ(r.out, next) << program << " with " << keys << ": " << r.err;
}
}  // namespace

TEST(Chain, ArchiveCopyRoundTrip) {
  TempDir dir;
  std::filesystem::create_directory(dir / "archivio");
  ASSERT_FALSE(writeOkel(dir / "OKEL", helicalPair()));
  ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, 120, 0, 0, 0, 0}, dir.path()));

  // Calculation: notes, limit diameters accepted, back to the menu.
  run(dir, "output", "{Enter}{Enter}{Esc}", "next: menu\n");
  auto computed = readOkel(dir / "OKEL");
  ASSERT_TRUE(computed) << computed.error().message();
  ASSERT_TRUE(computed->tail);

  // Saved with a memo, then the job ends with Esc, Esc.
  run(dir, "menu", "S{Enter}archivio\\khk{Enter}riduttore di prova{Enter}{Esc}{Esc}", "");
  EXPECT_TRUE(std::filesystem::exists(dir / "archivio" / "khk"));
  EXPECT_FALSE(std::filesystem::exists(dir / "OKEL"));
  EXPECT_FALSE(std::filesystem::exists(dir / kHandoffFileName));

  // A new job: launcher, «Apri file», the copy read and calculated again.
  run(dir, "okel", "", "next: menu\n");
  run(dir, "menu", "A", "next: output\n");
  EXPECT_EQ(readHandoff(dir.path())->record.state, 2);
  run(dir, "output", "archivio\\khk{Enter}{Enter}{Enter}{Enter}{Esc}", "next: menu\n");

  auto reopened = readOkel(dir / "OKEL");
  ASSERT_TRUE(reopened) << reopened.error().message();
  EXPECT_EQ(reopened->pair.sigla, "KHK elicoidale");
  EXPECT_EQ(reopened->pair.memo, "riduttore di prova");
  EXPECT_EQ(reopened->pair.archivePath, "archivio\\khk");
  for (std::size_t i = 0; i < 28; ++i)
    EXPECT_NEAR(reopened->resultsBlock[i], computed->resultsBlock[i], 1e-9) << "result " << i + 1;
  EXPECT_NEAR(reopened->pair.Aw, 125, 1e-9);
  EXPECT_NEAR(reopened->pair.alfaTw, computed->pair.alfaTw, 1e-9);
  EXPECT_NEAR(reopened->pair.epsAlfa, computed->pair.epsAlfa, 1e-9);
  EXPECT_NEAR(reopened->gear1.X, computed->gear1.X, 1e-9);
  EXPECT_EQ(reopened->gear1.toolText, computed->gear1.toolText);
  EXPECT_EQ(reopened->finish1, computed->finish1);
  EXPECT_NEAR(reopened->tail->KsL1, computed->tail->KsL1, 1e-9);
  EXPECT_NEAR(reopened->tail->Dpf1, computed->tail->Dpf1, 1e-9);
}
