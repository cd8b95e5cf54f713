// Helpers of the end-to-end tests of machining: a job calculated by the real
// output, the menu's hand-off, a headless run of machining and its dump.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "common/files/az9f.h"
#include "common/files/az9g.h"
#include "common/files/gra.h"
#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "output/e2e_support.h"

namespace okel::test::machining {

// Values of a file (the texts of these jobs hold no comma) and its lines.
inline int valueCount(const std::string& content) {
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
inline int lineCount(const std::string& content) {
  int n = 0;
  for (char c : content) n += c == '\n';
  return n;
}
inline std::string lastValue(const std::string& content) {
  std::string s = content;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s.substr(s.find_last_of(",\n") + 1);
}

// output calculates the job and returns to the menu: OKEL, AZ9C1/2, TOT1/2.
inline void calculate(const TempDir& dir, const OkelData& d) {
  test::writeJob(dir, d, HandoffRecord{1, 1, state::kCalculate, 0, 0, 0, 0});
  const auto r = runProgram(dir.path(), "output", {"--no-chain", "--keys", "x{Enter}{Esc}"});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.out, "next: menu\n");
}

// The menu's hand-off to machining for gear g.
inline void handOver(const TempDir& dir, int g) {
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
inline MachiningRun runMachining(const TempDir& dir, const std::string& keys) {
  std::filesystem::remove(dir / "screen.txt");
  MachiningRun r;
  r.result = runProgram(dir.path(), "machining", {"--no-chain", "--keys", keys, "--dump", "screen.txt"});
  EXPECT_EQ(r.result.status, 0) << r.result.err;
  r.dump = dir.read("screen.txt");
  return r;
}

inline std::string dumpLines(const std::string& dump) {
  std::string out;
  for (const auto& t : test::dumpTexts(dump)) out += t.s + "\n";
  return out;
}

// A pair whose pinion is ground (or shaved) after a hob with grinding stock.
inline OkelData finishedPair(const char* buildText) {
  OkelData d = test::makeGears({.Mn = 4, .Z1 = 30, .Z2 = 45, .Aw = 150.78477975409717},
                               {.X = 0.2, .Da = 129.6, .IbnMn = 0.02, .Ibn0Mn = -0.08, .buildText = buildText},
                               {.Da = 188, .IbnMn = 0.02, .Ibn0Mn = 0.02});
  d.gear1.tipState = d.gear2.tipState = 1;
  d.pair.sigla = "Finitura";
  return d;
}

// Generating grinding with the gear's own wheel angle, one profile 0.05 mm above the bottom.
inline constexpr const char* kGrindOneProfile = "1{click:Quanti}1{Enter}0.05{Enter}";
// The same with three profiles from 0.05 to 0.25 mm: AZ9F1, AZ9F3, AZ9F5 for the pinion.
inline constexpr const char* kGrindThreeProfiles = "1{click:Quanti}3{Enter}0.05{Enter}0.25{Enter}";

// A helical pair (mn 3, beta 15, z 20/40, x1 0.2) whose pinion is ground after
// a hob with grinding stock; no undercut, so the wheel is never limited.
inline OkelData groundHelicalPair(double beta = 15, double Aw = 93.76208888929095, double Da1 = 69.2,
                                  double Da2 = 130.1) {
  OkelData d =
      test::makeGears({.Mn = 3, .beta = beta, .Z1 = 20, .Z2 = 40, .Aw = Aw},
                      {.X = 0.2, .Da = Da1, .IbnMn = 0.02, .Ibn0Mn = -0.08, .buildText = "- Profilo II e rettifica"},
                      {.Da = Da2, .IbnMn = 0.02, .Ibn0Mn = 0.02});
  d.gear1.tipState = d.gear2.tipState = 1;
  d.pair.sigla = "Rettifica";
  return d;
}

// fill's choice of the pinion's first profile as fill writes it: GRA naming
// AZ9F1, AZ9G with its crossing, and the hand-off back to machining (state 212).
inline void fillChoosesTheProfile(const TempDir& dir) {
  auto gra = readGra(dir.path(), "GRA1");
  auto az9g = readAz9g(dir.path(), "AZ9G1");
  auto f = readAz9f(dir.path(), "AZ9F1");
  ASSERT_TRUE(gra && az9g && f);
  gra->profileFile = "AZ9F1";
  gra->chosenProfile = 1;
  az9g->title = "PIGNONE  1";
  az9g->rIntMn = f->rIntMn, az9g->thetaInt = f->thetaInt;
  ASSERT_FALSE(writeGra(dir.path(), "GRA", *gra));
  ASSERT_FALSE(writeAz9g(dir.path(), "AZ9G", *az9g));
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  HandoffRecord r = rec->record;
  r.state = state::kMachiningPass2_1;
  ASSERT_FALSE(writeHandoff(r, dir.path()));
}

}  // namespace okel::test::machining
