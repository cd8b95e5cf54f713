// Loading the job of a machining run.
#include "machining/job.h"

#include "common/files/handoff.h"
#include "machining/contact_limit.h"

namespace okel::machining {

// Only the four first- and second-pass machining states pass; start() refuses any other state
// found in the hand-off record.
bool isMachiningState(int s) {
  return s == state::kMachining1 || s == state::kMachining2 || s == state::kMachiningPass2_1 ||
         s == state::kMachiningPass2_2;
}
bool isSecondPass(int s) { return s == state::kMachiningPass2_1 || s == state::kMachiningPass2_2; }
// The split relies on the state numbers: 220 and 222 give gear 2, while 210 and 212 give gear 1.
int gearOfState(int s) { return s > 219 ? 2 : 1; }

Result<MachiningJob> s52000(const std::filesystem::path& dir, OkelData okel, int g, std::string jobTitle) {
  MachiningJob job;
  job.okel = std::move(okel);
  job.okel.tail.reset();  // output's lines for symout are output's own to write
  job.jobTitle = std::move(jobTitle);
  // For a single gear g is forced to 2, so the cutting record read below is gear 2's whatever the
  // caller passed.
  job.g = job.okel.isPair() ? g : 2;
  if (job.okel.isPair()) {
    job.okel.u0Angle1 = 0;
    // The mate's record is read and its DaL reset before currentGear runs, so gear g's CurrentGear
    // is built from OKEL data that already carries the mate's reset DaL; a missing record returns
    // its error and no job.
    auto mateRecord = readCuttingRecord(dir, job.mate());
    if (!mateRecord) return mateRecord.error();
    resetNaturalDaL(job.okel, job.mate(), *mateRecord);
  }
  auto record = readCuttingRecord(dir, job.g);
  if (!record) return record.error();
  job.record = *record;
  job.gear = currentGear(job.okel, job.g);
  // The cutting record is applied to job.gear only; job.okel is left as loaded.
  job.gear.applyCuttingRecord(job.record);
  return job;
}

}  // namespace okel::machining
