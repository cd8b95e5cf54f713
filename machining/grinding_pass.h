// The first pass of a gear finished by generating grinding: the cut profile, the
// ground profile of each wheel depth with its crossing of the cut one, and the
// files fill reads (AZ9F of each profile, GRA, AZ9G).
#pragma once

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "machining/cut_pass.h"
#include "machining/grinding.h"

namespace okel::machining {

struct GrindingPass {
  CutAnalysis analysis;
  WheelRack wheel;
  std::vector<GroundProfile> profiles;
  bool profileFailed = false;          // a ground profile could not be computed
  std::optional<FileError> fileError;  // a file of the pass could not be written
  bool done() const { return analysis.outcome == CutOutcome::Done && !profileFailed && !fileError; }
};

GrindingPass runGrindingPass(const std::filesystem::path& dir, const MachiningJob& job, const GrindingSetting& s);

// GRA of a ground gear: the wheel's pressure angle (0 for a 0-degree wheel) and
// rounding, the grinding kind, the "i" option and the number of profiles.
GraFile grindingGra(const MachiningJob& job, const GrindingSetting& s, double rDpf0Mn, int resultsFlag,
                    std::pair<int, int> rot);
// AZ9G of a ground gear: the wheel-rack data in line 2 and the wheel tip radii
// in lines 5 to 13.
Az9gFile grindingAz9g(const MachiningJob& job, const GrindingSetting& s, const WheelRack& w, std::pair<int, int> rot);
// The setting back from GRA and AZ9G as fill leaves them.
GrindingSetting settingOfFiles(const GraFile& gra, const Az9gFile& az9g, double beta);

}  // namespace okel::machining
