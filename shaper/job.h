// The job of one run of shaper: the hand-off record, OKEL as it will be written
// back, the job title, and per gear its cutting record, the cutter approved
// and what the approval changes in OKEL.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/files/az9c.h"
#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "shaper/analysis.h"

namespace okel::shaper {

struct ShaperJob {
  HandoffRecord record;
  OkelData okel;       // without output's tail: written back as 157 lines
  std::string header;  // "Elaborazione n. ..."
  bool approved[3] = {false, false, false};  // by gear number
};

// Hand-off record, CODICI and OKEL of the working directory.
Result<ShaperJob> loadShaperJob(const std::filesystem::path& dir = ".");

// Gear 2 for a pair with an internal wheel and for a single gear, else gear 1.
int firstGear(const OkelData& data);

// A new tool addendum for gear g: the load-capacity data go and the machining
// summary becomes the text of the gear's finishing kind.
void changeHa0(OkelData& data, int g);

// Gear g approved: its OKEL data changed for the cutter (old and record: its
// cutting record before and after), one more modification counted.
void approveCutter(ShaperJob& job, int g, const Az9cRecord& old, const Az9cRecord& record, const Analysis& a);

// The hand-off state on leaving: 401, 402 or 403 by the gears approved, or
// the state as it was when none was.
int leavingState(const ShaperJob& job);

// OKEL and the hand-off record written back; the first error.
std::optional<FileError> writeJob(ShaperJob& job, const std::filesystem::path& dir = ".");

}  // namespace okel::shaper
