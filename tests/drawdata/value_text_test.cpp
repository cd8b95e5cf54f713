// The value texts of the drawing table: signs below 1, separators, zero, ranges
// and degrees-minutes-seconds.
#include "drawdata/value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "output/sigla.h"

using namespace okel::drawdata;

TEST(DrawingValue, SignSeparatorAndBlank) {
  struct Case {
    double v;
    const char *paper, *point, *comma;
  };
  const Case cases[] = {
      {0.05, " +0,05", "+0.05", "+0,05"},
      {-0.05, " -0,05", "-0.05", "-0,05"},
      {-1.25, " -1,25", "-1.25", "-1,25"},
      {1.25, " 1,25", "1.25", "1,25"},
      {1, " 1", "1", "1"},
      {-1, " -1", "-1", "-1"},
      {0.999, " +0,999", "+0.999", "+0,999"},
      {0, " 0", "0", "0"},
      {2.12345678, " 2,12345678", "2.12345678", "2,12345678"},  // a module to 8 decimals
      {30, " 30", "30", "30"},
      {std::nan(""), " 0", "0", "0"},
      {std::numeric_limits<double>::infinity(), " 0", "0", "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(drawingValue(c.v, ValueStyle::Paper), c.paper) << c.v;
    EXPECT_EQ(drawingValue(c.v, ValueStyle::CadPoint), c.point) << c.v;
    EXPECT_EQ(drawingValue(c.v, ValueStyle::CadComma), c.comma) << c.v;
  }
}

TEST(DrawingValue, RangesAndAngles) {
  EXPECT_EQ(drawingRange(0.05, -0.05, ValueStyle::Paper), " +0,05 ÷ -0,05");
  EXPECT_EQ(drawingRange(-0.049, -0.124, ValueStyle::Paper), " -0,049 ÷ -0,124");
  EXPECT_EQ(drawingRange(0, -0.1, ValueStyle::Paper), " 0 ÷ -0,1");
  // 20.5 degrees are 20 degrees 30 minutes; 14.2178 are 14 13' 04.08'' -> 04''.
  EXPECT_EQ(drawingDMS(20.5, ValueStyle::Paper), " 20° 30' 00''");
  EXPECT_EQ(drawingDMS(20.5, ValueStyle::CadPoint), "20° 30' 00''");
  EXPECT_EQ(drawingDMS(14.2178, ValueStyle::CadComma), "14° 13' 04''");
  EXPECT_EQ(drawingDMS(0, ValueStyle::CadPoint), "0° 00' 00''");
}

// The sigla of the drawing table goes on two lines from 80 characters, cut at the
// first blank from position 70.
TEST(DrawingSigla, CutFromEightyCharacters) {
  const std::string head(72, 'a');
  const std::string s79 = head + " bbbbbb";   // 79 characters: one line
  const std::string s80 = head + " bbbbbbb";  // 80: cut at the blank
  const std::string s95 = std::string(75, 'c') + " d" + std::string(18, 'e');
  EXPECT_EQ(okel::output::splitSigla(s79, 80).second, "");
  EXPECT_EQ(okel::output::splitSigla(s80, 80).first, head);
  EXPECT_EQ(okel::output::splitSigla(s80, 80).second, "bbbbbbb");
  EXPECT_EQ(okel::output::splitSigla(s95, 80).first, std::string(75, 'c'));
  EXPECT_EQ(okel::output::splitSigla(s80).second, "");  // output's reports cut from 90
}
