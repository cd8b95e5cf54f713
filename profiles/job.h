// The job of one run of profiles: the hand-off file as read, OKEL, the
// processing heading and the tool of both gears, kept while the program runs.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "common/files/tot.h"
#include "common/tooling/tool_gear.h"

namespace okel::profiles {

struct ProfilesJob {
  HandoffRecord record;  // as read
  OkelData okel;
  int counter = 0;       // processing counter: modCount + 1, one more per switch
  std::string code;      // CODICI tag text and number
  int number = 0;
  std::array<tooling::ToolGear, 3> gears;      // by gear number
  std::array<bool, 3> toolDataConfirmed{};
  std::string heading() const;  // "  -  Elaborazione n. ..."
  bool machiningReady(int g) const { return (g == 1 ? record.mach1 : record.mach2) > 0; }
};

// "PIGNONE 1", "RUOTA 2" or "RUOTA CILINDRICA".
std::string gearName(const OkelData& d, int g);

// Hand-off record, CODICI and OKEL of the working directory; both gears loaded.
Result<ProfilesJob> loadProfilesJob(const std::filesystem::path& dir = ".");

// The 32 values of TOT for gear g.
TotFile totOf(const ProfilesJob& job, int g);

// The hand-off file written before another program starts from here.
HandoffFile handoffForStart(const ProfilesJob& job, int g);

}  // namespace okel::profiles
