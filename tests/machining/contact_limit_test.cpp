// The contact limit that a gear's fillet imposes on its mate, against values
// worked by hand, and the data the limit changes in OKEL.
#include "machining/contact_limit.h"

#include <gtest/gtest.h>

#include "output/fixtures.h"

using namespace okel;
using namespace okel::machining;

namespace {

// Spur pair z 12/40 (or internal 20/60), Mn 2, at the reference centre distance.
OkelData spurPair(double DaL2) {
  OkelData d = test::makeGears({.Mn = 2, .Z1 = 12, .Z2 = 40, .Aw = 52}, {.Da = 28}, {.Da = 84, .DaL = DaL2});
  d.pair.alfaTw = 20;
  d.gear1.tipState = d.gear2.tipState = 1;
  return d;
}
OkelData internalPair(double DaL2) {
  OkelData d =
      test::makeGears({.Mn = 2, .Z1 = 20, .Z2 = 60, .sign2 = -1, .Aw = 40}, {.Da = 44}, {.Da = 116, .DaL = DaL2});
  d.pair.alfaTw = 20;
  d.gear1.tipState = d.gear2.tipState = 1;
  return d;
}

// u = -z1/(2 pi) (sqrt((Dpf/db1)^2 - 1) - tan 20), Dca = db2 sqrt(1 + (tan 20 + s2 2 pi u / z2)^2),
// worked apart for Dpf 22.63 (z 12/40) and 38 (z 20/-60).
TEST(ContactLimit, UndercutPinionLimitsTheWheelWorkedByHand) {
  OkelData d = spurPair(84);
  const ContactLimit l = contactLimit(d, 1, 1, 22.63);
  EXPECT_TRUE(l.examined);
  EXPECT_TRUE(l.limited);
  EXPECT_NEAR(l.u, 0.5367898919159486, 1e-12);
  EXPECT_NEAR(l.Dca, 82.3835725481023, 1e-10);
  applyContactLimit(d, 1, l);
  EXPECT_EQ(d.gear2.tipState, 2);
  EXPECT_EQ(d.gear2.DaL, l.Dca);
  EXPECT_EQ(d.gear1.DaL, 28);
}

TEST(ContactLimit, InternalWheelIsLimitedWhenItsTipReachesPastDca) {
  const ContactLimit l = contactLimit(internalPair(116), 1, 1, 38);
  EXPECT_NEAR(l.Dca, 117.47695643201985, 1e-10);
  EXPECT_TRUE(l.limited);
  EXPECT_FALSE(contactLimit(internalPair(118), 1, 1, 38).limited);
}

TEST(ContactLimit, UnlimitedMateKeepsItsDaLWithTipState1) {
  OkelData d = spurPair(82);  // already inside the conjugate diameter
  d.gear2.tipState = 0;
  const ContactLimit l = contactLimit(d, 1, 1, 22.63);
  EXPECT_TRUE(l.examined);
  EXPECT_FALSE(l.limited);
  applyContactLimit(d, 1, l);
  EXPECT_EQ(d.gear2.DaL, 82);
  EXPECT_EQ(d.gear2.tipState, 1);
}

// A gear without undercut, an internal wheel and a single gear never limit their mate.
TEST(ContactLimit, NotExaminedCases) {
  EXPECT_FALSE(contactLimit(spurPair(84), 1, 0, 22.63).examined);
  EXPECT_FALSE(contactLimit(internalPair(116), 2, 1, 118).examined);
  OkelData single = test::makeSingle({.Mn = 2, .Z2 = 12}, {.Da = 28});
  EXPECT_FALSE(contactLimit(single, 2, 1, 22.63).examined);
  OkelData d = spurPair(84);
  applyContactLimit(d, 1, contactLimit(d, 1, 0, 22.63));
  EXPECT_EQ(d.gear2.DaL, 84);
  EXPECT_EQ(d.gear2.tipState, 1);
}

TEST(ContactLimit, NaturalDaLComesBackFromTheMatesCuttingRecord) {
  OkelData d = spurPair(80);
  Az9cRecord rec;
  rec.Mn = 2, rec.rDaLMn = 20.9;
  resetNaturalDaL(d, 2, rec);
  EXPECT_EQ(d.gear2.DaL, 80);  // tipState 1: the designer's own limit stays
  d.gear2.tipState = 2;
  resetNaturalDaL(d, 2, rec);
  EXPECT_DOUBLE_EQ(d.gear2.DaL, 83.6);
  EXPECT_EQ(d.gear2.tipState, 1);
}

TEST(ContactLimit, VodDataClearedButTheShaperMarksAndTheCheckTable) {
  OkelData d = spurPair(84);
  d.vodLine.texts = {"a", "b", "c"};
  d.vodLine.ints = {1, 2};
  d.block15.fill(3);
  for (auto& row : d.block99) row = {4, 5};
  d.checkTable[2][3] = 6;
  clearVodData(d);
  EXPECT_EQ(d.vodLine.texts[1], "");
  EXPECT_EQ(d.vodLine.ints[0], 0);
  EXPECT_EQ(d.block15[14], 0);
  for (int r = 1; r <= 99; ++r) {
    const bool mark = r == kBlock99FellowsRow1 || r == kBlock99FellowsRow2;
    EXPECT_EQ(d.block99[r - 1][0], mark ? 4 : 0) << r;
    EXPECT_EQ(d.block99[r - 1][1], 0) << r;
  }
  EXPECT_EQ(d.checkTable[2][3], 6);
}

}  // namespace
