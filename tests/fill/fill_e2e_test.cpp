// fill run headless after the real output and machining first pass of a pinion
// ground with three finishing profiles: the choice that machining's second pass
// takes up, the keys that change nothing, the rejection, the print, and files
// that cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "common/files/az9f.h"
#include "common/files/az9g.h"
#include "common/files/gra.h"
#include "common/files/handoff.h"
#include "machining/machining_e2e_support.h"
#include "support/pdf_content.h"
#include "support/print_files.h"

using namespace okel;
using namespace okel::test::machining;
using okel::test::has;
using okel::test::TempDir;

namespace {

// One fill run: the program's result and its fill.txt dump, flattened by dumpLines into `texts` so
// tests can search it.
struct FillRun {
  test::RunResult result;
  std::string texts;
};

// gtest builds a new fixture for each test, so every test starts in its own TempDir with the
// output and the first machining pass already done.
class GroundPinion : public ::testing::Test {
 protected:
  // output, then machining's first pass from the menu's state 210: three profiles and fill next.
  void SetUp() override {
    // The state and the absence of GRA and AZ9G are asserted here so that choiceWritten later
    // detects only what fill itself wrote.
    calculate(dir, groundHelicalPair());
    handOver(dir, 1);
    const MachiningRun first = runMachining(dir, kGrindThreeProfiles);
    ASSERT_EQ(first.result.out, "next: fill\n") << dumpLines(first.dump);
    ASSERT_EQ(record().state, state::kFill1);
    ASSERT_FALSE(std::filesystem::exists(dir / "GRA"));
    ASSERT_FALSE(std::filesystem::exists(dir / "AZ9G"));
  }
  // fill.txt is removed first so a run that writes no dump cannot leave the previous run's dump to
  // be read; every run, rejected or not, must exit with status 0.
  FillRun fill(const std::string& keys) {
    std::filesystem::remove(dir / "fill.txt");
    FillRun r;
    r.result = test::runProgram(dir.path(), "fill", {"--no-chain", "--keys", keys, "--dump", "fill.txt"});
    EXPECT_EQ(r.result.status, 0) << r.result.err;
    r.texts = dumpLines(dir.read("fill.txt"));
    return r;
  }
  // Dereferences readHandoff's result unchecked; the handoff file is expected to exist after
  // SetUp.
  HandoffRecord record() { return readHandoff(dir.path())->record; }
  // True if either output of an accepted choice exists; SetUp asserts neither did beforehand.
  bool choiceWritten() { return std::filesystem::exists(dir / "GRA") || std::filesystem::exists(dir / "AZ9G"); }
  TempDir dir;
};

TEST_F(GroundPinion, ChoosingProfileThreeGivesTheSecondPassAndTheMenu) {
  FillRun r = fill("2");
  EXPECT_TRUE(has(r.texts, "PIGNONE  1\n")) << r.texts;
  EXPECT_TRUE(has(r.texts, "Profilo n. 2")) << r.texts;

  // Keys 2 and 3 show those profiles and 0 ends by choosing the last one examined, here 3, as the
  // help text of the next tests states.
  r = fill("230");
  EXPECT_EQ(r.result.out, "next: machining\n") << r.texts;
  const HandoffRecord h = record();
  EXPECT_EQ(h.state, state::kMachiningPass2_1);
  EXPECT_EQ(h.curGear, h.mach1);
  // GRA holds 20 values and AZ9G 45; the crossing fields of AZ9G come from the chosen profile's
  // file AZ9F5.
  EXPECT_EQ(valueCount(dir.read("GRA")), 20);
  auto gra = readGra(dir.path(), "GRA");
  ASSERT_TRUE(gra);
  EXPECT_EQ(gra->profileFile, "AZ9F5");
  EXPECT_EQ(gra->chosenProfile, 3);
  EXPECT_EQ(gra->profileCount, 3);
  EXPECT_EQ(valueCount(dir.read("AZ9G")), 45);
  auto az9g = readAz9g(dir.path(), "AZ9G");
  auto f5 = readAz9f(dir.path(), "AZ9F5");
  ASSERT_TRUE(az9g && f5);
  EXPECT_EQ(az9g->title, "PIGNONE  1");
  EXPECT_EQ(az9g->rIntMn, f5->rIntMn);
  EXPECT_EQ(az9g->thetaInt, f5->thetaInt);
  // The rest of AZ9G as machining left it.
  auto az9g1 = readAz9g(dir.path(), "AZ9G1");
  ASSERT_TRUE(az9g1);
  EXPECT_EQ(az9g->wheelTipRadiusMn, az9g1->wheelTipRadiusMn);
  EXPECT_EQ(az9g->betaG, az9g1->betaG);

  // The second machining pass, taken with Enter, ends at the menu and sets mach1 to 1, the value
  // that a rejection leaves at 0.
  const MachiningRun second = runMachining(dir, "{Enter}");
  EXPECT_EQ(second.result.out, "next: menu\n") << dumpLines(second.dump);
  EXPECT_EQ(record().mach1, 1);
}

// 0 comes before any profile has been examined and 9 is above the 3 profiles: neither is accepted,
// so there is no next program, the state stays kFill1 and the prompt is shown again.
TEST_F(GroundPinion, NoughtBeforeAProfileAndADigitAboveTheProfilesChangeNothing) {
  const FillRun r = fill("09");
  EXPECT_EQ(r.result.out, "");
  EXPECT_EQ(record().state, state::kFill1);
  EXPECT_FALSE(choiceWritten());
  EXPECT_TRUE(has(r.texts, "Battete la cifra 1, o altra, del profilo, oppure battete H.\n")) << r.texts;
}

// Esc after viewing profile 2 returns to the menu without writing GRA or AZ9G and leaves mach1 at
// 0.
TEST_F(GroundPinion, EscRejectsTheExaminationAndWritesNothing) {
  const FillRun r = fill("2{Esc}");
  EXPECT_EQ(r.result.out, "next: menu\n");
  EXPECT_EQ(record().mach1, 0);
  EXPECT_FALSE(choiceWritten());
}

TEST_F(GroundPinion, HelpListsTheProfilesAndTheSections) {
  const FillRun r = fill("h");
  for (const char* line : {"sono stati registrati 3 diversi profili.\n",
                           "Battere   0   per terminare l'indagine grafica scegliendo l'ultimo profilo esaminato.\n",
                           "-  sezione  Trasversale:   t   (già di default)\n"})
    EXPECT_TRUE(has(r.texts, line)) << line << r.texts;
}

// M prints what is on screen: exactly one PDF, whose text carries the scale, the profile number
// (two blanks after the letter on paper) and the title; printing writes no choice.
TEST_F(GroundPinion, PrintLeavesOneSheetWithScaleAndProfile) {
  const FillRun r = fill("2M");
  const auto pdfs = test::printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u) << r.result.err;
  std::ifstream in(pdfs[0].path, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string text = test::pdfText(pdf);
  EXPECT_TRUE(has(text, "Scala")) << text;
  EXPECT_TRUE(has(text, "Profilo  n. 2")) << text;
  EXPECT_TRUE(has(text, "PIGNONE  1")) << text;
  EXPECT_FALSE(choiceWritten());
}

// The legs of the L-shaped bar are n m long: m 10 mm while the bar stays on the sheet, else 1 mm.
TEST_F(GroundPinion, ScaleBarOfTenOrOneMillimetre) {
  // leg is the paper length of each arm of the L: 10 mm at scale 10 gives 100, while at scale 20 a
  // 10 mm arm would be 200, so the bar drops to 1 mm, i.e. 20.
  struct Case {
    const char* keys;
    const char* label;
    double leg;  // mm of paper
  };
  for (const Case& c : {Case{"2s10{Enter}M", "10 mm", 100}, Case{"2s20{Enter}M", "1 mm", 20}}) {
    // Cleared for each case so the single PDF found belongs to that case.
    std::filesystem::remove_all(dir / "stampe");
    fill(c.keys);
    const auto pdfs = test::printedPdfs(dir / "stampe");
    ASSERT_EQ(pdfs.size(), 1u) << c.keys;
    std::ifstream in(pdfs[0].path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(has(test::pdfText(pdf), c.label)) << c.keys;
    bool across = false, up = false;
    for (const auto& s : test::pdfStrokes(pdf)) {
      // across needs a horizontal stroke (y equal within 0.01) of length leg within 0.05, and up
      // needs a vertical one; the L needs both.
      across = across || (std::abs(s.y1 - s.y2) < 0.01 && std::abs(std::abs(s.x2 - s.x1) - c.leg) < 0.05);
      up = up || (std::abs(s.x1 - s.x2) < 0.01 && std::abs(std::abs(s.y2 - s.y1) - c.leg) < 0.05);
    }
    EXPECT_TRUE(across && up) << c.keys;
  }
}

TEST_F(GroundPinion, AFileThatCannotBeReadIsNamedAndEscGoesBackToTheMenu) {
  // Kept so each case starts from the same handoff record, which is rewritten at the start of
  // every loop pass.
  const std::string handoff = dir.read(kHandoffFileName);
  // GRA1 with no profiles: its value 9 (the number of profiles) 0.
  const auto noProfiles = [](std::string c) {
    const std::size_t end = c.find('\n');
    const std::size_t comma = c.rfind(',', end);
    return c.substr(0, comma + 1) + "0" + c.substr(end);
  };
  const auto missing = [](const std::string&) { return std::string(); };
  const auto shortFile = [](const std::string& c) { return c.substr(0, c.size() / 2); };
  struct Case {
    const char* file;
    std::function<std::string(const std::string&)> change;  // "" removes the file
    const char* keys;
  };
  // The AZ9F3 cases type 2 before Esc, the others only Esc; in each case the dump must name the
  // broken file.
  const Case cases[] = {{"AZ9E1", missing, "{Esc}"},   {"GRA1", missing, "{Esc}"},     {"AZ9F3", missing, "2{Esc}"},
                        {"AZ9E1", shortFile, "{Esc}"}, {"AZ9F3", shortFile, "2{Esc}"}, {"GRA1", noProfiles, "{Esc}"}};
  for (const Case& c : cases) {
    std::ofstream(dir / kHandoffFileName) << handoff;
    const std::string kept = dir.read(c.file);
    const std::string changed = c.change(kept);
    // A missing file is made by removing it and writing nothing back, because change returned an
    // empty string.
    std::filesystem::remove(dir / c.file);
    if (!changed.empty()) std::ofstream(dir / c.file) << changed;
    const FillRun r = fill(c.keys);
    EXPECT_TRUE(has(r.texts, c.file)) << c.file << r.texts;
    EXPECT_EQ(r.result.out, "next: menu\n") << c.file;
    EXPECT_EQ(record().mach1, 0) << c.file;
    EXPECT_FALSE(choiceWritten()) << c.file;
    // Restored so the next case sees only its own broken file.
    std::ofstream(dir / c.file) << kept;
  }
}

}  // namespace

namespace {

TEST_F(GroundPinion, TypedScaleIsCheckedAndStaysForTheNextProfile) {
  // A negative typed scale is refused with a message; the second run shows that 12.5 stays when
  // switching to profile 3 with the normal section, printed with a decimal comma.
  const FillRun refused = fill("2s-3{Enter}");
  EXPECT_TRUE(has(refused.texts, "La scala deve essere un numero positivo.\n")) << refused.texts;
  const FillRun kept = fill("2s12.5{Enter}3n");
  EXPECT_TRUE(has(kept.texts, "    Scala     12,5/ 1         Sezione normale         Profilo n. 3\n")) << kept.texts;
}

}  // namespace

namespace {

// GRA1 is rewritten to claim one profile; the help then offers 1 and a plain 0.
TEST_F(GroundPinion, WithOneProfileOneDrawsItAndNoughtAcceptsIt) {
  auto gra = readGra(dir.path(), "GRA1");
  ASSERT_TRUE(gra);
  gra->profileCount = 1;
  ASSERT_FALSE(writeGra(dir.path(), "GRA1", *gra));
  const FillRun help = fill("h");
  EXPECT_TRUE(has(help.texts, "Battere  1  per  avere  il  profilo.\n")) << help.texts;
  EXPECT_TRUE(has(help.texts, "Battere   0   per terminare l'indagine grafica.\n")) << help.texts;
  EXPECT_FALSE(has(help.texts, "diversi profili")) << help.texts;

  // 2 is above the single profile, h shows the help, 1 draws the profile and 0 accepts it, so
  // AZ9F1 is chosen.
  const FillRun r = fill("2h10");
  EXPECT_EQ(r.result.out, "next: machining\n") << r.texts;
  gra = readGra(dir.path(), "GRA");
  ASSERT_TRUE(gra);
  EXPECT_EQ(gra->profileFile, "AZ9F1");
  EXPECT_EQ(gra->chosenProfile, 1);
  EXPECT_EQ(record().state, state::kMachiningPass2_1);
}

}  // namespace

namespace {

TEST_F(GroundPinion, ThePictureLiesOnThePageWithTheCentreLineAtTheRight) {
  const FillRun r = fill("2");
  // With no typed scale the bar is the 1 mm one.
  EXPECT_TRUE(has(r.texts, "1 mm\n") && !has(r.texts, "10 mm")) << "the scale bar at " << r.texts;
  std::istringstream in(dir.read("fill.txt"));
  std::string line;
  int strokes = 0;
  double centreX = 0, longest = 0;
  while (std::getline(in, line)) {
    // rfind at position 0 is a starts-with test: only the dump's line records are read.
    if (line.rfind("line\t", 0) != 0) continue;
    std::istringstream f(line.substr(5));
    double x1, y1, x2, y2;
    f >> x1 >> y1 >> x2 >> y2;
    ++strokes;
    // The screen page: 1.46754 * 105 across either side, 105 / 0.91 up and down.
    for (double x : {x1, x2}) EXPECT_LE(std::abs(x), 154.1);
    for (double y : {y1, y2}) EXPECT_LE(std::abs(y), 115.39);
    // The longest vertical stroke is taken as the centre line, and its x is kept.
    if (x1 == x2 && std::abs(y2 - y1) > longest) longest = std::abs(y2 - y1), centreX = x1;
  }
  // 141 ticks and their line, two arcs of 10 steps, the cut profile to r1 and profile 2.
  EXPECT_GT(strokes, 141 + 1 + 20 + 73);
  // The radial scale along the space centre line, at 0.75 of the half width.
  EXPECT_GT(centreX, 100);
  // The centre line is also longer than 100, so it spans most of the page's height.
  EXPECT_GT(longest, 100);
}

}  // namespace
