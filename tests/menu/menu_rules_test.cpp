// The menu's enabling rules and the captions of commands 7 and 8.
#include "menu/menu_rules.h"

#include <gtest/gtest.h>

#include <set>

using namespace okel;
using namespace okel::menu;

namespace {
// Collects the index of every enabled command from 0 to kCommandCount - 1 into a set, so each test
// compares the whole set. An extra enabled command then fails a test just as surely as a missing
// one.
std::set<int> enabled(const MenuView& v) {
  std::set<int> out;
  for (int c = 0; c < kCommandCount; ++c)
    if (v.enabled[c]) out.insert(c);
  return out;
}

// The baseline for most tests is a calculated record (calcDone 1, state 400) with gear data loaded
// and a pinion of 20 teeth, so the pair commands are in play. Both machining statuses keep their
// default values.
MenuFacts computedPair() {
  MenuFacts f;
  f.record.calcDone = 1;
  f.record.state = 400;
  f.gearLoaded = true;
  f.Z1 = 20;
  return f;
}
}  // namespace

TEST(MenuRules, NoGearOnlyTheCommandsThatNeedNone) {
  MenuFacts f;
  EXPECT_EQ(enabled(menuView(f)), (std::set<int>{kInput, kSimboli, kApri, kInformazioni, kEsc}));
  f.record.mach1 = 1;  // stale statuses do not enable anything without a calculation
  f.record.mach2 = 1;
  EXPECT_EQ(enabled(menuView(f)), (std::set<int>{kInput, kSimboli, kApri, kInformazioni, kEsc}));
}

TEST(MenuRules, ComputedPairWithoutMachiningDetails) {
  const MenuView v = menuView(computedPair());
  EXPECT_EQ(enabled(v), (std::set<int>{kInput, kModifiche, kCalcolo, kSimbolico, kControlli, kDisegno, kFellows, kSimboli,
                                       kSalva, kApri, kInformazioni, kDettagli1, kDettagli2, kGrafico7, kGrafico8, kEsc}));
  EXPECT_EQ(v.caption7, " &7  inviluppo pignone");
  EXPECT_EQ(v.caption8, " &8  inviluppo ruota");
  for (Command c : {kScelta, kMultistadi, kPlanetari, kRilievi}) EXPECT_FALSE(v.enabled[c]);
}

// Most changes below are undone right after their check, so each step starts again from the
// calculated pair with both machining statuses at 1. The two grinding settings are kept, and the
// finish values are added on top of them.
TEST(MenuRules, MachiningStatusesFlagsAndGrinding) {
  MenuFacts f = computedPair();
  f.record.mach1 = 1, f.record.mach2 = 1;
  auto v = menuView(f);
  for (Command c : {kStampa3, kStampa4, kCoordinate5, kCoordinate6, kProfili9, kProfili0, kRotazione})
    EXPECT_TRUE(v.enabled[c]) << c;

  f.record.mach1 = -1;  // the pinion's cutting profile cannot be defined
  v = menuView(f);
  EXPECT_FALSE(v.enabled[kDettagli1]);
  EXPECT_FALSE(v.enabled[kRotazione]);
  f.record.mach1 = 1;

  // A cutterFlag of -1 on gear 1 turns off that gear's coordinates, envelope plot, profiles and
  // the rotation. It also cuts the caption of command 7 down to its bare accelerator.
  f.gear[1].cutterFlag = -1;
  v = menuView(f);
  for (Command c : {kCoordinate5, kGrafico7, kProfili9, kRotazione}) EXPECT_FALSE(v.enabled[c]) << c;
  EXPECT_EQ(v.caption7, "&7");
  f.gear[1].cutterFlag = 0;

  f.gear[2].arcFlag = 1;  // fillet as an arc: no envelope plot of the wheel
  v = menuView(f);
  EXPECT_EQ(v.caption8, "&8");
  EXPECT_FALSE(v.enabled[kGrafico8]);
  f.gear[2].arcFlag = 0;

  // With grinding kind 2 on the pinion, its coordinates (5) and the rotation go off. The wheel's
  // grinding with profile option 1 leaves its coordinates (6) on.
  f.gear[1].hasGrinding = true, f.gear[1].grindingKind = 2;
  f.gear[2].hasGrinding = true, f.gear[2].profileOption = 1;
  v = menuView(f);
  EXPECT_FALSE(v.enabled[kCoordinate5]);
  EXPECT_TRUE(v.enabled[kCoordinate6]);
  EXPECT_FALSE(v.enabled[kRotazione]);

  f.finish1 = 3, f.finish2 = 3;  // form grinding from the solid
  v = menuView(f);
  EXPECT_FALSE(v.enabled[kGrafico7]);
  EXPECT_FALSE(v.enabled[kGrafico8]);
}

TEST(MenuRules, SingleGearUsesTheEvenDigits) {
  MenuFacts f = computedPair();
  // With Z1 0 only gear 2 exists, so the odd-digit commands of gear 1 stay off even though the
  // calculation is done. mach2 alone enables the even-digit commands.
  f.Z1 = 0;
  f.record.mach2 = 1;
  const auto v = menuView(f);
  for (Command c : {kDettagli1, kStampa3, kCoordinate5, kGrafico7, kProfili9, kRotazione}) EXPECT_FALSE(v.enabled[c]) << c;
  for (Command c : {kDettagli2, kStampa4, kCoordinate6, kGrafico8, kProfili0}) EXPECT_TRUE(v.enabled[c]) << c;
}

TEST(MenuRules, InternalWheelNeedsTheShaperFirst) {
  MenuFacts f = computedPair();
  // sign2 -1 marks an internal wheel. Its envelope plot and details stay off and a shaper notice
  // is raised until gear 2's cutterFlag says it was cut by the shaper.
  f.sign2 = -1;
  auto v = menuView(f);
  EXPECT_EQ(v.caption8, " &8  Fellows/ruota");
  EXPECT_FALSE(v.enabled[kGrafico8]);
  EXPECT_FALSE(v.enabled[kDettagli2]);
  EXPECT_TRUE(v.fellowsNoticeFor2);
  f.gear[2].cutterFlag = 1;  // cut by the shaper
  v = menuView(f);
  EXPECT_TRUE(v.enabled[kGrafico8]);
  EXPECT_TRUE(v.enabled[kDettagli2]);
  EXPECT_FALSE(v.fellowsNoticeFor2);
}
