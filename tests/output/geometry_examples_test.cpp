// The geometry calculation against published gear examples and hand calculation.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "output/geometry.h"

using namespace okel;
using namespace okel::output;
using okel::test::GearSpec;
using okel::test::makeGears;
using okel::test::makeSingle;
using okel::test::PairSpec;

// KHK profile-shifted spur pair: m 3, z 12/24, x 0.6/0.36, a' 56.500.
TEST(GeometryExamples, KhkShiftedSpurPair) {
  const OkelData d = makeGears({3, 20, 0, 12, 24, 1, 56.5}, GearSpec{.Da = 44.84}, GearSpec{.X = 0.36, .Da = 79.4});
  const GeometryResult r = computeGeometry(d);
  ASSERT_TRUE(r.ok()) << r.error->message;
  EXPECT_NEAR(r.alfaTw, 26.0888, 5e-5);
  // a' is published to 3 decimals (56.49987 for x 0.96): the shift sum carries it.
  EXPECT_NEAR(r.Xsum, 0.96, 1e-4);
  EXPECT_NEAR(r.x1, 0.6, 1e-4);
  EXPECT_NEAR(r.gear(1).d, 36, 1e-12);
  EXPECT_NEAR(r.gear(2).d, 72, 1e-12);
  EXPECT_NEAR(r.gear(1).db, 33.8289, 5e-5);
  EXPECT_NEAR(r.gear(2).db, 67.6579, 5e-5);
  EXPECT_NEAR(r.dw1, 37.667, 5e-4);
  EXPECT_NEAR(r.dw2, 75.333, 5e-4);
  EXPECT_NEAR(r.epsAlfa, 1.202, 5e-4);
  EXPECT_DOUBLE_EQ(r.result(11), 32.1);   // df1
  EXPECT_DOUBLE_EQ(r.result(12), 66.66);  // df2
  EXPECT_DOUBLE_EQ(r.result(13), 6.37);   // (da - df)/2 from the published diameters
  EXPECT_DOUBLE_EQ(r.result(14), 6.37);
  EXPECT_EQ(r.epsBeta, 0);
}

// KHK normal-system helical pair: mn 3, beta 30, z 12/60, xn 0.09809/0, a' 125, b 20.
TEST(GeometryExamples, KhkHelicalPair) {
  const OkelData d = makeGears({3, 20, 30, 12, 60, 1, 125, 20}, GearSpec{.Da = 48.154},
                               GearSpec{.X = 0, .Da = 213.842});
  const GeometryResult r = computeGeometry(d);
  ASSERT_TRUE(r.ok()) << r.error->message;
  EXPECT_NEAR(r.alfaT, 22.79588, 5e-6);
  EXPECT_NEAR(r.A, 124.7077, 5e-5);
  EXPECT_NEAR(r.alfaTw, 23.1126, 5e-5);
  EXPECT_NEAR(r.x1, 0.09809, 5e-6);
  EXPECT_NEAR(r.gear(1).d, 41.569, 5e-4);
  EXPECT_NEAR(r.gear(2).d, 207.846, 5e-4);
  EXPECT_NEAR(r.gear(1).db, 38.322, 5e-4);
  EXPECT_NEAR(r.gear(2).db, 191.611, 5e-4);
  EXPECT_NEAR(r.dw1, 41.667, 5e-4);
  EXPECT_NEAR(r.dw2, 208.333, 5e-4);
  EXPECT_DOUBLE_EQ(r.result(11), 34.658);
  EXPECT_DOUBLE_EQ(r.result(12), 200.346);
  EXPECT_NEAR(r.epsAlfa, 1.294, 5e-4);
  EXPECT_NEAR(r.epsBeta, 1.061, 5e-4);
  // The published tips are d + 2 mn (1 + y - x_mate): both tip shortenings equal
  // K = Xsum - y, up to the 3-decimal rounding of da (5e-4 / (2 mn)).
  EXPECT_NEAR(r.K, 0.098090 - (125 - 124.70766) / 3, 1e-5);
  EXPECT_NEAR(r.gear(1).Ks, r.K, 1e-4);
  EXPECT_NEAR(r.gear(2).Ks, r.K, 1e-4);
  EXPECT_NEAR(r.betaW, 30.05813, 1e-5);  // atan(tan 30 * 125 / 124.7077)
}

