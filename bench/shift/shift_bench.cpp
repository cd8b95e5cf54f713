// The balancing study that the profile-shift screen runs each time it is shown:
// an external 13/67 pair and an internal 20/60 pair (goal: well under 5 ms each).
#include <benchmark/benchmark.h>

#include "input/profile_shift.h"

using namespace okel;
using namespace okel::input;

namespace {

JobState pair(double Z1, double Z2, double Mn, double Aw, double sign2, double Xsum, double alfaTw) {
  JobState job;
  job.newGear();
  OkelData& d = job.data;
  d.Z1 = Z1, d.Z2 = Z2, d.Mn = Mn, d.alfaN = 20, d.beta = 0, d.alfaT = 20, d.HarMn = 1, d.sign2 = sign2;
  d.pair.Aw = Aw, d.pair.Xsum = Xsum, d.pair.alfaTw = alfaTw;
  for (GearBlock* b : {&d.gear1, &d.gear2}) b->IbnMn = b->Ibn0Mn = 0.02, b->Ha0Mn = 1.25;
  return job;
}

void study(benchmark::State& state, const JobState& job) {
  for (auto _ : state) {
    BalancingStudy r = balanceShifts(job, 0, 0);
    benchmark::DoNotOptimize(r);
  }
}

void BM_External13_67(benchmark::State& state) {
  study(state, pair(13, 67, 3, 121, 1, 0.34352460901595, 21.262849060481));
}
void BM_Internal20_60(benchmark::State& state) {
  study(state, pair(20, 60, 2, 40.5, -1, 0.261311371388547, 21.8607609324341));
}

}  // namespace

BENCHMARK(BM_External13_67)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Internal20_60)->Unit(benchmark::kMicrosecond);
