// The values of the drawing table as text: on paper, or in the CAD code with a
// decimal point or comma; ranges of deviations and angles in degrees-minutes-seconds.
#pragma once

#include <string>

namespace okel::drawdata {

enum class ValueStyle {
  Paper,     // leading blank, decimal comma, " 0"
  CadPoint,  // no leading blank, decimal point, "0"
  CadComma,  // no leading blank, decimal comma, "0"
};

// The report's number text with a sign on values between -1 and 1 (0.05 is
// "+0,05", -0.05 "-0,05"); values of 1 or more carry no sign, -1 or less keep
// their "-". A value that is not finite is written as 0. The value is taken as
// rounded by the caller.
std::string drawingValue(double v, ValueStyle style);

// Upper deviation " ÷ " lower deviation.
std::string drawingRange(double upper, double lower, ValueStyle style);

// Degrees-minutes-seconds; in the CAD code without the leading blank.
std::string drawingDMS(double angle, ValueStyle style);

}  // namespace okel::drawdata
