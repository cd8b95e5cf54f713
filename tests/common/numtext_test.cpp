// Number-to-text routines of files and reports.
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <limits>

using namespace okel;

// At most fifteen significant digits are kept and trailing zeros are dropped, so 1/3 prints as
// 0.333333333333333 and 0.1 + 0.2 as 0.3. Very small or very large values take an exponent with at
// least two digits and a sign, as in 1E-05 and 1E+15. 0.0001 and a fifteen-digit integer stay in
// plain form.
TEST(ShortestText, FifteenDigitsPointAndExponentForms) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},           {1, "1"},           {-3, "-3"},         {1000, "1000"},
      {0.5, "0.5"},       {-0.25, "-0.25"},   {12.5, "12.5"},     {1e-5, "1E-05"},
      {1.5e-5, "1.5E-05"}, {0.0001, "0.0001"}, {1e15, "1E+15"},   {123456789012345, "123456789012345"},
      {1.0 / 3, "0.333333333333333"}, {2.0 / 3, "0.666666666666667"}, {99999, "99999"},
      {1e-100, "1E-100"}, {0.1 + 0.2, "0.3"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(shortestText(v), text) << v;
}

// Every result begins with a blank, even before a minus sign. A decimal comma replaces the point,
// and the leading zero is kept, as in " -0,05".
TEST(ReportNumber, BlankCommaAndLeadingZero) {
  const std::pair<double, const char*> cases[] = {
      {0, " 0"},      {0.05, " 0,05"},   {-0.05, " -0,05"}, {1000, " 1000"},
      {-3, " -3"},    {-12.5, " -12,5"}, {12.5, " 12,5"},   {0.5, " 0,5"},
      {-0.25, " -0,25"}, {1e-5, " 1E-05"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(fVq(v), text) << v;
}

TEST(SignificantFigures, RoundHalfUp) {
  EXPECT_DOUBLE_EQ(fs3(123.456), 123);
  EXPECT_DOUBLE_EQ(fs4(123.456), 123.5);
  EXPECT_DOUBLE_EQ(fs5(0.00123456), 0.0012346);
  EXPECT_DOUBLE_EQ(fs3(-0.0456789), -0.0457);
  EXPECT_EQ(fVq(fs4(2.71828)), " 2,718");
  EXPECT_EQ(fs3(0), 0);
}

TEST(DegreesMinutesSeconds, CarryAndSign) {
  EXPECT_EQ(sDMS(8.1094), " 8\u00B0 06' 34''");
  EXPECT_EQ(sDMS(20), " 20\u00B0 00' 00''");
  EXPECT_EQ(sDMS(-15.5), "-15\u00B0 30' 00''");
  EXPECT_EQ(sDMS(29.99999), " 30\u00B0 00' 00''");  // 59' 59.96'' carries twice
  EXPECT_EQ(sDMS(10.2525), " 10\u00B0 15' 09''");
  // A damaged file's angle is shown, not converted past the range of an integer.
  EXPECT_EQ(sDMS(1e300), " 1E+300\u00B0");
  EXPECT_EQ(sDMS(-std::numeric_limits<double>::infinity()), "-1E+308\u00B0");
}
