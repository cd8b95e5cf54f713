// toothplot run headless: the picture of a gear cut by the real output and
// machining, its print, the typed scale and the sections; the finishing
// profiles of a ground pinion compared and one chosen into GRA; files that
// cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "common/files/codici.h"
#include "support/pdf_content.h"
#include "support/print_files.h"
#include "toothplot_jobs.h"

using namespace okel;
using okel::test::has;
using okel::test::runProgram;
using okel::test::TempDir;

namespace {

struct PlotRun {
  test::RunResult result;
  std::string dump;
  std::string texts;  // the texts of the dump, one a line
  int lines = 0;      // line items of the work area
};

PlotRun toothplot(const TempDir& dir, const std::string& keys) {
  std::filesystem::remove(dir / "screen.txt");
  PlotRun r;
  r.result = runProgram(dir.path(), "toothplot", {"--keys", keys, "--dump", "screen.txt"});
  EXPECT_EQ(r.result.status, 0) << r.result.err;
  r.dump = dir.read("screen.txt");
  for (const auto& t : test::dumpTexts(r.dump)) r.texts += t.s + "\n";
  std::istringstream in(r.dump);
  std::string line;
  while (std::getline(in, line)) r.lines += line.rfind("line\t", 0) == 0;
  return r;
}

// The folder of one job, made once by the real programs and copied into each test's folder.
// They are removed when the test program ends.
struct MadeJobs : std::map<std::string, std::filesystem::path> {
  ~MadeJobs() {
    std::error_code ec;
    for (const auto& [name, dir] : *this) std::filesystem::remove_all(dir, ec);
  }
};
const std::filesystem::path& madeJob(const char* name, const std::function<bool(const std::filesystem::path&)>& make) {
  static MadeJobs made;
  auto it = made.find(name);
  if (it != made.end()) return it->second;
  const auto dir = std::filesystem::temp_directory_path() /
                   ("okel_toothplot_" + std::string(name) + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(make(dir)) << name;
  return made[name] = dir;
}
const std::filesystem::path& cutJob(const char* name, const OkelData& d, int g) {
  return madeJob(name, [&](const std::filesystem::path& dir) { return test::cutGearJob(dir, d, g); });
}
const std::filesystem::path& groundJob() { return madeJob("ground", test::groundPinionJob); }

// The values of a file, line by line (the texts of these jobs hold no comma).
std::vector<std::vector<std::string>> fileValues(const std::string& content) {
  std::vector<std::vector<std::string>> out;
  std::istringstream in(content);
  std::string line;
  while (std::getline(in, line)) {
    out.emplace_back();
    std::istringstream l(line);
    std::string v;
    while (std::getline(l, v, ',')) out.back().push_back(v);
    if (!line.empty() && line.back() == ',') out.back().push_back("");
  }
  return out;
}

void copyJob(const std::filesystem::path& from, const TempDir& to) {
  for (const auto& e : std::filesystem::directory_iterator(from))
    if (e.is_regular_file()) std::filesystem::copy_file(e.path(), to / e.path().filename().string());
}

class CutPinion : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("OKEL_PRINT_DIR");
    copyJob(cutJob("spur", test::khkSpurPair(), 1), dir);
  }
  TempDir dir;
};

TEST_F(CutPinion, ToothDrawnAtTheScaleWorkedByHand) {
  // rt = 44.84 / 6, rr = 5.35 (hob 1.25, x 0.6): the half pitch widens the half
  // height to 1.647520 and n = round(0.95 * 105 / 3 / 1.647520) = 20.
  const PlotRun r = toothplot(dir, "D{Esc}");
  EXPECT_TRUE(has(r.texts, "PIGNONE  1\n")) << r.texts;
  EXPECT_TRUE(has(r.texts, "    Scala     20/ 1\n")) << r.texts;
  EXPECT_GT(r.lines, 200);
  EXPECT_TRUE(has(r.texts, "USCITA:  \nEsc\n")) << r.texts;
  EXPECT_FALSE(has(r.texts, "Sezione")) << "a spur gear has no section to choose";
}

