// rot on the RotG1 and RotG2 written by the real output and machining for both
// gears of a helical pair: the teeth placed in mesh, turned and inverted, and the
// program run headless (picture, print, files left alone, bad files).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "common/files/rotg.h"
#include "plots/toothplot_jobs.h"
#include "rot/rot_pair.h"
#include "shaper/shaper_e2e_support.h"
#include "support/pdf_content.h"
#include "support/print_files.h"

using namespace okel;
using okel::test::has;
using okel::test::runProgram;
using okel::test::TempDir;

namespace {

using Outline = std::vector<plots::PlotPoint>;

std::filesystem::path madeRoot() {
  return std::filesystem::temp_directory_path() / ("okel_rot_" + std::to_string(::getpid()));
}

// Both gears of the job cut by the real output and machining; ROT1 and ROT2
// copied from RotG1 and RotG2 as the menu does.
std::filesystem::path cutPairFolder(const std::string& name, const OkelData& job) {
  const auto d = madeRoot() / name;
  if (std::filesystem::exists(d / "ROT2")) return d;
  std::filesystem::create_directories(d);
  EXPECT_TRUE(test::cutGearJob(d, job, 1));
  EXPECT_TRUE(test::cutGearJob(d, job, 2));
  for (int g : {1, 2})
    std::filesystem::copy_file(d / rotgFileName(g), d / rotFileName(g),
                               std::filesystem::copy_options::overwrite_existing);
  return d;
}

const std::filesystem::path& helicalPairFolder() {
  static const std::filesystem::path dir = cutPairFolder("helical", test::khkHelicalPair());
  return dir;
}

// The same helical pair with the base thickness of both gears reduced for backlash.
constexpr double kIbn1 = 0.05, kIbn2 = 0.04;
const std::filesystem::path& backlashPairFolder() {
  static const std::filesystem::path dir = [] {
    OkelData d =
        test::makeGears({3, 20, 30, 12, 60, 1, 125, 20}, test::GearSpec{.Da = 48.154, .IbnMn = kIbn1, .Ibn0Mn = kIbn1},
                        test::GearSpec{.X = 0, .Da = 213.842, .IbnMn = kIbn2, .Ibn0Mn = kIbn2});
    d.pair.sigla = "KHK helical backlash";
    return cutPairFolder("backlash", d);
  }();
  return dir;
}

struct Cleanup {
  ~Cleanup() {
    std::error_code ec;
    std::filesystem::remove_all(madeRoot(), ec);
  }
} cleanup;

double segDistance(plots::PlotPoint p, plots::PlotPoint a, plots::PlotPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

bool segmentsCross(plots::PlotPoint a, plots::PlotPoint b, plots::PlotPoint c, plots::PlotPoint d) {
  auto cross = [](plots::PlotPoint o, plots::PlotPoint p, plots::PlotPoint q) {
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
  };
  const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Smallest distance between the outlines of the two gears and whether they cross.
struct Contact {
  double gap = 1e9;
  bool crossed = false;
};
Contact contact(const std::vector<Outline>& g1, const std::vector<Outline>& g2) {
  Contact c;
  for (const Outline& o1 : g1)
    for (const Outline& o2 : g2)
      for (std::size_t i = 1; i < o1.size(); ++i)
        for (std::size_t j = 1; j < o2.size(); ++j) {
          // Far segments cannot touch.
          if (std::abs(o1[i].x - o2[j].x) > 0.5 || std::abs(o1[i].y - o2[j].y) > 0.5) continue;
          c.gap = std::min({c.gap, segDistance(o1[i], o2[j - 1], o2[j]), segDistance(o2[j], o1[i - 1], o1[i])});
          if (segmentsCross(o1[i - 1], o1[i], o2[j - 1], o2[j])) c.crossed = true;
        }
  return c;
}

class HelicalPair : public ::testing::Test {
 protected:
  void SetUp() override { load(helicalPairFolder()); }
  void load(const std::filesystem::path& folder) {
    ASSERT_EQ(rot::loadRotPair(folder, pair), "");
    st.A = pair.A0;
    rot::startAngles(pair, 1, st);
  }
  Contact now() const { return contact(rot::toothOutlines(pair, st, 1), rot::toothOutlines(pair, st, 2)); }
  rot::RotPair pair;
  rot::RotState st;
};

TEST_F(HelicalPair, ReadsBothGears) {
  EXPECT_FALSE(pair.internal());
  EXPECT_FALSE(pair.cutter());
  EXPECT_TRUE(pair.helical());
  EXPECT_EQ(pair.teethDrawn(), 4);
  EXPECT_NEAR(pair.g1.tau, 2 * 3.14159265358979 / pair.g1.z, 1e-15);
  // The operating pitch radii add up to the centre distance.
  EXPECT_NEAR((pair.g1.rw + pair.g2.rw) * pair.mn, pair.A0, 1e-6);
}

TEST_F(HelicalPair, DrivingFlanksTouchWithoutCrossingAtTheStartAndOverOnePitch) {
  const Contact c = now();
  EXPECT_LT(c.gap, 5e-4);
  EXPECT_FALSE(c.crossed);
  for (int i = 0; i < 100; ++i) {
    rot::turn(pair, st, 0.01);
    const Contact t = now();
    ASSERT_FALSE(t.crossed) << "step " << i + 1;
    ASSERT_LT(t.gap, 2e-3) << "step " << i + 1;
  }
}

TEST_F(HelicalPair, InvertedDriveTouchesOnTheOtherFlanks) {
  rot::startAngles(pair, -1, st);
  const Contact c = now();
  EXPECT_LT(c.gap, 5e-4);
  EXPECT_FALSE(c.crossed);
}

TEST_F(HelicalPair, HundredStepsTurnEachGearByOnePitchAndInvertingTwiceRestores) {
  const rot::RotState start = st;
  for (int i = 0; i < 100; ++i) rot::turn(pair, st, 1.0 / 100);
  EXPECT_NEAR(st.th1 - start.th1, 2 * 3.14159265358979 / pair.g1.z, 1e-12);
  EXPECT_NEAR(st.th2 - start.th2, 2 * 3.14159265358979 / pair.g2.z, 1e-12);
  // The wheel turns z1/z2 of the pinion's angle.
  EXPECT_NEAR((st.th2 - start.th2) / (st.th1 - start.th1), pair.g1.z / pair.g2.z, 1e-12);
  rot::startAngles(pair, -1, st);
  rot::startAngles(pair, 1, st);
  EXPECT_DOUBLE_EQ(st.th1, start.th1);
  EXPECT_DOUBLE_EQ(st.th2, start.th2);
}

// The smallest turn of gear 1 alone, in the direction dir, at which the teeth cross.
double turnToCross(rot::RotPair& pair, rot::RotState st, int dir) {
  double lo = 0, hi = 0.05;
  const rot::RotState start = st;
  for (int i = 0; i < 40; ++i) {
    const double mid = (lo + hi) / 2;
    st = start;
    st.th1 += dir * mid;
    if (contact(rot::toothOutlines(pair, st, 1), rot::toothOutlines(pair, st, 2)).crossed)
      hi = mid;
    else
      lo = mid;
  }
  return hi;
}

class BacklashPair : public HelicalPair {
 protected:
  void SetUp() override { load(backlashPairFolder()); }
};

TEST_F(BacklashPair, FreeFlanksOpenByTheBacklashAlongTheLineOfAction) {
  for (int drive : {1, -1}) {
    rot::startAngles(pair, drive, st);
    const Contact c = now();
    EXPECT_LT(c.gap, 5e-4) << drive;
    EXPECT_FALSE(c.crossed) << drive;
    // One way gear 1 meets its mate at once, the other way only after the backlash.
    const double a = turnToCross(pair, st, 1), b = turnToCross(pair, st, -1);
    const double closed = std::min(a, b), open = std::max(a, b);
    // tan(beta_b) = tan(beta) rb / r with beta 30 degrees of the job.
    const double beta = 30 / 57.2957795130823;
    const double cosBb = std::cos(std::atan(std::tan(beta) * pair.g1.rb * 2 * std::cos(beta) / pair.g1.z));
    EXPECT_LT(closed * pair.g1.rb, 5e-4) << drive;
    EXPECT_NEAR(open * pair.g1.rb, (kIbn1 + kIbn2) / cosBb, 1e-3) << drive;
    // The driving direction closes the driven flanks: gear 1 turning forwards pushes for drive 1.
    EXPECT_EQ(a < b ? 1 : -1, drive) << drive;
    // The teeth touch on the line of action drawn for the drive.
    const auto loa = rot::lineOfAction(pair, st);
    plots::PlotPoint touch{};
    double best = 1e9;
    for (const Outline& o1 : rot::toothOutlines(pair, st, 1))
      for (const plots::PlotPoint& p : o1)
        for (const Outline& o2 : rot::toothOutlines(pair, st, 2))
          for (std::size_t j = 1; j < o2.size(); ++j)
            if (const double d = segDistance(p, o2[j - 1], o2[j]); d < best) best = d, touch = p;
    EXPECT_LT(segDistance(touch, loa[0], loa[1]), 0.02) << drive << " at " << touch.x << ", " << touch.y;
  }
}

// ---- headless runs

struct RotRun {
  test::RunResult result;
  std::string dump;
  int lines = 0;
};

RotRun rotRun(const TempDir& dir, const std::string& keys) {
  std::filesystem::remove(dir / "screen.txt");
  RotRun r;
  r.result = runProgram(dir.path(), "rot", {"--no-chain", "--keys", keys, "--dump", "screen.txt"});
  EXPECT_EQ(r.result.status, 0) << r.result.err;
  r.dump = dir.read("screen.txt");
  std::istringstream in(r.dump);
  std::string line;
  while (std::getline(in, line)) r.lines += line.rfind("line\t", 0) == 0;
  return r;
}

class RotE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& e : std::filesystem::directory_iterator(helicalPairFolder()))
      if (e.is_regular_file()) std::filesystem::copy_file(e.path(), dir / e.path().filename());
  }
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> m;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.is_regular_file() && e.path().filename() != "screen.txt")
        m[e.path().filename().string()] = dir.read(e.path().filename().string());
    return m;
  }
  TempDir dir;
};

