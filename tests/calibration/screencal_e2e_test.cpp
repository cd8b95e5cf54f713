// The real screencal in a working folder: the factor stored in CODICI with all
// else as read, the segments drawn, the limits and a missing or broken CODICI.
#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/tempdir.h"

using namespace okel::test;

namespace {
std::string codiciWithFactor(const std::string& f) {
  return "1.5,2,3,4,5,\"uno\",\"due\",1,2,3,4\n7,8.25,9,178.5,251,105,0.5,3,11\n" + f + ",\"AB\",5\n";
}

std::string screencal(const TempDir& dir, const std::string& keys) {
  const auto r = runProgram(dir.path(), "screencal", {"--keys", keys, "--dump", (dir / "dump.txt").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  return dir.read("dump.txt");
}
}  // namespace

TEST(Screencal, StoresTheFactorOnly) {
  const struct {
    const char* before;
    const char* keys;
    const char* after;
  } cases[] = {
      {"1", "----------{Esc}", "1.01"}, {"1", "+++{Esc}", "0.997"},  {"1.2", "R", "1"},
      {"1.2", "r", "1"},                {"1.2", "--x?{Esc}", "1.202"}, {"3", "--{Esc}", "3"},
      {"0.5", "++{Esc}", "0.5"},        {"1.333", "-+-{Esc}", "1.334"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " " + c.keys);
    TempDir dir;
    dir.write("CODICI", codiciWithFactor(c.before));
    screencal(dir, c.keys);
    EXPECT_EQ(dir.read("CODICI"), codiciWithFactor(c.after));
  }
}

TEST(Screencal, InstructionsAndTheTwoSegments) {
  TempDir dir;
  dir.write("CODICI", codiciWithFactor("1"));
  // A script used up without Esc: nothing stored, the screen as it is.
  std::string dump = screencal(dir, "----------");
  EXPECT_EQ(dir.read("CODICI"), codiciWithFactor("1"));
  EXPECT_TRUE(has(dump, "text\t0.00\t20.00\tNEI PROGRAMMI GRAFICI UNEV e derivati il valore della scala in video serve\n"));
  EXPECT_TRUE(has(dump, "\toppure  « R »  [« r »]  per ripristinare il formato di default.\n"));
  // (6.5,24) (5,24) (5,224) (205,224) (205,222.5) on a drawing 308.2 x 1.01 wide
  // and 3000/13 high from the page's left edge -25: x' = -25 + (x + 25) 210 / 311.282.
  EXPECT_TRUE(has(dump, "line\t-3.75\t13.00\t-4.76\t13.00\n"
                        "line\t-4.76\t13.00\t-4.76\t121.33\n"
                        "line\t-4.76\t121.33\t130.16\t121.33\n"
                        "line\t130.16\t121.33\t130.16\t120.52\n"))
      << dump;
  dump = screencal(dir, "");
  EXPECT_TRUE(has(dump, "line\t-4.56\t121.33\t131.72\t121.33\n")) << dump;  // factor 1: 210 / 308.2
}

TEST(Screencal, CodiciCreatedWhenMissingAndUnreadableLeftAlone) {
  TempDir dir;
  screencal(dir, "-{Esc}");
  EXPECT_EQ(dir.read("CODICI"), "0,0,0,0,0,\" \",\" \",0,0,0,0\n0,0,0,180,250,105,0,0,0\n1.001,\"AA\",0\n");

  const std::string broken = "1,2,3\nnon numeri\n";
  dir.write("CODICI", broken);
  const std::string dump = screencal(dir, "-R{Esc}");
  EXPECT_TRUE(has(dump, "Il file \"CODICI\"")) << dump;
  EXPECT_EQ(dir.read("CODICI"), broken);
}
