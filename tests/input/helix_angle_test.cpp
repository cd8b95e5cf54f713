// The helix angle typed as [D]D.MMSS.
#include "input/helix_angle.h"

#include <gtest/gtest.h>

using okel::input::betaFromDMMSS;

TEST(HelixAngle, DegreesMinutesSeconds) {
  const struct {
    double typed, degrees;
  } cases[] = {
      {8.063412, 8 + 6 / 60.0 + 34.12 / 3600},  // 8 deg 06' 34.12''
      {8.5, 8 + 50 / 60.0},                     // a short entry is padded on the right: 50'
      {12.3, 12.5},                             // 12 deg 30'
      {8.063, 8 + 6 / 60.0 + 30 / 3600.0},      // 8 deg 06' 30''
      {20, 20},
      {0.0001, 1 / 3600.0},
      {-8.5, -(8 + 50 / 60.0)},
      {21.0, 21},
  };
  for (const auto& c : cases) EXPECT_NEAR(betaFromDMMSS(c.typed), c.degrees, 1e-12) << c.typed;
  EXPECT_NEAR(betaFromDMMSS(8.063412), 8.109477777777778, 1e-12);
}