// ISO 21771 worked sheet: sum of shifts from the centre distance, and the
// generating sum with the backlash jn = 0.03 taken as Ibn = jn / mn on gear 1.
TEST(GeometryExamples, IsoSumOfShiftsWithBacklash) {
  const double Mn = 3.5;
  const OkelData d = makeGears({Mn, 20, 21, 31, 30, 1, 116.5},
                               GearSpec{.Da = 125, .IbnMn = 0.03 / Mn, .Ibn0Mn = 0.03 / Mn},
                               GearSpec{.X = 0.3, .Da = 121});
  const GeometryResult r = computeGeometry(d);
  ASSERT_TRUE(r.ok()) << r.error->message;
  EXPECT_NEAR(r.alfaT, 21.2990642859, 5e-11);
  EXPECT_NEAR(r.A, 114.3447280708, 5e-11);
  EXPECT_NEAR(r.alfaTw, 23.8707609654, 5e-11);
  EXPECT_NEAR(r.Xsum, 0.651877131252, 5e-12);
  EXPECT_NEAR(r.x1 + 0.3, r.Xsum, 1e-15);
  EXPECT_NEAR(r.gear(1).xf + r.gear(2).xf, 0.639346541, 5e-10);
  EXPECT_NEAR(r.gear(1).xc + r.gear(2).xc, 0.639346541, 5e-10);
}

// SDP-SI chordal thickness at the reference circle (DaL set to d): spur table 10-1
// and helical virtual-gear table 10-3.
TEST(GeometryExamples, ChordalThicknessAtReferenceCircle) {
  struct Case {
    PairSpec pair;
    double x, d, chord;
  };
  const Case cases[] = {
      {{10, 20, 0, 0, 12}, 0.3, 120, 17.8256},
      {{5, 20, 25, 0, 16}, 0.2, 88.27023351699934, 8.5728},
  };
  for (const Case& c : cases) {
    const OkelData d = makeSingle(c.pair, GearSpec{.X = c.x, .Da = c.d + 2.4 * c.pair.Mn, .DaL = c.d});
    const GeometryResult r = computeGeometry(d);
    ASSERT_TRUE(r.ok()) << r.error->message;
    EXPECT_NEAR(r.gear(2).SaNL, c.chord, 5e-5) << c.chord;
    EXPECT_DOUBLE_EQ(r.result(20), fq3(c.chord));
  }
}

// MESYS single spur gear: z 20, mn 1, x 0, tool addendum 1.25, tip radius 0.25.
TEST(GeometryExamples, MesysSingleSpurGear) {
  const OkelData d = makeSingle({1, 20, 0, 0, 20}, GearSpec{.X = 0, .Da = 22});
  const GeometryResult r = computeGeometry(d);
  ASSERT_TRUE(r.ok()) << r.error->message;
  const GearGeometry& g = r.gear(2);
  EXPECT_NEAR(g.db, 18.7939, 5e-5);
  EXPECT_DOUBLE_EQ(r.result(12), 17.5);               // root diameter
  EXPECT_NEAR(r.result(10), 18.8003, 5e-5);           // root form diameter
  EXPECT_EQ(g.root.rootFlag, 0);
  EXPECT_NEAR(g.root.xLim, -0.0843, 5e-5);            // minimum shift against undercut
  EXPECT_DOUBLE_EQ(r.result(18), 0.695);              // tip thickness 0.6949 (arc; the chord rounds alike)
  EXPECT_DOUBLE_EQ(r.result(16), 0);                  // Ks of a standard tip
  // A single gear: no centre distance, alfaTw = alfaT, only gear-2 results.
  EXPECT_FALSE(r.pair);
  EXPECT_EQ(r.Aw, 0);
  EXPECT_DOUBLE_EQ(r.alfaTw, r.alfaT);
  EXPECT_EQ(r.Xsum, 0);
  EXPECT_EQ(r.K, 0);
  EXPECT_NEAR(r.A, 10, 1e-12);
  EXPECT_FALSE(r.gear(1).computed);
  for (int i : {1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17, 19, 21, 23, 24, 25, 26, 27})
    EXPECT_EQ(r.result(i), 0) << "result " << i;
}

