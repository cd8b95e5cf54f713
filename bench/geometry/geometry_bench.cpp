// The whole geometry calculation of output for a spur pair, a helical pair cut
// with a protuberance hob and ground, and an internal pair. Goal: under 2 ms a pair.
#include <benchmark/benchmark.h>

#include <cmath>

#include "output/geometry.h"

using namespace okel;

namespace {

void setGear(GearBlock& b, double X, double Da, double IbnMn, double Ibn0Mn, double Ha0Mn, double roA0Mn,
             double U0Mn) {
  b.X = X, b.Da = Da, b.DaL = Da, b.IbnMn = IbnMn, b.Ibn0Mn = Ibn0Mn;
  b.Ha0Mn = Ha0Mn, b.roA0Mn = roA0Mn, b.U0Mn = U0Mn;
  b.buildText = "- Profilo II e rettifica";
}

OkelData pair(double Mn, double beta, double Z1, double Z2, double sign2, double Aw) {
  OkelData d;
  d.kind = 3;
  d.Mn = Mn, d.alfaN = 20, d.beta = beta, d.Z1 = Z1, d.Z2 = Z2, d.sign2 = sign2, d.Bu = 40;
  d.pair.Aw = Aw;
  return d;
}

// Spur pair z 12/24, m 3, undercut-free shifts 0.6/0.36 at a' 56.5.
OkelData spurPair() {
  OkelData d = pair(3, 0, 12, 24, 1, 56.5);
  setGear(d.gear1, 0.6, 44.84, 0.02, 0.02, 1.25, 0.38, 0);
  setGear(d.gear2, 0.36, 79.4, 0.02, 0.02, 1.25, 0.38, 0);
  return d;
}

// Helical pair z 19/67, mn 4, beta 15, hob with protuberance 0.06 mn, ground
// with 0.04 mn stock per flank (both passes of the root search).
OkelData helicalProtuberancePair() {
  OkelData d = pair(4, 15, 19, 67, 1, 179);
  const double cb = std::cos(15 / 57.2957795130823);
  setGear(d.gear1, 0.25, 4 * 19 / cb + 9.6, 0.02, -0.06, 1.4, 0.35, 0.06);
  setGear(d.gear2, 0.05, 4 * 67 / cb + 8.0, 0.02, -0.06, 1.4, 0.35, 0.06);
  d.finish1 = d.finish2 = kGrinding;
  return d;
}

// Internal spur pair z 20/50, m 2, x 0 at a' 30.
OkelData internalPair() {
  OkelData d = pair(2, 0, 20, 50, -1, 30);
  setGear(d.gear1, 0, 44, 0.02, 0.02, 1.25, 0.25, 0);
  setGear(d.gear2, 0, 96, 0.02, 0.02, 1.25, 0.25, 0);
  return d;
}

void run(benchmark::State& state, const OkelData& data) {
  if (!output::computeGeometry(data).ok()) state.SkipWithError("the bench data do not compute");
  for (auto _ : state) {
    OkelData d = data;
    const output::GeometryResult r = output::computeGeometry(d);
    output::applyGeometry(d, r, {});
    benchmark::DoNotOptimize(d.resultsBlock);
  }
}

}  // namespace

BENCHMARK_CAPTURE(run, spur_pair, spurPair())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(run, helical_protuberance_pair, helicalProtuberancePair())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(run, internal_pair, internalPair())->Unit(benchmark::kMicrosecond);
