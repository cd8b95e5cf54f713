// The working folders toothplot is tested in, written by the real output and
// machining (first pass, GRA1 copied to GRA as the menu does): a gear cut by
// the tool and a pinion ground with three finishing profiles to compare.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/files/gra.h"
#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "machining/machining_e2e_support.h"
#include "output/e2e_support.h"

namespace okel::test {

// output computes the job, machining makes the first pass of gear g with the
// keys, handing over to next, and the menu copies GRA{g} to GRA. Returns false
// (with a failure) when a step did not run.
inline bool firstPassJob(const std::filesystem::path& dir, const OkelData& d, int g, const std::string& keys,
                         const std::string& next) {
  if (writeOkel(dir / "OKEL", d) || writeHandoff(HandoffRecord{1, 1, state::kCalculate, 0, 0, 0, 0}, dir)) return false;
  auto r = runProgram(dir, "output", {"--no-chain", "--keys", "x{Enter}{Esc}"});
  EXPECT_EQ(r.out, "next: menu\n") << r.err;
  auto rec = readHandoff(dir);
  if (!rec) return false;
  HandoffRecord h = rec->record;
  h.state = g == 1 ? state::kMachining1 : state::kMachining2;
  h.calcDone = 1;
  if (writeHandoff(h, dir)) return false;
  r = runProgram(dir, "machining", {"--no-chain", "--keys", keys});
  EXPECT_EQ(r.out, next) << r.err;
  std::error_code ec;
  std::filesystem::copy_file(dir / graFileName(g), dir / kGraFileName,
                             std::filesystem::copy_options::overwrite_existing, ec);
  return !ec && r.out == next;
}

// A gear cut by the tool: machining's first pass goes back to the menu.
inline bool cutGearJob(const std::filesystem::path& dir, const OkelData& d, int g) {
  return firstPassJob(dir, d, g, "{Enter}", "next: menu\n");
}

// The helical pinion (z 20, mn 3) ground by generating grinding: machining's
// first pass writes GRA1 (value 8 = 0), AZ9G1, AZ9E1 and three profiles AZ9F1,
// AZ9F3, AZ9F5, and hands over to fill.
inline bool groundPinionJob(const std::filesystem::path& dir) {
  return firstPassJob(dir, machining::groundHelicalPair(), 1, machining::kGrindThreeProfiles, "next: fill\n");
}

}  // namespace okel::test
