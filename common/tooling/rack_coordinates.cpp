// Coordinates of the tool space: tip arc, protuberance, reliefs, chamfers, root arc.
#include "common/tooling/rack_coordinates.h"

#include "common/gearmath.h"
#include "common/tooling/tool_gear.h"

namespace okel::tooling {

RackCoordinates s1300(const ToolGear& t) {
  RackCoordinates c;
  const double an = t.ws.alfaN, Ha = t.ws.Ha0Mn, rho = t.ws.roA0Mn;
  const bool rootRelief = t.alfaSpa0 != 0;
  const bool tipRelief = t.alfaSpf0 != 0;
  const bool protuberance = t.U0Mn != 0;

  c.referenceLine = {kQuarterPi, 0};
  c.tipMiddle = {kHalfPi, -Ha};
  c.spaceWidthRef = kHalfPi;

  // Tip arc: tangent to the tip line and to the flank it runs into (the root
  // relief segment, the protuberance segment or the main flank).
  const double xs = kQuarterPi + t.Hspa0Mn * ftn(an);  // start of the root relief on the main flank
  double gamma = 90 - an;
  if (rootRelief && !protuberance) {
    c.tipArcStart = {xs + (Ha - t.Hspa0Mn) * ftn(t.alfaSpa0) + rho * ftn((90 - t.alfaSpa0) / 2), -Ha};
    gamma = 90 - t.alfaSpa0;
  } else {
    c.tipArcStart = {kQuarterPi + Ha * ftn(an) + rho * ftn((90 - an) / 2) - t.U0Mn / fcs(an), -Ha};
    if (protuberance) gamma = 90 - t.u0Angle;
  }
  c.tipArcCentre = {c.tipArcStart.x, -Ha + rho};
  c.tipArcEnd = {c.tipArcStart.x - rho * fsn(gamma), -Ha + rho * (1 - fcs(gamma))};

  // Straight protuberance segment from the arc end at u0 up to the flank.
  c.protuberanceEnd = c.tipArcEnd;
  if (protuberance) {
    double xf = kQuarterPi, yf = 0, af = an;
    if (rootRelief) xf = xs, yf = -t.Hspa0Mn, af = t.alfaSpa0;
    const RackPoint E = c.tipArcEnd;
    const double g = xf - (E.y - yf) * ftn(af) - E.x;
    const double L = fsn(90 - af) * g / fsn(af - t.u0Angle);
    c.protuberanceEnd = {E.x - L * fsn(t.u0Angle), E.y + L * fcs(t.u0Angle)};
  }
  c.rootReliefEnd = c.protuberanceEnd;
  if (rootRelief) {
    const RackPoint P = c.protuberanceEnd;
    c.rootReliefEnd = {P.x - (-t.Hspa0Mn - P.y) * ftn(t.alfaSpa0), -t.Hspa0Mn};
  }

  // Tool root: tip relief, chamfers, root arc.
  const double xsTip = kQuarterPi - t.Hspf0Mn * ftn(an);  // start of the tip relief on the main flank
  if (tipRelief) c.tipReliefStart = {xsTip, t.Hspf0Mn};
  const double Hf0 = t.Hf0Mn, rhoF = t.rhoF0Mn;
  if (t.toolForm == 1 || t.toolForm == 3) {
    double xK = kQuarterPi - t.Hpf0Mn * ftn(an);
    if (tipRelief) xK = xsTip - (t.Hpf0Mn - t.Hspf0Mn) * ftn(t.alfaSpf0);
    c.semitoppingStart = {xK, t.Hpf0Mn};
    if (!tipRelief) c.tipReliefStart = c.semitoppingStart;
    const double y = t.toolForm == 1 ? t.y1Mn : Hf0;
    c.rootArcStart = {xK - (y - t.Hpf0Mn) * ftn(t.tauN), y};
    c.rootArcEnd = {0, Hf0};
  } else {
    const double a = tipRelief ? t.alfaSpf0 : an;
    const double y = Hf0 - rhoF * (1 - fsn(a));
    const double x = tipRelief ? xsTip - (y - t.Hspf0Mn) * ftn(a) : kQuarterPi - y * ftn(an);
    c.rootArcStart = {x, y};
    if (!tipRelief) c.tipReliefStart = c.rootArcStart;
    c.rootArcEnd = {x - rhoF * fcs(a), Hf0};
    c.semitoppingStart = c.rootArcStart;
  }
  c.rootArcCentre = {c.rootArcEnd.x, Hf0 - rhoF};
  c.rootMiddle = {0, Hf0};
  return c;
}

}  // namespace okel::tooling
