// Chordal thickness, pitches, conjugation, tip interference of an internal pair
// and a changed centre distance, against published values (SDP-SI, ISO 21771
// style sums of shifts) and values worked apart by hand or in a plane
// construction of the teeth.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/centre_distance.h"
#include "checks/chordal_thickness.h"
#include "checks/conjugation.h"
#include "checks/tip_interference.h"
#include "common/okel_gear.h"
#include "output/fixtures.h"

using namespace okel;
using namespace okel::checks;
using okel::test::GearSpec;
using okel::test::makeGears;

namespace {
WorkingSet gear(double z, double Mn, double alfaN, double beta, double x, double s = 1) {
  WorkingSet w;
  w.Mn = Mn, w.alfaN = alfaN, w.beta = beta, w.z = z, w.x = x, w.s = s;
  w.alfaT = fat(ftn(alfaN) / fcs(beta));
  w.alfaTw = w.alfaT;
  w.deriveDiameters();
  return w;
}

// z 20/40, mn 4, alfaN 20, beta 15, x 0 at the reference centre distance.
OkelData standardHelicalPair() {
  OkelData d = makeGears({4, 20, 15, 20, 40, 1, 0}, GearSpec{.Da = 90.82209}, GearSpec{.Da = 173.6442});
  d.pair.alfaTw = fat(ftn(20) / fcs(15));
  d.pair.Aw = (20 + 40) * 4 / (2 * fcs(15));
  return d;
}
}  // namespace

TEST(ChordalThickness, PublishedExamples) {
  struct Case {
    const char* name;
    WorkingSet w;
    double Dy, arc, S, DysN;
  };
  // SDP-SI table 10-1: arc 17.8918 (17.89178 by hand), chord 17.8256; DysN =
  // sqrt(d^2 - S^2). Table 10-3 at d: 8.5728 (a chord of the two flank helices in
  // the plane normal to the helix gives 8.572798); the arc (pi/2 + 2 x tan 20) d / z;
  // DysN by the normal section's osculating circle
  // of radius d / (2 cos^2 beta) (a 3D construction gives the chord's middle at 87.9276).
  const Case cases[] = {
      {"spur", gear(12, 10, 20, 0, 0.3), 120, 17.89178, 17.8256, 118.669},
      {"helical", gear(16, 5, 20, 25, 0.2), 88.27023, 9.46910, 8.5728, 87.928},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double Dy = c.w.beta == 0 ? c.Dy : c.w.d;
    const ChordValues v = chordAtDiameter(c.w, +1, 0, Dy);
    ASSERT_TRUE(v.ok);
    EXPECT_NEAR(v.st, c.arc, 5e-6);
    EXPECT_NEAR(v.S, c.S, 5e-5);
    EXPECT_NEAR(v.DysN, c.DysN, 5e-4);
    // The chord diameter gives the profile diameter back.
    const ChordValues back = chordAtChordDiameter(c.w, +1, 0, v.DysN);
    ASSERT_TRUE(back.ok);
    EXPECT_NEAR(back.Dy, Dy, 1e-8);
    EXPECT_NEAR(back.S, v.S, 1e-8);
    // Tooth and space share the pitch: their arcs add up to pi Dy / z.
    const ChordValues space = chordAtDiameter(c.w, -1, 0, Dy);
    ASSERT_TRUE(space.ok);
    EXPECT_NEAR(v.st + space.st, kPi * Dy / c.w.z, 1e-9);
  }
}

