// The calibration computations: the test sheet's scale, the measured sides that
// are accepted, the screen factor and its limits, the segments on the page.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calibration/printcal/printer_sides.h"
#include "calibration/screencal/screen_factor.h"

using namespace okel::calibration;

TEST(PrinterSides, SheetScale) {
  // 203.4 x S / 180 and 272.9 x L / 250, worked by hand.
  const struct {
    double s, l, width, height;
  } cases[] = {{180, 250, 203.4, 272.9}, {190, 260, 214.7, 283.816}, {150, 240, 169.5, 261.984}};
  for (const auto& c : cases) {
    const SheetScale s = sheetScale(c.s, c.l);
    EXPECT_NEAR(s.width, c.width, 1e-12) << c.s;
    EXPECT_NEAR(s.height, c.height, 1e-12) << c.l;
  }
}

TEST(PrinterSides, TypedSides) {
  const struct {
    const char* typed;
    double nominal;
    bool ok;
    double value;
  } cases[] = {
      {"190", 180, true, 190},    {"178,5", 180, true, 178.5}, {"178.5", 180, true, 178.5}, {" 144", 180, true, 144},
      {"216", 180, true, 216},    {"143.9", 180, false, 0},    {"216,1", 180, false, 0},   {"0", 180, false, 0},
      {"-180", 180, false, 0},    {"abc", 180, false, 0},      {"", 180, false, 0},        {"260", 250, true, 260},
      {"200", 250, true, 200},    {"300", 250, true, 300},     {"199,99", 250, false, 0},  {"300.01", 250, false, 0},
  };
  for (const auto& c : cases) {
    const SideReading r = readSide(c.typed, c.nominal, "corto");
    EXPECT_EQ(r.ok, c.ok) << '"' << c.typed << '"';
    if (c.ok) EXPECT_DOUBLE_EQ(r.value, c.value) << c.typed;
    else EXPECT_NE(r.message.find("Il lato corto misurato"), std::string::npos) << r.message;
  }
  EXPECT_NE(readSide("abc", 180, "corto").message.find("abc"), std::string::npos);
  EXPECT_NE(readSide("100", 180, "corto").message.find(" 144 e 216"), std::string::npos);
}

TEST(ScreenFactor, StepsResetAndLimits) {
  ScreenFactor f(1);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(f.narrower());
  EXPECT_EQ(f.value(), 1.01);  // exactly the stored text "1.01"
  f = ScreenFactor(1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.wider());
  EXPECT_EQ(f.value(), 0.997);
  f.reset();
  EXPECT_EQ(f.value(), 1);

  ScreenFactor top(3);
  EXPECT_FALSE(top.narrower());
  EXPECT_EQ(top.value(), 3);
  EXPECT_TRUE(top.wider());
  EXPECT_EQ(top.value(), 2.999);
  ScreenFactor bottom(0.5);
  EXPECT_FALSE(bottom.wider());
  EXPECT_EQ(bottom.value(), 0.5);
  EXPECT_TRUE(bottom.narrower());

  // From the stored value: rounded to thousandths, brought into the range; none is 1.
  const struct {
    double stored, value;
  } starts[] = {{1.0234, 1.023}, {1.3336, 1.334}, {5, 3}, {0.2, 0.5}, {0, 1}, {-1, 1},
                {std::numeric_limits<double>::quiet_NaN(), 1}, {std::numeric_limits<double>::infinity(), 1}};
  for (const auto& s : starts) EXPECT_EQ(ScreenFactor(s.stored).value(), s.value) << s.stored;
}

TEST(ScreenFactor, SegmentsOnThePage) {
  // The page (-25, 0)-(185, 125); the drawing 308.2 x f wide and 3000/13 high from
  // the same left edge: x' = -25 + (x + 25) 210 / (308.2 f), y' = y 13 / 24.
  const struct {
    double x, y, f, px, py;
  } cases[] = {{5, 24, 1, -4.558728, 13}, {205, 224, 1, 131.716418, 121.333333},
               {205, 222.5, 1.01, 130.164770, 120.520833}, {5, 24, 1.333, -9.665212, 13}};
  for (const auto& c : cases) {
    const PagePoint p = segmentPoint(c.x, c.y, c.f, -25, 210, 125);
    EXPECT_NEAR(p.x, c.px, 1e-6) << c.x << " " << c.f;
    EXPECT_NEAR(p.y, c.py, 1e-6) << c.y;
  }
  // The horizontal segment of 200 units takes 200/(308.2 f) of the page width.
  const PagePoint a = segmentPoint(5, 224, 1.01, -25, 210, 125), b = segmentPoint(205, 224, 1.01, -25, 210, 125);
  EXPECT_NEAR(b.x - a.x, 200 * 210 / (308.2 * 1.01), 1e-9);
}
