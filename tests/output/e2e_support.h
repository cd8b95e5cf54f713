// Running the real output program in a folder and reading its screen dump:
// the fixtures of the end-to-end tests and a reader of the values in a page.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "fixtures.h"
#include "support/run_program.h"
#include "support/tempdir.h"

namespace okel::test {

// KHK profile-shifted spur pair: m 3, z 12/24, x 0.6/0.36, a' 56.5.
inline OkelData khkSpurPair() {
  OkelData d = makeGears({3, 20, 0, 12, 24, 1, 56.5}, GearSpec{.Da = 44.84}, GearSpec{.X = 0.36, .Da = 79.4});
  d.pair.sigla = "KHK spur";
  return d;
}
// KHK normal-system helical pair: mn 3, beta 30, z 12/60, a' 125, b 20.
inline OkelData khkHelicalPair() {
  OkelData d = makeGears({3, 20, 30, 12, 60, 1, 125, 20}, GearSpec{.Da = 48.154}, GearSpec{.X = 0, .Da = 213.842});
  d.pair.sigla = "KHK helical";
  return d;
}
// An internal pair z 20/60, mn 2, a' 40 (zero shift sum).
inline OkelData internalPair() {
  OkelData d = makeGears({2, 20, 0, 20, 60, -1, 40}, GearSpec{.Da = 44}, GearSpec{.X = 0, .Da = 116});
  d.pair.sigla = "interna";
  return d;
}
// MESYS single spur gear: z 20, mn 1, x 0, tool 1.25 / 0.25, da 22.
inline OkelData mesysSingleGear() {
  OkelData d = makeSingle({1, 20, 0, 0, 20, 1}, GearSpec{.Da = 22});
  d.pair.sigla = "MESYS";
  return d;
}

inline void writeJob(const TempDir& dir, const OkelData& d, HandoffRecord r) {
  ASSERT_FALSE(writeOkel(dir / "OKEL", d));
  ASSERT_FALSE(writeHandoff(r, dir.path()));
}

// Runs output with the keys; returns the dump of its window at the end.
inline std::string runOutput(const TempDir& dir, const std::string& keys, RunResult* result = nullptr) {
  std::filesystem::remove(dir / "dump.txt");
  RunResult r = runProgram(dir.path(), "output", {"--no-chain", "--keys", keys, "--dump", "dump.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  if (result) *result = r;
  return dir.read("dump.txt");
}


struct DumpText {
  double x, y;
  std::string s;
};
inline std::vector<DumpText> dumpTexts(const std::string& dump) {
  std::vector<DumpText> out;
  std::istringstream in(dump);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("text\t", 0) != 0) continue;
    std::istringstream f(line.substr(5));
    std::string x, y, s;
    std::getline(f, x, '\t'), std::getline(f, y, '\t'), std::getline(f, s);
    out.push_back({std::stod(x), std::stod(y), s});
  }
  return out;
}

// The text in the column starting near x on the row whose description is desc;
// empty when there is none.
inline std::string cellText(const std::string& dump, const std::string& desc, double x) {
  const auto texts = dumpTexts(dump);
  for (const auto& t : texts) {
    if (t.s != desc) continue;
    for (const auto& v : texts)
      if (std::abs(v.y - t.y) < 0.01 && v.x > x - 5.5 && v.x < x + 4) return v.s;
  }
  return {};
}

// The report's number in that cell: decimal comma, leading blank, degrees sign.
inline double cellValue(const std::string& dump, const std::string& desc, double x) {
  std::string s = cellText(dump, desc, x);
  EXPECT_FALSE(s.empty()) << "no value for " << desc;
  for (char& c : s)
    if (c == ',') c = '.';
  try {
    return std::stod(s);
  } catch (...) {
    ADD_FAILURE() << desc << ": not a number: " << s;
    return 0;
  }
}

inline constexpr double kValue = 128, kPinion = 116.5, kWheel = 140.5;

}  // namespace okel::test
