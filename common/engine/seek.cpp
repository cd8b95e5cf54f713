// Radius search and fillet-involute intersection.
#include "common/engine/seek.h"

#include <cmath>

namespace okel {

RadiusSeek sSeekRadius(const Generator& gen, double rTarget) {
  RadiusSeek out;
  double phi = 90, step = 10;
  // At most ten steps a decade over ten decades; the cap only guards the loop.
  for (int i = 0; i < 1000; ++i) {
    phi -= step;
    bool past = phi < 0;
    if (!past) {
      const GenPoint p = toolPoint(gen, phi, Reference::Space);
      past = !p.ok || gen.s * p.r > gen.s * rTarget;
    }
    if (!past) continue;
    if (step > 1e-8) {
      phi += step;
      step /= 10;
    } else {
      break;
    }
  }
  out.phi = phi;
  if (phi >= 0) {
    out.point = toolPoint(gen, phi, Reference::Space);
    out.crossed = out.point.ok && gen.s * out.point.r > gen.s * rTarget;
  }
  return out;
}

InvoluteSeek sSeekInvolute(const Generator& gen, double psi) {
  InvoluteSeek out;
  double phi = 7, step = 1;
  double yGen = 0, yInv = 0;
  const double insideBase = gen.rb * 1.000000001;
  bool ended = false;
  for (int i = 0; i < 10000; ++i) {
    const double at = phi < 90 ? phi : 90;  // the bottom of the tool bounds phi
    const GenPoint p = toolPoint(gen, at, Reference::Tooth);
    if (!p.ok) {
      out.failed = true;
      break;
    }
    out.R = p.r;
    yGen = p.y;
    yInv = p.r * std::sin(involuteTheta(gen, p.r, psi));
    const bool backOff = p.r < insideBase || p.y < yInv;
    if (backOff) {
      phi -= step;
      step /= 10;
      if (step > 1e-10) continue;
      ended = true;
      break;
    }
    if (at >= 90) {  // no crossing down to the bottom of the tool
      out.failed = true;
      break;
    }
    phi += step;
  }
  out.phi = phi;
  if (!ended || !(std::fabs(yGen - yInv) <= 1e-5)) out.failed = true;
  return out;
}

}  // namespace okel
