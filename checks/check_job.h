// The job checks works on: the hand-off record, the printout header, the gear
// data and the check table; read at start, written on leaving. Plain C++.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "checks/centre_distance.h"
#include "common/check_table.h"
#include "common/files/handoff.h"
#include "common/files/okel.h"

namespace okel::checks {

struct CheckJob {
  std::filesystem::path dir = ".";
  HandoffRecord record;
  std::string header;  // "Elaborazione n. ..." of CODICI and modCount
  OkelData data;
  CheckTable table;
  bool virtualPair = false;

  bool pair() const { return data.isPair(); }
  bool internalPair() const { return data.isPair() && data.isInternal(); }
};

// Reads the record, CODICI (created when missing) and OKEL, whose deviations
// (column 1 of check-table rows 1-8) go to 4 decimals. A gear data file with a
// module or a number of teeth of an existing gear not above 0 is refused.
// On failure the error names the file and nothing has been written.
std::optional<FileError> startCheckJob(CheckJob& job);

// OKEL as checks leaves it: the check table, no load-capacity identification,
// without output's tail (157 lines).
OkelData okelToWrite(const CheckJob& job);

std::optional<FileError> writeCheckRecord(const CheckJob& job);
// OKEL, then the record.
std::optional<FileError> writeCheckJob(const CheckJob& job);

// The pair at another centre distance, handed to output for a new calculation:
// the tolerances of both gears cleared, modCount up by one, nothing calculated,
// no machining details; every working file but OKEL wiped, then OKEL replaced
// at once and the record (state 120) written last. A failed OKEL write leaves
// the old OKEL with the record saying that nothing is calculated.
std::optional<FileError> writeChangedCentreDistance(CheckJob& job, const CentreDistanceChange& change);

}  // namespace okel::checks
