// Gear math: degree trigonometry, involute, rounding, typed-number parser and the
// working-set gear routines.
#include "common/gearmath.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace okel {

double fsn(double a) { return std::sin(a / kDegPerRad); }
double fcs(double a) { return std::cos(a / kDegPerRad); }
double ftn(double a) { return std::tan(a / kDegPerRad); }
double fat(double t) { return std::atan(t) * kDegPerRad; }

double fasr(double v) {
  if (v >= 1) return kHalfPi;
  if (v <= -1) return -kHalfPi;
  // For |v| < 1 this equals asin(v). The clamps above avoid dividing by zero at ±1.
  return std::atan(v / std::sqrt(1 - v * v));
}
double facr(double v) {
  if (v >= 1) return 0;
  if (v <= -1) return kPi;
  // acos(v) = π/2 − asin(v), written with the same arctangent.
  return kHalfPi - std::atan(v / std::sqrt(1 - v * v));
}
double fas(double v) { return fasr(v) * kDegPerRad; }
double fac(double v) { return facr(v) * kDegPerRad; }

double fnv(double a) {
  const double r = a / kDegPerRad;
  // For example, 20° gives 0.34907 rad and tan 0.36397, so the involute is about 0.01490.
  return std::tan(r) - r;
}

double fTau(double q) {
  double tau = 0;
  double step = 10;
  // Each round climbs by step until the involute exceeds q, backs off one step, and divides the
  // step by 10. For q = 0.01: at step 10 the search stops at 10 because 20° gives 0.0149; at step
  // 1 it stops at 17 because inv 17° = 0.0090 and inv 18° = 0.0108.
  while (step > 1e-14) {
    for (int i = 0; i < 100; ++i) {
      tau += step;
      if (q < fnv(tau)) break;
    }
    // A negative q is exceeded at the first step of every round, so it gives 0.
    tau -= step;
    step /= 10;
  }
  // If the involute never exceeds q below 90°, the up to 100 climbs of a round can pass 90, which
  // the cap returns as 90.
  return tau > 90 ? 90 : tau;
}

namespace {
// Halves always go up toward +∞: fq0(2.5) = 3 and fq0(−2.5) = −2.
double roundHalfUp(double v, double scale) { return std::floor(v * scale + 0.5) / scale; }
}  // namespace

double fq0(double v) { return std::floor(v + 0.5); }
double fq1(double v) { return roundHalfUp(v, 1e1); }
double fq2(double v) { return roundHalfUp(v, 1e2); }
double fq3(double v) { return roundHalfUp(v, 1e3); }
double fq4(double v) { return roundHalfUp(v, 1e4); }
double fq5(double v) { return roundHalfUp(v, 1e5); }
double fq6(double v) { return roundHalfUp(v, 1e6); }
double fq7(double v) { return roundHalfUp(v, 1e7); }
double fq8(double v) { return roundHalfUp(v, 1e8); }
double fq12(double v) { return roundHalfUp(v, 1e12); }

// For example, −2.75 gives −0.75.
double fnfp(double v) { return v - std::trunc(v); }
double fMin(double a, double b) { return a < b ? a : b; }
double fMax(double a, double b) { return a > b ? a : b; }

double fpValue(std::string_view text) {
  // Blanks anywhere are skipped, so that " 1 2,5" (after the comma
  // became a point) reads 12.5. The number is gathered into a clean text and
  // converted without regard to the process locale.
  std::string clean;
  bool seenDigit = false, seenPoint = false;
  std::size_t i = 0;
  // Only spaces and tabs count as blanks.
  auto blank = [&](std::size_t k) { return k < text.size() && (text[k] == ' ' || text[k] == '\t'); };
  auto digit = [&](std::size_t k) { return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); };
  while (blank(i)) ++i;
  // A sign is read only before the first digit; a plus sign is dropped.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') clean += '-';
    ++i;
  }
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (blank(i)) continue;
    if (digit(i)) {
      clean += c;
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      clean += c;
      seenPoint = true;
    } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && seenDigit) {
      // An exponent counts only when digits follow; "1e" is the mantissa alone.
      std::size_t j = i + 1;
      while (blank(j)) ++j;
      std::string exp = "e";
      if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp += text[j++];
      while (blank(j)) ++j;
      // Without exponent digits the loop stops and the mantissa read so far stands: "1e+" reads 1.
      if (!digit(j)) break;
      for (; j < text.size(); ++j) {
        // Blanks between exponent digits are skipped, so "1e 1 2" reads 1e12.
        if (digit(j)) exp += text[j];
        else if (!blank(j)) break;
      }
      clean += exp;
      break;
    } else {
      break;
    }
  }
  // Text such as "-" or "." has no digit and gives 0.
  if (!seenDigit) return 0;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  (void)ptr;
  return ec == std::errc() ? v : 0;  // out of range: no usable number
}

