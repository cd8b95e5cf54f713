// OKEL data of small test pairs and gears, built from the few values a case needs.
#pragma once

#include <string>

#include "common/files/okel.h"

namespace okel::test {

struct GearSpec {
  double X = 0, Da = 0, DaL = 0;  // DaL 0: equal to Da
  double IbnMn = 0, Ibn0Mn = 0;
  double Ha0Mn = 1.25, roA0Mn = 0.25, U0Mn = 0;
  std::string buildText = "- Profilo II e finitura di utensile";
};

inline void setGear(GearBlock& b, const GearSpec& g) {
  b.X = g.X;
  b.Da = g.Da;
  b.DaL = g.DaL != 0 ? g.DaL : g.Da;
  b.IbnMn = g.IbnMn;
  b.Ibn0Mn = g.Ibn0Mn;
  b.Ha0Mn = g.Ha0Mn;
  b.roA0Mn = g.roA0Mn;
  b.U0Mn = g.U0Mn;
  b.buildText = g.buildText;
}

struct PairSpec {
  double Mn = 1, alfaN = 20, beta = 0;
  double Z1 = 0, Z2 = 0, sign2 = 1;
  double Aw = 0, Bu = 0;
};

// A pair (Z1 > 0) or a single gear (Z1 = 0, described by gear 2).
inline OkelData makeGears(const PairSpec& p, const GearSpec& g1, const GearSpec& g2) {
  OkelData d;
  d.kind = p.Z1 != 0 ? 3 : 2;
  d.Mn = p.Mn;
  d.alfaN = p.alfaN;
  d.beta = p.beta;
  d.Z1 = p.Z1;
  d.Z2 = p.Z2;
  d.sign2 = p.sign2;
  d.Bu = p.Bu;
  d.pair.Aw = p.Aw;
  if (p.Z1 != 0) setGear(d.gear1, g1);
  setGear(d.gear2, g2);
  return d;
}

inline OkelData makeSingle(const PairSpec& p, const GearSpec& g) { return makeGears(p, GearSpec{}, g); }

}  // namespace okel::test