TEST(ChordalThickness, ReductionThinsTheToothAndWidensTheSpace) {
  // Ibn/Mn 0.02 is an equivalent shift of -0.02 / (2 sin 20): the arc at d loses
  // 2 * 0.02 / (2 sin 20) * tan 20 * mn = 0.02 mn / cos 20.
  const WorkingSet w = gear(12, 10, 20, 0, 0.3);
  const double lost = 0.02 * 10 / fcs(20);
  EXPECT_NEAR(chordAtDiameter(w, +1, 0.02, 120).st, 17.89178 - lost, 5e-6);
  EXPECT_NEAR(chordAtDiameter(w, -1, 0.02, 120).st, kPi * 10 - 17.89178 + lost, 5e-6);
  // An internal ring is the complement of the external gear with the same shift:
  // its tooth is that gear's space, (pi/2 - 2 x tan 20) mn at d.
  const WorkingSet ring = gear(40, 2, 20, 0, 0.25, -1);
  const WorkingSet mate = gear(40, 2, 20, 0, 0.25);
  EXPECT_NEAR(chordAtDiameter(ring, +1, 0, 80).st, (kPi / 2 - 0.5 * std::tan(20 * kPi / 180)) * 2, 1e-12);
  EXPECT_NEAR(chordAtDiameter(ring, +1, 0, 80).st, chordAtDiameter(mate, -1, 0, 80).st, 1e-12);
}

TEST(ChordalThickness, NoValuesBeyondThePointOrTheBaseCircle) {
  const WorkingSet w = gear(12, 10, 20, 0, 0.3);
  // At 160 mm the tooth has come to its point (inv of acos(db/160) > 0.164).
  EXPECT_FALSE(chordAtDiameter(w, +1, 0, 160).ok);
  EXPECT_FALSE(chordAtChordDiameter(w, +1, 0, 160).ok);  // the search meets the point and stops
  EXPECT_FALSE(chordAtChordDiameter(w, +1, 0, 1e9).ok);
  EXPECT_FALSE(chordAtDiameter(w, +1, 0, w.db).ok);
  // The base-circle refusals: Dy must pass db, DysN db + 0.1 mn (mn 2: 0.2 mm).
  const WorkingSet small = gear(20, 2, 20, 0, 0);
  EXPECT_FALSE(profileDiameterAllowed(small, small.db));
  EXPECT_TRUE(profileDiameterAllowed(small, small.db + 1e-6));
  EXPECT_FALSE(chordDiameterAllowed(small, small.db + 0.05 * 2));
  EXPECT_FALSE(chordDiameterAllowed(small, 0));  // a text that is not a number reads 0
  EXPECT_TRUE(chordDiameterAllowed(small, small.db + 0.1 * 2 + 1e-9));
}

