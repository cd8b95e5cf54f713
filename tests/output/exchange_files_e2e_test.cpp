// output run headless on small jobs: the files TOT1, TOT2, AZ9C1, AZ9C2 it leaves
// for the later programs, their number of values, read back by their readers, and
// the hob data in the OKEL it writes on its way back to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/files/az9c.h"
#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "common/files/tot.h"
#include "fixtures.h"
#include "support/run_program.h"
#include "support/tempdir.h"

using namespace okel;
using okel::test::runProgram;
using okel::test::TempDir;
namespace fs = std::filesystem;

namespace {

// Values on each line of a file (the texts of these jobs hold no comma).
std::vector<int> valuesPerLine(const std::string& content) {
  // Counts each line's values as commas plus one. An empty line therefore counts as 1 value, and a
  // text that held a comma would be counted wrongly.
  std::vector<int> n;
  std::istringstream in(content);
  std::string line;
  while (std::getline(in, line)) {
    int commas = 0;
    for (char c : line) commas += c == ',';
    n.push_back(commas + 1);
  }
  return n;
}

// Writes OKEL and a handoff record in the calculate state. calcDone is passed through so that a
// test can present the data as already calculated. Both writers return false on success, which is
// why they are checked with ASSERT_FALSE.
void writeJob(const TempDir& dir, const OkelData& d, int calcDone) {
  ASSERT_FALSE(writeOkel(dir / "OKEL", d));
  ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, state::kCalculate, calcDone, 0, 0, 0}, dir.path()));
}

// A pair: semitopping hob on the ground pinion, plain hob on the wheel.
OkelData semitoppedPair() {
  // Only Mn, Z1, Z2 and Aw are given; alfaN 20, beta 0 and sign2 1 come from the PairSpec
  // defaults.
  OkelData d =
      test::makeGears({.Mn = 4, .Z1 = 30, .Z2 = 45, .Aw = 150.78477975409717},
                      {.X = 0.2, .Da = 129.6, .IbnMn = 0.02, .Ibn0Mn = -0.08, .buildText = "- Profilo II e rettifica"},
                      {.Da = 188, .IbnMn = 0.02, .Ibn0Mn = 0.02});
  // Hpf0, tauN and tipKind are not part of GearSpec, so they are set on the pinion block after
  // makeGears.
  d.gear1.Hpf0 = 2.8, d.gear1.tauN = 55, d.gear1.tipKind = 1;
  d.pair.sigla = "Prova";
  return d;
}

// The expected number of values on each line: three lines of 12, 12 and 8 for a TOT file, and four
// lines of 13, 12, 14 and 9 for an AZ9C file. The same tables serve every job, pair or single.
const std::vector<int> kTotLines{12, 12, 8};
const std::vector<int> kAz9cLines{13, 12, 14, 9};

}  // namespace

TEST(OutputFilesE2E, PairWritesTheFourFilesAndOkelKeepsTheHobData) {
  TempDir dir;
  writeJob(dir, semitoppedPair(), 0);
  // Notes, limit page accepted, report commands, Esc back to the menu.
  const auto r = runProgram(dir.path(), "output", {"--no-chain", "--keys", "x{Enter}{Esc}"});
  ASSERT_EQ(r.status, 0) << r.err;
  // With --no-chain the program only prints the name of the next program on standard output, and
  // here that is the menu.
  EXPECT_EQ(r.out, "next: menu\n");

  for (const char* f : {"TOT1", "TOT2"}) EXPECT_EQ(valuesPerLine(dir.read(f)), kTotLines) << f;
  for (const char* f : {"AZ9C1", "AZ9C2"}) EXPECT_EQ(valuesPerLine(dir.read(f)), kAz9cLines) << f;

  auto okel = readOkel(dir / "OKEL");
  ASSERT_TRUE(okel) << okel.error().message();
  EXPECT_EQ(okel->finish1, 1);
  EXPECT_NEAR(okel->Dsm0_1, 128.59888882543925, 2e-6);  // hand-worked chamfer meeting
  EXPECT_NEAR(okel->Dpa1, 129.04266251228478, 2e-6);

  auto tot1 = readTot(dir.path(), "TOT1");
  auto c1 = readAz9c(dir.path(), 1);
  ASSERT_TRUE(tot1 && c1);
  EXPECT_EQ(tot1->sigla, "Prova");
  EXPECT_EQ(tot1->header.rfind("Elaborazione n. ", 0), 0u) << tot1->header;
  // The readers must give back what OKEL holds. The AZ9C radii are diameters over 2 mn: with mn 4,
  // rSm0Mn = Dsm0_1 / 8.
  EXPECT_NEAR(tot1->Hf0Mn, okel->Hf0Mn1, 1e-13);
  EXPECT_NEAR(c1->rSm0Mn, okel->Dsm0_1 / 8, 1e-13);
  EXPECT_NEAR(c1->rDaLMn, okel->Dpa1 / 8, 1e-13);
  EXPECT_NEAR(c1->SaN, okel->SaN1, 1e-13);
}

