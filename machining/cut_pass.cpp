// Cutting analysis and the files of a cut gear's pass.
#include "machining/cut_pass.h"

#include <cmath>

#include "common/engine/rotg_content.h"
#include "common/engine/sample.h"
#include "common/files/az9e.h"

namespace okel::machining {

namespace {

// A single non-finite point or scalar rejects the whole profile.
bool finiteProfile(const CutProfile& p) {
  for (const XY& q : p.points)
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
  return std::isfinite(p.rDpf0Mn) && std::isfinite(p.phiEnd) && std::isfinite(p.tau0) && std::isfinite(p.rfMn) &&
         std::isfinite(p.r1Mn);
}

}  // namespace

double CutAnalysis::Dpf0() const { return 2 * cut.rDpf0Mn * Mn; }

CutAnalysis analyseCut(const std::filesystem::path& dir, const MachiningJob& job) {
  CutAnalysis a;
  const Az9cRecord& c = job.record;
  a.Mn = c.Mn;
  // A negative cutterFlag marks the record as not analysable.
  if (c.cutterFlag < 0) {
    a.outcome = CutOutcome::NotAnalysable;
    return a;
  }
  // A form-machined gear has its fillet flagged as an arc but neither the arc
  // nor the start of the involute: nothing to sample from.
  if (c.arcFlag != 0 && !(c.rhoFMn > 0 && c.rDpf0Mn > 0)) return a;
  a.cut = computeCutProfile(c);
  if (!a.cut.ok || !finiteProfile(a.cut)) return a;
  // The profile is written and then read back, so the polar profile is built from what the file
  // actually holds.
  if (auto err = writeAz9e(dir, job.g, makeAz9e(a.cut))) {
    a.outcome = CutOutcome::FileFailed;
    a.fileError = err;
    return a;
  }
  auto back = readAz9e(dir, job.g);
  if (!back) {
    a.outcome = CutOutcome::FileFailed;
    a.fileError = back.error();
    return a;
  }
  a.polar = profileOfFile(back->points, tipCorner(c.z, c.raMn, c.tipArcMn, back->points[kSampledPoints - 1]));
  // A failed seek still produces the files, but it is reported as SeekFailed instead of Done.
  a.outcome = a.cut.seekFailed ? CutOutcome::SeekFailed : CutOutcome::Done;
  return a;
}

// For a single gear both flags are 0. For this gear, wrote = true gives 1 without looking at the
// disk. Any other gear is 1 only if its rotg file exists, found by a case-insensitive name search.
std::pair<int, int> rotGFlags(const std::filesystem::path& dir, const MachiningJob& job, bool wrote) {
  auto flag = [&](int k) {
    if (!job.pair()) return 0;
    if (k == job.g && wrote) return 1;
    return std::filesystem::is_regular_file(findFileNoCase(dir, rotgFileName(k))) ? 1 : 0;
  };
  return {flag(1), flag(2)};
}

GraFile cutGra(const MachiningJob& job, double rDpfMn, int resultsFlag, int profileCount, std::pair<int, int> rot) {
  const Az9cRecord& c = job.record;
  GraFile f;
  f.g = job.g;
  f.title = job.jobTitle;
  f.rMn = c.rMn;
  f.raMn = c.raMn;
  f.landMn = c.tipArcMn;
  f.resultsFlag = resultsFlag;
  f.profileCount = profileCount;
  f.rotG1Written = rot.first, f.rotG2Written = rot.second;
  f.grindingKind = 0;
  f.rDpfMn = rDpfMn;
  return f;
}

void setAz9gLimits(Az9gFile& f, const MachiningJob& job, const ContactLimit& limit, std::pair<int, int> rot) {
  // Both new limits are zeroed and only the mate's slot gets Dca, so gear 1's mate fills newDaL2.
  f.newDaL1 = f.newDaL2 = 0;
  if (limit.limited) (job.mate() == 1 ? f.newDaL1 : f.newDaL2) = limit.Dca;
  // The tip states are read after applyContactLimit has run in runCutPass, so the file records the
  // mate's updated state.
  f.tipState1 = job.okel.gear1.tipState;
  f.tipState2 = job.okel.gear2.tipState;
  f.rotG1Written = rot.first, f.rotG2Written = rot.second;
}

Az9gFile cutAz9g(const MachiningJob& job, const ContactLimit& limit, std::pair<int, int> rot) {
  const Az9cRecord& c = job.record;
  Az9gFile f;
  f.title = job.gear.title;
  f.raMn = c.raMn;
  f.rootFlag = c.rootFlag;
  f.landMn = c.tipArcMn;
  setAz9gLimits(f, job, limit, rot);
  return f;
}

RotGFile makeRotG(const MachiningJob& job, const ProfilePolar& cut, const ProfilePolar* finishing,
                  const Crossing& crossing) {
  RotGFile f;
  setRotGHeader(f, job.okel, job.g, job.record, job.jobTitle);
  fillRotGPoints(f, rotgProfilePoints(cut, finishing, crossing, job.record.z), job.record.raMn, job.record.tipArcMn);
  return f;
}

CutPass runCutPass(const std::filesystem::path& dir, MachiningJob& job) {
  CutPass p;
  p.analysis = analyseCut(dir, job);
  // Past this point analysis.polar and cut are valid.
  if (p.analysis.outcome != CutOutcome::Done) return p;
  p.limit = contactLimit(job.okel, job.g, job.record.rootFlag, p.analysis.Dpf0());
  // A non-finite Dca becomes ErrorCondition before anything is stored in the mate's block or
  // written.
  if (!std::isfinite(p.limit.Dca)) {
    p.analysis.outcome = CutOutcome::ErrorCondition;
    return p;
  }
  applyContactLimit(job.okel, job.g, p.limit);
  // A reduced DaL invalidates the load-capacity data, which is cleared.
  if (p.limit.limited) clearVodData(job.okel);
  // The flags are taken with wrote = true before the rotg write, so this gear counts as written
  // even if that write then fails.
  const auto rot = rotGFlags(dir, job, true);
  if (job.pair()) p.fileError = writeRotG(dir, rotgFileName(job.g), makeRotG(job, p.analysis.polar, nullptr, {}));
  // Each write runs only if every earlier one succeeded, and the first error is the one returned.
  if (!p.fileError) p.fileError = writeGra(dir, graFileName(job.g), cutGra(job, p.analysis.cut.rDpf0Mn, 1, 0, rot));
  if (!p.fileError) p.fileError = writeAz9g(dir, az9gFileName(job.g), cutAz9g(job, p.limit, rot));
  return p;
}

}  // namespace okel::machining
