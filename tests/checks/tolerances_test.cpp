// The tolerance proposal against values worked by hand (and by an independent
// decimal model), the check table's rows of a gear and the virtual pair.
#include "checks/tolerances.h"

#include <gtest/gtest.h>

#include "checks/check_gear.h"

using namespace okel;
using namespace okel::checks;

namespace {
struct Expected {
  double final1, final2, finIbn1, finIbn2;
  double cut1, cut2, cutIbn1, cutIbn2;  // with tool finish: the final ones copied
};

void expectRows(const CheckTable& t, int g, const Expected& e) {
  EXPECT_NEAR(t.at(g, kFinalFirst, kColDeviationMm), e.final1, 1e-12);
  EXPECT_NEAR(t.at(g, kFinalSecond, kColDeviationMm), e.final2, 1e-12);
  EXPECT_NEAR(t.at(g, kFinalFirst, kColIbnMn), e.finIbn1, 1e-12);
  EXPECT_NEAR(t.at(g, kFinalSecond, kColIbnMn), e.finIbn2, 1e-12);
  EXPECT_NEAR(t.at(g, kCutFirst, kColDeviationMm), e.cut1, 1e-12);
  EXPECT_NEAR(t.at(g, kCutSecond, kColDeviationMm), e.cut2, 1e-12);
  EXPECT_NEAR(t.at(g, kCutFirst, kColIbnMn), e.cutIbn1, 1e-12);
  EXPECT_NEAR(t.at(g, kCutSecond, kColIbnMn), e.cutIbn2, 1e-12);
}
}  // namespace

