// Numbers as text for files and reports.
#include "common/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "common/gearmath.h"

namespace okel {

std::string shortestText(double v) {
  // A non-finite value never reaches a file or a report as "nan" or "inf".
  if (v == 0 || std::isnan(v)) return "0";
  if (std::isinf(v)) return v > 0 ? "1E+308" : "-1E+308";
  // 15 significant digits in scientific form, then trimmed.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);
  const auto ePos = sci.find('e');
  std::string mant = sci.substr(0, ePos);
  const int exp10 = std::atoi(sci.c_str() + ePos + 1);
  const bool negative = mant[0] == '-';
  if (negative) mant.erase(0, 1);
  std::string digits;
  for (char c : mant)
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  const double a = std::fabs(v);
  if (a < 1e-4 || a >= 1e15) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    char e[8];
    const int absExp = std::abs(exp10);
    out += exp10 < 0 ? "E-" : "E+";
    e[0] = static_cast<char>('0' + absExp / 100);
    e[1] = static_cast<char>('0' + absExp / 10 % 10);
    e[2] = static_cast<char>('0' + absExp % 10);
    out += absExp >= 100 ? std::string(e, 3) : std::string(e + 1, 2);
    return out;
  }
  if (exp10 < 0) {
    out += "0." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
  } else {
    const auto intLen = static_cast<std::size_t>(exp10 + 1);
    if (digits.size() <= intLen) {
      out += digits + std::string(intLen - digits.size(), '0');
    } else {
      out += digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
  }
  return out;
}

std::string fVq(double q) {
  if (q == 0) return " 0";
  std::string t = shortestText(q);
  if (auto p = t.find('.'); p != std::string::npos) t[p] = ',';
  // shortestText already writes the leading zero below 1; what remains is the
  // blank before every positive value and before the minus sign.
  return " " + t;
}

namespace {
double significant(double q, double (*round)(double)) {
  const double e = std::floor(std::log10(std::fabs(q + 1e-30)));
  const double scale = std::pow(10.0, e);
  return round(q / scale) * scale;
}
}  // namespace

double fs3(double q) { return significant(q, fq2); }
double fs4(double q) { return significant(q, fq3); }
double fs5(double q) { return significant(q, fq4); }

std::string sDMS(double angle) {
  const double a = fq12(angle);
  const double m = std::fabs(a);
  // No angle of a gear comes near a billion degrees: a damaged value is shown
  // as it stands, never converted to whole degrees.
  if (!(m < 1e9)) return std::string(angle < 0 ? "-" : " ") + shortestText(std::fabs(angle)) + "\u00B0";
  long long deg = static_cast<long long>(std::floor(m));
  const double minutesExact = (m - static_cast<double>(deg)) * 60;
  long long minutes = static_cast<long long>(std::floor(minutesExact));
  long long seconds = static_cast<long long>(fq0((minutesExact - static_cast<double>(minutes)) * 60));
  if (seconds >= 60) {
    seconds -= 60;
    ++minutes;
  }
  if (minutes >= 60) {
    minutes -= 60;
    ++deg;
  }
  auto two = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return std::string(a < 0 ? "-" : " ") + std::to_string(deg) + "\u00B0 " + two(minutes) + "' " + two(seconds) + "''";
}

}  // namespace okel
