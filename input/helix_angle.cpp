// [D]D.MMSS to decimal degrees, split on the decimal digits of the value.
#include "input/helix_angle.h"

#include <charconv>
#include <cmath>
#include <string>

#include "common/gearmath.h"

namespace okel::input {

double betaFromDMMSS(double typed) {
  const double sign = typed < 0 ? -1 : 1;
  const double a = fq12(std::fabs(typed));
  // Beyond this the fraction has no room for minutes and seconds; no helix angle is that large.
  if (!std::isfinite(a) || a >= 1e6) return sign * std::fabs(typed);

  // Twelve decimals written out: the padding on the right comes with them.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, 12);
  const std::string text(buf, res.ptr);
  const std::size_t point = text.find('.');
  const double degrees = std::floor(a);
  if (point == std::string::npos) return sign * degrees;
  const std::string decimals = text.substr(point + 1);  // 12 digits
  const double minutes = (decimals[0] - '0') * 10 + (decimals[1] - '0');
  // Seconds: the rest, with a point after its first two digits.
  double seconds = 0;
  const std::string s = decimals.substr(2, 2) + "." + decimals.substr(4);
  std::from_chars(s.data(), s.data() + s.size(), seconds);
  return sign * (degrees + minutes / 60 + seconds / 3600);
}

}  // namespace okel::input