// Internal spur pair z 20/50, m 2, x 0, a' = a = 30, worked by hand: alfaTw = 20,
// df = d -+ 2.5 m, tip clearances 0.25 m, Jr/Jbn = 0.5 / sin 20.
TEST(GeometryExamples, InternalPairByHand) {
  OkelData d = makeGears({2, 20, 0, 20, 50, -1, 30}, GearSpec{.Da = 44}, GearSpec{.X = 0, .Da = 96});
  GeometryResult r = computeGeometry(d);
  ASSERT_TRUE(r.ok()) << r.error->message;
  EXPECT_NEAR(r.alfaTw, 20, 1e-9);
  EXPECT_NEAR(r.Xsum, 0, 1e-12);
  EXPECT_NEAR(r.A, 30, 1e-12);
  EXPECT_NEAR(r.eps1.eps, 0.7784191516875785, 1e-9);
  EXPECT_NEAR(r.eps2.eps, 1.2330741368893687, 1e-9);
  // eps2 passes the pinion's interference point z1 tan 20 / 2 pi = 1.15855.
  EXPECT_EQ(r.eps2.flag, 2);
  EXPECT_EQ(r.eps1.flag, 0);
  const double expected[][2] = {
      {1, 0.5},       {2, 0.5},      {3, 99999},  {4, 103.5},  {5, 37.6},  {6, 103.5},
      {7, 0},         {8, 0},        {9, 37.6006}, {10, 0},    {11, 35},   {12, 105},
      {13, 4.5},      {14, 4.5},     {15, 0},     {16, 0},     {25, 1.462}, {26, 2},
  };
  for (const auto& e : expected) {
    const double tol = e[0] == 9 ? 5e-5 : 1e-9;  // DpfR1 is unrounded: 4 rF*, rF* of the MESYS gear
    EXPECT_NEAR(r.result(static_cast<int>(e[0])), e[1], tol) << "result " << e[0];
  }
  EXPECT_NEAR(r.result(21), 12.170356462034636, 1e-9);  // z1 tan alfa_a1
  EXPECT_NEAR(r.result(22), 10.450878413743686, 1e-9);
  EXPECT_NEAR(r.Dcf1L, 37.59800423855948, 1e-9);
  EXPECT_NEAR(r.Dcf2L, 103.50488483253955, 1e-9);
  EXPECT_NEAR(r.dw1, 40, 1e-12);
  EXPECT_NEAR(r.dw2, 100, 1e-12);
  EXPECT_EQ(r.gear(2).root.rootFlag, 0);
  EXPECT_EQ(r.gear(2).root.Dpf, 0);
  EXPECT_FALSE(r.gear(2).root.generated);

  // A ring whose contact ends further out: axial mounting no longer needed at DaL.
  d.gear2.DaL = 97;
  r = computeGeometry(d);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.result(26), 1);
  EXPECT_EQ(r.result(5), 37.75);
  EXPECT_EQ(r.eps2.flag, 0);
}

// An external pair has no radial-mounting flag; results 23 and 24 stay 0.
TEST(GeometryExamples, ExternalPairHasNoRadialMountingFlag) {
  const OkelData d = makeGears({3, 20, 0, 12, 24, 1, 56.5}, GearSpec{.Da = 44.84}, GearSpec{.X = 0.36, .Da = 79.4});
  const GeometryResult r = computeGeometry(d);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.result(26), 0);
  EXPECT_EQ(r.result(23), 0);
  EXPECT_EQ(r.result(24), 0);
}

// With a semitopping start diameter recorded, the tip thickness is the chamfered
// one recorded with the hob data; the thickness at DaL is still the involute's.
TEST(GeometryExamples, SemitoppedTipThicknessIsTheRecordedOne) {
  OkelData d = makeSingle({1, 20, 0, 0, 20}, GearSpec{.X = 0, .Da = 22, .DaL = 21.6});
  d.Dpa2 = 21.6;
  d.SaN2 = 0.5234;
  const GeometryResult r = computeGeometry(d);
  ASSERT_TRUE(r.ok());
  EXPECT_DOUBLE_EQ(r.result(18), 0.523);
  EXPECT_GT(r.result(20), 0.695);  // below the tip the involute tooth is thicker
  d.Dpa2 = 0;
  EXPECT_DOUBLE_EQ(computeGeometry(d).result(18), 0.695);
}
