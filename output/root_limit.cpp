// Trochoid sweep for the involute limit at the root, and the root limit of a gear.
#include "output/root_limit.h"

#include <cmath>

#include "output/tooth_thickness.h"

namespace okel::output {

using tooling::FilletPoint;
using tooling::filletPoint;

// The gap is tested only when the search ran without a non-finite value, so a failed search never
// counts as a meeting.
bool InvoluteMeeting::meets(double tol) const {
  return !arithmeticFailure && std::isfinite(gap) && std::fabs(gap) <= tol;
}

InvoluteMeeting findInvoluteMeeting(const TrochoidTool& tool, double psib) {
  InvoluteMeeting m;
  m.theta = tool.alfaN < 20 ? 4.5 : 6;
  // The factor makes a point lying on the base circle, within rounding, count as inside.
  const double insideBase = tool.rbStar * 1.000000001;
  // Coarse-to-fine search: each pass advances theta until the point drops inside the base circle
  // or crosses the involute, then backs off one step so the next, tenfold finer pass restarts just
  // before the crossing.
  for (double step = 1; step > 1e-10; step /= 10) {
    for (int i = 0; i < 31000; ++i) {
      m.theta += step;
      const FilletPoint p = filletPoint(tool, psib, m.theta);
      if (!p.finite()) {
        m.arithmeticFailure = true;
        return m;
      }
      // R and gap belong to the last point evaluated, the first one past the crossing, while theta
      // is left one step before it.
      m.R = p.R;
      m.gap = p.X - p.Xi;
      if (p.R < insideBase || p.X < p.Xi) break;
    }
    m.theta -= step;
  }
  return m;
}

RootLimit computeRootLimit(const WorkingSet& ws, double IbnMn, double U0Mn) {
  RootLimit out;
  // Here DpfR stays 0 and generated stays false.
  if (ws.s <= 0 || ws.roA0Mn > 100) return out;  // internal or form-machined
  out.generated = true;
  out.xLim = ws.fnh();
  const double xc = ws.fnx(ws.Ibn0Mn);
  const double rStar = ws.d / (2 * ws.Mn);

  if (U0Mn == 0 && ws.x >= out.xLim) {
    // No undercut: the involute starts on the form circle of the useful tool addendum.
    const double h = ws.fnh0() - xc;
    // q is the offset along the pressure-angle slope, so DpfR is twice the radius per module of
    // that form point, times Mn.
    const double q = h / ftn(ws.alfaT);
    out.DpfR = 2 * ws.Mn * std::sqrt((rStar - h) * (rStar - h) + q * q);
    return out;
  }

  // With a protuberance, the undercut path is taken even when x is above xLim.
  out.rootFlag = U0Mn == 0 ? 1 : 2;
  const double h0 = ws.Ha0Mn, rho = ws.roA0Mn;
  TrochoidTool tool;
  tool.rStar = rStar;
  tool.rbStar = ws.db / (2 * ws.Mn);
  tool.rho = rho;
  tool.E = kQuarterPi + h0 * ftn(ws.alfaN) + rho * ftn((90 - ws.alfaN) / 2) - U0Mn / fcs(ws.alfaN);
  tool.hRho = h0 - xc - rho;
  tool.beta = ws.beta;
  tool.alfaN = ws.alfaN;

  // Zeroes both diameters and raises the flag, so no partial result leaves through this path.
  auto fail = [&] {
    out.DpfR = out.Dpf = 0;
    out.arithmeticFailure = true;
    return out;
  };
  // Cut involute (end of cutting).
  const InvoluteMeeting cut = findInvoluteMeeting(tool, halfBaseAngle(ws, xc));
  if (cut.arithmeticFailure) return fail();
  // A sweep that stopped at the base circle without meeting leaves DpfR at 0, with generated and
  // rootFlag still set.
  if (!cut.meets(1e-5)) return out;
  out.DpfR = 2 * ws.Mn * cut.R;

  // Finished involute: only while the protuberance outlasts the stock.
  const bool stockLeft = fq4(IbnMn) != fq4(ws.Ibn0Mn);
  // Example: U0Mn 0.02 and a stock of IbnMn - Ibn0Mn = 0.03 give 0.02 - 0.015 = 0.005, at least
  // 0.001, so the finished involute is searched.
  if (out.rootFlag == 2 && stockLeft && U0Mn - (IbnMn - ws.Ibn0Mn) / 2 >= 0.001) {
    const InvoluteMeeting fin = findInvoluteMeeting(tool, halfBaseAngle(ws, ws.fnx(IbnMn)));
    if (fin.arithmeticFailure) return fail();
    if (fin.meets(1e-5) && std::fabs(fin.gap) < 1e-5) out.Dpf = 2 * ws.Mn * fin.R;
  }
  // The last guard turns any non-finite diameter into a failure.
  if (!std::isfinite(out.DpfR) || !std::isfinite(out.Dpf)) return fail();
  return out;
}

}  // namespace okel::output
