// Step 10 of the calculation: the hob data of each gear and the files TOT1/TOT2
// and AZ9C1/AZ9C2 for the later programs, run after the geometry, before the notes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/files/okel.h"
#include "common/files/records.h"
#include "output/geometry.h"

namespace okel::output {

struct Step10Result {
  std::vector<std::string> written;   // names of the files written, in order
  std::vector<std::string> messages;  // Italian notes on hob data that could not be computed
  std::optional<FileError> error;     // the first file that could not be written
};

// Fills line 1 of data (finishing kinds, protuberance flank angles, hob data) for
// the computed gears, then writes TOT1 (pinion) and TOT2 (external gear 2) into
// dir, and AZ9C1/AZ9C2 only when calcDone was 0 at start (calcDoneAtStart).
// header is the elaboration line that heads TOT. Nothing happens when r has an
// error. A file that cannot be written stops the writing and is reported.
Step10Result runStep10(OkelData& data, const GeometryResult& r, int calcDoneAtStart,
                       const std::filesystem::path& dir = ".", const std::string& header = "");

}  // namespace okel::output
