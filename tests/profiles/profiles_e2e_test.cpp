// profiles run headless on a job in a folder: the commands, the tool page of the
// ground pinion of the KHK 12/24 spur pair, TOT for the profile plot and the hand-off.
#include <gtest/gtest.h>

#include <sstream>

#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "common/files/tot.h"
#include "output/e2e_support.h"
#include "support/pdf_content.h"
#include "support/print_files.h"

using namespace okel;
using okel::test::runProgram;
using okel::test::TempDir;

namespace {

// The KHK 12/24 spur pair with the pinion ground (Ibn* 0.03, Ibn0* -0.06, tip
// radius 0.38) and the tool dedendum and root radius output proposes.
OkelData groundPinionPair() {
  OkelData d = test::khkSpurPair();
  d.alfaT = 20;  // as output leaves it in OKEL (spur)
  d.gear1.X = 0.600055836927968;
  d.gear1.IbnMn = 0.03;
  d.gear1.Ibn0Mn = -0.06;
  d.gear1.roA0Mn = 0.38;
  d.finish1 = 1;
  d.Hf0Mn1 = d.Hf0Mn2 = 1.25;
  d.rhoF0Mn1 = d.rhoF0Mn2 = 0.2;
  return d;
}

struct ProfilesRun {
  test::RunResult result;
  std::string dump;
};

ProfilesRun runProfiles(const TempDir& dir, const std::string& keys) {
  std::filesystem::remove(dir / "screen.txt");
  ProfilesRun r;
  r.result = runProgram(dir.path(), "profiles", {"--no-chain", "--keys", keys, "--dump", "screen.txt"});
  EXPECT_EQ(r.result.status, 0) << r.result.err;
  r.dump = dir.read("screen.txt");
  return r;
}

constexpr const char* kPinionData = "{click:dati complementari}1{Enter}{Enter}{Enter}{Enter}";

}  // namespace

TEST(ProfilesE2E, ToolPageOfTheGroundPinion) {
  TempDir dir;
  test::writeJob(dir, groundPinionPair(), HandoffRecord{1, 4, 400, 1, 0, 1, 0});
  const ProfilesRun r = runProfiles(dir, std::string(kPinionData) + "{click:controllo}1");
  for (const char* s : {"PIGNONE 1", "Z = 12", "0,60005584", "0,68776997", "0,55619877", "0,135", "0,464"})
    EXPECT_NE(r.dump.find(s), std::string::npos) << s << "\n" << r.dump;
}

// Control 4: TOT in four lines of 3, 15, 6 and 8 values, the hand-off for the
// profile plot (gear 1, one more processing), OKEL untouched.
TEST(ProfilesE2E, TotAndHandOffForTheProfilePlot) {
  TempDir dir;
  test::writeJob(dir, groundPinionPair(), HandoffRecord{1, 4, 400, 1, 0, 1, 0});
  const std::string okelBefore = dir.read("OKEL");
  const ProfilesRun r = runProfiles(dir, std::string(kPinionData) + "{click:controllo}4");
  EXPECT_EQ(r.result.out, "start: profplot\n");
  std::istringstream in(dir.read("TOT"));
  std::string line;
  std::vector<int> counts;
  while (std::getline(in, line)) {
    int commas = 0;
    bool quoted = false;
    for (char c : line) {
      if (c == '"') quoted = !quoted;
      commas += !quoted && c == ',';
    }
    counts.push_back(commas + 1);
  }
  EXPECT_EQ(counts, (std::vector<int>{3, 15, 6, 8}));
  auto tot = readTot(dir.path(), "TOT");
  ASSERT_TRUE(tot);
  EXPECT_EQ(tot->gearName, "PIGNONE 1");
  EXPECT_DOUBLE_EQ(tot->Hf0Mn, 1.25);
  EXPECT_DOUBLE_EQ(tot->rhoF0Mn, 0.2);
  EXPECT_DOUBLE_EQ(tot->roA0Mn, 0.38);
  EXPECT_EQ(tot->DaTopping, 0);
  EXPECT_EQ(tot->rootArcY1, 0);
  EXPECT_EQ(tot->alfaSpf0, 0);
  EXPECT_EQ(tot->alfaSpa0, 0);
  EXPECT_NE(tot->header.find("Elaborazione n."), std::string::npos);
  auto h = readHandoff(dir.path());
  ASSERT_TRUE(h);
  EXPECT_EQ(h->params[4], 1);
  EXPECT_EQ(h->record.modCount, 5);
  EXPECT_EQ(h->record.curGear, 1);
  EXPECT_EQ(dir.read("OKEL"), okelBefore);
}

