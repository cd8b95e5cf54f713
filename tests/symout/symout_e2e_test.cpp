// The symbolic output driven headless on computed pairs: values against the
// published worked examples, paging, printing, the way back to the menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/files/handoff.h"
#include "output/geometry.h"
#include "output/fixtures.h"
#include "support/print_files.h"
#include "support/run_program.h"
#include "support/tempdir.h"

using namespace okel;
using okel::test::runProgram;
using okel::test::TempDir;

namespace {
using okel::test::has;

// Computes the gears the way output does and leaves OKEL with its tail.
void writeComputed(const TempDir& dir, OkelData d, int state = 400) {
  const auto r = output::computeGeometry(d);
  ASSERT_TRUE(r.ok()) << r.error->message;
  ASSERT_TRUE(output::applyGeometry(d, r, {1, "Elaborazione n. AB / 7 . 2", 0}));
  ASSERT_FALSE(writeOkel(dir / "OKEL", d));
  ASSERT_FALSE(writeHandoff(HandoffRecord{2, 2, state, 1, 0, 0, 0}, dir.path()));
}

// KHK spur pair: m 3, z 12/24, x 0.6/0.36, a' 56.5, hob addendum 1.25.
OkelData khkSpur() {
  return test::makeGears({3, 20, 0, 12, 24, 1, 56.5, 20}, {0.6, 44.84}, {0.36, 79.4});
}

std::string textLine(const std::string& dump, const std::string& start) {
  const auto p = dump.find("\t" + start);
  if (p == std::string::npos) return {};
  return dump.substr(p + 1, dump.find('\n', p) - p - 1);
}
}  // namespace

TEST(SymoutE2E, SpurPairPagesShowTheWorkedValues) {
  TempDir dir;
  writeComputed(dir, khkSpur());
  // Page 1 only: the script ends on it.
  auto r = runProgram(dir.path(), "symout", {"--no-chain", "--keys", "", "--dump", "p1.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string p1 = dir.read("p1.txt");
  EXPECT_TRUE(has(p1, "\tDATI  INDIPENDENTI\n")) << p1;
  EXPECT_TRUE(has(p1, "\tA' = 56,5\n"));
  EXPECT_TRUE(has(p1, "\tZ2/Z1 = 2\n"));
  EXPECT_TRUE(has(p1, "\tMn = 3\n"));
  EXPECT_TRUE(has(p1, "\tPIGNONE 1\n"));
  EXPECT_TRUE(has(p1, "\tD = 36\n"));
  EXPECT_TRUE(has(p1, "\tDb = 33,82893\n"));  // 36 cos 20 deg = 33.8289
  EXPECT_TRUE(has(p1, "\tDa = 44,84\n"));
  EXPECT_TRUE(has(p1, "\tDfR = 32,1\n"));  // df 32.100 with hob addendum 1.25 m
  EXPECT_FALSE(has(p1, "button\t"));        // video mode: the commands are hidden

  r = runProgram(dir.path(), "symout", {"--no-chain", "--keys", "xx", "--dump", "p3.txt"});
  const std::string p3 = dir.read("p3.txt");
  EXPECT_TRUE(has(p3, "\tCONIUGAZIONE\n")) << p3;
  EXPECT_TRUE(has(p3, "\tt' = 26,0888"));  // working pressure angle 26.0888 deg
  EXPECT_TRUE(has(p3, "\tD1' = 37,667\n"));
  EXPECT_TRUE(has(p3, "\tD2' = 75,333\n"));
  EXPECT_TRUE(has(p3, "\tX1+X2 = 0,960")) << p3;  // 0.96 for the rounded a' 56.5
  EXPECT_TRUE(has(p3, "\tSA1 = -1,55")) << p3;     // 1 - u2/u1 at the start of contact
  EXPECT_TRUE(has(textLine(p3, " = 1,20"), " = 1,20")) << p3;  // eps alfa 1.202
  EXPECT_TRUE(has(p3, "\tDcf1 ="));
  EXPECT_FALSE(has(p3, "Dcf1L ="));  // DaL = Da on both gears

  // After the last page the next key brings the commands, with the focus on "Esc = menu".
  r = runProgram(dir.path(), "symout", {"--no-chain", "--keys", "xxx", "--dump", "c.txt"});
  EXPECT_TRUE(has(dir.read("c.txt"), "button\toutput &Video\tenabled\n"));
  r = runProgram(dir.path(), "symout", {"--no-chain", "--keys", "xxx{Esc}"});
  EXPECT_EQ(r.out, "next: menu\n");
  EXPECT_EQ(readHandoff(dir.path())->record, (HandoffRecord{2, 2, 400, 1, 0, 0, 0}));
}

TEST(SymoutE2E, SingleGearHasOnePage) {
  TempDir dir;
  // The single spur gear of the MESYS example: z 20, mn 1, x 0, da 22.
  writeComputed(dir, test::makeSingle({1, 20, 0, 0, 20, 1, 0, 0}, {0, 22}));
  auto r = runProgram(dir.path(), "symout", {"--no-chain", "--keys", "", "--dump", "p.txt"});
  const std::string p = dir.read("p.txt");
  EXPECT_TRUE(has(p, "\tA' incognito\n")) << p;
  EXPECT_TRUE(has(p, "\tBu incognita\n"));
  EXPECT_TRUE(has(p, "\tDENTI ESTERNI\n"));
  EXPECT_TRUE(has(p, "\tDb = 18,79385\n"));
  EXPECT_TRUE(has(p, "\tDfR = 17,5\n"));
  r = runProgram(dir.path(), "symout", {"--no-chain", "--keys", "x", "--dump", "c.txt"});
  EXPECT_TRUE(has(dir.read("c.txt"), "button\tEsc = menu\tenabled\n"));  // one page, then the commands
  EXPECT_FALSE(has(dir.read("c.txt"), "CONIUGAZIONE"));
}

TEST(SymoutE2E, PrintsOneJobAndEndsAtJobStart) {
  TempDir dir;
  writeComputed(dir, khkSpur(), 0);
  ::setenv("OKEL_PRINT_DIR", (dir / "stampe").c_str(), 1);
  auto r = runProgram(dir.path(), "symout", {"--no-chain", "--keys", "xxxM\\"});
  ::unsetenv("OKEL_PRINT_DIR");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");  // state 0: the program just ends, no menu
  const auto pdfs = okel::test::printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u);  // one command, one PDF with every page
  EXPECT_GE(pdfs[0].pages, 1);
}

TEST(SymoutE2E, FileWithoutTheResultsIsAClearMessage) {
  TempDir dir;
  ASSERT_FALSE(writeOkel(dir / "OKEL", khkSpur()));
  ASSERT_FALSE(writeHandoff(HandoffRecord{2, 2, 400, 1, 0, 0, 0}, dir.path()));
  auto r = runProgram(dir.path(), "symout", {"--no-chain", "--keys", "x{Esc}", "--dump", "d.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(has(dir.read("d.txt"), "non contiene i risultati del calcolo"));
  std::filesystem::remove(dir / "OKEL");
  r = runProgram(dir.path(), "symout", {"--no-chain", "--keys", "{Esc}", "--dump", "d.txt"});
  EXPECT_EQ(r.status, 0);
  const std::string d = dir.read("d.txt");
  EXPECT_TRUE(has(d, "\tFile di lavoro mancante o illeggibile:\n")) << d;
  EXPECT_TRUE(has(d, "\tIl file \"OKEL\" non esiste.\n"));
  EXPECT_FALSE(has(d, "fuori campo"));
}
