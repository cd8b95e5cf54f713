// Start files and the stored analyses of the drawing data.
#include "drawdata/drawing_job.h"

#include <cmath>

#include "common/files/codici.h"
#include "common/gearmath.h"

namespace okel::drawdata {

// Reads in order the hand-off record, CODICI, then OKEL. The first failure returns its error and
// leaves the job partly filled. For the note files a missing file is not an error, and other
// errors are collected in noteProblems without stopping the start.
std::optional<FileError> startDrawingJob(DrawingJob& job) {
  auto handoff = readHandoff(job.dir);
  if (!handoff) return handoff.error();
  job.record = handoff->record;
  auto codici = readOrCreateCodici(job.dir);
  if (!codici) return codici.error();
  job.header = elaborationHeader(codici->code, codici->number, job.record.modCount);
  auto okel = readOkel(okelPath(job.dir));
  if (!okel) return okel.error();
  job.data = std::move(*okel);
  // Built from job.data only after the OKEL data has been moved into it.
  job.table = CheckTable(job.data.checkTable);
  for (int g = 1; g <= 2; ++g) {
    auto notes = readNotes(g, job.dir);
    if (notes)
      job.gear(g).notes = *notes;
    else if (notes.error().kind != FileError::Kind::Missing)
      job.noteProblems.push_back(notes.error().message());
  }
  return std::nullopt;
}

namespace {
// NaN and infinities fail as well as zero and negatives.
bool positive(double v) { return std::isfinite(v) && v > 0; }
}  // namespace

// The flag must be exactly 1 and both final values positive. A flag of 1 with a zero value counts
// as no span.
bool spanStored(const DrawingJob& job, int g) {
  const CheckTable& t = job.table;
  return t.at(g, kStoredFlags, kColSpan) == 1 && positive(t.at(g, kFinalFirst, kColSpan)) &&
         positive(t.at(g, kFinalSecond, kColSpan));
}

bool pinsStored(const DrawingJob& job, int g) {
  const CheckTable& t = job.table;
  return t.at(g, kStoredFlags, kColPins) == 1 && positive(t.at(g, kFinalFirst, kColPins)) &&
         positive(t.at(g, kFinalSecond, kColPins));
}

// Both values must be exactly zero, so a NaN left in the table counts as a measurement present.
bool measurementsMissing(const DrawingJob& job, int g) {
  return job.table.at(g, kFinalFirst, kColSpan) == 0 && job.table.at(g, kFinalFirst, kColPins) == 0;
}

bool finished(const OkelData& d, int g) { return fq4(d.gear(g).IbnMn) != fq4(d.gear(g).Ibn0Mn); }

}  // namespace okel::drawdata
