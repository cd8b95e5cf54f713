// First pass of a form-ground gear.
#include "machining/form_pass.h"

#include "common/files/az9f.h"
#include "machining/grinding_pass.h"

namespace okel::machining {

// Works on a copy of the setting with n forced to 1, so the caller's setting stays as it is. It
// then overwrites the form-grinding fields: kind 10 for option 3 and 2 otherwise. Without undercut
// the straight segment and deviation are 0.
GraFile formGra(const MachiningJob& job, const GrindingSetting& s, const FormInput& in, const FormResult& w,
                double rDpf0Mn, std::pair<int, int> rot) {
  GrindingSetting one = s;
  one.n = 1;
  GraFile f = grindingGra(job, one, rDpf0Mn, 0, rot);
  f.grindingKind = s.option == 3 ? 10 : 2;
  f.roMn = w.ro;
  f.rDpfMn = w.rDpfMn;
  f.rGMn = w.rGMn;
  f.straightMn = in.undercut ? in.ellMn : 0;
  f.deviation = in.undercut ? in.dev : 0;
  f.roIndicative = w.roIndicative ? 1 : 0;
  return f;
}

// Starts from the cut gear's AZ9G with a default contact limit, then sets both the first finishing
// radius and the first wheel tip radius to the wheel bottom.
Az9gFile formAz9g(const MachiningJob& job, const FormResult& w, std::pair<int, int> rot) {
  Az9gFile f = cutAz9g(job, {}, rot);
  f.rFirstFinishMn = w.rGMn;
  f.wheelTipRadiusMn[0] = w.rGMn;
  return f;
}

// Order: cut analysis, wheel, ground profile, then AZ9F, GRA and AZ9G. Any failure returns early
// with the later members left at their defaults.
FormPass runFormPass(const std::filesystem::path& dir, const MachiningJob& job, const GrindingSetting& s,
                     FormInput in) {
  FormPass p;
  p.analysis = analyseCut(dir, job);
  if (p.analysis.outcome != CutOutcome::Done) return p;
  const Az9cRecord& c = job.record;
  // The caller's rDpf0Mn is always replaced by the start of the cut involute just computed.
  in.rDpf0Mn = p.analysis.cut.rDpf0Mn;
  p.wheel = formProfile(c, in);
  // A segment fault returns before the profile with profileFailed still false, so the caller can
  // show the fault text instead.
  if (p.wheel.fault != SegmentFault::None) return p;
  if (p.wheel.ok) p.profile = formGroundProfile(c, p.wheel, p.analysis.cut.points, p.analysis.cut.r1Mn, s.iOption == 1);
  // This covers both a wheel that is not ok (profile never computed) and a profile computation
  // that failed.
  if (!p.profile.ok) {
    p.profileFailed = true;
    return p;
  }
  // Each later write runs only when the earlier ones succeeded, so fileError holds the first
  // failure.
  p.fileError = writeAz9f(dir, az9fFileName(job.g, 1), makeAz9f(p.profile));
  // wrote is false, so this gear does not count as having its RotG written.
  const auto rot = rotGFlags(dir, job, false);
  if (!p.fileError)
    p.fileError = writeGra(dir, graFileName(job.g), formGra(job, s, in, p.wheel, p.analysis.cut.rDpf0Mn, rot));
  if (!p.fileError) p.fileError = writeAz9g(dir, az9gFileName(job.g), formAz9g(job, p.wheel, rot));
  return p;
}

}  // namespace okel::machining
