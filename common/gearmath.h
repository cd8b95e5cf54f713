// Gear math: trigonometry in degrees, the involute and its inverse, the suite's
// half-up rounding, the tolerant parser of typed numbers, and the per-gear
// routines over the working set of the gear being treated. Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>

namespace okel {

// Every conversion between degrees and radians uses this constant, not pi/180.
inline constexpr double kDegPerRad = 57.2957795130823;
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kHalfPi = 1.570796326794895;
inline constexpr double kQuarterPi = 0.7853981633974475;

// Trigonometry, angles in degrees (names ending in r: radians).
double fsn(double a);
double fcs(double a);
double ftn(double a);
double fat(double t);
// Arcsine and arccosine through atan(v / sqrt(1 - v^2)); at |v| = 1 they give
// +-90 deg / 0 or 180 deg, beyond it the nearest of those.
double fas(double v);
double fac(double v);
double fasr(double v);
double facr(double v);

// Involute of an angle in degrees; the result is in radians.
double fnv(double a);
// Inverse involute by decimal search: the largest angle (degrees) on the grid of
// the last step whose involute does not exceed q; 90 when it would pass 90.
double fTau(double q);

// Half-up rounding to N decimals: Int(v * 10^N + 0.5) / 10^N, Int = floor.
double fq0(double v);
double fq1(double v);
double fq2(double v);
double fq3(double v);
double fq4(double v);
double fq5(double v);
double fq6(double v);
double fq7(double v);
double fq8(double v);
double fq12(double v);

// Fractional part with the sign of v.
double fnfp(double v);
double fMin(double a, double b);
double fMax(double a, double b);

// The number the user typed: the first comma becomes a point (the edited text is
// handed back), blanks are skipped, and reading stops at the first character that
// does not belong to the number. No number gives 0.
double fp(std::string& text);
// The same without handing the edited text back.
double fpValue(std::string_view text);

// Limits of the current drawing window of a plot (user units).
struct DrawLimits {
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
// 1 when (x, y) lies inside the limits, borders included, else 0.
int fVal(double x, double y, const DrawLimits& limits);

// Tool addendum per module of the DIN 3972 reference profile III.
double fp3(double Mn);
// Tool addendum per module of DIN 3972 profile I (stored to 4 decimals) and II.
inline constexpr double kProfileIHa0Mn = 1.1666666666666667;
inline constexpr double kProfileIIHa0Mn = 1.25;

// The pair quantities and the values of the gear being treated (gear 1, the
// pinion, always has external teeth; gear 2 has sign2). Lengths in mm, angles in
// degrees, tool data per normal module.
struct WorkingSet {
  // pair
  double Mn = 0, alfaN = 0, beta = 0, alfaT = 0, HarMn = 1;
  double Z1 = 0, Z2 = 0, sign2 = 1;
  double alfaTw = 0;  // working transverse pressure angle, where a pair exists
  // gear being treated
  int g = 1;        // 1 pinion, 2 wheel (or single gear)
  double s = 1;     // +1 external, -1 internal teeth
  double z = 0;     // number of teeth
  double x = 0;     // profile-shift coefficient
  double d = 0;     // reference diameter Mn z / cos beta
  double db = 0;    // base diameter d cos alfaT
  double Ibn0Mn = 0, Ha0Mn = 0, roA0Mn = 0;

  // Fills d and db from Mn, z, beta and alfaT.
  void deriveDiameters();

  // Tip diameter for a tip-shortening coefficient Ks and a shift x.
  double fnd(double Ks, double xs) const;
  // Tip-shortening coefficient belonging to diameter D (with DaL it gives KsL).
  double fk(double D) const { return fnk(D, x); }
  double fnk(double D, double xs) const;
  // Equivalent shift for a base-thickness reduction q (Ibn/Mn or Ibn0/Mn).
  double fnx(double q, double xs) const;
  double fnx(double q) const { return fnx(q, x); }
  // Useful tool addendum per module for generating the involute.
  double fnh0() const;
  // Minimum profile-shift coefficient against undercut.
  double fnh() const;

  // Along the line of action, q base pitches from the pitch point (positive
  // towards the tip of gear 1): ratio of each gear's involute curvature radius to
  // its value at the pitch point, their product, the Almen quantity, the specific
  // slidings and the sliding speed as a fraction of the pitch-line speed.
  double fnf1(double q) const;
  double fnf2(double q) const;
  double fx9(double q) const;
  double fA0(double q) const;
  double fns1(double q) const;
  double fns2(double q) const;
  double fv0(double q) const;
};

// Addendum contact ratio of the working-set gear for a tip (or limit) diameter D,
// with the plausibility flag: 0 plausible, 1 contact before the interference
// point of this gear, 2 beyond the interference point of the mate.
// D must be larger than db (callers refuse it otherwise); below db it is taken as db.
struct ContactRatio {
  double eps = 0;
  int flag = 0;
};
ContactRatio f12000(const WorkingSet& ws, double D);
// The plausibility flag of f12000 for an addendum contact ratio eps of the
// working-set gear: 0 plausible, 1 before this gear's interference point, 2
// beyond the mate's.
int contactRatioFlag(const WorkingSet& ws, double eps);

// Diameter on the mate of the point that meets the working-set gear at its
// addendum contact ratio eps (the profile-shift screen's use of f12000).
double matingDiameter(const WorkingSet& mate, double eps);

}  // namespace okel
