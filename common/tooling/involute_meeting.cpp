// Segment involutes of a rack tool and the search for their meeting with a flank.
#include "common/tooling/involute_meeting.h"

#include <cmath>

#include "common/gearmath.h"

namespace okel::tooling {

double FlankInvolute::halfAngle(double D) const { return psi - fnv(fac(base / D)); }

FlankInvolute segmentInvolute(const RackGeometry& g, double alfaSegT, double yMn) {
  FlankInvolute f;
  f.base = g.d * fcs(alfaSegT);
  f.psi = (g.st0Mn + 2 * (yMn + g.xg0) * (ftn(alfaSegT) - ftn(g.alfaT))) * g.Mn / g.d + fnv(alfaSegT);
  return f;
}

double transverseSegmentAngle(double alfaSegN, double beta) { return fat(ftn(alfaSegN) / fcs(beta)); }

InvoluteMeeting meetInvolutes(const FlankInvolute& flank, const FlankInvolute& segment, double start) {
  InvoluteMeeting m;
  double D = start;
  m.D = D;
  auto inside = [&](double at) { return !(segment.halfAngle(at) >= flank.halfAngle(at)); };
  if (inside(D)) return m;
  double step = 1;
  for (;;) {
    bool crossed = false;
    for (int i = 0; i < 30000; ++i) {
      if (inside(D + step)) {
        crossed = true;
        break;
      }
      D += step;
    }
    if (!crossed) break;  // the segment never reached the flank: leave the last value
    if (step < 2e-6) {
      m.converged = true;
      break;
    }
    step /= 10;
  }
  m.D = D;
  return m;
}

}  // namespace okel::tooling
