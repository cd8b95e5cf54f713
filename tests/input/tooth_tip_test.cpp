// The tip of a gear in input against hand-worked values: refusals, clearance,
// contact ratios and the forced limit; the hob's topping and semitopping, the
// derived hob, the default tool tip and the refresh on loading.
#include <gtest/gtest.h>

#include "input/hob_tip.h"
#include "input/job_state.h"
#include "input/tooth_tip.h"

using namespace okel;
using namespace okel::input;

namespace {
// Helical pair Z 20/40, Mn 4, beta 15, A' 125, X1 0.1 (X-sum 0.19579865); the pinion
// ground with 0.1 mm stock (IbnMn 0.02, Ibn0Mn -0.03), the wheel tool-finished.
JobState helicalPair() {
  JobState job;
  job.newGear();
  OkelData& d = job.data;
  d.Z1 = 20, d.Z2 = 40, d.Mn = 4, d.alfaN = 20, d.beta = 15, d.HarMn = 1;
  d.alfaT = 20.64689648704647;
  d.pair.Aw = 125, d.pair.alfaTw = 21.56044438056392, d.pair.Xsum = 0.19579864535688427;
  d.gear1.X = 0.1, d.gear2.X = 0.19579864535688427 - 0.1;
  d.gear1.IbnMn = 0.02, d.gear1.Ibn0Mn = -0.03;
  d.gear2.IbnMn = d.gear2.Ibn0Mn = 0.02;
  d.gear1.Ha0Mn = d.gear2.Ha0Mn = 1.25;
  job.steps = {true, true, true, true, false, false};
  return job;
}

// Z 12/40 at the reference centre distance, no shifts: the wheel's standard tip
// reaches past the interference point of the 12-tooth pinion.
JobState smallPinionPair() {
  JobState job;
  job.newGear();
  OkelData& d = job.data;
  d.Z1 = 12, d.Z2 = 40, d.Mn = 4, d.alfaN = 20, d.beta = 15, d.HarMn = 1;
  d.alfaT = d.pair.alfaTw = 20.64689648704647;
  d.pair.Aw = d.pair.A = 107.66872276264863;
  for (GearBlock* b : {&d.gear1, &d.gear2}) b->IbnMn = b->Ibn0Mn = 0.02, b->Ha0Mn = 1.25;
  job.steps = {true, true, true, true, false, false};
  return job;
}

constexpr double kDa1 = 91.62209443280663;  // d1 + 2 Mn (1 + X1)
}  // namespace

TEST(ToothTip, TipAndLimitRefusals) {
  const JobState job = helicalPair();
  EXPECT_EQ(checkTipDiameter(job, 1, kDa1), TipRefusal::None);
  EXPECT_EQ(checkTipDiameter(job, 1, 95.70), TipRefusal::None);     // pointed beyond 95.7119
  EXPECT_EQ(checkTipDiameter(job, 1, 95.72), TipRefusal::Pointed);
  EXPECT_EQ(checkTipDiameter(job, 1, 77.50), TipRefusal::InsideBase);  // db1 = 77.5025
  EXPECT_EQ(checkTipDiameter(job, 1, 0), TipRefusal::InsideBase);

  const struct {
    double DaL;
    TipRefusal expected;
  } limits[] = {{kDa1 + 0.0004, TipRefusal::EqualToTip}, {kDa1 + 0.01, TipRefusal::AboveExternal},
                {90, TipRefusal::None}, {77.4, TipRefusal::InsideBase}};
  for (const auto& c : limits) EXPECT_EQ(checkLimitDiameter(job, 1, kDa1, c.DaL), c.expected) << c.DaL;

  // An internal ring of 30 teeth, Mn 4, x 0: the proposed tip d - 2 Mn = 112 lies
  // inside the base circle (db = 112.763): refused, never a contact ratio of NaN.
  JobState ring;
  ring.newGear();
  ring.data.Z1 = 12, ring.data.Z2 = 30, ring.data.Mn = 4, ring.data.alfaN = 20, ring.data.sign2 = -1;
  ring.data.pair.alfaTw = 20;
  const WorkingSet ws = ring.workingSet(2);
  EXPECT_DOUBLE_EQ(ws.fnd(0, 0), 112);
  EXPECT_EQ(checkTipDiameter(ring, 2, 112), TipRefusal::InsideBase);
  EXPECT_EQ(checkTipDiameter(ring, 2, 114), TipRefusal::None);
  EXPECT_EQ(checkLimitDiameter(ring, 2, 114, 113), TipRefusal::BelowInternal);
  EXPECT_EQ(checkLimitDiameter(ring, 2, 114, 116), TipRefusal::None);
}