TEST(ToleranceProposal, WorkedCases) {
  struct Case {
    const char* name;
    ToleranceGear gear;
    Expected e;
    bool shifted;
  };
  // B = Ibn mn (0.025 at least for tool finish and shaving, 0.015 for Ibn = 0);
  // f = k mn^0.75 + 0.01; cutting field 4/3 f; A3 = -s Ibn0 mn, moved by s 0.01
  // when the stock (Ibn - Ibn0) mn exceeds |final1 - A3|.
  const Case cases[] = {
      // f = 0.02 * 1.6818 + 0.01 = 0.0436: -0.04, -0.0836
      {"tool finish mn 2", {1, 1, 2, 0, 0.02, 0.02}, {-0.04, -0.08, 0.02, 0.04, -0.04, -0.08, 0.02, 0.04}, false},
      {"the same internal", {2, -1, 2, 0, 0.02, 0.02}, {0.04, 0.08, 0.02, 0.04, 0.04, 0.08, 0.02, 0.04}, false},
      // B 0.015, f = 0.0268: -0.01, -0.0418; no stock: cut 0 and -0.04 (S 0.0358 -> 0.04)
      {"grinding Ibn 0", {1, 1, 2, 1, 0, 0}, {-0.01, -0.04, 0.005, 0.02, 0, -0.04, 0, 0.02}, false},
      // f = 0.0383, S 0.05; M 0.4 = |-0.12 - 0.28|: no shift
      {"grinding mn 4", {1, 1, 4, 1, 0.03, -0.07}, {-0.12, -0.16, 0.03, 0.04, 0.28, 0.23, -0.07, -0.0575}, false},
      // f = 0.0442, S 0.0589 -> 0.06; M 0.3 = |-0.12 - 0.18|: no shift
      {"shaving mn 3", {1, 1, 3, 2, 0.04, -0.06}, {-0.12, -0.16, 0.04, 0.0533, 0.18, 0.12, -0.06, -0.04}, false},
      // M 0.244 > |-0.04 - 0.2| = 0.24: A3 0.21; S 0.04
      {"grinding shifted", {1, 1, 2, 1, 0.022, -0.1}, {-0.04, -0.07, 0.02, 0.035, 0.21, 0.17, -0.105, -0.085}, true},
      // internal: A3 = -s Ibn0 mn = -0.16, second A3 - s S = -0.12
      {"grinding internal", {2, -1, 2, 1, 0.02, -0.08}, {0.04, 0.07, 0.02, 0.035, -0.16, -0.12, -0.08, -0.06}, false},
      // ties of the decimal value go up however binary fractions hold them:
      // B 0.035 gives -0.035 -> -0.03, B + f = 0.065 -> -0.06
      {"decimal ties", {1, 1, 1, 0, 0.035, 0.035}, {-0.03, -0.06, 0.03, 0.06, -0.03, -0.06, 0.03, 0.06}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToleranceProposal p = proposeTolerances(c.gear);
    EXPECT_EQ(p.shifted, c.shifted);
    CheckTable t;
    t.at(3 - c.gear.g, kFinalFirst, kColIbnMn) = 0.5;  // the other gear is left alone
    storeProposal(t, c.gear, p);
    expectRows(t, c.gear.g, c.e);
    EXPECT_EQ(t.at(3 - c.gear.g, kFinalFirst, kColIbnMn), 0.5);
    EXPECT_TRUE(t.tolerancesAssigned(c.gear.g));
  }
}

TEST(ToleranceProposal, InternalCutSpaceIsNarrowerByTheStock) {
  // Ibn 0.02, Ibn0 -0.08, mn 2: a stock of 0.2 mm on the two flanks; the space
  // measured on the cut gear is smaller than on the finished one.
  const ToleranceProposal p = proposeTolerances({2, -1, 2, 1, 0.02, -0.08});
  EXPECT_NEAR(p.M, 0.2, 1e-12);
  EXPECT_NEAR(p.final1 - p.cut1, 0.2, 1e-12);
  EXPECT_NEAR(p.final2 - p.cut2, 0.19, 1e-12);
}

TEST(ToleranceProposal, CuttingFieldNeverEqualsTheFinalField) {
  EXPECT_NEAR(cuttingField(0.01), 0.02, 1e-12);  // 4/3 * 0.01 rounds back to 0.01
  EXPECT_NEAR(cuttingField(0.02), 0.03, 1e-12);
  EXPECT_NEAR(cuttingField(0.0383), 0.05, 1e-12);
  // The proposal's own field is at least 0.02: 4/3 of it always rounds above it.
  for (double mn = 0.2; mn < 60; mn *= 1.1)
    for (int finish : {1, 2, 3}) {
      const ToleranceProposal p = proposeTolerances({1, 1, mn, finish, 0.02, 0});
      EXPECT_GT(p.S, p.f + 1e-9) << mn << " " << finish;
    }
}

TEST(ToleranceModification, FieldsGiveTheSecondDeviations) {
  CheckTable t;
  const ToleranceGear ground{1, 1, 4, 1, 0.03, -0.07};
  storeDeviation(t, ground, kCutFirst, 0.3);
  storeField(t, ground, kCutFirst, 0.05);
  EXPECT_NEAR(t.at(1, kCutSecond, kColDeviationMm), 0.25, 1e-12);
  EXPECT_NEAR(t.at(1, kCutSecond, kColIbnMn), -0.0625, 1e-12);
  const ToleranceGear internal{2, -1, 2, 0, 0.02, 0.02};  // the space: A - s T = A + T
  storeDeviation(t, internal, kCutFirst, 0.041);
  storeField(t, internal, kCutFirst, 0.04);
  copyCuttingToFinal(t, 2);
  EXPECT_NEAR(t.at(2, kFinalSecond, kColDeviationMm), 0.081, 1e-12);
  EXPECT_NEAR(t.at(2, kFinalSecond, kColIbnMn), 0.0405, 1e-12);
  EXPECT_NEAR(t.at(2, kFinalFirst, kColIbnMn), 0.0205, 1e-12);
}

TEST(CheckTable, RowsOfAGearAndItsFlag) {
  CheckTable::Stored stored{};
  for (std::size_t r = 0; r < 10; ++r)
    for (std::size_t c = 0; c < 7; ++c) stored[r][c] = static_cast<double>(10 * (r + 1) + c + 1);
  CheckTable t(stored);
  EXPECT_EQ(t.at(1, kFinalFirst, 3), 13);    // row 1
  EXPECT_EQ(t.at(2, kCutSecond, 1), 81);     // row 8
  EXPECT_EQ(t.at(2, kStoredFlags, 7), 107);  // row 10
  t.at(1, kCutFirst, kColPinContact) = 5;    // in memory only
  EXPECT_EQ(t.stored(), stored);
  t.clearGear(1);
  for (int row = 1; row <= 10; row += 2)
    EXPECT_EQ(t.stored()[static_cast<std::size_t>(row - 1)], (std::array<double, 7>{}));
  EXPECT_EQ(t.at(1, kCutFirst, kColPinContact), 0);
  EXPECT_EQ(t.stored()[1], stored[1]);  // the wheel's rows stay
  EXPECT_FALSE(t.tolerancesAssigned(1));
  EXPECT_TRUE(t.tolerancesAssigned(2));
  t.at(2, kFinalFirst, kColIbnMn) = 0;
  EXPECT_TRUE(t.tolerancesAssigned(2));  // row 4 still holds one
  t.at(2, kFinalSecond, kColIbnMn) = 0;
  EXPECT_FALSE(t.tolerancesAssigned(2));
}

TEST(CheckGears, VirtualPairAndNames) {
  OkelData d;
  d.Z1 = 20, d.Z2 = 40;
  EXPECT_FALSE(isVirtualPair(d));
  d.Z1 = 20.5;
  EXPECT_TRUE(isVirtualPair(d));
  d.Z1 = 20.000004;  // whole at 5 decimals
  EXPECT_FALSE(isVirtualPair(d));
  d.Z1 = 20, d.sign2 = -1;
  EXPECT_EQ(gearName(d, 1), "PIGNONE 1");
  EXPECT_EQ(gearName(d, 2), "RUOTA  2  INTERNA");
  d.Z1 = 0;
  EXPECT_EQ(gearName(d, 2), "Ruota singola interna");
  d.sign2 = 1;
  EXPECT_EQ(gearName(d, 2), "Ruota singola esterna");
}
