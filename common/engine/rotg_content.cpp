// Profile points, tip land and roll angles of the rotation file.
#include "common/engine/rotg_content.h"

#include <cmath>

#include "common/gearmath.h"
#include "common/okel_gear.h"

namespace okel {

std::vector<Polar> rotgProfilePoints(const ProfilePolar& cut, const ProfilePolar* finishing, const Crossing& crossing,
                                     double z) {
  // The half pitch mirrors each point from space reference (the profiles as read) into tooth
  // reference.
  const double halfPitch = kPi / z;
  std::vector<Polar> out;
  // At most 100 cut points, one crossing point and 100 finishing points.
  out.reserve(kProfileSize * 2 + 1);
  auto add = [&](Polar p) { out.push_back({p.r, halfPitch - p.theta}); };
  if (!finishing) {
    for (const Polar& p : cut) add(p);
    return out;
  }
  const ProfilePolar& fin = *finishing;
  // A crossing counts only when both segment indices are positive; the found flag is not
  // consulted.
  const bool crossed = crossing.j > 0 && crossing.m > 0;
  int from = 0;
  if (crossed) {
    const double rInt = crossing.rInt;
    // The scan starts five cut points before the crossing segment. For example, j = 30 starts at
    // 25, and any j of 5 or less starts at 0.
    const int start = crossing.j - 5 > 0 ? crossing.j - 5 : 0;
    // Starting at start - 1 means cut points before start are always taken. If cut[25] is already
    // at or beyond rInt, points 0 to 24 go in.
    int lastBelow = start - 1;
    for (int i = start; i < kProfileSize && cut[i].r < rInt; ++i) lastBelow = i;
    for (int i = 0; i <= lastBelow; ++i) add(cut[i]);
    add({rInt, crossing.thetaInt});
    // If no finishing point lies above rInt, from stays 100 and no finishing point follows the
    // crossing.
    from = kProfileSize;
    for (int i = 0; i < kProfileSize; ++i) {
      // A point whose radius repeats the previous one within 1e-5 cannot open the finishing part.
      if (i > 0 && std::fabs(fin[i].r - fin[i - 1].r) <= 1e-5) continue;
      if (fin[i].r > rInt) {
        from = i;
        break;
      }
    }
  }
  // Without a crossing, from is 0 and the whole finishing profile is used.
  for (int i = from; i < kProfileSize; ++i) add(fin[i]);
  return out;
}

void fillRotGPoints(RotGFile& file, const std::vector<Polar>& profile, double raMn, double landMn) {
  constexpr int kTipLand = 5;
  // Leaves room for the five tip-land lines. A longer profile is cut short, and the land always
  // follows the last kept point.
  const int n = static_cast<int>(profile.size()) < kRotPointLines - kTipLand ? static_cast<int>(profile.size())
                                                                             : kRotPointLines - kTipLand;
  // Clears every line, so those after the land read 0, 0.
  file.points = {};
  for (int i = 0; i < n; ++i) file.points[i] = profile[i];
  // Half the land arc as an angle. A tip radius of 0 puts the whole land on angle 0.
  const double corner = raMn > 0 ? landMn / raMn / 2 : 0;
  // The land starts at four fifths of the corner angle, not at the corner itself. For a corner of
  // 0.05 the angles are 0.04, 0.03, 0.02, 0.01 and 0.
  for (int k = 0; k < kTipLand; ++k) file.points[n + k] = {raMn, corner * (4 - k) / 5};
  // The index of the last land line, n + 4.
  file.lastIndex = n + kTipLand - 1;
}

std::pair<double, double> rotgRollAngles(const OkelData& data, int g) {
  // 1 gives 2 and 2 gives 1.
  const int mate = 3 - g;
  const double eps = g == 1 ? data.pair.epsA2 : data.pair.epsA1;
  const double tanTw = ftn(data.pair.alfaTw);
  // k is the gear whose values are used, t a sign of +1 or -1, and u the contact-ratio part as a
  // shift in base pitches.
  auto angle = [&](int k, double t, double u) {
    const WorkingSet ws = gearWorkingSet(data, k);
    const double s = ws.s, z = ws.z;
    const double invT = fnv(ws.alfaT);
    const double xq = ws.fnx(data.gear(k).IbnMn);
    const double psiB = (kHalfPi + 2 * s * xq * ftn(ws.alfaN)) / z + s * invT;
    // Tangent of the pressure angle at the contact point: tan(alfaTw) moved by u steps of 2 pi /
    // z, with the gear's sign.
    const double q = tanTw + s * 2 * kPi * u / z;
    // Diameter whose pressure angle has that tangent, db / cos = db sqrt(1 + q^2).
    const double dc = ws.db * std::sqrt(1 + q * q);
    const double alfaC = fac(ws.db / dc);
    return s * t * (data.pair.alfaTw - alfaC) + t * kDegPerRad * (psiB - s * fnv(alfaC));
  };
  // The gear itself with t = +1 and u = -eps; the mate with t = -1 and u = +eps.
  return {angle(g, 1, -eps), angle(mate, -1, eps)};
}

void setRotGHeader(RotGFile& f, const OkelData& data, int g, const Az9cRecord& record, const std::string& title) {
  const WorkingSet ws = gearWorkingSet(data, g);
  f.title = title;
  f.Aw = data.pair.Aw, f.Mn = data.Mn, f.dw1 = data.pair.dw1, f.dw2 = data.pair.dw2;
  f.alfaN = data.alfaN, f.alfaT = ws.alfaT, f.alfaTw = data.pair.alfaTw;
  f.beta = data.beta, f.betaB = data.betaB;
  f.db = ws.db, f.d = ws.d, f.s = ws.s, f.z = ws.z, f.x = ws.x, f.Da = data.gear(g).Da;
  // The shift and finished flank come from the cutting record rather than from OKEL.
  f.xf = record.xf, f.psi = record.psiF;
  const auto [start, end] = rotgRollAngles(data, g);
  f.rollStart = start, f.rollEnd = end;
}

}  // namespace okel
