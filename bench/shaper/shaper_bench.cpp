// The cutting analysis A to F of a pinion-type cutter: an external helical
// gear with a rounded cutter tip, an undercut gear, an internal gear with a
// chamfered cutter. Goal: under 0.5 ms each.
#include <benchmark/benchmark.h>

#include "common/tooth_thickness.h"
#include "shaper/analysis.h"

using namespace okel;
using namespace okel::shaper;

namespace {

ShaperGear gear(double z, double x, double s, double beta) {
  ShaperGear g;
  WorkingSet& ws = g.ws;
  ws.Mn = 2, ws.alfaN = 20, ws.beta = beta, ws.HarMn = 1;
  ws.alfaT = fat(ftn(20) / fcs(beta));
  ws.g = 2, ws.s = s, ws.z = z, ws.x = x, ws.Ha0Mn = 1.25, ws.Z2 = z, ws.sign2 = s;
  ws.deriveDiameters();
  g.Da = ws.d + 2 * s * ws.Mn * (1 + x);
  g.DaL = g.Da2 = g.DaL2 = g.Da;
  g.sign2 = s;
  g.psiC = halfBaseAngle(ws, x);
  return g;
}

void run(benchmark::State& state, const ShaperGear& g, CutterInput in) {
  for (auto _ : state) {
    Analysis a = analyseCutter(g, in);
    if (a.outcome != Outcome::Done) {
      state.SkipWithError("the bench cutter gives no analysis");
      return;
    }
    benchmark::DoNotOptimize(a);
  }
}

void BM_HelicalRoundedTip(benchmark::State& state) {
  run(state, gear(40, 0.2, 1, 15), {.Z0 = 30, .X0 = 0.1, .Ha0Mn = 1.25, .tip = TipKind::Rounded, .rho0Mn = 0.25});
}
void BM_UndercutGear(benchmark::State& state) {
  run(state, gear(10, 0, 1, 0), {.Z0 = 25, .X0 = 0, .Ha0Mn = 1.25});
}
void BM_InternalChamfered(benchmark::State& state) {
  run(state, gear(60, 0, -1, 0), {.Z0 = 25, .X0 = 0, .Ha0Mn = 1.25, .tip = TipKind::Chamfered, .Lc = 0.3});
}

}  // namespace

BENCHMARK(BM_HelicalRoundedTip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndercutGear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InternalChamfered)->Unit(benchmark::kMicrosecond);