TEST_F(RotE2E, TurnedPairIsDrawnAndNoFileChanges) {
  const auto before = files();
  const RotRun r = rotRun(dir, "{Enter}++++{Esc}");
  EXPECT_GT(r.lines, 200) << r.dump;
  EXPECT_TRUE(has(r.dump, "INGRANAGGIO ESTERNO")) << r.dump;
  EXPECT_TRUE(has(r.dump, "romemoria  -  ROTAZIONE: ")) << r.dump;
  EXPECT_FALSE(has(rotRun(dir, "{Enter}p{Esc}").dump, "ROTAZIONE")) << "p hides the memo line";
  EXPECT_EQ(files(), before);
}

TEST_F(RotE2E, PrintLeavesOnePdfWithCaptionAndScale) {
  rotRun(dir, "{Enter}m{Esc}");
  const auto pdfs = test::printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u);
  std::ifstream in(pdfs[0].path, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string text = test::pdfText(pdf);
  EXPECT_TRUE(has(text, "INGRANAGGIO ESTERNO")) << text;
  EXPECT_TRUE(has(text, "Sezione trasversale.")) << text;
  EXPECT_TRUE(has(text, "Scala ")) << text;
  EXPECT_TRUE(has(text, "A =  125 mm")) << text;
  EXPECT_TRUE(has(text, " mm")) << text;
}

