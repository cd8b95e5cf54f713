// Sampling of a tooth-space profile.
#include "common/engine/sample.h"

#include <cmath>

#include "common/gearmath.h"

namespace okel {

namespace {

// Straight-line distance between two generated points, used to compare point spacing at the two
// ends of the fillet.
double chord(const GenPoint& a, const GenPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Arc fillets get 50 points and the other tools 40, so with the 49 involute points the first index
// comes out at 0 or 10.
int filletPointCount(const Generator& gen) { return gen.tool.kind == GeneratingTool::Kind::Arc ? 50 : 40; }

// Phi steps shrink by a constant q from the bottom to the fillet end. The n steps always sum to 90
// - phiEnd, so their mean is that total over n.
FilletSteps filletSteps(double phiEnd, int n, double c1, double c2) {
  const double mean = (90 - phiEnd) / n;
  FilletSteps st{mean, mean, 0};
  // Returns even steps (decrement 0) when either chord is not positive or their product is not
  // finite.
  if (!(c1 > 0) || !(c2 > 0) || !std::isfinite(c1 * c2)) return st;
  // last = mean sqrt(c1/c2) and first = 2 mean - last. For example, mean 1.5, c1 = 1 and c2 = 4
  // give a last step of 0.75 and a first of 2.25.
  const double last = mean * c1 / std::sqrt(c1 * c2);
  const double q = (180 - 2 * phiEnd - 2 * n * last) / (n * (n - 1.0));
  const double first = last + (n - 1) * q;
  // A first step that is not positive, which happens once c1/c2 reaches 4, also falls back to even
  // steps.
  if (!(first > 0) || !(last > 0)) return st;
  return {first, last, q};
}

SampledProfile sSampleProfile(const Generator& gen, double phiEnd, double rStart, double rRoot, double rEnd,
                              double psi) {
  SampledProfile out;
  auto fail = [&] {
    // Clears the points so that no partly sampled profile is passed on; r1 stays set.
    out.points = {};
    out.ok = false;
    return out;
  };
  // Places r1 at 1.85 times the fillet depth above the root. For example, root 1.0 and start 1.2
  // give 1.37. For s > 0 it is capped at rCutEnd.
  double r1 = rRoot + 1.85 * (rStart - rRoot);
  if (gen.s > 0 && r1 > gen.rCutEnd) r1 = gen.rCutEnd;
  out.r1 = r1;

  const int n = filletPointCount(gen);
  // 99 - 49 - 50 = 0 for an arc fillet; 99 - 49 - 40 = 10 for the other tools.
  const int first = kSampledPoints - 49 - n;  // 0 for an arc fillet, else 10
  const GenPoint bottom = toolPoint(gen, 90, Reference::Space);
  if (!bottom.ok) return fail();
  // Root-circle points at angles 0 to 0.9 of the bottom point's angle; the bottom point itself
  // takes index first.
  for (int k = 0; k < first; ++k) {
    const double th = k * bottom.theta / 10;
    out.points[k] = {rRoot * std::cos(th), rRoot * std::sin(th)};
  }

  // Fillet.
  const double mean = (90 - phiEnd) / n;
  // One mean step in from each end of the fillet; the chords over these steps set the step sizes.
  const GenPoint nearBottom = toolPoint(gen, 90 - mean, Reference::Space);
  const GenPoint end = toolPoint(gen, phiEnd, Reference::Space);
  const GenPoint nearEnd = toolPoint(gen, phiEnd + mean, Reference::Space);
  if (!nearBottom.ok || !end.ok || !nearEnd.ok) return fail();
  const FilletSteps st = filletSteps(phiEnd, n, chord(bottom, nearBottom), chord(end, nearEnd));
  double phi = 90, step = st.first;
  for (int i = 0; i < n; ++i) {
    // The bottom point is reused at i = 0. After the last point one step remains, which lands on
    // phiEnd where the involute begins.
    const GenPoint p = i == 0 ? bottom : toolPoint(gen, phi, Reference::Space);
    if (!p.ok) return fail();
    out.points[first + i] = {p.x, p.y};
    phi -= step;
    step -= st.decrement;
  }

  // The fillet fills up to index 49; the involute fills 50 to 98.
  if (!sampleInvolute(gen, out.points, rStart, r1, rEnd, psi)) return fail();
  out.ok = true;
  return out;
}

bool sampleInvolute(const Generator& gen, ProfileXY& points, double rStart, double r1, double rEnd, double psi) {
  // 24 points up to r1, then 25 to the outer end; a very short fillet (r1
  // below rStart) keeps the first 24 at rStart.
  const bool shortFillet = r1 < rStart;
  // Points 0 to 23 run from rStart up to one step short of r1. Point 24 lies on r1 and point 48 on
  // rEnd.
  const double dr1 = shortFillet ? 0 : (r1 - rStart) / 24;
  const double from = shortFillet ? rStart : r1;
  const double dr2 = (rEnd - from) / 24;
  for (int k = 0; k < 49; ++k) {
    const double r = k < 24 ? rStart + k * dr1 : from + (k - 24) * dr2;
    const GenPoint p = sInvolutePoint(gen, r, psi, Reference::Space);
    // A single point off the involute fails the whole sampling.
    if (!p.ok) return false;
    points[50 + k] = {p.x, p.y};
  }
  return true;
}

Polar tipCorner(double z, double raMn, double landMn, Polar point98) {
  // The corner sits at raMn, half the land arc inside the space half pitch pi/z. Without a land or
  // tip radius, point 98 is used.
  if (landMn > 0 && raMn > 0) return {raMn, kPi / z - landMn / raMn / 2};
  return point98;
}

void setTipCorner(ProfileXY& profile, const Generator& gen, double raMn, double landMn) {
  // The empty point passed in is never returned, because the no-land case takes profile[98] here
  // directly.
  profile[99] = landMn > 0 && raMn > 0 ? toXY(tipCorner(gen.z, raMn, landMn, {})) : profile[98];
}

}  // namespace okel