TEST_F(CutPinion, SpaceDrawnWithinTheWindowAndSymmetric) {
  const PlotRun r = toothplot(dir, "Vp{Esc}");
  EXPECT_FALSE(has(r.texts, "USCITA")) << "p hides the memo line";
  double sumX = 0;
  int n = 0;
  std::istringstream in(r.dump);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("line\t", 0) != 0) continue;
    double x1, y1, x2, y2;
    std::istringstream f(line.substr(5));
    f >> x1 >> y1 >> x2 >> y2;
    sumX += x1 + x2, n += 2;
    // The screen page: 1.46754 * 105 across either side, 105 / 0.91 up and down.
    EXPECT_LE(std::abs(x1), 154.1);
    EXPECT_LE(std::abs(y1), 115.39);
  }
  ASSERT_GT(n, 0);
  EXPECT_NEAR(sumX / n, 0, 0.01) << "both flanks mirrored about the space centre line";
}

TEST_F(CutPinion, PrintLeavesOneLandscapePdfWithCaptionScaleAndBar) {
  const PlotRun r = toothplot(dir, "Dm{Esc}");
  const auto pdfs = test::printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u) << r.result.err;
  EXPECT_EQ(pdfs[0].pages, 1);
  std::ifstream in(pdfs[0].path, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string text = test::pdfText(pdf);
  EXPECT_TRUE(has(text, "Dente  e  Vano")) << text;
  EXPECT_TRUE(has(text, "PIGNONE  1")) << text;
  EXPECT_TRUE(has(text, "Scala     20/ 1")) << text;
  EXPECT_TRUE(has(text, "Sezione trasversale")) << text;
  EXPECT_TRUE(has(text, "1 mm")) << text;
  EXPECT_TRUE(has(pdf, "/MediaBox [0 0 842") || has(pdf, "/MediaBox [0 0 841")) << "landscape A4";
  // At 20 : 1 the bar of 1 mm is 20 mm long on the uncalibrated sheet.
  bool bar = false;
  for (const auto& s : test::pdfStrokes(pdf))
    bar = bar || (std::abs(s.y1 - s.y2) < 0.01 && std::abs(std::abs(s.x2 - s.x1) - 20) < 0.05);
  EXPECT_TRUE(bar);
  // The screen is back to the picture.
  EXPECT_TRUE(has(r.texts, "    Scala     20/ 1\n")) << r.texts;
}

// The length of the horizontal strokes of 10 to 40 mm on the one printed sheet.
std::vector<double> barLengths(const TempDir& dir) {
  std::vector<double> out;
  const auto pdfs = test::printedPdfs(dir / "stampe");
  EXPECT_EQ(pdfs.size(), 1u);
  if (pdfs.empty()) return out;
  std::ifstream in(pdfs[0].path, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const auto& s : test::pdfStrokes(pdf))
    if (std::abs(s.y1 - s.y2) < 0.01 && std::abs(s.x2 - s.x1) > 10 && std::abs(s.x2 - s.x1) < 40)
      out.push_back(std::abs(s.x2 - s.x1));
  return out;
}

TEST_F(CutPinion, CalibratedPrinterScalesTheSheetAlongItsLongSide) {
  // The printer measured 260 mm for the 250 of the long side (a = 1.04): the 20
  // units of the bar go on the sheet as 20 / 1.04 mm, so as to print 20 mm.
  Codici c;
  c.printerLongSide = 260;
  ASSERT_FALSE(writeCodici(c, dir.path()));
  toothplot(dir, "Dm");
  const auto bars = barLengths(dir);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_NEAR(bars[0], 20 / 1.04, 0.02);
}