TEST(ToothTip, ClearanceContactRatioAndThickness) {
  const JobState job = helicalPair();
  const double Da2 = 174.41057802846834;
  EXPECT_NEAR(tipClearance(job, 1, kDa1), 1.1006159453690358, 1e-9);
  // The pinion's root at the end of cutting is deeper by its stock (xc1 0.143857).
  EXPECT_NEAR(tipClearance(job, 2, Da2), 0.8082355053527266, 1e-9);

  TipCheck c = checkTip(job, 1, kDa1, kDa1);
  EXPECT_EQ(c.outcome, TipCheck::Outcome::Done);
  EXPECT_NEAR(c.eps, 0.7492673386253731, 1e-9);
  EXPECT_NEAR(c.thicknessAtTip, 2.6005901349308274, 1e-9);
  c = checkTip(job, 2, Da2, Da2);
  EXPECT_NEAR(c.eps, 0.7682674348043355, 1e-9);
  EXPECT_NEAR(c.thicknessAtTip, 2.910594627957132, 1e-9);

  // A single gear: thickness only.
  JobState single = job;
  single.mode = kSingleGear;
  c = checkTip(single, 2, Da2, Da2);
  EXPECT_EQ(c.eps, 0);
  EXPECT_EQ(c.clearance, 0);
  EXPECT_NEAR(c.thicknessAtTip, 2.910594627957132, 1e-9);
}

TEST(ToothTip, TipPastTheMatesInterferencePointNeedsALimit) {
  const JobState job = smallPinionPair();
  const double Da2 = 173.64418886561327;  // eps 0.8157 > 0.7197 at the pinion's interference point
  TipCheck c = checkTip(job, 2, Da2, Da2);
  EXPECT_EQ(c.outcome, TipCheck::Outcome::LimitNeeded);
  EXPECT_EQ(c.atTip.flag, 2);
  EXPECT_NEAR(c.atTip.eps, 0.8156536220479053, 1e-9);
  EXPECT_NEAR(c.clearance, 1.1169521760065244, 1e-9);

  c = checkTip(job, 2, Da2, Da2 - 1);  // the limit still past it (172.603)
  EXPECT_EQ(c.outcome, TipCheck::Outcome::LimitTooHigh);

  c = checkTip(job, 2, Da2, Da2 - 2);  // KsL 0.25
  EXPECT_EQ(c.outcome, TipCheck::Outcome::Done);
  EXPECT_NEAR(c.eps, 0.6290459401654847, 1e-9);  // the stored ratio is the one at DaL
  EXPECT_NEAR(c.thicknessAtLimit, 3.890500600422887, 1e-9);
  EXPECT_NEAR(c.thicknessAtTip, 2.983029649766461, 1e-9);
}

TEST(HobTip, DefaultToolTip) {
  const JobState job = helicalPair();
  WorkingSet ws = job.workingSet(1);
  ws.x = 0;
  ToolTipData t = defaultToolTipData(ws, ws.d + 2 * ws.Mn);
  EXPECT_NEAR(t.Hf0Mn, 1.25, 1e-12);
  EXPECT_DOUBLE_EQ(t.rhoF0Mn, 0.2);  // the largest radius, 0.47191, is above 0.2
  // A tip so high that no fillet fits the tool: the radius is 0, never negative.
  t = defaultToolTipData(ws, ws.d + 2 * ws.Mn * 2.5);
  EXPECT_NEAR(t.Hf0Mn, 2.75, 1e-12);
  EXPECT_EQ(t.rhoF0Mn, 0);
}

