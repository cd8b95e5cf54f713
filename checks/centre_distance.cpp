// A changed centre distance with the same teeth.
#include "checks/centre_distance.h"

#include <cmath>

#include "common/gearmath.h"

namespace okel::checks {

CentreDistanceChange changeCentreDistance(const OkelData& d, ShiftChoice choice, double newAw) {
  CentreDistanceChange c;
  // s is -1 when gear 2 is internal (sign2 below zero), so the tooth sum becomes a difference: Z1
  // 20 and Z2 60 give zSum 80 external, 40 internal.
  const double s = d.sign2 < 0 ? -1 : 1;
  const double alfaT = fat(ftn(d.alfaN) / fcs(d.beta));
  const double zSum = d.Z2 + s * d.Z1;
  c.A = zSum * d.Mn / (2 * fcs(d.beta));
  // A new centre distance that is zero, negative, NaN or infinite is refused before anything is
  // divided by it.
  if (!(newAw > 0) || !std::isfinite(newAw)) {
    c.refusal = "Interasse non valido: deve essere maggiore di zero.";
    return c;
  }
  c.cosAlfaWn = c.A * fcs(alfaT) / newAw;
  // Written as a negated test so that a NaN cosine is refused too; a magnitude of 1 or more has no
  // pressure angle.
  if (!(std::fabs(c.cosAlfaWn) < 1)) {
    c.refusal = "Interasse troppo piccolo per queste dentature: nessun angolo di pressione possibile.";
    return c;
  }
  const GearBlock &g1 = d.gear1, &g2 = d.gear2;
  c.delta = (fnv(fac(c.cosAlfaWn)) - fnv(alfaT)) * zSum / (2 * ftn(d.alfaN)) - (g2.X + s * g1.X);
  double dx1 = 0, dx2 = 0;
  // delta is the change of x2 + s x1, so kKeepX2 moves x1 by s delta, since s times s delta gives
  // delta back; kBalance gives each gear half.
  if (choice == ShiftChoice::kKeepX1)
    dx2 = c.delta;
  else if (choice == ShiftChoice::kKeepX2)
    dx1 = s * c.delta;
  else
    dx2 = c.delta / 2, dx1 = s * c.delta / 2;
  c.x1 = g1.X + dx1;
  c.x2 = g2.X + dx2;
  // Each reduction absorbs its shift change: x - s I / (2 sin alfaN) stays.
  const double k = 2 * fsn(d.alfaN);
  c.IbnMn1 = g1.IbnMn + k * dx1;
  c.Ibn0Mn1 = g1.Ibn0Mn + k * dx1;
  c.IbnMn2 = g2.IbnMn + k * s * dx2;
  c.Ibn0Mn2 = g2.Ibn0Mn + k * s * dx2;
  c.Aw = newAw;
  // With Aw 100, Z1 20, Z2 60: external u = 3 gives dw1 50 and dw2 150; internal gives dw1 100 and
  // dw2 300, whose difference is 2 Aw.
  c.dw1 = 2 * newAw / (d.Z2 / d.Z1 + s);
  c.dw2 = c.dw1 * d.Z2 / d.Z1;
  // Only non-finite results are rejected here; the ranges were checked above.
  c.ok = std::isfinite(c.delta) && std::isfinite(c.dw1);
  if (!c.ok) c.refusal = "Interasse non applicabile a queste dentature.";
  return c;
}

OkelData withCentreDistance(OkelData d, const CentreDistanceChange& c) {
  d.gear1.X = c.x1;
  d.gear2.X = c.x2;
  d.gear1.IbnMn = c.IbnMn1;
  d.gear1.Ibn0Mn = c.Ibn0Mn1;
  d.gear2.IbnMn = c.IbnMn2;
  d.gear2.Ibn0Mn = c.Ibn0Mn2;
  d.pair.Aw = c.Aw;
  d.Dm1 = c.dw1;
  // The new data carries no check table, so none of the rows kept for the old shifts survive.
  d.checkTable = {};
  return d;
}

}  // namespace okel::checks