TEST(OutputFilesE2E, SingleGearsAndInternalPairWriteOnlyTheirFiles) {
  const test::GearSpec ring{.Da = 116, .IbnMn = 0.02, .Ibn0Mn = 0.02, .roA0Mn = 0};
  OkelData estimated = test::makeSingle(
      {.Mn = 3, .beta = 15, .Z2 = 38},
      {.Da = 126, .DaL = 125.4, .IbnMn = 0.02, .Ibn0Mn = -0.04, .buildText = "- Profilo II e sbarbatura"});
  estimated.gear2.tipKind = 1;
  OkelData formGround = test::makeSingle(
      {.Mn = 3, .Z2 = 40},
      {.Da = 126, .IbnMn = 0.02, .Ibn0Mn = 0.02, .buildText = "- Ha0 simulato per rettifica dal pieno"});
  struct Case {
    const char* what;
    OkelData data;
    std::vector<std::string> files;
  };
  // Each case lists its files in the order TOT1, TOT2, AZ9C1, AZ9C2, because found is built in
  // that order and compared as a vector. A single internal gear gives no TOT2.
  const Case cases[] = {
      {"single external, semitopping without hob data", estimated, {"TOT2", "AZ9C2"}},
      {"single external, ground from the solid", formGround, {"TOT2", "AZ9C2"}},
      {"single internal", test::makeSingle({.Mn = 2, .Z2 = 60, .sign2 = -1}, ring), {"AZ9C2"}},
      {"internal pair",
       test::makeGears({.Mn = 2, .Z1 = 20, .Z2 = 60, .sign2 = -1, .Aw = 40}, {.Da = 44, .IbnMn = 0.02, .Ibn0Mn = 0.02},
                       ring),
       {"TOT1", "AZ9C1", "AZ9C2"}},
  };
  // Each case gets its own TempDir, so files from one run are never counted for the next. The Case
  // is taken by copy because its sigla is changed.
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    c.data.pair.sigla = "Prova";
    writeJob(dir, c.data, 0);
    // An empty key string runs output with no keystrokes.
    const auto r = runProgram(dir.path(), "output", {"--no-chain", "--keys", ""});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> found;
    for (const char* f : {"TOT1", "TOT2", "AZ9C1", "AZ9C2"})
      if (fs::exists(dir / f)) found.push_back(f);
    EXPECT_EQ(found, c.files);
    for (const std::string& f : found) {
      const bool tot = f.rfind("TOT", 0) == 0;
      EXPECT_EQ(valuesPerLine(dir.read(f)), tot ? kTotLines : kAz9cLines) << f;
      if (tot)
        EXPECT_TRUE(readTot(dir.path(), f)) << f;
      else
        EXPECT_TRUE(readAz9c(dir.path(), f.back() - '0')) << f;
    }
  }
}

// With calcDone 1, an AZ9C1 written beforehand must survive byte for byte and no AZ9C2 may appear.
// Both TOT files are still written and must read back.
TEST(OutputFilesE2E, CalculatedDataRewriteOnlyTot) {
  TempDir dir;
  writeJob(dir, semitoppedPair(), 1);
  dir.write("AZ9C1", "cut by the shaper");
  const auto r = runProgram(dir.path(), "output", {"--no-chain", "--keys", ""});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.read("AZ9C1"), "cut by the shaper");
  EXPECT_FALSE(fs::exists(dir / "AZ9C2"));
  EXPECT_TRUE(readTot(dir.path(), "TOT1"));
  EXPECT_TRUE(readTot(dir.path(), "TOT2"));
}
