// Gear math against hand-worked and published values.
#include "common/gearmath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace okel;

TEST(Rounding, HalfUpTowardsPlusInfinity) {
  EXPECT_EQ(fq0(2.5), 3);
  EXPECT_EQ(fq0(-2.5), -2);
  EXPECT_EQ(fq0(-2.6), -3);
  // 1.005 * 100 + 0.5 lies just below 101 in binary floating point.
  EXPECT_EQ(fq2(1.005), 1);
  EXPECT_DOUBLE_EQ(fq3(0.0125), 0.013);
  EXPECT_DOUBLE_EQ(fq4(1.16666666666667), 1.1667);
  EXPECT_DOUBLE_EQ(fq12(1.0000000000004), 1.0);
  EXPECT_DOUBLE_EQ(fnfp(-3.25), -0.25);
  EXPECT_DOUBLE_EQ(fnfp(3.25), 0.25);
  EXPECT_EQ(fMin(1, 2), 1);
  EXPECT_EQ(fMax(1, 2), 2);
}

TEST(Involute, KnownValueAndInverse) {
  EXPECT_NEAR(fnv(20), 0.0149043838673364, 1e-16);
  EXPECT_NEAR(fTau(fnv(20)), 20, 1e-13);
  // KHK spur example: inv alfa_w 0.034317 -> 26.0888 degrees.
  EXPECT_NEAR(fTau(0.034317), 26.0888, 5e-5);
  for (double a : {0.5, 5.0, 14.5, 37.3, 60.0, 75.0}) EXPECT_NEAR(fTau(fnv(a)), a, 1e-12) << a;
  EXPECT_EQ(fTau(1e30), 90);
  EXPECT_NEAR(fTau(0), 0, 1e-5);  // tan r - r cancels to 0 below about 1e-6 degrees
}

TEST(Trigonometry, DegreesAndEdgesOfArcFunctions) {
  EXPECT_NEAR(fsn(30), 0.5, 1e-14);
  EXPECT_NEAR(fcs(60), 0.5, 1e-14);
  EXPECT_NEAR(ftn(45), 1, 1e-14);
  EXPECT_NEAR(fat(1), 45, 1e-12);
  EXPECT_NEAR(fas(0.5), 30, 1e-12);
  EXPECT_NEAR(fac(0.5), 60, 1e-12);
  EXPECT_NEAR(fas(1), 90, 1e-12);
  EXPECT_NEAR(fas(-1), -90, 1e-12);
  EXPECT_NEAR(fac(1), 0, 1e-12);
  EXPECT_NEAR(fac(-1), 180, 1e-12);
  EXPECT_NEAR(facr(-1), kPi, 1e-14);
}

TEST(TypedNumber, CommaPointBlanksAndGarbage) {
  struct Case {
    const char* typed;
    double value;
    const char* edited;
  };
  const Case cases[] = {
      {"0,02", 0.02, "0.02"},     {"   12.5 mm", 12.5, "   12.5 mm"}, {"abc", 0, "abc"},
      {"", 0, ""},                {"1,5,3", 1.5, "1.5,3"},           {"-3.25", -3.25, "-3.25"},
      {"+7", 7, "+7"},            {" 1 2", 12, " 1 2"},              {"2.5e2", 250, "2.5e2"},
      {"1e", 1, "1e"},            {".5", 0.5, ".5"},                 {"-,5", -0.5, "-.5"},
      {"1.2.3", 1.2, "1.2.3"},    {"1E-05", 1e-5, "1E-05"},          {"1e999", 0, "1e999"},
  };
  for (const auto& c : cases) {
    std::string text = c.typed;
    EXPECT_DOUBLE_EQ(fp(text), c.value) << c.typed;
    EXPECT_EQ(text, c.edited) << c.typed;
  }
}

TEST(ReferenceProfiles, DinProfileIII) {
  EXPECT_DOUBLE_EQ(fp3(1), 1.5);
  EXPECT_DOUBLE_EQ(fp3(8), 1.3125);
  EXPECT_DOUBLE_EQ(fq4(kProfileIHa0Mn), 1.1667);
}

TEST(Plot, PointInsideLimits) {
  const DrawLimits l{0, 10, -5, 5};
  EXPECT_EQ(fVal(0, 5, l), 1);
  EXPECT_EQ(fVal(10.0001, 0, l), 0);
  EXPECT_EQ(fVal(3, -6, l), 0);
}

