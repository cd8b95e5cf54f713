// The common keys of the viewer on a square of side 2 (mn 1, automatic scale 53):
// the error condition and its recovery, the keypad and the moving keys.
#include <gtest/gtest.h>

#include <sstream>

#include "output/e2e_support.h"

using namespace okel;
using okel::test::has;
using okel::test::TempDir;

namespace {

struct Seen {
  std::string texts;
  double bottomY = 0, leftX = 0;  // of the square's first side, page millimetres
};

Seen demo(const std::string& keys, const std::string& set = "") {
  TempDir dir;
  std::vector<std::string> args;
  if (!set.empty()) args.push_back(set);
  for (const char* a : {"--keys", keys.c_str(), "--dump", "screen.txt"}) args.push_back(a);
  const auto r = test::runProgram(dir.path(), "plot_demo", args);
  EXPECT_EQ(r.status, 0) << r.err;
  Seen s;
  const std::string dump = dir.read("screen.txt");
  for (const auto& t : test::dumpTexts(dump)) s.texts += t.s + "\n";
  std::istringstream in(dump);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("line\t", 0) == 0) {
      std::istringstream f(line.substr(5));
      f >> s.leftX >> s.bottomY;
      break;
    }
  return s;
}

TEST(ViewerKeys, FailedDrawingShowsTheErrorConditionAndEnterOrARestores) {
  const Seen e = demo("s7{Enter}");
  EXPECT_TRUE(has(e.texts, "Siamo in condizione di errore.\nBattere INVIO oppure  A  per ripristinare.\n")) << e.texts;
  EXPECT_FALSE(has(e.texts, "Quadrato"));
  for (const char* restore : {"s7{Enter}{Enter}", "s7{Enter}a", "s7{Enter}A"}) {
    const Seen r = demo(restore);
    EXPECT_TRUE(has(r.texts, "    Scala     53/ 1\n")) << restore << "\n" << r.texts;
  }
  // Other keys leave the error condition as it is.
  EXPECT_TRUE(has(demo("s7{Enter}px").texts, "Siamo in condizione di errore."));
}

TEST(ViewerKeys, SquarePlacedAtItsScale) {
  // Centre (0, 1), 53 mm a module unit: the bottom side at 53 mm below the centre.
  const Seen s = demo("");
  EXPECT_NEAR(s.bottomY, 53, 0.01);
  EXPECT_NEAR(s.leftX, -53, 0.01);
}

TEST(ViewerKeys, KeypadScaleAndMoves) {
  const struct {
    const char* keys;
    const char* scale;
  } cases[] = {{"7", "54"}, {"9", "58"}, {"1", "52"}, {"3", "48"}, {"s2{Enter}3", "1"}, {"s2{Enter}1", "1"}};
  for (const auto& c : cases)
    EXPECT_TRUE(has(demo(c.keys, "keypad").texts, std::string("    Scala     ") + c.scale + "/ 1\n")) << c.keys;
  // 8 moves the view up by 0.5: the square goes down 26.5 mm on the page; 4 left.
  EXPECT_NEAR(demo("8", "keypad").bottomY, 53 + 26.5, 0.01);
  EXPECT_NEAR(demo("4", "keypad").leftX, -53 + 26.5, 0.01);
  // Without the keypad set the digits do nothing.
  EXPECT_TRUE(has(demo("7").texts, "    Scala     53/ 1\n"));
}

TEST(ViewerKeys, ZoomSetMovesByItsSteps) {
  EXPECT_NEAR(demo("A", "zoom").bottomY, 53 + 0.02 * 53, 0.01);
  EXPECT_NEAR(demo("S", "zoom").leftX, -53 + 0.05 * 53, 0.01);
  EXPECT_TRUE(has(demo("Z3{Enter}", "zoom").texts, "    Scala     3/ 1\n"));
  // Enter restores the framing.
  EXPECT_NEAR(demo("AAA{Enter}", "zoom").bottomY, 53, 0.01);
}

}  // namespace
