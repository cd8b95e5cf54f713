// Start, calculation and hand-over files of output.
#include "output/job.h"

#include "output/hob_data.h"

#include "common/files/archive.h"
#include "output/step10.h"

namespace okel::output {

// The order matters: the hand-off record comes first because its state decides whether OKEL is
// read and how CODICI is numbered. A failure at any step returns before the later files are
// touched.
std::optional<FileError> startJob(OutputJob& job) {
  auto handoff = readHandoff(job.dir);
  if (!handoff) return handoff.error();
  job.record = handoff->record;
  // This keeps the record's calcDone before calculate sets it to 1, because applyGeometry and
  // runStep10 are given this starting value.
  job.calcDoneAtStart = job.record.calcDone;

  // OKEL before CODICI: a program that cannot start creates no file.
  if (!job.openingArchive()) {
    auto okel = readOkel(okelPath(job.dir));
    if (!okel) return okel.error();
    job.data = *okel;
    job.data.roundCheckDeviations();
  }

  // When an archive copy is being opened, the numbering is advanced. Otherwise CODICI is read or
  // created.
  auto codici = job.openingArchive() ? advanceCodiciNumbering(job.dir) : readOrCreateCodici(job.dir);
  if (!codici) return codici.error();
  job.codici = *codici;
  // With both counters at 1, addModificationNote finds them equal, so the first calculation adds
  // no modification note.
  if (job.openingArchive()) job.record.outCount = job.record.modCount = 1;
  job.header = elaborationHeader(job.codici.code, job.codici.number, job.record.modCount);
  return std::nullopt;
}

std::optional<FileError> openArchiveCopy(OutputJob& job, const std::string& typed) {
  std::filesystem::path path = archiveFilePath(typed);
  if (path.is_relative()) path = job.dir / path;
  auto copy = readArchive(path, typed);
  if (!copy) return copy.error();
  job.data = *copy;
  // The kept path is what later chooses the shorter variant of the modification note.
  job.data.pair.archivePath = keptArchivePath(typed);
  job.data.roundCheckDeviations();
  // A copy holds the primary data only: the finishing kinds and the hob tip data
  // (semitopping diameters and thicknesses) are derived again before the calculation.
  refreshHobData(job.data);
  return std::nullopt;
}

std::optional<GeometryError> calculate(OutputJob& job) {
  // When the geometry fails, the function returns before anything in the job is changed.
  GeometryResult r = computeGeometry(job.data);
  if (!r.ok()) return r.error;
  OkelData data = job.data;
  // applyGeometry and step 10 work on a copy that is moved into the job only at the end. An error
  // from step 10 does not stop the calculation; its message becomes one of the step-10 notes.
  applyGeometry(data, r, {1, job.header, job.calcDoneAtStart});
  const Step10Result step10 = runStep10(data, r, job.calcDoneAtStart, job.dir, job.header);
  job.data = std::move(data);
  job.notes = r.notes;
  job.step10Notes = step10.messages;
  if (step10.error) job.step10Notes.push_back(step10.error->message());
  // This must run before outCount is set to modCount, because the note is added only while the two
  // counters differ.
  addModificationNote(job.notes, job.record.modCount, job.record.outCount, !job.data.pair.archivePath.empty());
  job.record.outCount = job.record.modCount;
  job.record.calcDone = 1;
  job.result = std::move(r);
  return std::nullopt;
}

std::optional<FileError> writeRecord(const OutputJob& job) { return writeHandoff(job.record, job.dir); }

std::optional<FileError> writeJob(OutputJob& job, int device) {
  if (job.data.tail) {
    job.data.tail->device = device;
    job.data.tail->header = job.header;
  }
  // OKEL is written before the record, so a failed OKEL write leaves the record unwritten.
  if (auto err = writeOkel(okelPath(job.dir), job.data)) return err;
  return writeRecord(job);
}

}  // namespace okel::output
