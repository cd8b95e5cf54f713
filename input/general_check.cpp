// «Controllo» of the general data: single gear, A' from the X-sum (inverse
// involute), beta from a target X-sum, and the X-sum and K from A'.
#include "input/general_check.h"

#include <cmath>

#include "common/gearmath.h"
#include "common/numtext.h"

namespace okel::input {

namespace {
bool isPair(const GeneralInput& in) { return in.mode != kSingleGear; }

// Half the algebraic sum of the teeth, (Z2 + sign2 Z1) / 2.
double halfTeethSum(const GeneralInput& in) { return (in.Z2 + in.sign2 * in.Z1) / 2; }

double transversePressureAngle(double alfaN, double beta) { return fat(ftn(alfaN) / fcs(beta)); }

// cos alfaTw = A cos alfaT / A' has no angle beyond these bounds.
bool outsideCosine(double c) { return !std::isfinite(c) || c > 1 || c <= -1; }

bool allFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

GeneralCheck impossible() {
  GeneralCheck r;
  r.outcome = GeneralCheck::Outcome::Impossible;
  r.mode = kPairAwGiven;
  return r;
}
}  // namespace

Missing missingDatum(const GeneralInput& in) {
  if (!(in.HarMn > 0)) return Missing::HarMn;
  if (!(in.alfaN > 0)) return Missing::AlfaN;
  if (isPair(in) && !(in.Z1 > 0)) return Missing::Z1;
  if (!(in.Z2 > 0)) return Missing::Z2;
  if (!(in.Mn > 0)) return Missing::Mn;
  if ((in.mode == kPairAwGiven || in.mode == kPairBetaFound) && !(in.Aw > 0)) return Missing::Aw;
  if ((in.mode == kPairXsumGiven || in.mode == kPairBetaFound) && !in.xsumGiven) return Missing::Xsum;
  return Missing::None;
}

BetaSearch findBetaForXsum(const GeneralInput& in, double target) {
  const double zs = halfTeethSum(in);
  const double tanAlfaN = ftn(in.alfaN);
  double beta = 0, step = 0.01;
  for (long round = 0; round < 1000000000L; ++round) {
    // Past 90 deg the cosines change sign: no helix angle is found there.
    if (beta < 0 || beta >= 90) return {};
    const double A = zs * in.Mn / fcs(beta);
    const double alfaT = fat(tanAlfaN / fcs(beta));
    const double c = fq12(A * fcs(alfaT) / in.Aw);
    if (outsideCosine(c)) return {};
    const double alfaTw = std::acos(c) * kDegPerRad;
    const double x = (fnv(alfaTw) - fnv(alfaT)) * zs / tanAlfaN;
    if (!std::isfinite(x)) return {};
    if (target > x) {
      beta -= step;
      step /= 10;
      if (step < 1e-11) return {true, beta + step};
    }
    beta += step;
  }
  return {};  // not reached: the bounds above end every search long before
}

GeneralCheck checkGeneralData(const GeneralInput& in) {
  GeneralCheck r;
  r.mode = in.mode;
  r.beta = in.beta;
  r.alfaT = transversePressureAngle(in.alfaN, in.beta);

  if (in.mode == kSingleGear) {
    r.betaB = fas(fsn(in.beta) * fcs(in.alfaN));
    if (!allFinite({r.alfaT, r.betaB})) return impossible();
    return r;
  }

  const double zs = halfTeethSum(in);
  double Aw = in.Aw;
  if (in.mode == kPairXsumGiven) {
    const double A = zs * in.Mn / fcs(in.beta);
    const double invAlfaTw = fnv(r.alfaT) + in.xsum * ftn(in.alfaN) / zs;
    // No working pressure angle has an involute <= 0; the search stops at 90 deg.
    if (!std::isfinite(invAlfaTw) || invAlfaTw <= 0) return impossible();
    const double alfaTw = fTau(invAlfaTw);
    if (alfaTw >= 90) return impossible();
    Aw = fq8(A * fcs(r.alfaT) / fcs(alfaTw));
    if (!std::isfinite(Aw) || Aw <= 0) return impossible();
  } else if (in.mode == kPairBetaFound) {
    const BetaSearch s = findBetaForXsum(in, in.xsum);
    if (!s.found) {
      r.outcome = GeneralCheck::Outcome::Unreachable;
      r.mode = kPairAwGiven;
      return r;
    }
    r.beta = fq8(s.beta);
    r.mode = kPairAwGiven;
  }

  r.epsBeta = in.Bu * fsn(r.beta) / (kPi * in.Mn);
  r.alfaT = transversePressureAngle(in.alfaN, r.beta);
  r.A = zs * in.Mn / fcs(r.beta);
  const double cosAlfaTw = r.A * fcs(r.alfaT) / Aw;
  if (outsideCosine(fq12(cosAlfaTw))) return impossible();
  r.Aw = Aw;
  r.alfaTw = fac(cosAlfaTw);
  r.Xsum = fq8((fnv(r.alfaTw) - fnv(r.alfaT)) * zs / ftn(in.alfaN));
  r.K = r.Xsum - (Aw - r.A) / in.Mn;
  if (!allFinite({r.beta, r.alfaT, r.A, r.Aw, r.alfaTw, r.Xsum, r.K, r.epsBeta})) return impossible();
  return r;
}

std::string unreachableXsumMessage(const std::string& xsumLabel, double target) {
  return "Impossibile ottenere   " + xsumLabel + " =" + fVq(fq5(target)) + "  con  ß,  A'  e  Mn  proposti!";
}

}  // namespace okel::input
