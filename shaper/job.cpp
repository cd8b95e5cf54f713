// Loading and writing back the job of shaper.
#include "shaper/job.h"

#include "common/files/codici.h"
#include "shaper/approval.h"
#include "shaper/texts.h"

namespace okel::shaper {

Result<ShaperJob> loadShaperJob(const std::filesystem::path& dir) {
  ShaperJob job;
  auto handoff = readHandoff(dir);
  // Each failure returns at once, so CODICI and OKEL are not touched when the hand-off record
  // cannot be read.
  if (!handoff) return handoff.error();
  job.record = handoff->record;
  auto codici = readOrCreateCodici(dir);
  if (!codici) return codici.error();
  auto okel = readOkel(okelPath(dir));
  if (!okel) return okel.error();
  job.okel = std::move(*okel);
  // The tail is dropped here and again in writeJob, so OKEL goes back without output's tail.
  job.okel.tail.reset();
  job.header = elaborationHeader(codici->code, codici->number, job.record.modCount);
  return job;
}

int firstGear(const OkelData& d) {
  if (!d.isPair() || d.isInternal()) return 2;
  return 1;
}

void changeHa0(OkelData& d, int g) {
  d.clearVodData();
  d.gear(g).buildText = buildTextOfFinishing(g == 1 ? d.finish1 : d.finish2);
}

void approveCutter(ShaperJob& job, int g, const Az9cRecord& old, const Az9cRecord& record, const Analysis& a) {
  applyApproval(job.okel, g, old, record, a);
  // approved is indexed by gear number 1 or 2; slot 0 is unused.
  job.approved[g] = true;
  ++job.record.modCount;
}

int leavingState(const ShaperJob& job) {
  // Both gears are checked first; otherwise a pair cut on both gears would leave as kShaperCut1.
  if (job.approved[1] && job.approved[2]) return state::kShaperCutBoth;
  if (job.approved[1]) return state::kShaperCut1;
  if (job.approved[2]) return state::kShaperCut2;
  return job.record.state;
}

std::optional<FileError> writeJob(ShaperJob& job, const std::filesystem::path& dir) {
  job.okel.tail.reset();
  if (auto err = writeOkel(okelPath(dir), job.okel)) return err;
  // The state changes only after OKEL is written. On an OKEL error the hand-off record keeps its
  // old state and is not written.
  job.record.state = leavingState(job);
  return writeHandoff(job.record, dir);
}

}  // namespace okel::shaper
