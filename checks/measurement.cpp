// Span and pin measurements of one gear.
#include "checks/measurement.h"

#include <cmath>

namespace okel::checks {

// This uses tan betaB = tan beta * cos alfaT: cos betaB is the cosine of the arctangent of that
// product.
double cosBaseHelix(const WorkingSet& w) { return fcs(fat(ftn(w.beta) * fcs(w.alfaT))); }

SpanChoice chooseSpanTeeth(const WorkingSet& w) {
  SpanChoice c;
  // The virtual number of teeth is z' = z * inv alfaT / inv alfaN. The angle alfaX below is taken
  // on the circle 2x modules out from z'.
  c.zVirtual = w.z * fnv(w.alfaT) / fnv(w.alfaN);
  c.alfaX = fac(fcs(w.alfaN) * c.zVirtual / (c.zVirtual + 2 * w.x));
  c.ZwTheory = c.zVirtual * c.alfaX / 180 + 0.5 +
               (c.zVirtual * (fnv(c.alfaX) - fnv(w.alfaN)) - 2 * w.x * ftn(w.alfaN)) / kPi;
  // The theoretical value is rounded to the nearest integer, with a floor of 2: 3.4 gives 3, 3.6
  // gives 4, and 1.2 gives 2.
  c.Zw = std::max(2, static_cast<int>(std::floor(c.ZwTheory + 0.5)));
  return c;
}

Span spanOver(const WorkingSet& w, int Zw) {
  Span s;
  const double cn = fcs(w.alfaN);
  s.Wn = w.Mn * (kPi * cn * (Zw - 0.5) + w.z * cn * fnv(w.alfaT) + 2 * w.x * fsn(w.alfaN));
  const double cosBb = cosBaseHelix(w);
  // The max(0, ...) keeps the square root defined when cosBb, through rounding, comes out a hair
  // above 1.
  const double sinBb = std::sqrt(std::max(0.0, 1 - cosBb * cosBb));
  s.Bw = fq2(s.Wn * sinBb);
  // Dw is the hypotenuse of the base diameter and the span's transverse projection Wn * cos betaB.
  s.Dw = fq1(std::sqrt(w.db * w.db + s.Wn * cosBb * s.Wn * cosBb));
  return s;
}

double suggestedPinDiameter(const WorkingSet& w, double DaL, double IbnMn) {
  // The pin centre is placed on the circle 0.8 modules inside DaL. The sign s moves it the right
  // way for an internal gear.
  const double alfaX = fac(w.db / (DaL - w.s * 0.8 * w.Mn));
  const double xf = w.fnx(IbnMn);
  return fq2(w.s * w.db * cosBaseHelix(w) *
             (fnv(alfaX) - fnv(w.alfaT) + (w.s * kHalfPi - 2 * xf * ftn(w.alfaN)) / w.z));
}

PinMeasurement measureOverPins(const WorkingSet& w, double DM, double I, double Dref, double Da) {
  PinMeasurement p;
  const double s = w.s;
  const double cosBb = cosBaseHelix(w);
  const double invM =
      fnv(w.alfaT) + s * (DM / (w.db * cosBb) + (s * 2 * w.fnx(I) * ftn(w.alfaN) - kHalfPi) / w.z);
  if (!(DM > 0)) {
    p.refusal = "Diametro non valido: deve essere maggiore di zero.";
    return p;
  }
  if (!std::isfinite(invM) || invM <= 0) {
    p.refusal = "Diametro troppo piccolo: il centro cadrebbe entro il cerchio base.";
    return p;
  }
  p.alfaM = fTau(invM);
  if (!(p.alfaM < 90)) {
    p.refusal = "Diametro troppo grande per questa dentatura.";
    return p;
  }
  p.dM = w.db / fcs(p.alfaM);
  // An odd z gives an M measured across the nearest spaces, scaled by cos(90/z): for z = 25 the
  // factor is cos 3.6 degrees, about 0.998.
  const bool odd = fnfp(w.z / 2) > 0.1;
  p.M = (odd ? p.dM * fcs(90 / w.z) : p.dM) + s * DM;
  p.Md = p.dM + s * DM;
  // This is half the tangent length from the base circle to the pin centre, less the pin's own
  // projection along the line of action. Combined with the base radius, it gives the diameter of
  // the contact point.
  const double along = std::sqrt(p.dM * p.dM - w.db * w.db) / 2 - s * DM * cosBb / 2;
  p.dc = 2 * std::sqrt(w.db * w.db / 4 + along * along);
  p.seatMargin = s * (Dref / 2 - p.dc / 2);
  // The reading margin is positive when the pin stands out beyond the tip by more than nothing. It
  // adds DM because the pin diameter extends the centre circle's reach.
  p.readingMargin = (s * (p.dM - Da) + DM) / 2;
  p.ok = std::isfinite(p.M) && std::isfinite(p.dc);
  if (!p.ok) p.refusal = "Misura non calcolabile con questo diametro.";
  return p;
}

}  // namespace okel::checks
