// The tooth and space outlines of toothplot and the framing of the fillet detail,
// against values worked by hand.
#include "plots/toothplot/tooth_picture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace okel;
using namespace okel::toothplot;

namespace {

std::array<Polar, 99> flankPoints() {
  std::array<Polar, 99> p{};
  for (int i = 0; i < 99; ++i) p[i] = {5 + 0.02 * i, 0.001 * i};
  return p;
}

TEST(ToothOutline, SpaceFromItsCentreLineToothFromItsAxis) {
  const auto pts = flankPoints();
  const plots::NormalSection transverse{0, 6};
  const double z = 12, halfPitch = M_PI / 12;
  const auto space = flank(pts, z, View::Space, 1, transverse);
  const auto tooth = flank(pts, z, View::Tooth, -1, transverse);
  // Point 0 on the space centre line: x 0 in the space, half a pitch off the tooth's axis.
  EXPECT_NEAR(space[0].x, 0, 1e-15);
  EXPECT_NEAR(space[0].y, 5, 1e-15);
  EXPECT_NEAR(tooth[0].x, -5 * std::sin(halfPitch), 1e-12);
  // Point 50: r 6, theta 0.05.
  EXPECT_NEAR(space[50].x, 6 * std::sin(0.05), 1e-12);
  EXPECT_NEAR(tooth[50].x, -6 * std::sin(halfPitch - 0.05), 1e-12);
  EXPECT_NEAR(tooth[50].y, 6 * std::cos(halfPitch - 0.05), 1e-12);
  // The tip land runs at the last radius to the tooth's axis, or to the next tooth's.
  const double ra = pts[98].r;
  const auto toothTip = tipLand(pts, z, View::Tooth, 1, transverse);
  EXPECT_NEAR(toothTip.front().x, -tooth[98].x, 1e-12);
  EXPECT_NEAR(toothTip.back().x, 0, 1e-12);
  EXPECT_NEAR(toothTip.back().y, ra, 1e-12);
  const auto spaceTip = tipLand(pts, z, View::Space, 1, transverse);
  EXPECT_NEAR(spaceTip.back().x, ra * std::sin(halfPitch), 1e-12);
}

TEST(FilletFraming, CentredOnTheSpaceBottomWorkedByHand) {
  // rf 5.35, r1 6.1; the finished profile starts lower, at 5.3: r0 = 5.3, centre
  // 5.7, half height 1.1 * 0.8 / 2 / 0.75 = 0.586667. Point 74 at r 6.5: at theta
  // 0.1 its half width 0.648918 stays within 0.8 * 2 sqrt 2 * h = 1.327474; at 0.3
  // (1.920899) it widens h to 1.920899 / (0.8 * 2 sqrt 2) = 0.848918.
  ToothJob job;
  job.z = 20;
  job.cut.rfMn = 5.35, job.cut.r1Mn = 6.1;
  job.cut.points = flankPoints();
  Az9fFile finished;
  finished.points[0] = {5.3, 0};
  job.finished = finished;
  for (const auto& [theta, h] : {std::pair{0.1, 0.586667}, std::pair{0.3, 0.848918}}) {
    job.cut.points[74] = {6.5, theta};
    const plots::Framing f = filletFraming(job);
    EXPECT_NEAR(f.cy, 5.7, 1e-12);
    EXPECT_NEAR(f.h, h, 1e-6) << theta;
  }
  // Without a finished profile r0 is the root radius.
  job.finished.reset();
  EXPECT_NEAR(filletFraming(job).cy, (5.35 + 6.1) / 2, 1e-12);
}

TEST(PictureFraming, SpanFromTheSmallestRadiusToTheTip) {
  ToothJob job;
  job.z = 12;
  job.gra.raMn = 7;
  job.cut.points = flankPoints();  // 5 .. 6.96
  const plots::Framing f = pictureFraming(job);
  const plots::Framing hand = plots::toothFraming(7, 5, 12);
  EXPECT_DOUBLE_EQ(f.cy, hand.cy);
  EXPECT_DOUBLE_EQ(f.h, hand.h);
  EXPECT_EQ(f.k, 0.95);
  // A finished profile reaching lower widens the span.
  Az9fFile finished;
  finished.points = flankPoints();
  finished.points[3].r = 4.9;
  job.finished = finished;
  EXPECT_DOUBLE_EQ(pictureFraming(job).cy, plots::toothFraming(7, 4.9, 12).cy);
}

}  // namespace
