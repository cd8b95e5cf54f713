// Numbers as text: the shortest text of a value (files and reports), the report's
// number-to-text routine with its decimal comma, significant figures and D M S.
#pragma once

#include <string>

namespace okel {

// Shortest decimal text of v with at most 15 significant digits, point decimal, no
// leading blank; exponent form below 1E-04 and from 1E+15 on ("1E-05", "1.5E+16").
std::string shortestText(double v);

// Report number to text: " 0" for zero; otherwise a leading blank or " -", a
// decimal comma and a leading zero below 1 (" 0,05", " -0,25", " -12,5").
std::string fVq(double q);

// Rounding to 3, 4 or 5 significant figures.
double fs3(double q);
double fs4(double q);
double fs5(double q);

// Degrees to " D° MM' SS''" (sign: blank or "-"), seconds rounded half up.
std::string sDMS(double angle);

}  // namespace okel
