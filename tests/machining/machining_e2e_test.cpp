// machining run headless on the OKEL and cutting records that the real output
// wrote: the files of a cut gear's pass, the contact limit handed to output, the
// failures that send the user back to the menu.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "common/files/az9c.h"
#include "common/files/az9e.h"
#include "common/files/az9f.h"
#include "common/files/az9g.h"
#include "common/files/gra.h"
#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "common/files/rotg.h"
#include "common/gearmath.h"
#include "common/numtext.h"
#include "machining/machining_e2e_support.h"

using namespace okel;
using okel::test::has;
using okel::test::runProgram;
using okel::test::TempDir;
using namespace okel::test::machining;

namespace {

// A pinion of 12 teeth without shift: undercut by the hob, and its fillet
// reaches the wheel's tip.
OkelData undercutPair() {
  OkelData d =
      test::makeGears({.Mn = 2, .Z1 = 12, .Z2 = 40, .Aw = 52}, test::GearSpec{.Da = 28}, test::GearSpec{.Da = 84});
  d.pair.sigla = "sottotaglio";
  d.gear1.tipState = d.gear2.tipState = 1;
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
  EXPECT_EQ(rec->record.curGear, 1) << dumpLines(run.dump);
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
  if (c.data.isPair()) {
    EXPECT_EQ(after->u0Angle1, 0);
  }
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
  EXPECT_TRUE(has(texts, !c.data.isPair()   ? "DENTI ESTERNI\n"
                         : c.g == 1         ? "PIGNONE 1\n"
                         : c.data.sign2 < 0 ? "RUOTA  2  INTERNA\n"
                                            : "RUOTA  2  ESTERNA\n"))
      << texts;
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, CutGearE2E,
    ::testing::Values(
        CutCase{"spur", test::khkSpurPair(), 1, "I dati per le indagini Unev sul pignone sono predisposti."},
        CutCase{"spurWheel", test::khkSpurPair(), 2, "I dati per le indagini Unev sulla ruota sono predisposti."},
        CutCase{"helical", test::khkHelicalPair(), 1, "I dati per le indagini Unev sul pignone sono predisposti."},
        CutCase{"single", test::mesysSingleGear(), 2, "I dati per le indagini Unev sulla dentatura sono predisposti."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(ContactLimitE2E, UndercutPinionLimitsTheWheelAndHandsOverToOutput) {
  TempDir dir;
  OkelData d = undercutPair();
  d.block99[kBlock99FellowsRow1 - 1][0] = 1;
  d.block99[kBlock99FellowsRow2 - 1][0] = 2;
  d.block99[4][1] = 7;
  d.block15[3] = 5;
  d.vodLine.texts[0] = "carico";
  calculate(dir, d);
  handOver(dir, 1);
  auto before = readOkel(dir / "OKEL");
  ASSERT_TRUE(before);
  ASSERT_EQ(before->gear2.tipState, 1) << "output left the wheel's DaL limited";
  const HandoffRecord start = readHandoff(dir.path())->record;

  const MachiningRun run = runMachining(dir, "{Enter}");
  const std::string texts = dumpLines(run.dump);
  EXPECT_EQ(run.result.out, "next: output\n") << texts;
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.state, state::kCalculate);
  EXPECT_EQ(rec->record.curGear, 3);
  EXPECT_EQ(rec->record.mach1, 3);
  EXPECT_EQ(rec->record.modCount, start.modCount + (start.modCount == start.outCount ? 1 : 0));

  auto after = readOkel(dir / "OKEL");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->gear2.tipState, 2);
  EXPECT_LT(after->gear2.DaL, before->gear2.DaL);
  EXPECT_TRUE(has(texts, "Il fillet del pignone limita il contatto della ruota a:  \n")) << texts;
  EXPECT_TRUE(has(texts, "    Dca2 = DaL2 = " + fVq(fq2(after->gear2.DaL)) + "\n")) << texts;
  // The Dpf0 shown is output's DpfR of the pinion.
  EXPECT_TRUE(has(texts, "Dpf0 =" + fVq(fq2(before->result(9))) + " mm\n")) << texts << before->result(9);
  EXPECT_TRUE(has(texts, "   (con sottotaglio)\n")) << texts;
  // Load-capacity data cleared but the two shaper marks; the check table kept.
  EXPECT_EQ(after->block99[kBlock99FellowsRow1 - 1][0], 1);
  EXPECT_EQ(after->block99[kBlock99FellowsRow2 - 1][0], 2);
  EXPECT_EQ(after->block99[4][1], 0);
  EXPECT_EQ(after->block15[3], 0);
  EXPECT_EQ(after->vodLine.texts[0], "");
  EXPECT_EQ(after->checkTable, before->checkTable);

  auto az9g = readAz9g(dir.path(), "AZ9G1");
  ASSERT_TRUE(az9g);
  EXPECT_EQ(az9g->newDaL1, 0);
  EXPECT_EQ(az9g->newDaL2, after->gear2.DaL);
  EXPECT_EQ(az9g->tipState1, after->gear1.tipState);
  EXPECT_EQ(az9g->tipState2, 2);
  EXPECT_EQ(az9g->rotG1Written, 1);

  // A second run for the pinion starts from the wheel's natural DaL: a reduced
  // DaL2 left below the limit would otherwise pass as not limited.
  OkelData reduced = *after;
  reduced.gear2.DaL = 80;
  ASSERT_FALSE(writeOkel(dir / "OKEL", reduced));
  handOver(dir, 1);
  const MachiningRun again = runMachining(dir, "{Esc}");
  EXPECT_EQ(again.result.out, "next: output\n");
  auto third = readOkel(dir / "OKEL");
  ASSERT_TRUE(third);
  EXPECT_EQ(third->gear2.tipState, 2);
  EXPECT_DOUBLE_EQ(third->gear2.DaL, after->gear2.DaL);
}

}  // namespace

namespace {

// Files of the working folder with their contents, to see that nothing changed.
std::map<std::string, std::string> snapshot(const TempDir& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = e.path().filename().string();
    if (name.rfind(".run", 0) == 0 || name == "screen.txt" || name == kHandoffFileName) continue;
    out[name] = dir.read(name);
  }
  return out;
}

void editCuttingRecord(const TempDir& dir, int g, const std::function<void(Az9cRecord&)>& edit) {
  auto rec = readAz9c(dir.path(), g);
  ASSERT_TRUE(rec);
  edit(*rec);
  ASSERT_FALSE(writeAz9c(dir.path(), g, *rec));
}

struct FailureCase {
  const char* name;
  std::function<void(const TempDir&)> spoil;
  std::vector<std::string> lines;  // shown on the screen
  int curGear;
};

class FailureE2E : public ::testing::TestWithParam<FailureCase> {};

// The run shows why it cannot go on; any key leads back to the menu with the
// gear's result, and no file of the job changes.
TEST_P(FailureE2E, MessageThenBackToTheMenuWithNothingWritten) {
  const FailureCase& c = GetParam();
  TempDir dir;
  calculate(dir, test::khkSpurPair());
  handOver(dir, 1);
  c.spoil(dir);
  const auto before = snapshot(dir);
  const MachiningRun run = runMachining(dir, "x");
  const std::string texts = dumpLines(run.dump);
  EXPECT_EQ(run.result.out, "next: menu\n") << texts;
  for (const auto& l : c.lines) EXPECT_TRUE(has(texts, l)) << l << "\n" << texts;
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.state, state::kMenu);
  EXPECT_EQ(rec->record.curGear, c.curGear);
  EXPECT_EQ(rec->record.mach1, c.curGear);
  EXPECT_EQ(snapshot(dir), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailureE2E,
    ::testing::Values(
        FailureCase{"cutterNotAnalysable",
                    [](const TempDir& d) { editCuttingRecord(d, 1, [](Az9cRecord& r) { r.cutterFlag = -1; }); },
                    {"Unev non \u00E8 in grado di definire il fillet di questa dentatura.",
                     "Si pu\u00F2 solo stampare il riepilogo del taglio con utensile Fellows."},
                    0},
        FailureCase{"missingRecord", [](const TempDir& d) { std::filesystem::remove(d / "AZ9C1"); }, {"AZ9C1"}, 0},
        FailureCase{"missingMateRecord", [](const TempDir& d) { std::filesystem::remove(d / "AZ9C2"); }, {"AZ9C2"}, 0},
        FailureCase{"shortRecord", [](const TempDir& d) { d.write("AZ9C1", "1,2,3\n"); }, {"AZ9C1"}, 0},
        // A form-machined gear: the arc flag without the arc or the start of the involute.
        FailureCase{"formMachined",
                    [](const TempDir& d) {
                      editCuttingRecord(d, 1, [](Az9cRecord& r) { r.arcFlag = 1, r.rhoFMn = 0, r.rDpf0Mn = 0; });
                    },
                    {"Siamo in condizione di errore. Battere Esc per tornare al menu."},
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartE2E, WithoutAUsableHandOffRecordEscEndsAndNothingIsWritten) {
  for (const char* content : {"", " ,0,0,0,0,0\n1,1,120,1,0,0,0\n"}) {
    TempDir dir;
    calculate(dir, test::khkSpurPair());
    if (*content)
      dir.write(kHandoffFileName, content);
    else
      std::filesystem::remove(dir / kHandoffFileName);
    const auto before = snapshot(dir);
    const MachiningRun run = runMachining(dir, "x{Esc}");
    EXPECT_EQ(run.result.out, "") << dumpLines(run.dump);
    EXPECT_TRUE(has(run.dump, "Esc per uscire.")) << run.dump;
    EXPECT_EQ(snapshot(dir), before);
    EXPECT_EQ(std::filesystem::exists(dir / kHandoffFileName), *content != 0);
  }
}

}  // namespace

namespace {

// What fill leaves for the second pass: the chosen setting as GRA and AZ9G, state 212.
void fillChooses(const TempDir& dir) {
  dir.write("GRA", dir.read("GRA1"));
  dir.write("AZ9G", dir.read("AZ9G1"));
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  HandoffRecord r = rec->record;
  r.state = state::kMachiningPass2_1;
  ASSERT_FALSE(writeHandoff(r, dir.path()));
}

struct FinishCase {
  const char* name;
  const char* buildText;
  const char* keys;  // from the first pass's screen to fill
  const char* notice;
  int profiles;
};

class FinishedGearE2E : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishedGearE2E, FirstPassHandsOverToFillAndTheSecondPassReturnsToTheMenu) {
  const FinishCase& c = GetParam();
  TempDir dir;
  calculate(dir, finishedPair(c.buildText));
  handOver(dir, 1);
  const MachiningRun first = runMachining(dir, c.keys);
  const std::string texts = dumpLines(first.dump);
  EXPECT_EQ(first.result.out, "next: fill\n") << texts;
  EXPECT_TRUE(has(texts, c.notice)) << texts;
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.state, state::kFill1);
  EXPECT_EQ(valueCount(dir.read("AZ9E1")), 205);
  auto gra = readGra(dir.path(), "GRA1");
  ASSERT_TRUE(gra);
  EXPECT_EQ(gra->resultsFlag, 0);
  EXPECT_EQ(gra->profileCount, c.profiles);
  EXPECT_EQ(gra->chosenProfile, 0);
  EXPECT_EQ(gra->profileFile, "");
  EXPECT_EQ(valueCount(dir.read("AZ9G1")), 45);
  EXPECT_FALSE(std::filesystem::exists(dir / "RotG1"));

  fillChooses(dir);
  const MachiningRun second = runMachining(dir, "{Enter}");
  EXPECT_EQ(second.result.out, "next: menu\n") << dumpLines(second.dump);
  rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.state, state::kMenu);
  EXPECT_EQ(rec->record.mach1, 1);
  gra = readGra(dir.path(), "GRA1");
  ASSERT_TRUE(gra);
  EXPECT_EQ(gra->resultsFlag, 1);
  EXPECT_EQ(gra->rotG1Written, 1);
  const std::string rot = dir.read("RotG1");
  EXPECT_EQ(valueCount(rot), 373);
  EXPECT_EQ(lastValue(rot), "104");
}