// The commands by the job: a single gear, a gear without finishing, an internal
// pair with gear 1 current, the machining details not established.
TEST(ProfilesE2E, CommandsByTheJob) {
  {
    TempDir dir;
    test::writeJob(dir, test::mesysSingleGear(), HandoffRecord{1, 1, 400, 1, 0, 0, 0});
    const ProfilesRun r = runProfiles(dir, "");
    EXPECT_NE(r.dump.find("dentatura singola"), std::string::npos) << r.dump;
    EXPECT_NE(r.dump.find("RUOTA CILINDRICA"), std::string::npos);
    EXPECT_NE(r.dump.find("taglio d'utensile"), std::string::npos);
    const ProfilesRun note = runProfiles(dir, "{click:note}");
    EXPECT_NE(note.dump.find("Prof_H"), std::string::npos) << note.dump;
    const ProfilesRun back = runProfiles(dir, "{click:note}x");
    EXPECT_EQ(back.dump.find("Prof_H"), std::string::npos) << back.dump;
  }
  {
    TempDir dir;
    test::writeJob(dir, test::internalPair(), HandoffRecord{1, 1, 400, 1, 0, 1, 0});
    const ProfilesRun r = runProfiles(dir, "{click:pignone 1}");
    EXPECT_EQ(r.result.out, "start: intform\n");
    EXPECT_NE(r.dump.find("Battere Invio"), std::string::npos);
    auto h = readHandoff(dir.path());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->params[4], 1);
    EXPECT_EQ(h->record.curGear, 1);
  }
  {
    TempDir dir;
    test::writeJob(dir, groundPinionPair(), HandoffRecord{1, 1, 400, 1, 0, 0, 0});
    const ProfilesRun r = runProfiles(dir, "{click:rettifica}");
    EXPECT_NE(r.dump.find("l'analisi di rettifica non è possibile"), std::string::npos) << r.dump;
    EXPECT_NE(r.dump.find("oppure commutare la ruota in esame."), std::string::npos);
  }
}

// An OKEL missing: a message, Esc ends, nothing written.
TEST(ProfilesE2E, MissingOkel) {
  TempDir dir;
  ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, 400, 1, 0, 0, 0}, dir.path()));
  const ProfilesRun r = runProfiles(dir, "{Esc}");
  EXPECT_NE(r.dump.find("OKEL"), std::string::npos) << r.dump;
  EXPECT_FALSE(std::filesystem::exists(dir / "TOT"));
}

// The protuberance flank angle u0 is taken only below alfa_n: at alfa_n the
// rack coordinates of the protuberance end would be infinite.
TEST(ProfilesE2E, ProtuberanceAngleBelowThePressureAngle) {
  OkelData d = groundPinionPair();
  d.gear1.U0Mn = 0.05;
  struct Case {
    const char* u0;
    bool taken;
    double value;
  } cases[] = {{"20", false, 0}, {"25", false, 0}, {"-1", false, 0}, {"19,9", true, 19.9}, {"0", true, 0}};
  for (const Case& c : cases) {
    TempDir dir;
    test::writeJob(dir, d, HandoffRecord{1, 4, 400, 1, 0, 1, 0});
    const ProfilesRun r = runProfiles(dir, "{click:dati complementari}1{Enter}{Enter}{Enter}" + std::string(c.u0) +
                                               "{Enter}" + (c.taken ? "{Enter}{click:controllo}4" : ""));
    EXPECT_EQ(r.dump.find("Deve essere < alfa_n") == std::string::npos, c.taken) << c.u0 << "\n" << r.dump;
    if (!c.taken) continue;
    auto tot = readTot(dir.path(), "TOT");
    ASSERT_TRUE(tot) << c.u0;
    EXPECT_DOUBLE_EQ(tot->u0Angle, c.value) << c.u0;
  }
}

// Control 2 prints the data with both headings, control 3 the rack coordinates
// of the tool space in millimetres.
TEST(ProfilesE2E, PrintedDataAndRackCoordinates) {
  TempDir dir;
  test::writeJob(dir, groundPinionPair(), HandoffRecord{1, 4, 400, 1, 0, 1, 0});
  runProfiles(dir, std::string(kPinionData) + "{click:controllo}2");
  auto pdfs = test::printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u);
  std::string text = test::pdfText(dir.read(std::filesystem::relative(pdfs[0].path, dir.path()).string()));
  EXPECT_NE(text.find("COMPLEMENTO  A  DATI  OKEL"), std::string::npos) << text;
  EXPECT_NE(text.find("Elaborazione n."), std::string::npos) << text;
  EXPECT_NE(text.find("0,68776997"), std::string::npos) << text;
  std::filesystem::remove(pdfs[0].path);
  runProfiles(dir, std::string(kPinionData) + "{click:controllo}3");
  pdfs = test::printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u);
  text = test::pdfText(dir.read(std::filesystem::relative(pdfs[0].path, dir.path()).string()));
  EXPECT_NE(text.find("Punto partenza arco testa"), std::string::npos) << text;
  EXPECT_NE(text.find("-3,75"), std::string::npos) << text;
}