TEST(HobTip, ChamferAngleLiesBetweenThePressureAngleAndTheAxis) {
  for (double bad : {0.0, 20.0, 90.0, 120.0, -55.0}) EXPECT_FALSE(chamferAngleValid(bad, 20)) << bad;
  for (double good : {20.001, 52.5, 89.9}) EXPECT_TRUE(chamferAngleValid(good, 20)) << good;
}

TEST(HobTip, SemitoppingByTypedHob) {
  const JobState job = helicalPair();
  const WorkingSet ws = job.workingSet(1);
  // Hpf0 2.4 mm, tau_n 52.5: the chamfers meet the cut flank at Dsm0 and the
  // ground flank at Dpa (the stock moves it outwards).
  const HobTip t = hobTip(ws, 0.02, 0, 2.4, 52.5, kDa1);
  EXPECT_EQ(t.form, 1);
  EXPECT_EQ(t.kind, 1);
  EXPECT_NEAR(t.Dsm0, 89.14066483518587, 2e-6);
  EXPECT_NEAR(t.Dpa, 89.39405768933938, 2e-6);
  EXPECT_DOUBLE_EQ(t.DaL, t.Dpa);
  EXPECT_DOUBLE_EQ(t.Da, kDa1);
  EXPECT_NEAR(t.SaN, 0.5770255384316928, 1e-6);
  EXPECT_NEAR(t.SpaN, 3.8160992492735137, 1e-5);
  EXPECT_NEAR(t.Hr0Mn, 0.9883747895679794, 1e-12);
  EXPECT_NEAR(t.Hf0Mn, 1.009039455538856, 1e-12);
  EXPECT_DOUBLE_EQ(t.rhoF0Mn, 0.1);
  EXPECT_DOUBLE_EQ(t.ChMn, 0.053);
  EXPECT_FALSE(t.pointed || t.semitoppingNotDone || t.toppingNotDone);
  const HobTip::Stored s = t.stored();
  EXPECT_EQ(s.Dpa, t.Dpa);
  EXPECT_EQ(s.SaN, t.SaN);

  // Chamfers starting too far down the hob (4.4 mm) meet the flank above the tip.
  const HobTip high = hobTip(ws, 0.02, 0, 4.4, 52.5, kDa1);
  EXPECT_TRUE(high.semitoppingNotDone);
  EXPECT_EQ(high.kind, 0);
  EXPECT_EQ(high.Dpa, 0);
  EXPECT_DOUBLE_EQ(high.DaL, kDa1);
  EXPECT_NEAR(high.SaN, 2.6005901349308274, 1e-9);  // shown: the plain tooth at Da
  EXPECT_EQ(high.stored().Dsm0, 0);
  EXPECT_EQ(high.stored().SaN, 0);
}

TEST(HobTip, ToppingAndTheKindsTheHobDoesNotCut) {
  const JobState job = helicalPair();
  const WorkingSet ws = job.workingSet(1);
  // H0 8.5 mm: Hf0* 0.875, the hob tops the gear at Dt = 90.973 below the wanted tip.
  HobTip t = hobTip(ws, 0.02, 8.5, 0, 0, kDa1);
  EXPECT_EQ(t.form, 2);
  EXPECT_EQ(t.kind, 2);
  EXPECT_NEAR(t.Dt, 90.97295096082621, 1e-9);
  EXPECT_DOUBLE_EQ(t.Da, t.Dt);
  EXPECT_DOUBLE_EQ(t.DaL, t.Da);
  EXPECT_NEAR(t.Hf0Mn, 0.875, 1e-12);
  EXPECT_DOUBLE_EQ(t.rhoF0Mn, 0.05);
  EXPECT_EQ(t.ChMn, 0);
  EXPECT_NEAR(t.SaN, 2.969827196336725, 1e-9);

  // H0 9 mm: Dt 91.973 above the wanted tip, which stays; no topping is stored.
  t = hobTip(ws, 0.02, 9, 0, 0, kDa1);
  EXPECT_TRUE(t.toppingNotDone);
  EXPECT_DOUBLE_EQ(t.Da, kDa1);
  EXPECT_EQ(t.kind, 0);

  // Topping and chamfers that meet above the topped tip: kind 3 becomes 2, not a
  // semitopping whose limit of contact would be 0.
  t = hobTip(ws, 0.02, 8.5, 4.4, 52.5, kDa1);
  EXPECT_EQ(t.form, 3);
  EXPECT_EQ(t.kind, 2);
  EXPECT_DOUBLE_EQ(t.DaL, t.Da);
  EXPECT_GT(t.DaL, 0);
}

