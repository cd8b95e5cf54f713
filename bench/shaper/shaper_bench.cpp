// The cutting analysis A to F of a pinion-type cutter: an external helical
// gear with a rounded cutter tip, an undercut gear, an internal gear with a
// chamfered cutter. Goal: under 0.5 ms each. Then the approval of an internal
// gear: its four files written. Goal: under 2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "common/tooth_thickness.h"
#include "shaper/analysis.h"
#include "shaper/approval.h"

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

// ---- approval ----

namespace {

// The cutting record output writes for an internal gear without shift.
Az9cRecord internalRecord(const ShaperGear& g) {
  Az9cRecord c;
  c.Ha0Mn = 1.25, c.rhoA0Mn = 0.38, c.alfaT = 20, c.psiC = c.psiF = g.psiC;
  c.rSm0Mn = c.rDaLMn = c.raMn = g.Da / 2 / g.ws.Mn;
  c.Mn = g.ws.Mn, c.rbMn = g.ws.db / 2 / g.ws.Mn, c.rMn = g.ws.z / 2, c.z = g.ws.z, c.s = g.ws.s, c.tipArcMn = 0.5;
  return c;
}

// Approval of an internal gear cut by a cutter with rounded tips, from the
// analysed state to AZ9E2, ROTF1, ROTF2 and AZ9C2 written. Goal: under 2 ms.
void BM_ApprovalInternalRounded(benchmark::State& state) {
  const ShaperGear g = gear(60, 0, -1, 0);
  const Az9cRecord old = internalRecord(g);
  const Analysis a = analyseCutter(g, {.Z0 = 25, .X0 = 0, .Ha0Mn = 1.25, .tip = TipKind::Rounded, .rho0Mn = 0.25});
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  const auto dir = base / ("okel_bench_shaper_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (auto _ : state) {
    const ApprovalFiles files = approvalFiles(g, old, a, "Elaborazione n. AA / 1 . 1");
    if (!files.rotf1 || writeApprovalFiles(dir, 2, files)) {
      state.SkipWithError("the bench approval writes no files");
      break;
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_ApprovalInternalRounded)->Unit(benchmark::kMicrosecond);
