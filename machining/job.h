// The job of one run of machining: OKEL, the gear treated (from the state of the
// hand-off record), its cutting record and its mate's, the job title; loading
// them the way every pass starts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/engine/current_gear.h"
#include "common/files/az9c.h"
#include "common/files/okel.h"

namespace okel::machining {

// The states machining is started with: first pass 210/220, second pass 212/222.
bool isMachiningState(int state);
bool isSecondPass(int state);
// Gear 2 above 219, else gear 1.
int gearOfState(int state);

struct MachiningJob {
  OkelData okel;         // as it will be written back (without output's tail)
  int g = 1;             // the gear treated
  CurrentGear gear;      // its OKEL data with the cutting record applied
  Az9cRecord record;     // its cutting record
  std::string jobTitle;  // "Elaborazione n. ..." of GRA and RotG
  bool pair() const { return okel.isPair(); }
  int mate() const { return 3 - g; }
};

// s52000: for a pair the mate first (its cutting record read, its DaL back to
// the natural value when a machining analysis had reduced it), then gear g and
// its cutting record; a single gear is gear 2 whatever g. Loading the pinion
// sets its protuberance-flank angle u0Angle1 to 0. The error names the cutting
// record that is missing, short or unreadable.
Result<MachiningJob> s52000(const std::filesystem::path& dir, OkelData okel, int g, std::string jobTitle);

}  // namespace okel::machining