TEST_F(CutPinion, TypedScaleAcceptsDecimalsAndRefusesTheRest) {
  PlotRun r = toothplot(dir, "Ds1.5{Enter}{Esc}");
  EXPECT_TRUE(has(r.texts, "    Scala     1,5/ 1\n")) << r.texts;
  r = toothplot(dir, "Ds1,5{Enter}{Esc}");
  EXPECT_TRUE(has(r.texts, "    Scala     1,5/ 1\n")) << r.texts;
  for (const char* bad : {"0", "-2", "abc"}) {
    r = toothplot(dir, std::string("Ds") + bad + "{Enter}");
    EXPECT_TRUE(has(r.dump, "box\tscala\t\n")) << bad << "\n" << r.dump;
    EXPECT_TRUE(has(r.texts, "La scala deve essere un numero positivo.")) << bad;
    EXPECT_FALSE(has(r.texts, "Scala    ")) << bad;
  }
  // Esc leaves the box for the picture as it was.
  r = toothplot(dir, "Ds");
  EXPECT_TRUE(has(r.texts, "E' lecita una scala con decimali, ad es.  1.5  per grandi moduli.\n")) << r.texts;
  r = toothplot(dir, "Ds{Esc}");
  EXPECT_TRUE(has(r.texts, "    Scala     20/ 1\n")) << r.texts;
}

TEST_F(CutPinion, ScaleTooLargeForAnyPointShowsAnEmptyPicture) {
  const PlotRun r = toothplot(dir, "Ds1e200{Enter}p");
  EXPECT_EQ(r.lines, 0) << r.dump;
  EXPECT_FALSE(has(r.texts, "condizione di errore")) << r.texts;
}

TEST_F(CutPinion, SectionKeysDoNothingOnASpurGear) {
  const PlotRun plain = toothplot(dir, "D");
  EXPECT_EQ(toothplot(dir, "Dn").dump, plain.dump);
  EXPECT_EQ(toothplot(dir, "Dnt").dump, plain.dump);
}

TEST_F(CutPinion, FilletDetailAndBack) {
  const PlotRun f = toothplot(dir, "Df");
  EXPECT_TRUE(has(f.texts, "Fillet  a  fondo  vano\n")) << f.texts;
  EXPECT_FALSE(has(f.texts, "    Scala     20/ 1\n"));
  // The decimals line is not offered in the fillet view.
  EXPECT_FALSE(has(toothplot(dir, "Dfs").texts, "E' lecita"));
  const PlotRun back = toothplot(dir, "Df{Esc}");
  EXPECT_FALSE(has(back.texts, "Fillet")) << back.texts;
  EXPECT_TRUE(has(back.texts, "    Scala     20/ 1\n"));
}

TEST_F(CutPinion, OptionPageFirstAndEnterGoesBackToIt) {
  const PlotRun start = toothplot(dir, "");
  EXPECT_TRUE(has(start.texts, "UNEV:  Grafici del dente o del vano di dentature finite\n")) << start.texts;
  EXPECT_TRUE(has(start.texts, "-  uscita:   tasto  Esc\n"));
  EXPECT_FALSE(has(start.texts, "sezione  Normale")) << "spur gear";
  EXPECT_TRUE(has(start.dump, "button\t&Dente\tenabled")) << start.dump;
  EXPECT_TRUE(has(start.dump, "label\tFate  click  sull'opzione  o  battete  la  lettera  evidenziata"));
  const PlotRun back = toothplot(dir, "D{Enter}");
  EXPECT_TRUE(has(back.texts, "OPZIONI:")) << back.texts;
  // The click on a command is its key.
  EXPECT_TRUE(has(toothplot(dir, "{click:Vano}").texts, "    Scala     20/ 1\n"));
  // Digits and 0 belong to the comparison of profiles only: GRA stays.
  const std::string gra = dir.read("GRA");
  toothplot(dir, "D10");
  EXPECT_EQ(dir.read("GRA"), gra);
}

TEST(HelicalPinion, NormalSectionOnNAndBackOnT) {
  TempDir dir;
  copyJob(cutJob("helical", test::khkHelicalPair(), 1), dir);
  const PlotRun t = toothplot(dir, "D");
  EXPECT_TRUE(has(t.texts, "Sezione trasversale\n")) << t.texts;
  EXPECT_TRUE(has(t.texts, "T\nrasversale    sez. \nN\normale    \n")) << t.texts;
  const PlotRun n = toothplot(dir, "Dn");
  EXPECT_TRUE(has(n.texts, "Sezione normale\n")) << n.texts;
  EXPECT_NE(n.dump, t.dump);
  EXPECT_EQ(toothplot(dir, "Dnt").dump, t.dump);
  EXPECT_TRUE(has(toothplot(dir, "").texts, "le corde normali alle eliche locali al variare del raggio.)\n"));
}