TEST(ChordalThickness, AdvisedRange) {
  struct Case {
    const char* name;
    WorkingSet w;
    double DaL, HR, low, high;
    const char* text;
  };
  const Case cases[] = {
      // z 20, mn 2: db 37.588; DaL 44, HR 4.5: 44 - 6.3 = 37.7 is 0.11 above db, less
      // than 0.8: db + 2.8 = 40.388 -> 40.4; up to 44 - 1 = 43.
      {"near the base circle", gear(20, 2, 20, 0, 0), 44, 4.5, 40.4, 43, " 40,4 - 43 cons."},
      // z 40, mn 2: DaL 84, HR 4.5: 77.7 (db 75.175) up to 83.
      {"external", gear(40, 2, 20, 0, 0), 84, 4.5, 77.7, 83, " 77,7 - 83 cons."},
      // Internal: from DaL + 0.5 mn = 77 to DaL + 1.4 HR = 82.3.
      {"internal", gear(40, 2, 20, 0, 0, -1), 76, 4.5, 77, 82.3, " 77 - 82,3 cons."},
      // Whole millimetres once an end passes 999: 1010.26 - 14 = 996.26 -> 996, 1005.26
      // -> 1005; internal from 998.26 + 5 = 1003.26 -> 1003 to 1012.26 -> 1012.
      {"large", gear(100, 10, 20, 0, 0), 1010.26, 10, 996, 1005, " 996 - 1005 cons."},
      {"large internal", gear(100, 10, 20, 0, 0, -1), 998.26, 10, 1003, 1012, " 1003 - 1012 cons."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AdvisedRange r = advisedChordRange(c.w, c.DaL, c.HR);
    EXPECT_DOUBLE_EQ(r.low, c.low);
    EXPECT_DOUBLE_EQ(r.high, c.high);
    EXPECT_EQ(advisedRangeText(r), c.text);
  }
}

TEST(Pitches, HelicalAndSpur) {
  // mn 4, alfaN 20, beta 15: Pbn = pi mn cos alfaN; Pt' at alfaTw 25 by hand.
  WorkingSet w = gear(20, 4, 20, 15, 0);
  w.alfaTw = 25;
  const Pitches p = pitchesOf(w);
  EXPECT_NEAR(p.Pn, 12.56637061, 5e-9);
  EXPECT_NEAR(p.Pbn, 11.80852574, 5e-9);
  EXPECT_NEAR(p.Px, 48.55272768, 5e-9);
  EXPECT_NEAR(p.Pt, 13.00966417, 5e-9);
  EXPECT_NEAR(p.Pbt, 12.17406958, 5e-9);
  EXPECT_NEAR(p.PtW, 12.17406958 / std::cos(25 * kPi / 180), 5e-9);
  const Pitches spur = pitchesOf(gear(20, 4, 20, 0, 0));
  EXPECT_NEAR(spur.Pbn, kPi * 4 * std::cos(20 * kPi / 180), 5e-9);
  EXPECT_DOUBLE_EQ(spur.Pt, spur.Pn);
}

TEST(Conjugation, StandardHelicalPair) {
  const OkelData d = standardHelicalPair();
  const WorkingSet pinion = gearWorkingSet(d, 1), wheel = gearWorkingSet(d, 2);
  // Worked apart along the line of action: eps1 0.74528, Gy 9.07308, the wheel's
  // point 160.14849; the functions at q = eps1.
  const Conjugation c = conjugateFromDiameter(pinion, wheel, 90.82209);
  ASSERT_TRUE(c.ok());
  EXPECT_NEAR(c.eps, 0.74528, 5e-6);
  EXPECT_NEAR(c.Gy, 9.07308, 5e-6);
  EXPECT_NEAR(c.epsMate, -0.74528, 5e-6);
  EXPECT_NEAR(c.GyMate, -9.07308, 5e-6);
  EXPECT_NEAR(c.DyMate, 160.14849, 5e-6);
  EXPECT_NEAR(c.F1Y, 1.62136, 5e-6);
  EXPECT_NEAR(c.F2Y, 0.68932, 5e-6);
  EXPECT_NEAR(c.XY, 1.11764, 5e-6);
  EXPECT_NEAR(c.S1Y, 0.57485, 5e-6);
  EXPECT_NEAR(c.S2Y, -1.35213, 5e-6);
  EXPECT_NEAR(c.AkY, 0.52540, 5e-6);
  EXPECT_DOUBLE_EQ(c.VsY, 0.329);

  // From the wheel's side: the same point, q still the pinion's ratio.
  const Conjugation w = conjugateFromDiameter(wheel, pinion, 160.14849);
  ASSERT_TRUE(w.ok());
  EXPECT_NEAR(w.eps, -0.74528, 5e-6);
  EXPECT_NEAR(w.DyMate, 90.82209, 5e-5);
  EXPECT_NEAR(w.q, 0.74528, 5e-6);
  EXPECT_NEAR(w.F1Y, 1.62136, 5e-5);

  // From the contact ratio: the diameter back.
  EXPECT_NEAR(conjugateFromContactRatio(pinion, wheel, c.eps).Dy, 90.82209, 1e-9);
}

TEST(Conjugation, RefusedPoints) {
  const OkelData d = standardHelicalPair();
  const WorkingSet pinion = gearWorkingSet(d, 1), wheel = gearWorkingSet(d, 2);
  EXPECT_EQ(conjugateFromDiameter(pinion, wheel, pinion.db - 0.001).outcome, ConjugationOutcome::kBelowBase);
  EXPECT_EQ(conjugateFromDiameter(pinion, wheel, 0).outcome, ConjugationOutcome::kBelowBase);
  // The wheel's interference point lies 40 tan alfaTw / (2 pi) = 2.39885 pinion
  // ratios beyond the pitch point; the pinion's own 1.19942 before it.
  EXPECT_TRUE(conjugateFromContactRatio(pinion, wheel, 2.3988).ok());
  EXPECT_EQ(conjugateFromContactRatio(pinion, wheel, 2.3990).outcome, ConjugationOutcome::kImpossible);
  EXPECT_EQ(conjugateFromContactRatio(pinion, wheel, -1.2).outcome, ConjugationOutcome::kImpossible);
  EXPECT_EQ(conjugateFromContactRatio(wheel, pinion, 1.2).outcome, ConjugationOutcome::kImpossible);
  EXPECT_TRUE(conjugateFromContactRatio(pinion, wheel, -1.19).ok());
}

TEST(TipInterference, InternalPairAgainstAPlaneConstruction) {
  // z 16/24, m 3, x 0/0.5, a' from the shift difference: alfaTw 31.093621 deg,
  // a' 13.168268. Each space measured in a plane construction of the two
  // involute teeth turned together until the wheel's point at Dy2 lies on the
  // pinion's tip circle 54: zero where the pinion's tip meets the wheel in action.
  OkelData d = makeGears({3, 20, 0, 16, 24, -1, 13.168267706742}, GearSpec{.Da = 54}, GearSpec{.X = 0.5, .Da = 69});
  d.result(6) = 80.3227507357;
  const double expected[][2] = {
      {69.0000000000, 1.623948}, {70.1322750736, 1.623525}, {71.2645501471, 1.572589}, {72.3968252207, 1.479671},
      {73.5291002943, 1.350108}, {74.6613753678, 1.187690}, {75.7936504414, 0.995332}, {76.9259255150, 0.775431},
      {78.0582005885, 0.530253}, {79.1904756621, 0.263041}, {80.3227507357, 0.000000},
  };
  const TipInterferenceData t = tipInterferenceData(d);
  EXPECT_DOUBLE_EQ(t.Dk1, 54);
  const auto rows = tipSpaces(t);
  ASSERT_EQ(rows.size(), 11u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(rows[i].ok);
    EXPECT_NEAR(rows[i].Dy2, expected[i][0], 1e-9);
    EXPECT_NEAR(rows[i].space, expected[i][1], 2e-6);
  }
  // A semitopped pinion has its corner at Dpa1.
  d.gear1.tipKind = 1;
  d.Dpa1 = 53;
  EXPECT_DOUBLE_EQ(tipInterferenceData(d).Dk1, 53);
  // Circles that do not meet: no number.
  EXPECT_FALSE(tipSpaceAt(t, 20).ok);
  EXPECT_FALSE(tipSpaceAt(t, 200).ok);
}

TEST(CentreDistance, SameTeethAtAnotherCentreDistance) {
  // m 3, z 12/24, x 0/0, a 54 run at 56.5: inv alfaWn from cos = 54 cos 20 / 56.5,
  // sum of shifts 0.96006 (published 0.96 for 56.4999); d'1 = 113 / 3, d'2 = 226 / 3.
  OkelData d = makeGears({3, 20, 0, 12, 24, 1, 54}, GearSpec{.Da = 42, .IbnMn = 0.02, .Ibn0Mn = -0.05},
                         GearSpec{.Da = 78, .IbnMn = 0.03, .Ibn0Mn = 0.03});
  d.checkTable[0][0] = 0.0067;
  struct Case {
    ShiftChoice choice;
    double dx1, dx2;
  };
  const double delta = 0.9600558369;
  for (const Case& c : {Case{ShiftChoice::kKeepX1, 0, delta}, Case{ShiftChoice::kKeepX2, delta, 0},
                        Case{ShiftChoice::kBalance, delta / 2, delta / 2}}) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    const CentreDistanceChange ch = changeCentreDistance(d, c.choice, 56.5);
    ASSERT_TRUE(ch.ok) << ch.refusal;
    EXPECT_NEAR(ch.delta, delta, 1e-6);
    EXPECT_NEAR(ch.x1, c.dx1, 1e-6);
    EXPECT_NEAR(ch.x2, c.dx2, 1e-6);
    const double k = 2 * std::sin(20 * kPi / 180);
    EXPECT_NEAR(ch.IbnMn1 - 0.02, k * c.dx1, 1e-9);
    EXPECT_NEAR(ch.Ibn0Mn1 + 0.05, k * c.dx1, 1e-9);
    EXPECT_NEAR(ch.IbnMn2 - 0.03, k * c.dx2, 1e-9);
    EXPECT_NEAR(ch.dw1, 37.667, 5e-4);
    EXPECT_NEAR(ch.dw2, 75.333, 5e-4);
    // The teeth stay: the equivalent shifts are those of before.
    const OkelData after = withCentreDistance(d, ch);
    for (int g : {1, 2}) {
      const WorkingSet before = gearWorkingSet(d, g), now = gearWorkingSet(after, g);
      EXPECT_NEAR(now.fnx(after.gear(g).IbnMn), before.fnx(d.gear(g).IbnMn), 1e-12);
      EXPECT_NEAR(now.fnx(after.gear(g).Ibn0Mn), before.fnx(d.gear(g).Ibn0Mn), 1e-12);
    }
    EXPECT_DOUBLE_EQ(after.pair.Aw, 56.5);
    EXPECT_NEAR(after.Dm1, 37.667, 5e-4);
    EXPECT_EQ(after.checkTable[0][0], 0);
  }
  EXPECT_NEAR(changeCentreDistance(d, ShiftChoice::kBalance, 56.5).x1, 0.48003, 5e-6);
  EXPECT_NEAR(changeCentreDistance(d, ShiftChoice::kBalance, 56.5).IbnMn1 - 0.02, 0.32836, 5e-6);
}

