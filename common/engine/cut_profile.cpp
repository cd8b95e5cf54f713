// Cut profile of a gear from its cutting record.
#include "common/engine/cut_profile.h"

#include <cmath>

#include "common/engine/seek.h"

namespace okel {

namespace {

// Cutter phase that makes the generating point of the last radius search pass
// through the involute point P: nine rounds on the rolling angle gamma and the
// angle delta from the contact of the searched point.
double correctedPhase(const Generator& gen, double phiEnd, const GenPoint& P, bool& ok) {
  // Evaluates the cutter at the fillet end in tooth reference to get the contact rotation mu,
  // length L and angle delta that seed the iteration.
  CutterContact k;
  const GenPoint last = sGearToolPoint(gen, phiEnd, Reference::Tooth, &k);
  ok = last.ok;
  // On failure the uncorrected phase comes back, with ok false.
  if (!ok) return gen.tool.tau0;
  const double rw = gen.tool.rw, s = gen.s;
  double gamma = 0, delta = k.delta;
  // Fixed nine rounds with no convergence test. gamma is solved from P.y with the current delta,
  // then delta from P.x with that gamma.
  for (int i = 0; i < 9; ++i) {
    const double a = (P.y + k.L * std::cos(delta)) / rw;
    // An arcsine argument outside [-1, 1] (NaN included) stops the correction.
    if (!(std::fabs(a) <= 1)) return ok = false, gen.tool.tau0;
    gamma = std::asin(a);
    const double b = (s * rw * std::cos(gamma) - s * P.x) / k.L;
    if (!(std::fabs(b) <= 1)) return ok = false, gen.tool.tau0;
    delta = std::asin(b);
  }
  if (gen.z0OverZ == 0) return ok = false, gen.tool.tau0;
  // sGearToolPoint sets gamma = halfPitch + z0OverZ (mu - tau0). Solving that for tau0 with the
  // iterated gamma gives this phase.
  return k.mu - (gamma - gen.halfPitch) / gen.z0OverZ;
}

}  // namespace

CutProfile computeCutProfile(const Az9cRecord& c) {
  CutProfile out;
  Generator gen = makeGenerator(c);
  // A record without teeth or a positive base circle returns an all-zero profile with ok false.
  if (gen.z == 0 || !(gen.rb > 0)) return out;
  // The record's values are defaults; the tool branches below may overwrite each of them.
  out.rDpf0Mn = c.rDpf0Mn;
  out.rfMn = c.rfMn;
  out.tau0 = c.tau0;
  const double psi = c.psiC;
  switch (gen.tool.kind) {
    case GeneratingTool::Kind::Arc:
      out.phiEnd = c.phiArcEnd;
      break;
    case GeneratingTool::Kind::Rack:
      if (c.rootFlag == 0) {
        out.phiEnd = c.alfaT;
      } else {
        const InvoluteSeek seek = sSeekInvolute(gen, psi);
        out.phiEnd = seek.phi, out.rDpf0Mn = seek.R, out.seekFailed = seek.failed;
      }
      break;
    case GeneratingTool::Kind::Pinion: {
      if (c.rootFlag != 0) {
        const InvoluteSeek seek = sSeekInvolute(gen, psi);
        out.rDpf0Mn = seek.R, out.seekFailed = seek.failed;
      }
      // Uses the record's fillet end only for a spur gear without undercut. Otherwise the radius
      // search runs on rDpf0Mn, which the seek above may just have replaced.
      if (c.beta == 0 && c.rootFlag == 0) {
        out.phiEnd = c.phiFilletEnd;
      } else {
        out.phiEnd = sSeekRadius(gen, out.rDpf0Mn).phi;
      }
      if (c.beta != 0) {
        const GenPoint P = sInvolutePoint(gen, out.rDpf0Mn, psi, Reference::Tooth);
        bool ok = P.ok;
        if (ok) out.tau0 = correctedPhase(gen, out.phiEnd, P, ok);
        if (!ok) return out;
        // Must come before the bottom point and the sampling, so that both are generated with the
        // corrected phase.
        gen.tool.tau0 = out.tau0;
      }
      // Phi = 90 is the lowest generated point; its radius becomes the root radius.
      const GenPoint bottom = toolPoint(gen, 90, Reference::Space);
      if (!bottom.ok) return out;
      out.rfMn = bottom.r;
      break;
    }
  }
  const SampledProfile sp = sSampleProfile(gen, out.phiEnd, out.rDpf0Mn, out.rfMn, c.rSm0Mn, psi);
  // r1 is kept even when sampling fails, so the caller still sees it with ok false.
  out.r1Mn = sp.r1;
  if (!sp.ok) return out;
  out.points = sp.points;
  // Fills entry 99 from the tip radius and tip arc.
  setTipCorner(out.points, gen, c.raMn, c.tipArcMn);
  out.ok = true;
  return out;
}

Az9eFile makeAz9e(const CutProfile& p) {
  Az9eFile f;
  // Writes only points 0 to 98; the tip corner at entry 99 is not stored in the file.
  for (int i = 0; i < kSampledPoints; ++i) f.points[i] = toPolar(p.points[i]);
  f.rDpf0Mn = p.rDpf0Mn, f.phiEnd = p.phiEnd, f.tau0 = p.tau0, f.rfMn = p.rfMn, f.r1Mn = p.r1Mn;
  f.one = 1;
  // The failure flag reflects only the fillet–involute seek, not ok.
  f.failure = p.seekFailed ? 1 : 0;
  return f;
}

}  // namespace okel
