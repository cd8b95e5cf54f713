// The road of one design through the real programs: launcher, menu, input typed
// from a new gear, output with its notes and limits, the symbolic output, back to
// the menu and the end of the job.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "support/run_program.h"
#include "support/tempdir.h"

using namespace okel;
using okel::test::runProgram;
using okel::test::TempDir;

namespace {
std::string run(const TempDir& dir, const std::string& program, const std::string& keys) {
  const auto r = runProgram(dir.path(), program, {"--no-chain", "--keys", keys, "--dump", "screen.txt"});
  EXPECT_EQ(r.status, 0) << program << ": " << r.err;
  return r.out;
}
int handOffState(const TempDir& dir) { return readHandoff(dir.path())->record.state; }
}  // namespace

TEST(Chain, OneDesignFromLauncherToTheEndOfTheJob) {
  TempDir dir;
  EXPECT_EQ(run(dir, "okel", ""), "next: menu\n");
  EXPECT_EQ(run(dir, "menu", "I"), "next: input\n");
  EXPECT_EQ(handOffState(dir), 1);

  // A helical pair: Z 20/40, Mn 4, beta 15, Bu 30, A' 125; pinion tool-finished
  // with profile II, wheel ground with the proposed stock and profile III;
  // X1 = 0.1; the pinion semitopped by a known hob, the wheel's tip at Ks 0.
  const std::string general = "D{Enter}20{Enter}40{Enter}4{Enter}15{Enter}30{Enter}125{Enter}{Enter}{Enter}";
  const std::string roots = "P{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                            "{click:box11}{click:box12}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
  const std::string shifts = "X{click:X1 (o Invio a vuoto)}0.1{Enter}{Enter}{Enter}";
  const std::string tips = "T{click:Semitopping o topping:}{Enter}{Enter}{click:box31}{Enter}2,8{Enter}52,5{Enter}{Enter}"
                           "E{Enter}{Enter}{Enter}{Enter}";
  EXPECT_EQ(run(dir, "input", general + roots + shifts + tips + "C"), "next: output\n");
  EXPECT_EQ(handOffState(dir), 120);

  // The sigla first (none yet), then the notes, the limit diameters accepted,
  // and the symbolic output.
  EXPECT_EQ(run(dir, "output", "Riduttore 20/40{Enter}{Enter}{Enter}B"), "next: symout\n");
  EXPECT_EQ(handOffState(dir), 40);  // a first calculation
  auto computed = readOkel(dir / "OKEL");
  ASSERT_TRUE(computed) << computed.error().message();
  ASSERT_TRUE(computed->tail);
  EXPECT_EQ(computed->pair.sigla, "Riduttore 20/40");
  // The working pressure angle of z 20/40, Mn 4, beta 15 at A' 125: 21.56044 deg.
  EXPECT_NEAR(computed->pair.alfaTw, 21.56044, 5e-6);
  EXPECT_NEAR(computed->gear1.X, 0.1, 1e-8);  // x1 back from the X-sum stored to 8 decimals
  EXPECT_EQ(readHandoff(dir.path())->record.calcDone, 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "TOT1"));
  EXPECT_TRUE(std::filesystem::exists(dir / "AZ9C2"));

  // Three pages of symbols, the commands, back to the menu.
  EXPECT_EQ(run(dir, "symout", "xxx{Esc}"), "next: menu\n");
  // The menu takes 40 as 120: the commands that need a calculation are there.
  run(dir, "menu", "");
  const std::string menu = [&] {
    std::ifstream in(dir / "screen.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  EXPECT_NE(menu.find("button\t&Salva file\tenabled\n"), std::string::npos) << menu;
  EXPECT_NE(menu.find("button\t&2  dettagli lavorazione ruota\tenabled\n"), std::string::npos);

  // Esc, Esc: the job ends and the working files go.
  run(dir, "menu", "{Esc}{Esc}");
  for (const char* f : {"OKEL", "TOT1", "AZ9C1", "AZ9C2", kHandoffFileName})
    EXPECT_FALSE(std::filesystem::exists(dir / f)) << f;
  EXPECT_TRUE(std::filesystem::exists(dir / "CODICI"));
}
