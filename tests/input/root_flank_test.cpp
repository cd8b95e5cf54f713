// Root-and-flank proposals and limits against hand-worked values: stock rules,
// DIN 3972 addenda, the tool tooth and its tip radius, protuberance, and the
// minimum shift against undercut (MESYS single-gear example, a small pinion).
#include "input/root_flank.h"

#include <gtest/gtest.h>

using namespace okel;
using namespace okel::input;

namespace {
// A single gear (gear 2) or a pair with the general data done.
JobState job(double Mn, double beta, double z, bool pair = false) {
  JobState j;
  j.newGear();
  j.mode = pair ? kPairAwGiven : kSingleGear;
  j.data.Mn = Mn, j.data.alfaN = 20, j.data.beta = beta, j.data.HarMn = 1;
  j.data.alfaT = fat(ftn(20) / fcs(beta));
  j.data.Z2 = z;
  j.data.Z1 = pair ? z : 0;
  j.steps.general = true;
  return j;
}
}  // namespace

TEST(RootFlank, StockProposals) {
  const struct {
    int finish;
    double Mn;
    std::optional<double> Us;
  } cases[] = {
      {kToolFinish, 4, 0.0},
      {kGrinding, 8, 0.171},   // sin 20 / 4 * 8^(1/3) = 0.17101
      {kGrinding, 1, 0.086},   // 0.085505
      {kShaving, 4, 0.035},    // 0.034 sin 48 + 0.01 = 0.035267
      {kShaving, 1.5, 0.021},  // 0.020507
      {kShaving, 8, 0.044},    // 0.043814
      {kShaving, 1.4, std::nullopt},
      {kShaving, 8.1, std::nullopt},
      {kFormGrinding, 4, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "finish " << c.finish << " Mn " << c.Mn);
    EXPECT_EQ(proposedStock(c.finish, c.Mn, 20), c.Us);
  }
  // The stock of grinding with Mn 8 leaves the tooth thicker after cutting.
  EXPECT_DOUBLE_EQ(cuttingReduction(0.02, 0.171, 8), -0.0228);
  EXPECT_DOUBLE_EQ(stockFromReductions(0.02, -0.0228, 8), 0.171);
}

TEST(RootFlank, FinishingCycleAndAddendumProposals) {
  EXPECT_EQ(nextFinish(kToolFinish, false), kGrinding);
  EXPECT_EQ(nextFinish(kGrinding, false), kShaving);
  EXPECT_EQ(nextFinish(kShaving, false), kToolFinish);
  EXPECT_EQ(nextFinish(kFormGrinding, false), kShaving);
  EXPECT_EQ(nextFinish(kGrinding, true), kToolFinish);

  // DIN 3972: I 7/6 stored to 4 decimals, II 1.25, III 1.25 + 0.25 / Mn^(2/3).
  EXPECT_DOUBLE_EQ(ha0Offer(1, 4).Ha0Mn, 1.1667);
  EXPECT_EQ(ha0Offer(1, 4).text, " proposto prof.I DIN");
  EXPECT_DOUBLE_EQ(ha0Offer(2, 4).Ha0Mn, 1.25);
  EXPECT_EQ(ha0Offer(2, 4).text, " proposto prof.II DIN");
  EXPECT_DOUBLE_EQ(ha0Offer(3, 8).Ha0Mn, 1.3125);
  EXPECT_DOUBLE_EQ(ha0Offer(3, 4).Ha0Mn, 1.3492);
  EXPECT_DOUBLE_EQ(ha0Offer(3, 1).Ha0Mn, 1.5);
  EXPECT_EQ(ha0Offer(0, 4).text, "    Input !");
  EXPECT_EQ(dinMarker(1.1667, 8), 1);
  EXPECT_EQ(dinMarker(1.25, 8), 2);
  EXPECT_EQ(dinMarker(1.3125, 8), 3);
  EXPECT_EQ(dinMarker(1.3, 8), 0);

  EXPECT_EQ(firstHa0Profile(kToolFinish, 1), 2);
  EXPECT_EQ(firstHa0Profile(kFormGrinding, 1), 2);
  EXPECT_EQ(firstHa0Profile(kGrinding, 1), 3);
  EXPECT_EQ(firstHa0Profile(kShaving, 1), 3);
  EXPECT_EQ(firstHa0Profile(kGrinding, 0.9), 0);  // a reference rack of its own: typed
  EXPECT_EQ(nextHa0Profile(1, false), 2);
  EXPECT_EQ(nextHa0Profile(2, false), 3);
  EXPECT_EQ(nextHa0Profile(3, false), 0);
  EXPECT_EQ(nextHa0Profile(0, false), 1);
  EXPECT_EQ(nextHa0Profile(2, true), 0);  // no profile III for internal teeth
}

