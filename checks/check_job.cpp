// Start and leaving files of checks.
#include "checks/check_job.h"

#include "checks/check_gear.h"
#include "common/files/codici.h"
#include "common/numtext.h"

namespace okel::checks {

namespace {
// A value of line 1 of OKEL that no calculation can have left (1-based position).
FileError outOfRange(int valueIndex, double value) {
  FileError e;
  e.file = kOkelFileName;
  e.kind = FileError::Kind::OutOfRange;
  e.valueIndex = valueIndex;
  e.token = shortestText(value);
  return e;
}
}  // namespace

std::optional<FileError> startCheckJob(CheckJob& job) {
  // Fields are filled as each read succeeds, so a later failure leaves job.record or job.header
  // already set while job.data is untouched.
  auto handoff = readHandoff(job.dir);
  if (!handoff) return handoff.error();
  job.record = handoff->record;
  auto codici = readOrCreateCodici(job.dir);
  if (!codici) return codici.error();
  job.header = elaborationHeader(codici->code, codici->number, job.record.modCount);

  auto okel = readOkel(okelPath(job.dir));
  if (!okel) return okel.error();
  OkelData d = *okel;
  // Written as negated tests so that NaN is refused too; Z1 may be zero, which leaves room for a
  // single gear, while Z2 and Mn must be above zero.
  if (!(d.Z2 > 0)) return outOfRange(2, d.Z2);
  if (d.Z1 < 0) return outOfRange(3, d.Z1);
  if (!(d.Mn > 0)) return outOfRange(5, d.Mn);
  d.roundCheckDeviations();
  job.data = std::move(d);
  // The table is rebuilt from the rounded data, so its deviations have 4 decimals.
  job.table = CheckTable(job.data.checkTable);
  job.virtualPair = isVirtualPair(job.data);
  return std::nullopt;
}

OkelData okelToWrite(const CheckJob& job) {
  OkelData d = job.data;
  d.checkTable = job.table.stored();
  d.vodLine = VodLine{};
  d.tail.reset();
  return d;
}

std::optional<FileError> writeCheckRecord(const CheckJob& job) { return writeHandoff(job.record, job.dir); }

std::optional<FileError> writeCheckJob(const CheckJob& job) {
  if (auto err = writeOkel(okelPath(job.dir), okelToWrite(job))) return err;
  return writeCheckRecord(job);
}

std::optional<FileError> writeChangedCentreDistance(CheckJob& job, const CentreDistanceChange& change) {
  // Copies kept so that a failed OKEL write can put back what the file still holds.
  const OkelData before = job.data;
  const CheckTable beforeTable = job.table;
  job.data = withCentreDistance(job.data, change);
  job.table = CheckTable{};
  HandoffRecord& r = job.record;
  r.modCount += 1;
  r.calcDone = 0;
  r.curGear = 0;
  r.mach1 = 0;  // their files go with the wipe
  r.mach2 = 0;
  // The wipe comes before the OKEL write, so on failure the other working files are gone already;
  // the record is then written with nothing calculated to match.
  wipeWorkingFiles(job.dir, KeepOkel::kYes);
  if (auto err = writeOkel(okelPath(job.dir), okelToWrite(job))) {
    job.data = before;  // what OKEL still holds
    job.table = beforeTable;
    writeCheckRecord(job);
    return err;
  }
  // The state asking for a new calculation is set only after OKEL has been written.
  r.state = state::kCalculate;
  return writeCheckRecord(job);
}

}  // namespace okel::checks