// The helical pinion ground by generating grinding, as machining's first pass
// leaves it for fill: GRA with value 8 = 0 and three profiles to compare.
class GroundPinion : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("OKEL_PRINT_DIR");
    copyJob(groundJob(), dir);
    graText = dir.read("GRA");
    auto g = readGra(dir.path(), kGraFileName);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->resultsFlag, 0);
    ASSERT_EQ(g->profileCount, 3);
    gra = *g;
  }
  TempDir dir;
  GraFile gra;
  std::string graText;
};

TEST_F(GroundPinion, ProfileShownWithoutWritingGra) {
  const PlotRun r = toothplot(dir, "V2{Esc}");
  EXPECT_TRUE(has(r.texts, "         Profilo n.  2\n")) << r.texts;
  // The finished flanks drawn beside the cut ones.
  EXPECT_GT(r.lines, toothplot(dir, "V{Esc}").lines + 150);
  EXPECT_EQ(dir.read("GRA"), graText);
}

TEST_F(GroundPinion, ZeroAfterAProfileWritesGraWithItAndEnds) {
  const PlotRun r = toothplot(dir, "V20");
  EXPECT_EQ(r.result.out, "") << "the program ends, no hand-over";
  const std::string text = dir.read("GRA");
  EXPECT_EQ(test::machining::valueCount(text), 20) << text;
  auto back = readGra(dir.path(), kGraFileName);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->profileFile, "AZ9F3");
  EXPECT_EQ(back->chosenProfile, 2);
  // Every other value as machining wrote it, to the character.
  auto expected = fileValues(graText);
  ASSERT_EQ(expected.size(), 3u) << graText;
  ASSERT_GE(expected[0].size(), 7u);
  expected[0][6] = "\"AZ9F3\"";
  expected[1][0] = "2";
  EXPECT_EQ(fileValues(text), expected) << graText << text;
}

TEST_F(GroundPinion, ZeroBeforeAnyProfileAndADigitAboveTheCountChangeNothing) {
  for (const char* keys : {"V0", "V5", "V50", "Vf"}) {
    const PlotRun r = toothplot(dir, keys);
    EXPECT_EQ(dir.read("GRA"), graText) << keys;
    EXPECT_FALSE(has(r.texts, "Profilo n.")) << keys;
  }
  // Esc ends without writing, also after a profile.
  toothplot(dir, "V3{Esc}0");
  EXPECT_EQ(dir.read("GRA"), graText);
}

TEST_F(GroundPinion, ChosenProfileOfTheSecondPassDrawnWithTheCut) {
  const int cutOnly = toothplot(dir, "D").lines;
  // machining's second pass: value 8 = 1 and the chosen file named in GRA.
  for (const auto& [file, k] : {std::pair{"AZ9F3", 0}, std::pair{"", 2}}) {
    GraFile g = gra;
    g.resultsFlag = 1, g.profileFile = file, g.chosenProfile = k;
    ASSERT_FALSE(writeGra(dir.path(), kGraFileName, g));
    const PlotRun r = toothplot(dir, "D");
    EXPECT_GT(r.lines, cutOnly + 150) << file;
    EXPECT_FALSE(has(r.texts, "Profilo n.")) << "nothing compared";
    EXPECT_TRUE(has(r.texts, "F\nillet    \n")) << r.texts;
    EXPECT_TRUE(has(toothplot(dir, "Df").texts, "Fillet  a  fondo  vano\n"));
    // Digits compare profiles only in the first pass.
    EXPECT_EQ(toothplot(dir, "D2").dump, r.dump);
  }
  // A gear finished by the tool only shows its cut profile, whatever GRA names.
  auto d = readOkel(dir / "OKEL");
  ASSERT_TRUE(d);
  d->finish1 = kToolFinish;
  ASSERT_FALSE(writeOkel(dir / "OKEL", *d));
  EXPECT_EQ(toothplot(dir, "D").lines, cutOnly);
}