TEST(RootFlank, ToolToothTipRadiusAndProtuberance) {
  // Half space pi/4 - 1.25 tan 20 over tan 35: 0.4719106.
  EXPECT_NEAR(maxTipRadiusMn(1.25, 0, 20), 0.4719106, 5e-8);
  EXPECT_DOUBLE_EQ(fq5(maxTipRadiusMn(1.25, 0, 20)), 0.47191);
  EXPECT_DOUBLE_EQ(proposedTipRadiusMn(0, maxTipRadiusMn(1.25, 0, 20)), 0.2);
  EXPECT_NEAR(tipRadiusLimitMn(maxTipRadiusMn(1.25, 0, 20)), 0.471910615829 - 1e-12, 1e-13);
  // A protuberance tool: stock 0.1 mm on Mn 4 gives U0/Mn 0.03125 -> 0.031;
  // U0/Mn 0.05 widens the tip: 0.5479008, proposal 0.3.
  EXPECT_DOUBLE_EQ(proposedProtuberanceMn(0.1, 4), 0.031);
  EXPECT_NEAR(maxTipRadiusMn(1.25, 0.05, 20), 0.5479008, 5e-8);
  EXPECT_DOUBLE_EQ(proposedTipRadiusMn(0.05, maxTipRadiusMn(1.25, 0.05, 20)), 0.3);
  // A long addendum leaves little room: the largest radius less 1e-5.
  EXPECT_DOUBLE_EQ(proposedTipRadiusMn(0, maxTipRadiusMn(2.1, 0, 20)), 0.03007);

  // The tooth comes to a point at pi / (4 tan 20) = 2.1578637.
  EXPECT_NEAR(pointedToolAddendumMn(20), 2.1578637, 5e-8);
  EXPECT_FALSE(toolToothPointed(2.1578, 0, 20));
  EXPECT_TRUE(toolToothPointed(2.1579, 0, 20));
  EXPECT_FALSE(toolToothPointed(2.1579, 0.05, 20));
  // Just short of the point the largest radius is 1.9e-6: the proposal (below it
  // by 1e-5) stops at 0. At the point and beyond no radius fits: never a negative one.
  EXPECT_EQ(proposedTipRadiusMn(0, maxTipRadiusMn(2.15786, 0, 20)), 0);
  EXPECT_NEAR(tipRadiusLimitMn(maxTipRadiusMn(2.15786, 0, 20)), 1.93e-6, 1e-8);
  for (double Ha0 : {2.1579, 2.5}) {
    SCOPED_TRACE(Ha0);
    EXPECT_EQ(proposedTipRadiusMn(0, maxTipRadiusMn(Ha0, 0, 20)), 0);
    EXPECT_EQ(tipRadiusLimitMn(maxTipRadiusMn(Ha0, 0, 20)), 0);
  }
}

TEST(RootFlank, MinimumShiftTruncatedDownPlusOneUnit) {
  EXPECT_DOUBLE_EQ(minimumShift(0.47390597), 0.4740);
  EXPECT_DOUBLE_EQ(minimumShift(0.5), 0.5001);
  // Negative values go down too (-842.7 -> -843), not towards zero.
  EXPECT_DOUBLE_EQ(minimumShift(-0.08427275), -0.0842);
  EXPECT_DOUBLE_EQ(minimumShift(-0.00001), 0);
}

TEST(RootFlank, CheckAgainstMesysSingleGearAndASmallPinion) {
  // MESYS: z 20, mn 1, tool addendum 1.25, tip radius 0.25: minimum shift
  // against undercut -0.0843 (to 4 decimals); shown on the safe side, -0.0842.
  JobState j = job(1, 0, 20);
  RootEntry e;
  e.Ha0Mn = 1.25, e.roA0Mn = 0.25;
  RootCheck r = checkRoot(j, 2, e);
  EXPECT_DOUBLE_EQ(r.xMin, -0.0842);
  EXPECT_DOUBLE_EQ(r.Ha0uRMn, 1.086);  // 1.25 - (1 - sin 20) 0.25 = 1.085505
  WorkingSet ws = j.workingSet(2);
  ws.Ha0Mn = 1.25, ws.roA0Mn = 0.25;
  EXPECT_NEAR(ws.fnh(), -0.0843, 5e-5);

  // A helical pinion of 8 teeth, beta 20, profile II with rho 0.38, Ibn/Mn 0.02
  // and no stock: 1.25 - 0.658 * 0.38 + 0.02 / (2 sin 20) - 8 sin^2 at / (2 cos 20) = 0.473906.
  j = job(2, 20, 8, true);
  e = RootEntry{};
  e.IbnMn = 0.02, e.Ha0Mn = 1.25, e.roA0Mn = 0.38;
  r = checkRoot(j, 1, e);
  EXPECT_DOUBLE_EQ(r.Ibn0Mn, 0.02);
  EXPECT_DOUBLE_EQ(r.Us, 0);
  EXPECT_DOUBLE_EQ(r.xMin, 0.4740);

  // Grinding stock: the reduction after cutting and the stock it reproduces.
  e.Us = 0.136;
  j.data.Mn = 4;
  r = checkRoot(j, 1, e);
  EXPECT_DOUBLE_EQ(r.Ibn0Mn, -0.048);
  EXPECT_DOUBLE_EQ(r.Us, 0.136);
}

TEST(RootFlank, StoredDataAndTheStepDone) {
  JobState j = job(4, 0, 20, true);
  RootEntry e;
  e.finish = kGrinding, e.Us = 0.136, e.IbnMn = 0.02, e.Ibn0Mn = -0.048;
  e.Ha0Mn = 1.3492, e.U0Mn = 0.042, e.roA0Mn = -1e-12, e.dinMarker = 3;
  storeRoot(j, 1, e);
  EXPECT_TRUE(j.steps.root1);
  EXPECT_FALSE(j.steps.root2);
  EXPECT_EQ(j.data.finish1, kGrinding);
  EXPECT_EQ(j.data.u0Angle1, 5);
  EXPECT_EQ(j.data.gear1.roA0Mn, 0);  // never a negative radius
  EXPECT_EQ(j.data.gear1.Ibn0Mn, -0.048);
  EXPECT_EQ(j.extras[1].build.summary, "- Profilo III e rettifica");
  // Loaded back, the stock and marker are recovered from OKEL.
  JobState back;
  back.load(j.data);
  const RootEntry again = rootEntry(back, 1);
  EXPECT_DOUBLE_EQ(again.Us, 0.136);
  EXPECT_EQ(again.dinMarker, 3);
}