INSTANTIATE_TEST_SUITE_P(Kinds, FinishedGearE2E,
                         ::testing::Values(FinishCase{"ground", "- Profilo II e rettifica", kGrindOneProfile,
                                                      "RETTIFICA  a inviluppo.", 1},
                                           FinishCase{"shaved", "- Profilo II e sbarbatura",
                                                      "43{Enter}15{Enter}186{Enter}0{Enter}{click:verifica fillet}",
                                                      "La testa dello sbarbatore passa a", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FinishedGearE2E, SecondPassWithoutFillsFilesNamesTheMissingOne) {
  TempDir dir;
  calculate(dir, finishedPair("- Profilo II e rettifica"));
  handOver(dir, 1);
  runMachining(dir, kGrindOneProfile);
  fillChooses(dir);
  std::filesystem::remove(dir / "GRA");
  const MachiningRun run = runMachining(dir, "x");
  EXPECT_EQ(run.result.out, "next: menu\n");
  EXPECT_TRUE(has(dumpLines(run.dump), "GRA")) << run.dump;
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.state, state::kMenu);
  EXPECT_EQ(rec->record.mach1, 0);
}

}  // namespace

namespace {

// An internal wheel is cut by a pinion-type cutter: until the shaper has
// analysed it, its details cannot be drawn (the menu says so too).
TEST(InternalWheelE2E, WithoutTheShapersCutterAskForItAndGoBack) {
  TempDir dir;
  calculate(dir, test::internalPair());
  handOver(dir, 2);
  const MachiningRun run = runMachining(dir, "x");
  EXPECT_EQ(run.result.out, "next: menu\n");
  const std::string texts = dumpLines(run.dump);
  EXPECT_TRUE(has(texts, "RUOTA  2  INTERNA\n")) << texts;
  EXPECT_TRUE(has(texts, "Dentatura interna: per attivare UNEV, battere prima  F  o far click su taglio di Fellows."))
      << texts;
  EXPECT_FALSE(std::filesystem::exists(dir / "AZ9E2"));
  EXPECT_EQ(readHandoff(dir.path())->record.mach2, 0);
}

}  // namespace