TEST_F(RotE2E, AnExternalPairIgnoresXY) {
  const RotRun plain = rotRun(dir, "{Enter}{Esc}");
  const RotRun xy = rotRun(dir, "{Enter}xy{Esc}");
  EXPECT_FALSE(has(xy.dump, "interasse")) << xy.dump;
  EXPECT_EQ(xy.lines, plain.lines);
}

TEST_F(RotE2E, BadFilesAreNamed) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> spoil;
    const char* file;
  };
  const std::vector<Case> cases = {
      {"missing", [](const TempDir& d) { std::filesystem::remove(d / "ROT2"); }, "ROT2"},
      {"short", [](const TempDir& d) { std::ofstream(d / "ROT1") << "\"x\",1,2\n"; }, "ROT1"},
      {"lastIndex",
       [](const TempDir& d) {
         std::string t = d.read("ROT2");
         t = t.substr(0, t.rfind("104")) + "176\n";
         std::ofstream(d / "ROT2") << t;
       },
       "ROT2"},
  };
  for (const Case& c : cases) {
    TempDir d;
    for (const auto& e : std::filesystem::directory_iterator(helicalPairFolder()))
      if (e.is_regular_file()) std::filesystem::copy_file(e.path(), d / e.path().filename());
    c.spoil(d);
    const RotRun r = rotRun(d, "{Enter}{Esc}");
    EXPECT_TRUE(has(r.dump, c.file)) << c.name << "\n" << r.dump;
    EXPECT_EQ(r.lines, 0) << c.name;
  }
}

// The shaper cutter approved for the internal wheel of internalPair(): ROT1 and
// ROT2 copied from ROTF1 and ROTF2.
const std::filesystem::path& cutterFolder() {
  static const std::filesystem::path dir = [] {
    const auto d = madeRoot() / "cutter";
    std::filesystem::create_directories(d);
    TempDir work;
    test::shaper::calculate(work, test::internalPair());
    const auto run = test::shaper::runShaper(work, test::shaper::kApproveInternalCutter);
    EXPECT_EQ(run.result.out, "next: output\n") << run.dump;
    std::filesystem::copy_file(work / "ROTF1", d / "ROT1");
    std::filesystem::copy_file(work / "ROTF2", d / "ROT2");
    return d;
  }();
  return dir;
}