double fp(std::string& text) {
  // Only the first comma is replaced: "1,2,3" becomes "1.2,3" and reads 1.2.
  if (auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  return fpValue(text);
}

int fVal(double x, double y, const DrawLimits& l) {
  return (x >= l.xMin && x <= l.xMax && y >= l.yMin && y <= l.yMax) ? 1 : 0;
}

// For Mn = 8, 8^(2/3) = 4, so 1.25 + 0.0625 = 1.3125; for Mn = 1 the result is 1.5.
double fp3(double Mn) { return fq4(1.25 + 0.25 / std::pow(Mn, 2.0 / 3.0)); }

void WorkingSet::deriveDiameters() {
  // For Mn = 2, z = 20 and beta = 0, d = 40; with alfaT = 20°, db = 40 · 0.93969 ≈ 37.588.
  d = Mn * z / fcs(beta);
  db = d * fcs(alfaT);
}

// s flips the addendum outward or inward, so an internal gear's tip diameter comes out below d.
double WorkingSet::fnd(double Ks, double xs) const { return d + 2 * s * Mn * (HarMn + s * xs - Ks); }
double WorkingSet::fnk(double D, double xs) const { return HarMn + s * xs + s * (d - D) / (2 * Mn); }
double WorkingSet::fnx(double q, double xs) const { return xs - s * q / (2 * fsn(alfaN)); }
double WorkingSet::fnh0() const { return Ha0Mn - (1 - fsn(alfaN)) * roA0Mn; }
double WorkingSet::fnh() const {
  const double sa = fsn(alfaT);
  return fnh0() + Ibn0Mn / (2 * fsn(alfaN)) - z * sa * sa / (2 * fcs(beta));
}

double WorkingSet::fnf1(double q) const { return 1 + 2 * kPi * q / (Z1 * ftn(alfaTw)); }
// sign2 reverses the slope for an internal gear 2, whose curvature grows on the same side as the
// pinion's.
double WorkingSet::fnf2(double q) const { return 1 - sign2 * 2 * kPi * q / (Z2 * ftn(alfaTw)); }
double WorkingSet::fx9(double q) const { return fnf1(q) * fnf2(q); }
double WorkingSet::fA0(double q) const { return q * q / std::sqrt(fx9(q)); }
double WorkingSet::fns1(double q) const { return 1 - fnf2(q) / fnf1(q); }
double WorkingSet::fns2(double q) const { return 1 - fnf1(q) / fnf2(q); }
double WorkingSet::fv0(double q) const { return fq3(std::fabs(fnf2(q) - fnf1(q)) * fsn(alfaTw)); }

ContactRatio f12000(const WorkingSet& ws, double D) {
  const double ratio = D / ws.db;
  // Below the base circle the radicand would be negative, so it is clamped and D is treated as db.
  const double tanAlfaD = std::sqrt(std::fmax(ratio * ratio - 1, 0.0));
  ContactRatio r;
  // For z = 20, αtw = 20° and tan αD = 0.6: 20 · (0.6 − 0.36397) / 2π ≈ 0.751.
  r.eps = ws.s * ws.z * (tanAlfaD - ftn(ws.alfaTw)) / (2 * kPi);
  r.flag = contactRatioFlag(ws, r.eps);
  return r;
}

int contactRatioFlag(const WorkingSet& ws, double eps) {
  const bool internalGear = ws.s < 0;
  const bool pinionOfInternalPair = ws.g == 1 && ws.sign2 < 0;
  // Signs that cannot occur for these gears, an internal gear at eps ≤ 0 or an internal pair's
  // pinion at eps ≥ 0, are plausible without further test.
  if ((internalGear && eps <= 0) || (pinionOfInternalPair && eps >= 0)) return 0;
  // T is the addendum contact ratio from the pitch point to this gear's interference point, with
  // 1e-8 of slack. Tmate scales it by the other gear's teeth, Z1 + Z2 − z.
  const double T = ws.z * ftn(ws.alfaTw) / (2 * kPi) + 1e-8;
  const double Tmate = (ws.Z1 + ws.Z2 - ws.z) / ws.z * T;
  if (eps > 0 && eps > Tmate) return 2;
  if (eps < 0 && -eps > T) return 1;
  return 0;
}

double matingDiameter(const WorkingSet& mate, double eps) {
  // Going −eps base pitches along the mate's line of action gives its pressure-angle tangent
  // there; the diameter is db · √(1 + t²).
  const double t = ftn(mate.alfaTw) + 2 * kPi * mate.s * (-eps) / mate.z;
  return mate.db * std::sqrt(1 + t * t);
}

}  // namespace okel
