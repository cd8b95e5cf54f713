// Working set and title of one gear of OKEL.
#include "common/okel_gear.h"

namespace okel {

WorkingSet gearWorkingSet(const OkelData& d, int g, double x) {
  WorkingSet ws;
  // Any negative sign2 gives -1 and zero or positive gives 1, so a sign2 of 0 is read as 1.
  const double s2 = d.sign2 < 0 ? -1 : 1;
  ws.Mn = d.Mn, ws.alfaN = d.alfaN, ws.beta = d.beta, ws.HarMn = d.HarMn;
  ws.alfaT = fat(ftn(d.alfaN) / fcs(d.beta));
  // A single gear keeps Z1 at 0 and takes the transverse angle alfaT as its working angle alfaTw.
  ws.Z1 = d.isPair() ? d.Z1 : 0, ws.Z2 = d.Z2, ws.sign2 = s2;
  ws.alfaTw = d.isPair() ? d.pair.alfaTw : ws.alfaT;
  const GearBlock& b = d.gear(g);
  ws.g = g;
  // Gear 1 always has sign 1; gear 2 takes the sign of sign2.
  ws.s = g == 1 ? 1 : s2;
  ws.z = g == 1 ? d.Z1 : d.Z2;
  ws.x = x;
  ws.Ibn0Mn = b.Ibn0Mn, ws.Ha0Mn = b.Ha0Mn, ws.roA0Mn = b.roA0Mn;
  ws.deriveDiameters();
  return ws;
}

WorkingSet gearWorkingSet(const OkelData& d, int g) { return gearWorkingSet(d, g, d.gear(g).X); }

std::string gearName(int g, bool pair, double s) {
  if (g == 1) return "PIGNONE 1";
  if (pair) return s > 0 ? "RUOTA  2  ESTERNA" : "RUOTA  2  INTERNA";
  return s > 0 ? "DENTI ESTERNI" : "DENTI  INTERNI";
}

}  // namespace okel
