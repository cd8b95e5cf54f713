// The two searches of the engine: the fillet-involute intersection of an
// undercut pinion against the root limit of the geometry calculation, its
// failures (no undercut, points that cannot be generated), and the radius search.
#include "common/engine/seek.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cut_fixtures.h"
#include "output/root_limit.h"

using namespace okel;
using namespace okel::test;

namespace {

// z 8, alfaN 20, Ha0/Mn 1.25, rho 0.25, x 0, Mn 1: deeply undercut.
TEST(SeekInvolute, UndercutPinionMeetsTheRootLimitOfTheGeometry) {
  const Az9cRecord rec = rackRecord({8, 0, 20, 0, 1.25, 0.25});
  ASSERT_EQ(rec.rootFlag, 1);
  const InvoluteSeek seek = sSeekInvolute(makeGenerator(rec), rec.psiC);
  ASSERT_FALSE(seek.failed);
  EXPECT_NEAR(2 * seek.R, 7.63838, 5e-6);

  WorkingSet ws;
  ws.Mn = 1, ws.alfaN = 20, ws.beta = 0, ws.alfaT = 20, ws.z = 8, ws.x = 0;
  ws.Ha0Mn = 1.25, ws.roA0Mn = 0.25;
  ws.deriveDiameters();
  const output::RootLimit lim = output::computeRootLimit(ws, 0, 0);
  ASSERT_EQ(lim.rootFlag, 1);
  EXPECT_NEAR(2 * seek.R, lim.DpfR, 1e-6);
  EXPECT_GT(seek.phi, 7);
  EXPECT_LT(seek.phi, 90);
}

// Undercut and protuberance cases, spur and helical, against the same sweep.
TEST(SeekInvolute, AgreesWithTheRootLimitSweepOnUndercutAndProtuberance) {
  struct Case {
    RackCase k;
    const char* name;
  };
  for (const Case& c :
       {Case{{10, 0, 20, 0.05, 1.25, 0.3}, "spur undercut"}, Case{{9, 18, 20, 0, 1.25, 0.3}, "helical undercut"},
        Case{{19, 15, 20, 0.25, 1.4, 0.35, 0.06, -0.06}, "helical protuberance"}}) {
    const Az9cRecord rec = rackRecord(c.k);
    ASSERT_NE(rec.rootFlag, 0) << c.name;
    const InvoluteSeek seek = sSeekInvolute(makeGenerator(rec), rec.psiC);
    ASSERT_FALSE(seek.failed) << c.name;
    WorkingSet ws;
    ws.Mn = 1, ws.alfaN = c.k.alfaN, ws.beta = c.k.beta, ws.alfaT = rec.alfaT, ws.z = c.k.z, ws.x = c.k.x;
    ws.Ha0Mn = c.k.Ha0, ws.roA0Mn = c.k.rho, ws.Ibn0Mn = c.k.Ibn0;
    ws.deriveDiameters();
    const output::RootLimit lim = output::computeRootLimit(ws, c.k.Ibn0, c.k.U0);
    ASSERT_GT(lim.DpfR, 0) << c.name;
    EXPECT_NEAR(2 * seek.R, lim.DpfR, 1e-6) << c.name;
  }
}

// Without undercut the fillet never crosses the involute before the bottom of
// the tool: the search stops there and says so, instead of running on past 90.
TEST(SeekInvolute, NoCrossingUpToTheBottomOfTheToolIsAFailure) {
  const Az9cRecord rec = rackRecord({40, 0, 20, 0.5, 1.25, 0.38});
  ASSERT_EQ(rec.rootFlag, 0);
  const InvoluteSeek seek = sSeekInvolute(makeGenerator(rec), rec.psiC);
  EXPECT_TRUE(seek.failed);
  EXPECT_LE(seek.phi, 90);
  EXPECT_TRUE(std::isfinite(seek.R));
}

TEST(SeekInvolute, PointsThatCannotBeGeneratedAreAFailure) {
  Generator gen = makeGenerator(rackRecord({8, 0, 20, 0, 1.25, 0.25}));
  gen.tool.r = 0;  // every point a division by zero
  const InvoluteSeek seek = sSeekInvolute(gen, 0.2);
  EXPECT_TRUE(seek.failed);
  EXPECT_TRUE(std::isfinite(seek.phi));
}

// The radius search stops just past the target: within the last step of 1e-8
// degrees, on the far side.
TEST(SeekRadius, StopsJustPastTheTargetRadius) {
  const Az9cRecord rack = rackRecord({20, 10, 20, 0.2, 1.25, 0.38});
  const Az9cRecord cutter = internalCutterRecord();
  struct Case {
    Az9cRecord rec;
    double target;
  };
  for (const Case& c : {Case{rack, rack.rDpf0Mn}, Case{rack, rack.rfMn + 0.3}, Case{cutter, cutter.rDpf0Mn},
                        Case{cutter, cutter.rfMn - 0.1}}) {
    const Generator gen = makeGenerator(c.rec);
    const RadiusSeek seek = sSeekRadius(gen, c.target);
    ASSERT_TRUE(seek.crossed) << c.target;
    EXPECT_GT(gen.s * seek.point.r, gen.s * c.target);
    const GenPoint before = toolPoint(gen, seek.phi + 1e-8, Reference::Space);
    EXPECT_LE(gen.s * before.r, gen.s * c.target + 1e-12) << c.target;
    EXPECT_NEAR(seek.point.r, c.target, 1e-8);
  }
  // A rack reaches the form radius at phi = alfaT.
  EXPECT_NEAR(sSeekRadius(makeGenerator(rack), rack.rDpf0Mn).phi, rack.alfaT, 1e-7);
}

}  // namespace
