// machining run headless on the OKEL and cutting records that the real output
// wrote: the files of a cut gear's pass, the contact limit handed to output, the
// failures that send the user back to the menu.
#include <gtest/gtest.h>

#include <sstream>

#include "common/files/az9c.h"
#include "common/files/az9e.h"
#include "common/files/gra.h"
#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "common/files/rotg.h"
#include "common/gearmath.h"
#include "common/numtext.h"
#include "output/e2e_support.h"

using namespace okel;
using okel::test::has;
using okel::test::runProgram;
using okel::test::TempDir;

namespace {

// Values of a file (the texts of these jobs hold no comma) and its lines.
int valueCount(const std::string& content) {
  int n = 0;
  std::istringstream in(content);
  std::string line;
  while (std::getline(in, line)) {
    int commas = 0;
    for (char c : line) commas += c == ',';
    n += commas + 1;
  }
  return n;
}
int lineCount(const std::string& content) {
  int n = 0;
  for (char c : content) n += c == '\n';
  return n;
}
std::string lastValue(const std::string& content) {
  std::string s = content;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s.substr(s.find_last_of(",\n") + 1);
}

// output calculates the job and returns to the menu: OKEL, AZ9C1/2, TOT1/2.
void calculate(const TempDir& dir, const OkelData& d) {
  test::writeJob(dir, d, HandoffRecord{1, 1, state::kCalculate, 0, 0, 0, 0});
  const auto r = runProgram(dir.path(), "output", {"--no-chain", "--keys", "x{Enter}{Esc}"});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.out, "next: menu\n");
}

// The menu's hand-off to machining for gear g.
void handOver(const TempDir& dir, int g) {
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  HandoffRecord r = rec->record;
  r.state = g == 1 ? state::kMachining1 : state::kMachining2;
  r.calcDone = 1;
  (g == 1 ? r.mach1 : r.mach2) = 0;
  ASSERT_FALSE(writeHandoff(r, dir.path()));
}

struct MachiningRun {
  test::RunResult result;
  std::string dump;
};
MachiningRun runMachining(const TempDir& dir, const std::string& keys) {
  std::filesystem::remove(dir / "screen.txt");
  MachiningRun r;
  r.result = runProgram(dir.path(), "machining", {"--no-chain", "--keys", keys, "--dump", "screen.txt"});
  EXPECT_EQ(r.result.status, 0) << r.result.err;
  r.dump = dir.read("screen.txt");
  return r;
}

std::string dumpLines(const std::string& dump) {
  std::string out;
  for (const auto& t : test::dumpTexts(dump)) out += t.s + "\n";
  return out;
}

// A pinion of 12 teeth without shift: undercut by the hob, and its fillet
// reaches the wheel's tip.
OkelData undercutPair() {
  OkelData d = test::makeGears({.Mn = 2, .Z1 = 12, .Z2 = 40, .Aw = 52}, test::GearSpec{.Da = 28},
                               test::GearSpec{.Da = 84});
  d.pair.sigla = "sottotaglio";
  return d;
}

struct CutCase {
  const char* name;
  OkelData data;
  int g;
  const char* dataLine;
};

class CutGearE2E : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutGearE2E, FirstPassWritesTheProfileFilesAndReturnsToTheMenu) {
  const CutCase& c = GetParam();
  TempDir dir;
  calculate(dir, c.data);
  handOver(dir, c.g);
  auto before = readOkel(dir / "OKEL");
  ASSERT_TRUE(before);
  const MachiningRun run = runMachining(dir, "{Enter}");
  EXPECT_EQ(run.result.out, "next: menu\n") << dumpLines(run.dump);

  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.state, state::kMenu);
  EXPECT_EQ(rec->record.curGear, 1);
  EXPECT_EQ(c.g == 1 ? rec->record.mach1 : rec->record.mach2, 1);

  const std::string n = std::to_string(c.g);
  EXPECT_EQ(valueCount(dir.read("AZ9E" + n)), 205);
  EXPECT_EQ(valueCount(dir.read("GRA" + n)), 20);
  EXPECT_EQ(valueCount(dir.read("AZ9G" + n)), 45);
  if (c.data.isPair()) {
    const std::string rot = dir.read("RotG" + n);
    EXPECT_EQ(valueCount(rot), 373);
    EXPECT_EQ(lastValue(rot), "104");
  } else {
    EXPECT_FALSE(std::filesystem::exists(dir / "RotG2"));
    EXPECT_FALSE(std::filesystem::exists(dir / "RotG1"));
  }
  const std::string okelText = dir.read("OKEL");
  EXPECT_EQ(lineCount(okelText), 157);
  auto after = readOkel(dir / "OKEL");
  ASSERT_TRUE(after);
  if (c.data.isPair()) EXPECT_EQ(after->u0Angle1, 0);
  EXPECT_EQ(after->gear(3 - c.g).DaL, before->gear(3 - c.g).DaL);

  auto az9c = readAz9c(dir.path(), c.g);
  auto az9e = readAz9e(dir.path(), c.g);
  ASSERT_TRUE(az9c && az9e);
  // The root circle starts the profile on the space centre line.
  EXPECT_NEAR(az9e->points[0].r, az9c->rfMn, 1e-12);
  EXPECT_EQ(az9e->points[0].theta, 0);
  const std::string shown =
      "Diametro limite dell'evolvente di taglio al piede:  Dpf0 =" + fVq(fq2(2 * az9c->Mn * az9e->rDpf0Mn)) + " mm";
  const std::string texts = dumpLines(run.dump);
  EXPECT_TRUE(has(texts, shown + "\n")) << texts;
  EXPECT_TRUE(has(texts, c.dataLine)) << texts;
  EXPECT_TRUE(has(texts, c.data.isPair() ? "PIGNONE 1" : "DENTI ESTERNI") || c.g == 2) << texts;
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, CutGearE2E,
    ::testing::Values(CutCase{"spur", test::khkSpurPair(), 1, "I dati per le indagini Unev sul pignone sono predisposti."},
                      CutCase{"spurWheel", test::khkSpurPair(), 2,
                              "I dati per le indagini Unev sulla ruota sono predisposti."},
                      CutCase{"helical", test::khkHelicalPair(), 1,
                              "I dati per le indagini Unev sul pignone sono predisposti."},
                      CutCase{"single", test::mesysSingleGear(), 2,
                              "I dati per le indagini Unev sulla dentatura sono predisposti."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
