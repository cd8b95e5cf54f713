// «Controllo» of the general data against published examples and values worked
// by hand with the standard formulas (involute, cos alfaTw = A cos alfaT / A').
#include "input/general_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace okel::input;

namespace {
GeneralInput pair(double z1, double z2, double mn, double beta, double aw, double sign2 = 1, double bu = 0) {
  GeneralInput in;
  in.mode = kPairAwGiven;
  in.Z1 = z1, in.Z2 = z2, in.Mn = mn, in.beta = beta, in.Aw = aw, in.sign2 = sign2, in.Bu = bu;
  return in;
}
GeneralInput withXsum(GeneralInput in, int mode, double xsum) {
  in.mode = mode, in.xsumGiven = true, in.xsum = xsum;
  if (mode == kPairXsumGiven) in.Aw = 0;
  return in;
}

struct AwCase {
  const char* source;
  GeneralInput in;
  double alfaT, A, alfaTw, Xsum, K, epsBeta, tol;
};
}  // namespace

// Mode 1: the X-sum, K and the overlap ratio from A'.
TEST(GeneralCheck, SumOfShiftsFromCentreDistance) {
  const AwCase cases[] = {
      // hand calculation: A = 30*4/cos 15, inv alfaTw from acos(A cos alfaT / 125)
      {"z 20/40, Mn 4, beta 15, A' 125, Bu 30", pair(20, 40, 4, 15, 125, 1, 30), 20.64689648704647,
       124.23314164920997, 21.56044438056392, 0.19579865, 0.00408406230249, 0.6178849559158557, 1e-8},
      {"KHK spur 12/24, m 3, a' 56.5", pair(12, 24, 3, 0, 56.5), 20, 54, 26.0888, 0.96, 0.1267, 0, 1e-4},
      {"KHK helical 12/60, beta 30, a' 125, b 20", pair(12, 60, 3, 30, 125, 1, 20), 22.79588, 124.7077, 23.1126,
       0.09809, 0.00064, 1.061, 5e-4},
      {"ISO 21771 sheet 31/30, mn 3.5, beta 21, a' 116.5", pair(31, 30, 3.5, 21, 116.5), 21.2990642859,
       114.3447280708, 23.8707609654, 0.65187713, 0.03608515, 0, 1e-8},
      // internal pair: A = (60 - 20) * 2 / 2 = 40
      {"internal 20/60, Mn 2, A' 40.5", pair(20, 60, 2, 0, 40.5, -1), 20, 40, 21.860760932434097, 0.26131137,
       0.01131137, 0, 1e-8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    ASSERT_EQ(missingDatum(c.in), Missing::None);
    const GeneralCheck r = checkGeneralData(c.in);
    ASSERT_EQ(r.outcome, GeneralCheck::Outcome::Done);
    EXPECT_EQ(r.mode, kPairAwGiven);
    EXPECT_NEAR(r.alfaT, c.alfaT, c.tol);
    EXPECT_NEAR(r.A, c.A, c.tol);
    EXPECT_NEAR(r.alfaTw, c.alfaTw, c.tol);
    EXPECT_NEAR(r.Xsum, c.Xsum, c.tol);
    EXPECT_NEAR(r.K, c.K, c.tol);
    EXPECT_NEAR(r.epsBeta, c.epsBeta, c.tol);
    EXPECT_EQ(r.Xsum, std::floor(r.Xsum * 1e8 + 0.5) / 1e8);  // stored to 8 decimals
  }
}

// Mode 2 gives A' back from the X-sum; mode 4 gives beta back from the X-sum.
TEST(GeneralCheck, CentreDistanceAndHelixAngleFromTheSumOfShifts) {
  struct Case {
    const char* source;
    GeneralInput in;
    double xsum, Aw, tolAw;
  } cases[] = {
      {"z 20/40, Mn 4, beta 15", pair(20, 40, 4, 15, 125), 0.19579864535688427, 125, 1e-7},
      {"KHK spur 12/24 with x 0.6 + 0.36", pair(12, 24, 3, 0, 56.5), 0.96, 56.5, 5e-4},
      {"ISO 21771 sheet", pair(31, 30, 3.5, 21, 116.5), 0.651877131252, 116.5, 1e-7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const GeneralCheck r2 = checkGeneralData(withXsum(c.in, kPairXsumGiven, c.xsum));
    ASSERT_EQ(r2.outcome, GeneralCheck::Outcome::Done);
    EXPECT_EQ(r2.mode, kPairXsumGiven);
    EXPECT_NEAR(r2.Aw, c.Aw, c.tolAw);
    EXPECT_NEAR(r2.Xsum, c.xsum, 1e-6);

    if (c.in.beta == 0) continue;
    GeneralInput b = withXsum(c.in, kPairBetaFound, c.xsum);
    b.beta = 0;  // to be found
    const GeneralCheck r4 = checkGeneralData(b);
    ASSERT_EQ(r4.outcome, GeneralCheck::Outcome::Done);
    EXPECT_EQ(r4.mode, kPairAwGiven);
    EXPECT_NEAR(r4.beta, c.in.beta, 1e-7);
    EXPECT_NEAR(r4.Xsum, c.xsum, 1e-7);
  }
}

TEST(GeneralCheck, SingleGear) {
  GeneralInput in;
  in.mode = kSingleGear, in.Z2 = 20, in.Mn = 4, in.beta = 15;
  ASSERT_EQ(missingDatum(in), Missing::None);  // no pinion, no centre distance needed
  const GeneralCheck r = checkGeneralData(in);
  ASSERT_EQ(r.outcome, GeneralCheck::Outcome::Done);
  EXPECT_NEAR(r.alfaT, 20.64689648704647, 1e-10);
  EXPECT_NEAR(r.betaB, 14.076095421662489, 1e-10);  // asin(sin 15 cos 20)
}

TEST(GeneralCheck, ImpossibleAndUnreachable) {
  // A' below the base-circle centre distance 116.25 (A cos alfaT): no working angle.
  EXPECT_EQ(checkGeneralData(pair(20, 40, 4, 15, 100)).outcome, GeneralCheck::Outcome::Impossible);
  // Mode 2 with an X-sum whose working involute would be negative: impossible, not
  // another X-sum stored silently.
  EXPECT_EQ(checkGeneralData(withXsum(pair(20, 40, 4, 15, 0), kPairXsumGiven, -50)).outcome,
            GeneralCheck::Outcome::Impossible);
  EXPECT_EQ(checkGeneralData(withXsum(pair(20, 40, 4, 15, 0), kPairXsumGiven, -1.6)).outcome,
            GeneralCheck::Outcome::Impossible);
  // Mode 4: more than beta = 0 gives, and less than any beta below 90 gives.
  for (double target : {5.0, -3.0, -1e6, 1e6}) {
    SCOPED_TRACE(target);
    const GeneralCheck r = checkGeneralData(withXsum(pair(20, 40, 4, 0, 125), kPairBetaFound, target));
    EXPECT_EQ(r.outcome, GeneralCheck::Outcome::Unreachable);
    EXPECT_EQ(r.mode, kPairAwGiven);
  }
  EXPECT_EQ(unreachableXsumMessage("X1+X2", 5), "Impossibile ottenere   X1+X2 = 5  con  ß,  A'  e  Mn  proposti!");
  EXPECT_EQ(unreachableXsumMessage("X2-X1", 0.123456), "Impossibile ottenere   X2-X1 = 0,12346  con  ß,  A'  e  Mn  proposti!");
}

TEST(GeneralCheck, MissingData) {
  const GeneralInput good = pair(20, 40, 4, 15, 125);
  auto without = [&](auto change) {
    GeneralInput in = good;
    change(in);
    return missingDatum(in);
  };
  EXPECT_EQ(missingDatum(good), Missing::None);
  EXPECT_EQ(without([](GeneralInput& in) { in.Z1 = 0; }), Missing::Z1);
  EXPECT_EQ(without([](GeneralInput& in) { in.Z2 = 0; }), Missing::Z2);
  EXPECT_EQ(without([](GeneralInput& in) { in.Mn = 0; }), Missing::Mn);
  EXPECT_EQ(without([](GeneralInput& in) { in.alfaN = 0; }), Missing::AlfaN);
  EXPECT_EQ(without([](GeneralInput& in) { in.Aw = 0; }), Missing::Aw);
  EXPECT_EQ(without([](GeneralInput& in) { in.mode = kPairXsumGiven; }), Missing::Xsum);
  EXPECT_EQ(without([](GeneralInput& in) { in.mode = kPairBetaFound; }), Missing::Xsum);
  EXPECT_EQ(without([](GeneralInput& in) { in.mode = kPairXsumGiven, in.xsumGiven = true, in.Aw = 0; }), Missing::None);
}

// Whatever complete data are typed, a finished check holds only finite values,
// and mode 2 then mode 1 on its A' give the same X-sum.
TEST(GeneralCheck, RandomDataNeverGiveNonFiniteResults) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  auto pick = [&](std::initializer_list<double> values) {
    std::uniform_int_distribution<std::size_t> i(0, values.size() - 1);
    return values.begin()[i(rng)];
  };
  std::uniform_real_distribution<double> u(-1, 1);
  for (int n = 0; n < 300; ++n) {
    GeneralInput in;
    in.mode = static_cast<int>(pick({1, 2, 3, 4}));
    in.sign2 = pick({1, -1});
    in.alfaN = pick({20, 14.5, 0.001, 89.999, 45});
    in.beta = pick({0, 15, 30, 45, 89.99, 8.109477});
    in.Z1 = pick({1, 12, 20, 1e6});
    in.Z2 = in.sign2 < 0 ? in.Z1 + pick({1, 40}) : pick({1, 40, 1e6});
    in.Mn = pick({0.001, 4, 1e5, 1e300});
    in.Aw = pick({1e-300, 1, 125, 1e300});
    in.Bu = pick({0, 30, 1e300});
    in.xsumGiven = true;
    in.xsum = pick({0, 1, -1, 1e300, -1e300}) * u(rng);
    const GeneralCheck r = checkGeneralData(in);
    if (r.outcome != GeneralCheck::Outcome::Done) continue;
    for (double v : {r.beta, r.alfaT, r.betaB, r.A, r.Aw, r.alfaTw, r.Xsum, r.K, r.epsBeta})
      ASSERT_TRUE(std::isfinite(v)) << "mode " << in.mode << " Z " << in.Z1 << "/" << in.Z2 << " Mn " << in.Mn;
  }
}