namespace {

// A pinion machined by form (a tool radius above 100 in the data): output gives
// its fillet as an arc flag without the arc or the start of the involute, so
// nothing can be sampled.
TEST(FormGroundE2E, FormMachinedPinionIsAnErrorConditionWithoutFiles) {
  TempDir dir;
  OkelData d = finishedPair("- Profilo II e rettifica");
  d.gear1.Ibn0Mn = d.gear1.IbnMn;
  d.gear1.roA0Mn = 101;
  calculate(dir, d);
  auto az9c = readAz9c(dir.path(), 1);
  ASSERT_TRUE(az9c);
  ASSERT_EQ(az9c->arcFlag, 1);
  ASSERT_EQ(az9c->rhoFMn, 0);
  handOver(dir, 1);
  const MachiningRun run = runMachining(dir, "2x");
  const std::string texts = dumpLines(run.dump);
  EXPECT_EQ(run.result.out, "next: menu\n") << texts;
  EXPECT_TRUE(has(texts, "Siamo in condizione di errore. Battere Esc per tornare al menu.\n")) << texts;
  EXPECT_TRUE(has(texts, "Se possibile, provare con diverse condizioni di lavorazione.\n")) << texts;
  EXPECT_FALSE(std::filesystem::exists(dir / "AZ9E1"));
  EXPECT_FALSE(std::filesystem::exists(dir / "GRA1"));
  EXPECT_EQ(readHandoff(dir.path())->record.mach1, 0);
}

}  // namespace

