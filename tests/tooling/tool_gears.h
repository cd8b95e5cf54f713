// The gears of the tool profile tests: pinions A and B, helical gear C, built as
// the tool data screen loads them (external teeth, tool data per module).
#pragma once

#include "common/gearmath.h"
#include "common/tooling/tool_gear.h"

namespace okel::tooling::test {

struct GearSpec {
  double z = 12, x = 0, Mn = 1, alfaN = 20, beta = 0, Da = 0;
  double IbnMn = 0, Ibn0Mn = 0, Ha0Mn = 1.25, roA0Mn = 0.38, U0Mn = 0, u0Angle = 5;
  double Hf0Mn = 1.25, rhoF0Mn = 0.2;
  double H0 = 0, Hpf0 = 0, tauN = 0;
  int finishKind = 0;
};

inline ToolGear makeGear(const GearSpec& g) {
  ToolGear t;
  WorkingSet& ws = t.ws;
  ws.Mn = g.Mn, ws.alfaN = g.alfaN, ws.beta = g.beta;
  ws.alfaT = fat(ftn(g.alfaN) / fcs(g.beta));
  ws.z = g.z, ws.x = g.x, ws.Ibn0Mn = g.Ibn0Mn, ws.Ha0Mn = g.Ha0Mn, ws.roA0Mn = g.roA0Mn;
  ws.deriveDiameters();
  t.betaB = fat(ftn(g.beta) * fcs(ws.alfaT));
  t.Da = t.DaL = g.Da;
  t.IbnMn = g.IbnMn, t.U0Mn = g.U0Mn, t.u0Angle = g.u0Angle;
  t.Hf0Mn = g.Hf0Mn, t.rhoF0Mn = g.rhoF0Mn;
  t.H0 = g.H0, t.Hpf0 = g.Hpf0, t.tauN = g.tauN;
  t.finishKind = g.finishKind;
  t.toolForm = (g.H0 > 0 ? 2 : 0) + (g.Hpf0 > 0 ? 1 : 0);
  t.Hpf0Mn = g.Hpf0 / g.Mn;
  t.Hf0topMn = g.H0 > 0 ? g.H0 / g.Mn - g.Ha0Mn : 0;
  s1200(t);
  t.rack = s1300(t);
  return t;
}

inline const GearSpec kPinionA{
    .z = 12, .x = 0.600055836927968, .Mn = 3, .Da = 44.84, .IbnMn = 0.03, .Ibn0Mn = -0.06, .finishKind = 1};
inline const GearSpec kPinionB{.z = 20, .x = 0, .Mn = 1, .Da = 22, .IbnMn = 0.02, .Ibn0Mn = 0.02, .roA0Mn = 0.25};
inline const GearSpec kGearC{.z = 37, .x = 0.25, .Mn = 5, .beta = 12.5, .Da = 201.99, .IbnMn = 0.03, .Ibn0Mn = 0.03};

// Gear C cut by a hob with root chamfers (Hpf0 4 mm at tau_n 55 deg), or by a
// topping hob of height H0 (mm), with the tool's root-fillet radius per module.
inline GearSpec chamferHobC(double rhoF0Mn) {
  GearSpec g = kGearC;
  g.rhoF0Mn = rhoF0Mn, g.Hpf0 = 4, g.tauN = 55;
  return g;
}
inline GearSpec toppingHobC(double H0, double rhoF0Mn) {
  GearSpec g = kGearC;
  g.rhoF0Mn = rhoF0Mn, g.H0 = H0;
  return g;
}

}  // namespace okel::tooling::test
