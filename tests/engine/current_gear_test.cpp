// The current gear loaded from OKEL (gear 1, gear 2 of a pair, a single gear)
// and the values its cutting record overrides.
#include "common/engine/current_gear.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace okel;

namespace {

// Builds a pair with Mn 2, alfaN 20 and beta 15, where gear 1 and gear 2 carry different
// finishing, tip and tool values so each field read back shows which gear it came from.
OkelData gears(double Z1, double sign2) {
  OkelData d;
  // A zero Z1 gives kind 2; the last two title checks below use it.
  d.kind = Z1 != 0 ? 3 : 2;
  d.Mn = 2, d.alfaN = 20, d.beta = 15, d.Z1 = Z1, d.Z2 = 47, d.sign2 = sign2;
  d.finish1 = 1, d.finish2 = 2;
  d.gear1.X = 0.3, d.gear1.Da = 40.1, d.gear1.DaL = 39.9, d.gear1.tipState = 2;
  d.gear1.IbnMn = 0.04, d.gear1.Ibn0Mn = -0.02, d.gear1.Ha0Mn = 1.4, d.gear1.roA0Mn = 0.3, d.gear1.U0Mn = 0.05;
  d.gear2.X = -0.1, d.gear2.Da = 100.2, d.gear2.DaL = 100.2, d.gear2.tipState = 1;
  d.gear2.IbnMn = 0.03, d.gear2.Ibn0Mn = 0.03, d.gear2.Ha0Mn = 1.25, d.gear2.roA0Mn = 0.38;
  return d;
}

TEST(CurrentGear, GearOneAndGearTwoOfOkel) {
  const OkelData d = gears(17, -1);
  const CurrentGear g1 = s54900(d);
  EXPECT_EQ(g1.ws.g, 1);
  EXPECT_EQ(g1.ws.s, 1);
  EXPECT_EQ(g1.ws.z, 17);
  EXPECT_EQ(g1.ws.x, 0.3);
  // Transverse pressure angle atan(tan alfaN / cos beta), with 57.2957795130823 degrees per
  // radian; d = 2 · 17 / cos 15 ≈ 35.199.
  const double at = std::atan(std::tan(20 / 57.2957795130823) / std::cos(15 / 57.2957795130823));
  EXPECT_NEAR(g1.ws.d, 2 * 17 / std::cos(15 / 57.2957795130823), 1e-12);
  EXPECT_NEAR(g1.ws.db, g1.ws.d * std::cos(at), 1e-12);
  EXPECT_EQ(g1.DaL, 39.9);
  EXPECT_EQ(g1.tipState, 2);
  EXPECT_EQ(g1.Da, 40.1);
  EXPECT_EQ(g1.IbnMn, 0.04);
  EXPECT_EQ(g1.ws.Ibn0Mn, -0.02);
  EXPECT_EQ(g1.U0Mn, 0.05);
  EXPECT_EQ(g1.finishKind, 1);
  EXPECT_EQ(g1.title, "PIGNONE 1");

  const CurrentGear g2 = s55000(d);
  EXPECT_EQ(g2.ws.g, 2);
  // sign2 = -1 reaches gear 2 as s = -1 and the INTERNA title.
  EXPECT_EQ(g2.ws.s, -1);
  EXPECT_EQ(g2.ws.z, 47);
  EXPECT_EQ(g2.finishKind, 2);
  EXPECT_EQ(g2.title, "RUOTA  2  INTERNA");
  EXPECT_EQ(s55000(gears(17, 1)).title, "RUOTA  2  ESTERNA");
  EXPECT_EQ(s55000(gears(0, 1)).title, "DENTI ESTERNI");
  EXPECT_EQ(s55000(gears(0, -1)).title, "DENTI  INTERNI");
}

TEST(CurrentGear, CuttingRecordOverridesToolAndFinishing) {
  CurrentGear g = s55000(gears(17, 1));
  Az9cRecord c;
  c.Ha0Mn = 1.35, c.Xg0 = 0.12, c.rhoA0Mn = 0.2, c.finishKind = 3;
  // The record's values replace the OKEL tool values of gear 2 (Ha0Mn 1.25, roA0Mn 0.38, finishing
  // 2).
  g.applyCuttingRecord(c);
  EXPECT_EQ(g.ws.Ha0Mn, 1.35);
  EXPECT_EQ(g.ws.roA0Mn, 0.2);
  EXPECT_EQ(g.finishKind, 3);
  // hMn = Ha0Mn - Xg0 - rhoA0Mn = 1.35 - 0.12 - 0.2 = 1.03.
  EXPECT_NEAR(g.hMn, 1.35 - 0.12 - 0.2, 1e-15);
}

}  // namespace