namespace {

// A record marking undercut where the hob's fillet never meets the involute:
// the profile cannot be defined, curGear -1 goes to the menu, and AZ9E keeps
// the failure flag.
TEST(SeekFailureE2E, FilletThatMissesTheInvoluteGivesMinusOne) {
  TempDir dir;
  calculate(dir, test::khkSpurPair());
  handOver(dir, 1);
  editCuttingRecord(dir, 1, [](Az9cRecord& r) { r.rootFlag = 1; });
  const MachiningRun run = runMachining(dir, "x");
  const std::string texts = dumpLines(run.dump);
  EXPECT_EQ(run.result.out, "next: menu\n") << texts;
  EXPECT_TRUE(has(texts, "Il programma non pu\u00F2 definire il profilo di taglio di questa dentatura.\n")) << texts;
  EXPECT_TRUE(has(texts, "(Il grafico di profili tagliati da creatore si pu\u00F2 ottenere per inviluppo.)\n"))
      << texts;
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.curGear, -1);
  EXPECT_EQ(rec->record.mach1, -1);
  EXPECT_EQ(rec->record.state, state::kMenu);
  auto az9e = readAz9e(dir.path(), 1);
  ASSERT_TRUE(az9e);
  EXPECT_EQ(az9e->failure, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "GRA1"));
}

}  // namespace

