// First pass of a gear finished by generating grinding.
#include "machining/grinding_pass.h"

#include "common/files/az9f.h"

namespace okel::machining {

GraFile grindingGra(const MachiningJob& job, const GrindingSetting& s, double rDpf0Mn, int resultsFlag,
                    std::pair<int, int> rot) {
  // Starts from the cut pass's GRA with the profile count s.n, then sets the wheel's fields. The
  // rounding is stored as roMn.
  GraFile f = cutGra(job, rDpf0Mn, resultsFlag, s.n, rot);
  f.alfaNG = s.alfaNG;
  f.grindingKind = s.kind;
  f.roMn = s.roAGMn;
  f.iOption = s.iOption;
  return f;
}

Az9gFile grindingAz9g(const MachiningJob& job, const GrindingSetting& s, const WheelRack& w, std::pair<int, int> rot) {
  Az9gFile f = cutAz9g(job, {}, rot);
  // The first wheel tip radius is the one stored as the first finishing radius.
  f.rFirstFinishMn = s.rtMn[0];
  f.alfaNG = s.alfaNG, f.roAGMn = s.roAGMn;
  f.alfaTG = f.alfaTG2 = w.alfaTG;
  f.rwGMn = w.rwGMn, f.xG = w.xG, f.MnG = w.MnG, f.betaG = w.betaG;
  // Slots from s.n up are written as 0, so no stale radii remain.
  for (int k = 0; k < kMaxGroundProfiles; ++k) f.wheelTipRadiusMn[k] = k < s.n ? s.rtMn[k] : 0;
  return f;
}

GrindingSetting settingOfFiles(const GraFile& gra, const Az9gFile& az9g, double beta) {
  GrindingSetting s;
  s.kind = gra.grindingKind;
  // Kind 0 maps to option 1. Kind 10 on a helical gear maps to option 3. Every other kind maps to
  // 2, including 10 on a spur gear. The wheel distances minMm and maxMm are not restored.
  s.option = s.kind == 0 ? 1 : s.kind == 10 && beta != 0 ? 3 : 2;
  s.iOption = gra.iOption;
  s.alfaNG = gra.alfaNG;
  // A generating wheel's rounding is read from AZ9G, and a form wheel's from GRA.
  s.roAGMn = s.kind == 0 ? az9g.roAGMn : gra.roMn;
  s.n = gra.profileCount;
  s.rtMn = az9g.wheelTipRadiusMn;
  return s;
}

GrindingPass runGrindingPass(const std::filesystem::path& dir, const MachiningJob& job, const GrindingSetting& s) {
  GrindingPass p;
  p.analysis = analyseCut(dir, job);
  // A cut analysis that is not Done ends the pass before any grinding work.
  if (p.analysis.outcome != CutOutcome::Done) return p;
  const Az9cRecord& c = job.record;
  p.wheel = wheelRack(c, job.okel.alfaN, s.alfaNG);
  if (!p.wheel.ok) {
    p.profileFailed = true;
    return p;
  }
  // Every profile is computed before any file is written, so a failing profile leaves no AZ9F, GRA
  // or AZ9G of this pass.
  for (int k = 0; k < s.n; ++k) {
    GroundProfile g = groundProfile(c, p.wheel, s, s.rtMn[k], p.analysis.cut.points, p.analysis.cut.r1Mn);
    if (!g.ok) {
      p.profileFailed = true;
      return p;
    }
    p.profiles.push_back(g);
  }
  // AZ9F files are numbered from 1, and writing stops at the first error.
  for (int k = 0; k < s.n && !p.fileError; ++k)
    p.fileError = writeAz9f(dir, az9fFileName(job.g, k + 1), makeAz9f(p.profiles[k]));
  // One pair of rotation flags serves both GRA and AZ9G.
  const auto rot = rotGFlags(dir, job, false);
  if (!p.fileError)
    p.fileError = writeGra(dir, graFileName(job.g), grindingGra(job, s, p.analysis.cut.rDpf0Mn, 0, rot));
  if (!p.fileError) p.fileError = writeAz9g(dir, az9gFileName(job.g), grindingAz9g(job, s, p.wheel, rot));
  return p;
}

}  // namespace okel::machining
