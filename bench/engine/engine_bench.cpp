// The cut profile of one gear from its cutting record (fillet-involute search
// and sampling of the 99 points, no file): a spur and a helical gear cut by a
// hob, an undercut pinion of 8 teeth, and an internal gear cut by a pinion-type
// cutter. Goal: under 40 us for the rack-type cases, 80 us for the pinion-type.
#include <benchmark/benchmark.h>

#include "common/engine/cut_profile.h"
#include "tests/engine/cut_fixtures.h"

using namespace okel;
using namespace okel::test;

namespace {

void run(benchmark::State& state, const Az9cRecord& record) {
  if (!computeCutProfile(record).ok) state.SkipWithError("the bench record gives no profile");
  for (auto _ : state) {
    CutProfile p = computeCutProfile(record);
    benchmark::DoNotOptimize(p);
  }
}

void BM_SpurGear(benchmark::State& state) { run(state, rackRecord({20, 0, 20, 0.1, 1.25, 0.38})); }
void BM_HelicalGear(benchmark::State& state) { run(state, rackRecord({27, 15, 20, 0.2, 1.4, 0.35, 0, 0.04})); }
void BM_UndercutPinion8(benchmark::State& state) { run(state, rackRecord({8, 0, 20, 0, 1.25, 0.25})); }
void BM_InternalGearPinionCutter(benchmark::State& state) { run(state, internalCutterRecord()); }

}  // namespace

BENCHMARK(BM_SpurGear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HelicalGear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndercutPinion8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InternalGearPinionCutter)->Unit(benchmark::kMicrosecond);
