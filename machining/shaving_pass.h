// The first pass of a shaved gear: the cut profile, the shaved profile with its
// crossing of the cut one, and the files fill reads (AZ9F, GRA with one profile,
// AZ9G with the cutter's data); and the lines the analysis shows.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "machining/cut_pass.h"
#include "machining/grinding_texts.h"
#include "machining/shaving.h"

namespace okel::machining {

// A: the cutter's nominal addendum and its lowering.
std::vector<std::string> shaverAddendumLines(const ShavingEngagement& e);
// C: the clearance line (bold italic) or, when the tip scrapes, the refusal.
std::vector<std::string> shaverBottomLines(const ShavingEngagement& e, double Mn);
// D: the limit of the shaved involute or the note on under-shaving.
std::vector<std::string> shavedLimitLines(const ShavingEngagement& e, int rootFlag);
// E: the cutter whose working pitch circle lies beyond its tip.
std::vector<std::string> noGraphicsLines();
// Any arithmetic failure of the cutter.
std::vector<std::string> shaverFailureLines();

struct ShavingPass {
  CutAnalysis analysis;
  GroundProfile profile;
  bool profileFailed = false;
  std::optional<FileError> fileError;
  bool done() const { return analysis.outcome == CutOutcome::Done && !profileFailed && !fileError; }
};

// The cut profile, the shaved profile and the files of the first pass.
ShavingPass runShavingPass(const std::filesystem::path& dir, const MachiningJob& job, const ShavingCutter& k,
                           const ShavingEngagement& e);

// AZ9G of a shaved gear: alfaW', the shaver's bottom and the equivalent cutter
// in line 2, its tip helix and the gear's rolling radius in line 3, the cutter
// in line 4.
Az9gFile shavingAz9g(const MachiningJob& job, const ShavingCutter& k, const ShavingEngagement& e,
                     const GroundProfile& p, std::pair<int, int> rot);

}  // namespace okel::machining
