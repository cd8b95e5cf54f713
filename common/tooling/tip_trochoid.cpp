// Fillet point traced by the tool's tip rounding and the flank at the same radius.
#include "common/tooling/tip_trochoid.h"

#include <cmath>

#include "common/gearmath.h"

namespace okel::tooling {

bool FilletPoint::finite() const { return std::isfinite(X) && std::isfinite(R) && std::isfinite(Xi); }

FilletPoint filletPoint(const TrochoidTool& t, double psi, double theta) {
  double thetaT = 90, c = 0;
  if (theta != 90) {
    thetaT = fat(ftn(theta) * fcs(t.beta));
    c = 1 / ftn(theta);
  }
  // Point of the tip rounding (an ellipse in the transverse section).
  const double u = (t.E - t.rho * fcs(thetaT)) / fcs(t.beta);
  const double v = -t.hRho - t.rho * fsn(thetaT);
  // Rolling angle (radians) that brings its normal through the pitch point.
  const double phi = (u - v * c) / t.rStar;
  const double w = v / fsn(theta);
  const double a = theta / kDegPerRad - phi;
  const double X = t.rStar * std::sin(phi) + w * std::cos(a);
  const double Y = t.rStar * std::cos(phi) + w * std::sin(a);
  const double mu = std::atan(X / Y);
  const double R = Y / std::cos(mu);
  const double polar = psi - fnv(fac(t.rbStar / R));
  return {X, R, R * std::sin(polar)};
}

}  // namespace okel::tooling
