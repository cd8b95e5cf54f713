// The whole first pass of a gear that is only cut, from the loaded job to the
// written files (AZ9E written and read back, RotG, GRA, AZ9G) in a temporary
// folder: a spur pinion, an undercut helical pinion, and a gear cut by a
// pinion-type cutter. Goal: under 2 ms each (files in memory, /dev/shm, where
// the system has it). The first pass of a helical pinion ground with nine
// wheel depths (cut profile, nine ground profiles and crossings, the files):
// goal under 5 ms. Form grinding of a helical pinion from the range of the
// rounding to the crossing (range, five profile rounds, sampling, crossing):
// goal under 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "machining/cut_pass.h"
#include "machining/form_grinding.h"
#include "machining/grinding_pass.h"
#include "tests/engine/cut_fixtures.h"
#include "tests/output/fixtures.h"

using namespace okel;
using namespace okel::machining;

namespace {

// The job of gear 1 of a pair z1/60 with the pinion's cutting record.
MachiningJob pinionJob(const Az9cRecord& record, double beta) {
  MachiningJob job;
  const double z1 = record.z;
  job.okel = test::makeGears(
      {.Mn = 1, .beta = beta, .Z1 = z1, .Z2 = 60, .Aw = (z1 + 60) / 2 / std::cos(beta / 57.2957795130823)},
      {.Da = 2 * record.raMn}, {.Da = 62});
  job.okel.pair.alfaTw = record.alfaT;
  job.okel.gear1.tipState = job.okel.gear2.tipState = 1;
  job.okel.pair.epsA1 = job.okel.pair.epsA2 = 0.7;
  job.g = 1;
  job.record = record;
  job.gear = currentGear(job.okel, 1);
  job.gear.applyCuttingRecord(record);
  job.jobTitle = "Elaborazione n. AA / 1 . 1";
  return job;
}

// A folder in memory where there is one: the flush of each file to a disk
// would measure the disk, not the pass.
std::filesystem::path benchFolder() {
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  const auto dir = base / ("okel_bench_machining_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

void run(benchmark::State& state, const MachiningJob& loaded) {
  const auto dir = benchFolder();
  for (auto _ : state) {
    MachiningJob job = loaded;
    CutPass pass = runCutPass(dir, job);
    if (pass.analysis.outcome != CutOutcome::Done || pass.fileError) {
      state.SkipWithError("the bench job gives no cut pass");
      break;
    }
    benchmark::DoNotOptimize(pass);
  }
  std::filesystem::remove_all(dir);
}

void BM_SpurPinion(benchmark::State& state) {
  run(state, pinionJob(test::rackRecord({20, 0, 20, 0.1, 1.25, 0.38}), 0));
}
void BM_UndercutHelicalPinion(benchmark::State& state) {
  run(state, pinionJob(test::rackRecord({9, 15, 20, 0, 1.25, 0.25}), 15));
}
void BM_PinionTypeCutter(benchmark::State& state) { run(state, pinionJob(test::cutterRecord(50, 20, 1), 0)); }

void BM_GroundHelicalPinionNineProfiles(benchmark::State& state) {
  // Grinding stock 0.05 mm a flank; the wheel at the gear's own angle, 0.02 to 0.30 mm above the bottom.
  const MachiningJob job = pinionJob(test::rackRecord({20, 15, 20, 0.1, 1.25, 0.38, 0, -0.1}), 15);
  GrindingSetting s;
  s.option = 1, s.alfaNG = 20, s.n = 9, s.minMm = 0.02, s.maxMm = 0.30;
  s.rtMn = wheelTipRadii(job.record.rfMn, job.record.Mn, s.n, s.minMm, s.maxMm);
  const auto dir = benchFolder();
  for (auto _ : state) {
    GrindingPass pass = runGrindingPass(dir, job, s);
    if (!pass.done()) {
      state.SkipWithError("the bench job gives no grinding pass");
      break;
    }
    benchmark::DoNotOptimize(pass);
  }
  std::filesystem::remove_all(dir);
}

void BM_FormGroundHelicalPinion(benchmark::State& state) {
  const MachiningJob job = pinionJob(test::rackRecord({20, 15, 20, 0.1, 1.25, 0.38, 0, -0.1}), 15);
  const auto dir = benchFolder();
  const CutAnalysis a = analyseCut(dir, job);
  std::filesystem::remove_all(dir);
  if (a.outcome != CutOutcome::Done) {
    state.SkipWithError("the bench job gives no cut profile");
    return;
  }
  FormInput in;
  in.alfaN = 20, in.betaB = job.okel.betaB, in.option = 2;
  in.rGMn = job.record.rfMn + 0.05, in.rDpf0Mn = a.cut.rDpf0Mn;
  for (auto _ : state) {
    const RangeResult r = formRangeOf(job.record, in);
    FormInput chosen = in;
    chosen.ro = (r.range.roMin + r.range.roMax) / 2;
    const FormResult w = formProfile(job.record, chosen);
    const GroundProfile g = formGroundProfile(job.record, w, a.cut.points, a.cut.r1Mn, false);
    if (!g.ok) {
      state.SkipWithError("the bench job gives no form-ground profile");
      break;
    }
    benchmark::DoNotOptimize(g);
  }
}

}  // namespace

BENCHMARK(BM_FormGroundHelicalPinion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroundHelicalPinionNineProfiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpurPinion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndercutHelicalPinion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PinionTypeCutter)->Unit(benchmark::kMicrosecond);