TEST(CutterPair, ApproachStopsAtTheEndOfCuttingAndWithdrawGoesBack) {
  rot::RotPair pair;
  ASSERT_EQ(rot::loadRotPair(cutterFolder(), pair), "");
  EXPECT_TRUE(pair.cutter());
  EXPECT_TRUE(pair.internal());
  // Internal pair z 20/60 cut by a 25-tooth cutter, mn 2.
  EXPECT_EQ(pair.g1.z, 25);
  EXPECT_EQ(pair.g2.z, 60);
  EXPECT_EQ(pair.teethDrawn(), 4);
  rot::RotState st;
  st.A = pair.A0;
  rot::approach(pair, st);
  EXPECT_EQ(st.A, pair.A0);
  rot::withdraw(pair, st);
  EXPECT_NEAR(st.A, pair.A0 - 0.1 * 2, 1e-12);  // internal: withdrawing shortens A
  rot::approach(pair, st);
  rot::approach(pair, st);
  EXPECT_EQ(st.A, pair.A0);
  EXPECT_NEAR(rot::headToHead(pair), std::round((pair.A0 - 4) * 10) / 10, 1e-12);
  // At the end of cutting the cutter touches the wheel it generated (its tip the
  // root, tangent, so the chords may cut in by their sag); withdrawn by one step
  // the flanks open and the teeth stay clear over a pitch.
  st.A = pair.A0;
  rot::startAngles(pair, 1, st);
  EXPECT_LT(contact(rot::toothOutlines(pair, st, 1), rot::toothOutlines(pair, st, 2)).gap, 5e-4);
  rot::withdraw(pair, st);
  for (int i = 0; i < 100; ++i) {
    rot::turn(pair, st, 0.01);
    ASSERT_FALSE(contact(rot::toothOutlines(pair, st, 1), rot::toothOutlines(pair, st, 2)).crossed) << i;
  }
}

TEST(CutterPairE2E, OptionsPageComesFirstThenThePictureAtTheChosenDistance) {
  rot::RotPair pair;
  ASSERT_EQ(rot::loadRotPair(cutterFolder(), pair), "");
  TempDir dir;
  for (int g : {1, 2}) std::filesystem::copy_file(cutterFolder() / rotFileName(g), dir / rotFileName(g));
  const RotRun start = rotRun(dir, "{Esc}");
  EXPECT_TRUE(has(start.dump, "a fine taglio")) << start.dump;
  char a0[32];
  std::snprintf(a0, sizeof a0, "%.3f", pair.A0);
  std::string a0Text = a0;
  while (a0Text.back() == '0') a0Text.pop_back();
  if (a0Text.back() == '.') a0Text.pop_back();
  std::replace(a0Text.begin(), a0Text.end(), '.', ',');  // the reports' decimal comma
  EXPECT_TRUE(has(start.dump, a0Text + "mm   interasse a fine taglio")) << start.dump;
  EXPECT_TRUE(has(start.dump, "battete  Invio)")) << start.dump;
  EXPECT_TRUE(has(start.dump, "utensile-pignone")) << start.dump;
  const RotRun picture = rotRun(dir, "n{Esc}");
  EXPECT_TRUE(has(picture.dump, "INGRANAGGIO INTERNO")) << picture.dump;
  EXPECT_GT(picture.lines, 100);
  // An arbitrary value outside the range is refused and asked again.
  const RotRun bad = rotRun(dir, "b99{Enter}{Esc}");
  EXPECT_TRUE(has(bad.dump, "Valore non accettabile")) << bad.dump;
  const RotRun head = rotRun(dir, "t{Esc}");
  EXPECT_TRUE(has(head.dump, "A' = ")) << head.dump;
}

TEST_F(RotE2E, HelpByKeyOrClickBeforeTheStartAndBackslashEnds) {
  const RotRun start = rotRun(dir, "{Esc}");
  EXPECT_TRUE(has(start.dump, "SCALA  E  COORDINATE  DEL GRAFICO")) << start.dump;
  EXPECT_TRUE(has(start.dump, "U N E V  -  Ingranamento e Rotazione")) << start.dump;
  for (const char* keys : {"h{Esc}", "{click}{Esc}", "{Enter}h{Esc}"}) {
    const RotRun help = rotRun(dir, keys);
    EXPECT_TRUE(has(help.dump, "- per l'Inversione della ruota motrice:   i")) << keys << "\n" << help.dump;
  }
  // After the start a click is no help request.
  EXPECT_FALSE(has(rotRun(dir, "{Enter}{click}{Esc}").dump, "Inversione della ruota motrice:   i"));
  // The help page leads to the picture; "\\" ends before "d" is read.
  EXPECT_GT(rotRun(dir, "ha{Esc}").lines, 200);
  const RotRun ended = rotRun(dir, "{Enter}\\d");
  EXPECT_FALSE(has(ended.dump, "Dettagli")) << ended.dump;
}