TEST(HobTip, HobDerivedFromTheWantedTeeth) {
  const JobState job = helicalPair();
  const WorkingSet ws = job.workingSet(1);
  // Topping at the wanted tip: H0 = (Da - d)/2 - xc Mn + Ha0.
  DerivedHob h = deriveHob(ws, 0.02, 2, kDa1, kDa1, 0);
  ASSERT_TRUE(h.ok);
  EXPECT_NEAR(h.H0, 8.824571735990213, 1e-9);
  HobTip t = hobTip(ws, 0.02, h.H0, 0, 0, kDa1);
  EXPECT_NEAR(t.Dt, kDa1, 1e-9);
  EXPECT_EQ(t.kind, 2);

  // Semitopping with its limit at 90 mm and chamfers at 55 degrees.
  h = deriveHob(ws, 0.02, 1, kDa1, 90, 55);
  ASSERT_TRUE(h.ok);
  EXPECT_EQ(h.H0, 0);
  EXPECT_NEAR(h.Hpf0, 2.701738555905233, 1e-5);
  t = hobTip(ws, 0.02, 0, h.Hpf0, 55, kDa1);
  EXPECT_EQ(t.kind, 1);
  EXPECT_NEAR(t.Dpa, 90, 2e-4);
  EXPECT_LE(t.Dpa, 90 + 2e-6);

  // Both: the topping of step 1 and the chamfers of the search.
  h = deriveHob(ws, 0.02, 3, kDa1, 90, 55);
  EXPECT_NEAR(h.H0, 8.824571735990213, 1e-9);
  EXPECT_NEAR(h.Hpf0, 2.701738555905233, 1e-5);

  // A limit the chamfers cannot reach from the hob's datum line, and a limit
  // inside the base circle: refused, no search on an undefined angle.
  EXPECT_FALSE(deriveHob(ws, 0.02, 1, kDa1, 80, 55).ok);
  EXPECT_FALSE(deriveHob(ws, 0.02, 1, kDa1, 77, 55).ok);
  EXPECT_FALSE(deriveHob(ws, 0.02, 1, kDa1, 90, 20).ok);
}

TEST(HobTip, RefreshOnLoadingAPair) {
  JobState job = helicalPair();
  OkelData& d = job.data;
  d.gear1.Da = d.gear1.DaL = kDa1;
  d.gear1.Hpf0 = 2.4, d.gear1.tauN = 52.5, d.gear1.tipKind = 1;
  d.gear2.Da = d.gear2.DaL = 174.41057802846834;  // plain hob: the default tool tip
  d.Hf0Mn1 = d.Dpa1 = d.SaN1 = 99;                 // stale values
  refreshHobTipData(d);
  EXPECT_NEAR(d.Dpa1, 89.39405768933938, 2e-6);
  EXPECT_NEAR(d.Dsm0_1, 89.14066483518587, 2e-6);
  EXPECT_NEAR(d.Hf0Mn1, 1.009039455538856, 1e-12);
  EXPECT_NEAR(d.SaN1, 0.5770255384316928, 1e-6);
  EXPECT_NEAR(d.Hf0Mn2, 1.25, 1e-9);
  EXPECT_DOUBLE_EQ(d.rhoF0Mn2, 0.2);
  EXPECT_EQ(d.Dpa2, 0);

  // The same hob with an even kind keeps no semitopping values.
  d.gear1.tipKind = 0;
  refreshHobTipData(d);
  EXPECT_EQ(d.Dpa1, 0);
  EXPECT_EQ(d.SaN1, 0);
  EXPECT_NEAR(d.Hf0Mn1, 1.009039455538856, 1e-12);
}
