// The job output works on: the hand-off record, the gear data, the report header
// and the results; reading them at start and writing them when output hands over.
// Plain C++: files, no screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/files/codici.h"
#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "output/geometry.h"
#include "output/notes.h"

namespace okel::output {

struct OutputJob {
  std::filesystem::path dir = ".";
  HandoffRecord record;
  Codici codici;
  OkelData data;
  std::string header;       // "Elaborazione n. ..."
  int calcDoneAtStart = 0;  // calcDone of the record as output found it
  GeometryResult result;
  NotesPage notes;
  std::vector<std::string> step10Notes;  // hob data not computed, exchange files not written

  bool openingArchive() const { return record.state == state::kOpenArchive; }
};

// Reads the record, CODICI and (unless an archive copy is to be opened) OKEL.
// A new job advances the elaboration numbering and restarts both counters at 1.
// On failure the error names the file; nothing has been written then except,
// for a new job, CODICI's numbering.
std::optional<FileError> startJob(OutputJob& job);

// Replaces the gear by the archive copy at the typed path; the job is unchanged
// when the copy cannot be read.
std::optional<FileError> openArchiveCopy(OutputJob& job, const std::string& typed);

// The whole calculation: geometry, step 10, results into the gear data, notes
// with the modification note; outCount follows modCount and calcDone becomes 1.
// With bad data the error comes back and nothing of the job changes.
std::optional<GeometryError> calculate(OutputJob& job);

// Writes OKEL (with the tail, device 1 screen or 2 printer) and the record.
std::optional<FileError> writeJob(OutputJob& job, int device = 1);
std::optional<FileError> writeRecord(const OutputJob& job);

}  // namespace okel::output
