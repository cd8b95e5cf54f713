// Tooth thickness of input against the published chordal-thickness examples.
#include "input/tooth_thickness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace okel;
using namespace okel::input;

namespace {
WorkingSet gear(double Mn, double beta, double z, double x) {
  WorkingSet ws;
  ws.Mn = Mn, ws.alfaN = 20, ws.beta = beta, ws.alfaT = fat(ftn(20) / fcs(beta));
  ws.z = z, ws.x = x, ws.s = 1;
  ws.deriveDiameters();
  return ws;
}
}  // namespace

TEST(ToothThickness, SpurChordalThickness) {
  // m 10, z 12, x +0.3: arc thickness 17.8918 and chordal thickness 17.8256 at d.
  const WorkingSet ws = gear(10, 0, 12, 0.3);
  EXPECT_NEAR(2 * halfThicknessAngle(ws, 0.3, ws.d) * ws.d / 2, 17.8918, 5e-5);
  EXPECT_NEAR(normalChordalThickness(ws, 0.3, ws.d), 17.8256, 5e-5);
}

TEST(ToothThickness, HelicalChordalThicknessAtReference) {
  // mn 5, beta 25 deg, z 16, xn +0.2: sn 8.5819, chordal thickness 8.5728.
  const WorkingSet ws = gear(5, 25, 16, 0.2);
  EXPECT_NEAR(normalChordalThickness(ws, 0.2, ws.d), 8.5728, 5e-5);
}

TEST(ToothThickness, EquivalentShiftsAndPointedTip) {
  WorkingSet ws = gear(4, 0, 20, 0);
  ws.Ibn0Mn = -0.08;
  const ThicknessAngles t = thicknessAngles(ws, 0.02, 0);
  const double twoSin = 2 * std::sin(20 / kDegPerRad);
  EXPECT_NEAR(t.xf, -0.02 / twoSin, 1e-15);
  EXPECT_NEAR(t.xc, 0.08 / twoSin, 1e-15);
  EXPECT_GT(t.psiBc, t.psiBf);  // the stock makes the tooth thicker at the end of cutting
  EXPECT_NEAR(t.rfMn, 10 - 0 + t.xc, 1e-12);
  // Far above the tip the involutes have met: no thickness.
  EXPECT_EQ(normalChordalThickness(ws, 0, 2 * ws.d), 0);
}
