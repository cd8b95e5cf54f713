// The geometry of the plot viewers against values worked by hand: the
// calibration of the landscape sheet, the automatic scale, the normal section,
// the clipping of the picture.
#include "plots/viewer/plot_scale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plots/viewer/plot.h"

using namespace okel;
using namespace okel::plots;

namespace {

struct SheetCase {
  double shortSide, longSide;
  double width, height;  // of the landscape sheet
};

TEST(PrinterSheet, CalibratedOnlyWhenBothSidesLieWithinAFifthOfTheirNominal) {
  const SheetCase cases[] = {
      {180, 250, 272.9, 203.4},              // neutral
      {150, 250, 272.9, 203.4 * 150 / 180},  // ratio 0.83: accepted
      {140, 250, 272.9, 203.4},              // ratio 0.78: ignored
      {180, 260, 272.9 * 260 / 250, 203.4},  // long side alone
      {200, 190, 272.9, 203.4},              // long side ratio 0.76: both ignored
      {216, 300, 272.9 * 1.2, 203.4 * 1.2},  // both at the upper bound
      {0, 250, 272.9, 203.4},                // unreadable side
  };
  for (const auto& c : cases) {
    Codici codici;
    codici.printerShortSide = c.shortSide;
    codici.printerLongSide = c.longSide;
    const PrinterSheet s = printerSheet(codici);
    EXPECT_NEAR(s.width, c.width, 1e-9) << c.shortSide << " x " << c.longSide;
    EXPECT_NEAR(s.height, c.height, 1e-9) << c.shortSide << " x " << c.longSide;
    EXPECT_EQ(s.left, -30);
  }
}

TEST(PlotWindow, HalfHeightHalfWidthAndScreenWindow) {
  // mn 3, n 20: H = 105 / 60 = 1.75; half width 1.46754 * 1.1 * 1.75.
  PlotWindow w{3, 20, 1.1, 0.5, 6};
  EXPECT_DOUBLE_EQ(w.H(), 1.75);
  EXPECT_NEAR(w.halfWidth(), 2.8250145, 1e-12);
  const DrawLimits l = w.screenLimits();
  EXPECT_NEAR(l.yMax - 6, 1.75 / 0.91, 1e-12);
  EXPECT_NEAR(l.xMin, 0.5 - 2.8250145, 1e-12);
  EXPECT_DOUBLE_EQ(w.mmPerUnit(), 60);
}

// Hand-worked framings (module units) and their scales.
struct FramingCase {
  const char* name;
  double rt, rr, z, mn, k;
  double cy, h;  // expected
  double n;
};

TEST(ToothFraming, AutomaticScaleWorkedByHand) {
  const FramingCase cases[] = {
      // Pinion m 3, z 12, x 0.6, da 44.84, hob 1.25: rt = 7.473333, rr = 5.35,
      // rl = 5.35 cos 15deg - 0.04 (rt - rr) = 5.082770, h = 1.314810 widened by the
      // half pitch 1.934241 > 1.543629 to 1.647520; n = round(33.25 / 1.647520) = 20.
      {"widened", 44.84 / 6, 5.35, 12, 3, 0.95, 6.278052, 1.647520, 20},
      // A deep tooth that is not widened: rt 10, rr 6, z 12, mn 1: rl = 5.635555,
      // h = 2.400445 (half pitch 2.588190 < 2.818224), n = round(99.75 / 2.400445) = 42.
      {"plain", 10, 6, 12, 1, 0.95, 7.817778, 2.400445, 42},
      // k 0.4 of rot on the same: round(42 / 2.400445) = round(17.497) = 17.
      {"rot", 10, 6, 12, 1, 0.4, 7.817778, 2.400445, 17},
      // A huge module leaves the scale at its least, 1.
      {"least", 10, 6, 12, 500, 0.95, 7.817778, 2.400445, 1},
  };
  for (const auto& c : cases) {
    const Framing f = toothFraming(c.rt, c.rr, c.z);
    EXPECT_NEAR(f.cy, c.cy, 1e-6) << c.name;
    EXPECT_NEAR(f.h, c.h, 1e-6) << c.name;
    EXPECT_EQ(scaleFor(f.h, c.mn, c.k), c.n) << c.name;
  }
  EXPECT_EQ(scaleFor(0, 3, 0.95), 1);
  EXPECT_EQ(scaleFor(std::nan(""), 3, 0.95), 1);
}

TEST(NormalSection, TransverseForASpurGear) {
  const NormalSection spur{0, 8};
  for (double r : {6.0, 8.0, 9.5})
    for (double t : {0.0, 0.05, 0.2, -0.3}) {
      const auto p = spur(r, t);
      EXPECT_NEAR(p.x, r * std::sin(t), 1e-14);
      EXPECT_NEAR(p.y, r * std::cos(t), 1e-14);
    }
}

TEST(NormalSection, ReferenceHalfWidthIsHalfTheNormalChordalThicknessOfTheVirtualGear) {
  // mn 5, alpha_n 20, beta 25, z 16, x 0.2: published normal chordal thickness of
  // the virtual gear 8.5728 mm. The tooth's half angle at the reference radius is
  // (pi/2 + 2 x tan alpha_n) / z.
  const double z = 16, beta = 25, mn = 5;
  const double rref = z / (2 * std::cos(beta * M_PI / 180));
  const double half = (M_PI / 2 + 2 * 0.2 * std::tan(20 * M_PI / 180)) / z;
  const NormalSection section{beta, rref};
  EXPECT_NEAR(section(rref, half).x * mn, 8.5728 / 2, 5e-5);
  // On the axis the point keeps its radius.
  EXPECT_NEAR(section(rref, 0).y, rref, 1e-12);
}

TEST(ClipSegment, CutsToTheWindowAndDropsWhatLiesOutside) {
  const DrawLimits box{0, 10, 0, 5};
  double a = -5, b = 2.5, c = 15, d = 2.5;
  ASSERT_TRUE(clipSegment(a, b, c, d, box));
  EXPECT_DOUBLE_EQ(a, 0);
  EXPECT_DOUBLE_EQ(c, 10);
  a = -5, b = 6, c = 15, d = 6;
  EXPECT_FALSE(clipSegment(a, b, c, d, box));
  a = 1, b = 1, c = INFINITY, d = 1;
  EXPECT_FALSE(clipSegment(a, b, c, d, box));
}

TEST(Plot, MapsModuleUnitsToMillimetresOfPaperAboutTheCentre) {
  frame::Page page;
  const PlotWindow w{2, 10, 1, 0, 5};  // 20 mm of paper per module unit
  Plot plot(page, w, 100, 50, {0, 200, 0, 100}, 1, true);
  plot.line(0, 5, 1, 6);
  ASSERT_EQ(page.ops().size(), 1u);
  const auto& l = std::get<frame::LineOp>(page.ops()[0]);
  EXPECT_DOUBLE_EQ(l.x1, 100);
  EXPECT_DOUBLE_EQ(l.y1, 50);
  EXPECT_DOUBLE_EQ(l.x2, 120);
  EXPECT_DOUBLE_EQ(l.y2, 30);  // y upwards on the gear, downwards on paper
  EXPECT_THROW(plot.line(0, std::nan(""), 1, 1), PlotError);
}

}  // namespace