namespace {

// Esc instead of the fillet check (shaving) or of the way on to fill (grinding):
// back to the menu, the gear without details.
TEST(FinishedGearE2E, EscBeforeFillReturnsToTheMenu) {
  for (const char* build : {"- Profilo II e rettifica", "- Profilo II e sbarbatura"}) {
    TempDir dir;
    calculate(dir, finishedPair(build));
    handOver(dir, 1);
    const MachiningRun run = runMachining(dir, "{Esc}");
    EXPECT_EQ(run.result.out, "next: menu\n") << build << dumpLines(run.dump);
    auto rec = readHandoff(dir.path());
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->record.state, state::kMenu) << build;
    EXPECT_EQ(rec->record.mach1, 0) << build;
  }
}

}  // namespace

namespace {

// The second pass reads the finishing profile that GRA names: a missing one
// is named on the screen; one that never crosses the cut profile gives RotG
// the finishing points alone.
TEST(FinishedGearE2E, SecondPassReadsTheChosenFinishingProfile) {
  TempDir dir;
  calculate(dir, finishedPair("- Profilo II e rettifica"));
  handOver(dir, 1);
  runMachining(dir, kGrindOneProfile);
  fillChooses(dir);
  auto gra = readGra(dir.path(), "GRA");
  ASSERT_TRUE(gra);
  gra->profileFile = "AZ9F1";
  gra->profileCount = gra->chosenProfile = 1;
  ASSERT_FALSE(writeGra(dir.path(), "GRA", *gra));
  std::filesystem::remove(dir / "AZ9F1");

  MachiningRun run = runMachining(dir, "x");
  EXPECT_EQ(run.result.out, "next: menu\n");
  EXPECT_TRUE(has(dumpLines(run.dump), "AZ9F1")) << run.dump;
  EXPECT_FALSE(std::filesystem::exists(dir / "RotG1"));

  auto cut = readAz9e(dir.path(), 1);
  ASSERT_TRUE(cut);
  Az9fFile fin;
  fin.points = cut->points;
  for (auto& p : fin.points) p.theta += 1e-3;  // a thinner tooth, never crossing
  fin.rDpfMn = cut->rDpf0Mn;
  ASSERT_FALSE(writeAz9f(dir.path(), "AZ9F1", fin));
  fillChooses(dir);
  ASSERT_FALSE(writeGra(dir.path(), "GRA", *gra));
  run = runMachining(dir, "x");
  EXPECT_EQ(run.result.out, "next: menu\n") << dumpLines(run.dump);
  auto rot = readRotG(dir.path(), "RotG1");
  ASSERT_TRUE(rot);
  EXPECT_EQ(rot->lastIndex, 104);
  const double halfPitch = 3.14159265358979 / 30;
  EXPECT_NEAR(rot->points[50].theta, halfPitch - fin.points[50].theta, 1e-12);
  EXPECT_EQ(readGra(dir.path(), "GRA1")->profileFile, "AZ9F1");
}

}  // namespace
