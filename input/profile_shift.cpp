// The X-sum divided between pinion and wheel: balancing of the Almen factors and
// of the specific slidings at the roots, and the rough diameter check.
#include "input/profile_shift.h"

#include <algorithm>
#include <cmath>

#include "input/tooth_thickness.h"

namespace okel::input {

double wheelShift(double Xsum, double sign2, double X1) { return Xsum - sign2 * X1; }
double pinionShift(double Xsum, double sign2, double X2) { return (Xsum - X2) / sign2; }

bool shiftRatio(double X1, double X2, double sign2, double& ratio) {
  const double sum = X1 + X2;
  if (sign2 < 0 || sum == 0 || !std::isfinite(sum)) return false;
  ratio = X1 / sum;
  return true;
}

namespace {

enum class Kind { Almen, Sliding };

// Both gears of the pair with the candidate shifts and their contact ratios at
// the limits of contact DaL = fnd(KsL, x).
struct Candidate {
  double X1, X2, eps1, eps2;
};

class Study {
 public:
  Study(const JobState& job, double KsL1, double KsL2)
      : g1_(job.workingSet(1)), g2_(job.workingSet(2)), Xsum_(job.data.pair.Xsum), sign2_(job.data.sign2),
        KsL1_(KsL1), KsL2_(KsL2) {}

  Candidate at(double X1) const {
    const double X2 = wheelShift(Xsum_, sign2_, X1);
    return {X1, X2, f12000(g1_, g1_.fnd(KsL1_, X1)).eps, f12000(g2_, g2_.fnd(KsL2_, X2)).eps};
  }

  // The pinion's tip has overtaken the pinion's root: the quantity at the
  // wheel's root (met by the pinion's tip, +eps1) exceeds the one at the pinion's
  // root (met by the wheel's tip, -eps2). NaN never counts as a crossing.
  bool crossed(Kind k, const Candidate& c) const {
    if (k == Kind::Almen) return g1_.fA0(c.eps1) > g1_.fA0(-c.eps2);
    return std::fabs(g1_.fns2(c.eps1)) > std::fabs(g1_.fns1(-c.eps2));
  }

  // Steps X1 up from start by 0.1, stepping back and dividing the step by ten at
  // each crossing or overshoot of the upper bound; a crossing seen with a step
  // below 1e-4 is the result. An overshoot with such a step means no crossing in
  // the range: no result. *last receives the final step.
  Balance search(Kind k, double start, double lower, double upper, double* last) const {
    constexpr int kMaxRounds = 1000000;  // (upper - lower) / 0.1 plus ten per decade, with room
    double X1 = start, step = 0.1;
    for (int round = 0; round < kMaxRounds; ++round) {
      if (X1 > upper) {
        if (step < 1e-4) break;
        X1 = std::max(X1 - step, lower);
        step /= 10;
        continue;
      }
      const Candidate c = at(X1);
      if (!crossed(k, c)) {
        X1 += step;
        continue;
      }
      if (step >= 1e-4) {
        X1 = std::max(X1 - step, lower);
        step /= 10;
        continue;
      }
      *last = step;
      return describe(c);
    }
    *last = step;
    return {};
  }

  Balance describe(const Candidate& c) const {
    Balance b;
    b.found = true;
    b.X1 = c.X1, b.X2 = c.X2, b.eps1 = c.eps1, b.eps2 = c.eps2;
    b.almenRoot1 = g1_.fA0(-c.eps2);
    b.almenRoot2 = g1_.fA0(c.eps1);
    b.slidingRoot1 = g1_.fns1(-c.eps2);
    b.slidingRoot2 = g1_.fns2(c.eps1);
    return b;
  }

  const WorkingSet& gear1() const { return g1_; }
  const WorkingSet& gear2() const { return g2_; }

 private:
  WorkingSet g1_, g2_;
  double Xsum_, sign2_, KsL1_, KsL2_;
};

// Normal chordal thickness between the theoretical involutes at the tip of a gear
// for shift x and tip-shortening Ks, at the end of machining.
double tipThickness(WorkingSet ws, double IbnMn, double x, double Ks) {
  ws.x = x;
  return normalChordalThickness(ws, ws.fnx(IbnMn, x), ws.fnd(Ks, x));
}

}  // namespace

BalancingStudy balanceShifts(const JobState& job, double KsL1, double KsL2) {
  const OkelData& d = job.data;
  BalancingStudy r;
  const Study study(job, KsL1, KsL2);
  const WorkingSet& g1 = study.gear1();
  const WorkingSet& g2 = study.gear2();
  const double Mn = d.Mn, Har = d.HarMn, sign2 = d.sign2, Xsum = d.pair.Xsum;

  r.dw1 = 2 * d.pair.Aw / (d.Z2 / d.Z1 + sign2);
  r.dw2 = r.dw1 * d.Z2 / d.Z1;

  // Lower bound: the wheel's limit of contact meets the pinion just above its base circle.
  const double D2 = matingDiameter(g2, f12000(g1, g1.db + 1e-5).eps);
  const double b = g2.fnk(D2, 0);
  const double c = sign2 * (Xsum - sign2 * (KsL2 - b));

  // Upper bound: for an external pair, the pinion's limit of contact meets the
  // wheel just above its base circle, and the wheel's limit stays beyond its
  // working pitch circle. An internal wheel has no such limit.
  double upper = 9;
  if (sign2 > 0) {
    const double D1 = matingDiameter(g1, f12000(g2, g2.db + 1e-5).eps);
    upper = KsL1 - g1.fnk(D1, 0);
    if (!(upper > c)) return r;
    upper = std::min(upper, Xsum - ((r.dw2 - g2.d) / (2 * Mn) - Har + KsL2));
  }
  // The pinion's limit of contact stays beyond its working pitch circle.
  const double lower = std::max(c, (r.dw1 - g1.d) / (2 * Mn) - Har + KsL1);
  r.lower = lower;
  r.upper = upper;
  // Shortened tips can push the lower bound past the upper one: no room to search.
  if (!std::isfinite(lower) || !std::isfinite(upper) || lower > upper) return r;
  r.possible = true;

  double step = 0.1;
  r.almen = study.search(Kind::Almen, lower, lower, upper, &step);
  const double restart = r.almen.found ? std::max(r.almen.X1 - step, lower) : lower;
  r.sliding = study.search(Kind::Sliding, restart, lower, upper, &step);

  // Only a tip shortened below the limit of contact thins the tooth.
  r.Ks1 = KsL1 < 0 ? KsL1 : 0;
  r.Ks2 = KsL2 < 0 ? KsL2 : 0;
  for (Balance* bal : {&r.almen, &r.sliding}) {
    if (!bal->found) continue;
    bal->tipThickness1 = tipThickness(g1, d.gear1.IbnMn, bal->X1, r.Ks1);
    bal->tipThickness2 = tipThickness(g2, d.gear2.IbnMn, bal->X2, r.Ks2);
  }
  return r;
}

GearDiameters checkDiameters(const JobState& job, int g) {
  const WorkingSet ws = job.workingSet(g);
  const double xc = ws.fnx(ws.Ibn0Mn, ws.x);
  GearDiameters r;
  r.Df = fq2(ws.d - 2 * ws.s * ws.Mn * (ws.Ha0Mn - ws.s * xc));
  r.Da = fq2(ws.d + 2 * ws.s * ws.Mn * (ws.HarMn + ws.s * ws.x));
  return r;
}

}  // namespace okel::input