// Tip relief given by the tool (Hspf0 0.1 Mn, 23 degrees) on the ground pinion:
// the page and TOT carry it.
TEST(ProfilesE2E, TipReliefGivenByTheTool) {
  TempDir dir;
  test::writeJob(dir, groundPinionPair(), HandoffRecord{1, 4, 400, 1, 0, 1, 0});
  const std::string keys = std::string(kPinionData) + "{click:spoglia di testa}0,1{Enter}23{Enter}{Enter}";
  const ProfilesRun r = runProfiles(dir, keys);
  EXPECT_NE(r.dump.find("UTENSILE  PER  SPOGLIA  DI  TESTA"), std::string::npos) << r.dump;
  runProfiles(dir, keys + "x{click:controllo}4");
  auto tot = readTot(dir.path(), "TOT");
  ASSERT_TRUE(tot);
  EXPECT_DOUBLE_EQ(tot->Hspf0Mn, 0.1);
  EXPECT_DOUBLE_EQ(tot->alfaSpf0, 23);
}

// The published values of that relief: where it starts, the relief at the tip
// and the tip chord.
TEST(ProfilesE2E, TipReliefValuesOfTheGroundPinion) {
  TempDir dir;
  test::writeJob(dir, groundPinionPair(), HandoffRecord{1, 4, 400, 1, 0, 1, 0});
  const ProfilesRun r =
      runProfiles(dir, std::string(kPinionData) + "{click:spoglia di testa}0,1{Enter}23{Enter}{Enter}");
  for (const char* s : {"42,46", "SpaN = 0,039", "SpaT = 0,051", "S-aN0 = 1,4"})
    EXPECT_NE(r.dump.find(s), std::string::npos) << s << "\n" << r.dump;
}

// Root relief given by the tool (Hspa0 0.4 Mn, 17 degrees, no particular
// diameter): the form diameter, the relief start and the three table rows.
TEST(ProfilesE2E, RootReliefGivenByTheTool) {
  TempDir dir;
  test::writeJob(dir, groundPinionPair(), HandoffRecord{1, 4, 400, 1, 0, 1, 0});
  const ProfilesRun r =
      runProfiles(dir, std::string(kPinionData) + "{click:spoglia di piede}0,4{Enter}17{Enter}{Enter}{Enter}");
  for (const char* s : {"Dpf0 = 34,72", "Dspf = 38,08", " 0,092", " 0,094", " 34,72", " 0,069", " 0,072", " 35,28",
                        " 0,052", " 0,055", " 35,84"})
    EXPECT_NE(r.dump.find(s), std::string::npos) << s << "\n" << r.dump;
}

// Both reliefs of the ground pinion: the printed rack coordinates of the tip arc
// and TOT values 29 to 32; switching to the wheel and back keeps them.
TEST(ProfilesE2E, BothReliefsInTheCoordinatesAndTot) {
  TempDir dir;
  test::writeJob(dir, groundPinionPair(), HandoffRecord{1, 4, 400, 1, 0, 1, 0});
  const std::string reliefs = std::string(kPinionData) + "{click:spoglia di testa}0,1{Enter}23{Enter}{Enter}x" +
                              "{click:spoglia di piede}0,4{Enter}17{Enter}{Enter}{Enter}x";
  runProfiles(dir, reliefs + "{click:controllo}3");
  auto pdfs = test::printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u);
  const std::string text = test::pdfText(dir.read(std::filesystem::relative(pdfs[0].path, dir.path()).string()));
  EXPECT_NE(text.find("4,41612763"), std::string::npos) << text;
  runProfiles(dir, reliefs + "{click:pignone 1}{click:ruota 2 esterna}{click:controllo}4");
  auto tot = readTot(dir.path(), "TOT");
  ASSERT_TRUE(tot);
  EXPECT_EQ(tot->gearName, "PIGNONE 1");
  EXPECT_DOUBLE_EQ(tot->Hspa0Mn, 0.4);
  EXPECT_DOUBLE_EQ(tot->alfaSpa0, 17);
  EXPECT_DOUBLE_EQ(tot->Hspf0Mn, 0.1);
  EXPECT_DOUBLE_EQ(tot->alfaSpf0, 23);
}
