// The gear of the cutting analysis from OKEL and its cutting record.
#include "shaper/shaper_gear.h"

#include "common/okel_gear.h"

namespace okel::shaper {

std::string shaperGearTitle(int g, bool pair, double s) {
  if (!pair) return s > 0 ? "Ruota singola esterna" : "Ruota singola interna";
  return gearName(g, true, s);
}

ShaperGear shaperGear(const OkelData& data, int g, const Az9cRecord& record) {
  ShaperGear sg;
  sg.ws = gearWorkingSet(data, g);
  // The cutting record's tool addendum replaces the one in the working set.
  sg.ws.Ha0Mn = record.Ha0Mn;
  const GearBlock& b = data.gear(g);
  sg.Da = b.Da, sg.DaL = b.DaL;
  sg.psiC = record.psiC;
  sg.finishKind = g == 1 ? data.finish1 : data.finish2;
  sg.pair = data.isPair();
  sg.title = shaperGearTitle(g, sg.pair, sg.ws.s);
  // Any sign2 that is not negative, zero included, becomes +1.
  sg.sign2 = data.sign2 < 0 ? -1 : 1;
  sg.Aw = data.pair.Aw;
  // 3 - g swaps 1 and 2; the mate's Da is read for a single gear too.
  sg.mateDa = data.gear(3 - g).Da;
  sg.interference22 = data.result(22), sg.interference28 = data.result(28);
  // These are always gear 2's values, whichever g is; cutterLimits uses them only for an internal
  // gear.
  sg.DaL2 = data.gear2.DaL, sg.Da2 = data.gear2.Da;
  return sg;
}

}  // namespace okel::shaper