namespace {
// A pair Z1 20 / Z2 40, Mn 2, 20 deg, spur, operating at 20 deg.
WorkingSet pair2040(int g) {
  WorkingSet ws;
  ws.Mn = 2, ws.alfaN = 20, ws.beta = 0, ws.alfaT = 20, ws.HarMn = 1;
  ws.Z1 = 20, ws.Z2 = 40, ws.sign2 = 1, ws.alfaTw = 20;
  ws.g = g;
  ws.z = g == 1 ? 20 : 40;
  ws.s = 1;
  ws.deriveDiameters();
  return ws;
}
}  // namespace

TEST(WorkingSet, PitchPointQuantities) {
  const WorkingSet ws = pair2040(1);
  EXPECT_DOUBLE_EQ(ws.fnf1(0), 1);
  EXPECT_DOUBLE_EQ(ws.fnf2(0), 1);
  EXPECT_DOUBLE_EQ(ws.fns1(0), 0);
  EXPECT_DOUBLE_EQ(ws.fns2(0), 0);
  EXPECT_DOUBLE_EQ(ws.fA0(0), 0);
  EXPECT_DOUBLE_EQ(ws.fv0(0), 0);
  // One base pitch towards the pinion tip: rho ratio 1 + 2 pi / (20 tan 20 deg).
  const double t = std::tan(20 / kDegPerRad);
  EXPECT_NEAR(ws.fnf1(1), 1 + 2 * kPi / (20 * t), 1e-12);
  EXPECT_NEAR(ws.fnf2(1), 1 - 2 * kPi / (40 * t), 1e-12);
  EXPECT_NEAR(ws.fns1(1), 1 - ws.fnf2(1) / ws.fnf1(1), 1e-15);
  EXPECT_NEAR(ws.fv0(1), fq3((ws.fnf1(1) - ws.fnf2(1)) * std::sin(20 / kDegPerRad)), 1e-15);
}

TEST(WorkingSet, ShiftsTipAndUndercut) {
  WorkingSet ws = pair2040(1);
  const double two_sin = 2 * std::sin(20 / kDegPerRad);
  EXPECT_NEAR(ws.fnx(0.02, 0), -0.02 / two_sin, 1e-15);
  ws.s = -1;  // internal gear 2: a reduction of thickness is a positive shift
  EXPECT_NEAR(ws.fnx(0.02, 0), 0.02 / two_sin, 1e-15);

  WorkingSet e = pair2040(2);
  EXPECT_NEAR(e.d, 80, 1e-12);
  // Standard tip: Da = d + 2 Mn (1 + x - Ks); fk inverts it.
  EXPECT_NEAR(e.fnd(0, 0.5), 80 + 2 * 2 * 1.5, 1e-12);
  EXPECT_NEAR(e.fnk(e.fnd(0.1, 0.3), 0.3), 0.1, 1e-12);
  // MESYS single gear: z 20, Mn 1, Ha0 1.25, rho 0.25 -> minimum shift -0.0843.
  WorkingSet m;
  m.Mn = 1, m.alfaN = 20, m.alfaT = 20, m.z = 20, m.Ha0Mn = 1.25, m.roA0Mn = 0.25;
  m.deriveDiameters();
  EXPECT_NEAR(m.fnh0(), 1.25 - (1 - std::sin(20 / kDegPerRad)) * 0.25, 1e-14);
  EXPECT_NEAR(m.fnh(), -0.0843, 5e-5);
}

TEST(ContactRatio, KhkSpurPairAndFlags) {
  // KHK: m 3, z 12/24, x 0.6/0.36, a' 56.5: alfa_w 26.0888, da 44.840/79.400, eps_alfa 1.202.
  WorkingSet g1, g2;
  for (WorkingSet* w : {&g1, &g2}) {
    w->Mn = 3, w->alfaN = 20, w->alfaT = 20, w->Z1 = 12, w->Z2 = 24, w->alfaTw = fTau(0.034317);
  }
  g1.g = 1, g1.z = 12, g1.x = 0.6;
  g2.g = 2, g2.z = 24, g2.x = 0.36;
  g1.deriveDiameters();
  g2.deriveDiameters();
  const auto e1 = f12000(g1, 44.840);
  const auto e2 = f12000(g2, 79.400);
  EXPECT_NEAR(e1.eps + e2.eps, 1.202, 5e-4);
  EXPECT_EQ(e1.flag, 0);
  EXPECT_EQ(e2.flag, 0);
  // The mating point of gear 1's tip on gear 2 lies on the line of action below
  // gear 2's pitch circle, at the same distance from the pitch point.
  const double dMate = matingDiameter(g2, e1.eps);
  const double t2 = std::sqrt(dMate * dMate / (g2.db * g2.db) - 1);
  EXPECT_NEAR(24 * (ftn(g2.alfaTw) - t2) / (2 * kPi), e1.eps, 1e-12);
  // A tip far beyond the interference point of the mate.
  EXPECT_EQ(f12000(g1, 80).flag, 2);
}