TEST(CentreDistance, InternalPairAndRefusals) {
  // Internal z 20/60, m 2, a 40 at 41: the shifts' difference x2 - x1 changes;
  // the pinion's share goes the other way (s = -1).
  const OkelData d = makeGears({2, 20, 0, 20, 60, -1, 40}, GearSpec{.Da = 44}, GearSpec{.Da = 116});
  const CentreDistanceChange ch = changeCentreDistance(d, ShiftChoice::kBalance, 41);
  ASSERT_TRUE(ch.ok);
  // cos alfaWn = 40 cos 20 / 41; delta = (inv - inv 20) * 40 / (2 tan 20).
  const double aw = std::acos(40 * std::cos(20 * kPi / 180) / 41);
  const double inv20 = std::tan(20 * kPi / 180) - 20 * kPi / 180;
  const double delta = (std::tan(aw) - aw - inv20) * 40 / (2 * std::tan(20 * kPi / 180));
  EXPECT_NEAR(ch.delta, delta, 1e-9);
  EXPECT_NEAR(ch.x2, delta / 2, 1e-9);
  EXPECT_NEAR(ch.x1, -delta / 2, 1e-9);
  EXPECT_NEAR(ch.x2 - ch.x1, delta, 1e-9);
  EXPECT_NEAR(ch.dw1, 2 * 41 / (3.0 - 1), 1e-9);
  for (double bad : {0.0, -5.0, 30.0, std::nan("")}) {
    const CentreDistanceChange r = changeCentreDistance(d, ShiftChoice::kKeepX1, bad);
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_FALSE(r.refusal.empty());
  }
}