// The curve segments of the first page of the one PDF printed into dir/stampe.
int printedCurves(const TempDir& dir) {
  const auto pdfs = test::printedPdfs(dir / "stampe");
  EXPECT_EQ(pdfs.size(), 1u);
  if (pdfs.size() != 1) return -1;
  std::ifstream in(pdfs[0].path, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(has(test::pdfText(pdf), "       Profilo  n.  1")) << test::pdfText(pdf);
  int curves = 0;
  const auto pages = test::pdf_detail::pageContents(test::pdf_detail::objects(pdf));
  for (const auto& t : test::pdf_detail::tokens(pages.at(0)))
    curves += t.kind == test::pdf_detail::Token::Operator && t.text == "c";
  std::filesystem::remove_all(dir / "stampe");
  return curves;
}

TEST_F(GroundPinion, FinalProfileMarkedOnPaperOnly) {
  PlotRun r = toothplot(dir, "D1m");
  const int plain = printedCurves(dir);
  r = toothplot(dir, "D1om");
  const int marked = printedCurves(dir);
  // 2 x 99 small circles of four arcs each on the finished profile.
  EXPECT_GE(marked - plain, 4 * 150) << plain << " " << marked;
  EXPECT_FALSE(has(r.dump, "circle\t")) << "no marks on the screen";
  EXPECT_TRUE(has(r.texts, "         Profilo n.  1\n")) << r.texts;
}

struct BrokenCase {
  const char* name;
  std::function<void(const TempDir&)> spoil;
  const char* keys;
  const char* file;  // named in the message
};

class BrokenFiles : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFiles, MessageNamesTheFileAndNothingIsWritten) {
  const BrokenCase& c = GetParam();
  TempDir dir;
  copyJob(groundJob(), dir);
  c.spoil(dir);
  const std::string gra = dir.read("GRA");
  const PlotRun r = toothplot(dir, c.keys);
  EXPECT_TRUE(has(r.texts, c.file)) << r.texts;
  EXPECT_TRUE(has(r.texts, "Battere  Esc  per uscire.")) << r.texts;
  EXPECT_EQ(r.lines, 0);
  EXPECT_EQ(dir.read("GRA"), gra);
  EXPECT_FALSE(std::filesystem::exists(dir / "stampe"));
}

INSTANTIATE_TEST_SUITE_P(
    Toothplot, BrokenFiles,
    ::testing::Values(
        BrokenCase{"noGra", [](const TempDir& d) { std::filesystem::remove(d / "GRA"); }, "D", "GRA"},
        BrokenCase{"shortGra", [](const TempDir& d) { d.write("GRA", "1,\"x\",6,20\n"); }, "D", "GRA"},
        BrokenCase{"noAz9e", [](const TempDir& d) { std::filesystem::remove(d / "AZ9E1"); }, "D", "AZ9E1"},
        BrokenCase{"shortAz9e",
                   [](const TempDir& d) {
                     const std::string t = d.read("AZ9E1");
                     d.write("AZ9E1", t.substr(0, t.size() / 2));
                   },
                   "D", "AZ9E1"},
        BrokenCase{"missingProfile", [](const TempDir& d) { std::filesystem::remove(d / "AZ9F3"); }, "V20", "AZ9F3"},
        BrokenCase{"namedProfileMissing",
                   [](const TempDir& d) {
                     auto g = readGra(d.path(), kGraFileName);
                     g->resultsFlag = 1, g->profileFile = "AZ9F7", g->chosenProfile = 4;
                     ASSERT_FALSE(writeGra(d.path(), kGraFileName, *g));
                   },
                   "Dm", "AZ9F7"},
        BrokenCase{"badGear",
                   [](const TempDir& d) {
                     auto g = readGra(d.path(), kGraFileName);
                     g->g = 1e300;
                     ASSERT_FALSE(writeGra(d.path(), kGraFileName, *g));
                   },
                   "D", "GRA"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
