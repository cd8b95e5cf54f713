// The tolerance proposal and the storing of deviations.
#include "checks/tolerances.h"

#include <cmath>

#include "common/gearmath.h"

namespace okel::checks {

namespace {
// Half up on the decimal value: a binary fraction leaves some ties a hair below
// (-0.035 is stored as -0.0350000000000000033), and they must still go up.
double q2(double v) { return fq2(v + 1e-9); }
double q3(double v) { return fq3(v + 1e-10); }
double q4(double v) { return fq4(v + 1e-11); }

// Final tolerance field by the finishing: shaving, grinding, tool finish.
double finalField(int finish, double mn) {
  const double g = std::pow(mn, 0.75);
  switch (finish) {
    case 2:
      return fMax(0.015 * g + 0.01, 0.025);
    case 1:
    case 3:
      return fMax(0.01 * g + 0.01, 0.02);
    default:
      return fMax(0.02 * g + 0.01, 0.03);
  }
}
}  // namespace

double cuttingField(double f) {
  const double S = q2(f * 4 / 3);
  return std::abs(S - f) < 1e-9 ? f + 0.01 : S;
}

ToleranceProposal proposeTolerances(const ToleranceGear& gear) {
  ToleranceProposal p;
  const double s = gear.s, mn = gear.mn;
  p.B = gear.IbnMn * mn;
  if (p.B < 0.025 && (gear.finish == 0 || gear.finish == 2))
    p.B = 0.025;
  else if (p.B == 0)
    p.B = 0.015;
  p.f = finalField(gear.finish, mn);
  p.final1 = q2(-s * p.B);
  p.final2 = q2(-s * (p.B + p.f));
  if (!gear.finished()) return p;

  p.S = cuttingField(p.f);
  p.M = (gear.IbnMn - gear.Ibn0Mn) * mn;
  // The cut first deviation carries the stock: for an internal gear (the space is
  // measured) the cut space is narrower, so its deviation has the opposite sign.
  double A3 = q2(-s * gear.Ibn0Mn * mn);
  // Compared to 0.001 mm: with B = Ibn mn the two are equal in exact arithmetic.
  if (q3(p.M) > q3(std::abs(p.final1 - A3))) {
    A3 = q2(A3 + s * 0.01);
    p.shifted = true;
  }
  p.cut1 = A3;
  p.cut2 = q2(A3 - s * p.S);
  return p;
}

double deviationPerModule(double A, double s, double mn) { return q4(-s * A / mn); }

void storeDeviation(CheckTable& table, const ToleranceGear& gear, CheckRow row, double A) {
  const double mm = q3(A);
  table.at(gear.g, row, kColDeviationMm) = mm;
  table.at(gear.g, row, kColIbnMn) = deviationPerModule(mm, gear.s, gear.mn);
}

void copyCuttingToFinal(CheckTable& table, int g) {
  for (int c : {kColIbnMn, kColDeviationMm}) {
    table.at(g, kFinalFirst, c) = table.at(g, kCutFirst, c);
    table.at(g, kFinalSecond, c) = table.at(g, kCutSecond, c);
  }
}

void storeProposal(CheckTable& table, const ToleranceGear& gear, const ToleranceProposal& p) {
  storeDeviation(table, gear, kFinalFirst, p.final1);
  storeDeviation(table, gear, kFinalSecond, p.final2);
  if (gear.finished()) {
    storeDeviation(table, gear, kCutFirst, p.cut1);
    storeDeviation(table, gear, kCutSecond, p.cut2);
    return;
  }
  for (int c : {kColIbnMn, kColDeviationMm}) {
    table.at(gear.g, kCutFirst, c) = table.at(gear.g, kFinalFirst, c);
    table.at(gear.g, kCutSecond, c) = table.at(gear.g, kFinalSecond, c);
  }
}

void storeField(CheckTable& table, const ToleranceGear& gear, CheckRow firstRow, double T) {
  const CheckRow second = firstRow == kCutFirst ? kCutSecond : kFinalSecond;
  storeDeviation(table, gear, second, table.at(gear.g, firstRow, kColDeviationMm) - gear.s * T);
}

}  // namespace okel::checks