TEST_F(RotE2E, StrongPansEmptyThePictureWithoutAnError) {
  const RotRun far = rotRun(dir, "{Enter}u" + std::string(40, '8') + "{Esc}");
  EXPECT_FALSE(has(far.dump, "condizione di errore")) << far.dump;
  EXPECT_TRUE(has(far.dump, "INGRANAGGIO ESTERNO")) << far.dump;
  EXPECT_LT(far.lines, rotRun(dir, "{Enter}{Esc}").lines / 4);
}

// The keys that change the scale and the steps, on the external pair.
TEST_F(RotE2E, ScaleAndStepKeysKeepTheirLimits) {
  struct Case {
    const char* keys;
    const char* shows;
  };
  const Case cases[] = {
      {"{Enter}s1{Enter}1{Esc}", "Scala     1/ 1"},  // 1 is not lowered
      {"{Enter}s2{Enter}1{Esc}", "Scala     1/ 1"},
      {"{Enter}s1,5{Enter}1{Esc}", "Scala     1,5/ 1"},  // below 2: kept
      {"{Enter}s5{Enter}3{Esc}", "Scala     5/ 1"},      // 3 needs more than 5
      {"{Enter}s6{Enter}3{Esc}", "Scala     1/ 1"},
      {"{Enter}s6{Enter}79{Esc}", "Scala     12/ 1"},
      {"{Enter}55{Esc}", "Scala "},
      {"{Enter}d{Esc}", "(k =  1,"},
      {"{Enter}ud{Esc}", "(k =  5,"},
      {"{Enter}uuud{Esc}", "(k =  5,"},  // the pan step has reached 1
      {"{Enter}uurd{Esc}", "(k =  1,"},
  };
  for (const Case& c : cases) {
    const RotRun r = rotRun(dir, c.keys);
    EXPECT_TRUE(has(r.dump, c.shows)) << c.keys << "\n" << r.dump;
  }
  EXPECT_FALSE(has(rotRun(dir, "{Enter}5{Esc}").dump, "Scala ")) << "5 hides the scale";
}

// The internal pair of the cutter files with gear 1 made an ordinary pinion:
// "x y" opens the centre-distance options, "v" and "l" move the wheel.
class InternalE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cutter folder is made (in a folder of the test's name) before this test's own.
    const auto& made = cutterFolder();
    folder = std::make_unique<TempDir>();
    for (int g : {1, 2}) std::filesystem::copy_file(made / rotFileName(g), *folder / rotFileName(g));
    auto f = readRotG(folder->path(), "ROT1");
    ASSERT_TRUE(f);
    f->s = 1;
    ASSERT_FALSE(writeRotG(folder->path(), "ROT1", *f));
  }
  std::unique_ptr<TempDir> folder;
};

TEST_F(InternalE2E, XYOpensTheOptionsAndTheWheelMoves) {
  const RotRun start = rotRun(*folder, "{Esc}");
  EXPECT_TRUE(has(start.dump, "Battete  A  o  Invio")) << start.dump;
  const RotRun xy = rotRun(*folder, "{Enter}xy{Esc}");
  EXPECT_TRUE(has(xy.dump, "35mm   interasse dato")) << xy.dump;
  EXPECT_TRUE(has(xy.dump, "31mm   interasse per dentature circa testa a testa")) << xy.dump;
  EXPECT_TRUE(has(xy.dump, "ribattete  x y )")) << xy.dump;
  // Before the picture exists "x y" does nothing.
  EXPECT_FALSE(has(rotRun(*folder, "xy{Esc}").dump, "interasse dato"));
  // Approaching an internal wheel lengthens the centre distance by 0.1 mn k.
  EXPECT_TRUE(has(rotRun(*folder, "{Enter}xynv{Esc}").dump, "A' =  35,2 mm"));
  EXPECT_TRUE(has(rotRun(*folder, "{Enter}xynll{Esc}").dump, "A' =  34,6 mm"));
  EXPECT_TRUE(has(rotRun(*folder, "{Enter}xyb33{Enter}{Esc}").dump, "A' =  33 mm"));
  // Without "x y" the distance stays.
  EXPECT_TRUE(has(rotRun(*folder, "{Enter}v{Esc}").dump, "A =  35 mm"));
}

}  // namespace
