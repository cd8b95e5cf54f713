// Contact limit imposed on the mate by the fillet of a gear.
#include "machining/contact_limit.h"

#include <cmath>

#include "common/gearmath.h"
#include "common/okel_gear.h"

namespace okel::machining {

ContactLimit contactLimit(const OkelData& data, int g, int rootFlag, double DpfMm) {
  ContactLimit out;
  // Cases left unexamined return all defaults, and applyContactLimit ignores them.
  if (!data.isPair() || rootFlag == 0) return out;
  const WorkingSet cur = gearWorkingSet(data, g);
  if (cur.s < 0) return out;
  const WorkingSet mate = gearWorkingSet(data, 3 - g);
  const double tanTw = ftn(data.pair.alfaTw);
  // A usable involute cannot begin inside the base circle.
  const double q = DpfMm > cur.db ? DpfMm / cur.db : 1;
  out.examined = true;
  // For example, if Dpf is at or below db then q = 1 and the root term is 0, so u = s z tanTw / (2
  // pi). This is positive for s = 1.
  out.u = -cur.s * cur.z / (2 * kPi) * (std::sqrt(q * q - 1) - tanTw);
  // t is the tangent of the mate's transverse pressure angle at the conjugate point, so Dca = db_m
  // / cos of that angle.
  const double t = tanTw + mate.s * 2 * kPi * out.u / mate.z;
  out.Dca = mate.db * std::sqrt(1 + t * t);
  // Because the test is negated, a NaN Dca also counts as limited. runCutPass refuses a non-finite
  // Dca before this is applied.
  out.limited = !(mate.s * (out.Dca - data.gear(3 - g).DaL) > 0);
  return out;
}

void applyContactLimit(OkelData& data, int g, const ContactLimit& limit) {
  if (!limit.examined) return;
  GearBlock& mate = data.gear(3 - g);
  if (limit.limited) {
    mate.DaL = limit.Dca;
    mate.tipState = 2;
  } else {
    mate.tipState = 1;
  }
}

void resetNaturalDaL(OkelData& data, int mate, const Az9cRecord& mateRecord) {
  GearBlock& b = data.gear(mate);
  // Only a DaL reduced by an analysis (tipState 2) is restored; tipState 1 and other states are
  // left alone.
  if (b.tipState != 2) return;
  b.DaL = 2 * mateRecord.Mn * mateRecord.rDaLMn;
  b.tipState = 1;
}

}  // namespace okel::machining
