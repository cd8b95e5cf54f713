// The relief searches given on the gear: sPiedeLoop on pinion B (undercut) and on
// a protuberance tool, sTestaLoop on pinion A. Goals: under 0.5 s per sPiedeLoop,
// under 50 ms per sTestaLoop.
#include <benchmark/benchmark.h>

#include "common/tooling/relief_search.h"

using namespace okel;
using namespace okel::tooling;

namespace {

// One external spur pinion of pinion A's tool (Ha0 1.25, Hf0 1.25, rho_f0 0.2).
ToolGear pinion(double z, double x, double Mn, double Da, double IbnMn, double Ibn0Mn, double roA0Mn, double U0Mn) {
  OkelData d;
  d.kind = 2;
  d.Mn = Mn, d.alfaN = 20, d.beta = 0, d.alfaT = 20, d.betaB = 0;
  d.Z2 = z;
  d.gear2.X = x, d.gear2.Da = d.gear2.DaL = Da, d.gear2.IbnMn = IbnMn, d.gear2.Ibn0Mn = Ibn0Mn;
  d.gear2.Ha0Mn = 1.25, d.gear2.roA0Mn = roA0Mn, d.gear2.U0Mn = U0Mn;
  d.u0Angle2 = 5, d.Hf0Mn2 = 1.25, d.rhoF0Mn2 = 0.2;
  return toolGearOf(d, 2);
}

ToolGear pinionA(double U0Mn = 0) { return pinion(12, 0.600055836927968, 3, 44.84, 0.03, -0.06, 0.38, U0Mn); }
ToolGear pinionB() { return pinion(20, 0, 1, 22, 0.02, 0.02, 0.25, 0); }

void runRootLoop(benchmark::State& state, const ToolGear& gear, double Dspf, double Dy4, double SpfT) {
  for (auto _ : state) {
    ToolGear t = gear;
    if (sPiedeLoop(t, Dspf, Dy4, SpfT) != ToolRefusal::None) state.SkipWithError("root relief not found");
    benchmark::DoNotOptimize(t.alfaSpa0);
  }
}

void BM_RootReliefSearchPinionB(benchmark::State& state) { runRootLoop(state, pinionB(), 19.315, 19.2, 0.006); }

void BM_RootReliefSearchProtuberanceTool(benchmark::State& state) {
  // Pinion A cut with a protuberance of 0.1 module.
  runRootLoop(state, pinionA(0.1), 38.079, 37.2, 0.02);
}

void BM_TipReliefSearchPinionA(benchmark::State& state) {
  const ToolGear gear = pinionA();
  for (auto _ : state) {
    ToolGear t = gear;
    if (sTestaLoop(t, 42.46, 0.051) != ToolRefusal::None) state.SkipWithError("tip relief not found");
    benchmark::DoNotOptimize(t.alfaSpf0);
  }
}

}  // namespace

BENCHMARK(BM_RootReliefSearchPinionB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RootReliefSearchProtuberanceTool)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TipReliefSearchPinionA)->Unit(benchmark::kMillisecond);
