// The balancing study of the profile shifts against an independent model (the
// crossings found by bisection on the standard involute formulas), its bounds and
// the pairs that leave no room, the shifts' arithmetic and the diameter check.
#include "input/profile_shift.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace okel;
using namespace okel::input;

namespace {

struct PairData {
  double Z1, Z2, Mn, beta, Aw, sign2, Xsum, alfaTw;
};

JobState pairJob(const PairData& p) {
  JobState job;
  job.newGear();
  OkelData& d = job.data;
  d.Z1 = p.Z1, d.Z2 = p.Z2, d.Mn = p.Mn, d.alfaN = 20, d.beta = p.beta, d.HarMn = 1, d.sign2 = p.sign2;
  d.alfaT = fat(ftn(20) / fcs(p.beta));
  d.pair.Aw = p.Aw, d.pair.Xsum = p.Xsum, d.pair.alfaTw = p.alfaTw;
  for (GearBlock* b : {&d.gear1, &d.gear2}) b->IbnMn = 0.02, b->Ibn0Mn = 0.02, b->Ha0Mn = 1.25;
  return job;
}

// The study's condition at X1, evaluated afresh from the working sets.
bool crossedAt(const JobState& job, double KsL1, double KsL2, double X1, bool almen) {
  const WorkingSet g1 = job.workingSet(1), g2 = job.workingSet(2);
  const double X2 = job.data.pair.Xsum - job.data.sign2 * X1;
  const double e1 = f12000(g1, g1.fnd(KsL1, X1)).eps, e2 = f12000(g2, g2.fnd(KsL2, X2)).eps;
  return almen ? g1.fA0(e1) > g1.fA0(-e2) : std::fabs(g1.fns2(e1)) > std::fabs(g1.fns1(-e2));
}

struct Expected {
  double X1, eps1, eps2;
  double thickness1 = -1, thickness2 = -1;  // spur pairs only
};

struct Case {
  const char* name;
  PairData pair;
  double KsL1, KsL2;
  double lower, upper;
  Expected almen, sliding;
};

// Model values: the bounds as the study defines them, the first root of each
// balance above the lower bound by bisection, the tip thickness D sin(psi_D) of
// a spur gear with Ibn/Mn 0.02 (worked in Python, double precision).
const Case kCases[] = {
    {"13/67 spur, A' 121",
     {13, 67, 3, 0, 121, 1, 0.34352460901595, 21.262849060481},
     0, 0, 0.133555812971, 1.06435794235,
     {0.3987205815, 0.8913403709, 0.5864390835, 1.1025044648, 2.3276726353},
     {0.5158962747, 0.9532745029, 0.4877907285, 0.8431562910, 2.3660173456}},
    {"13/67 helical 15 deg, A' 168",
     {13, 67, 4, 15, 168, 1, 0.617145722414354, 22.6834954398057},
     0, 0, 0.0292825456188, 1.12389776615,
     {0.4093298436, 0.8292942485, 0.5775752479},
     {0.5269499798, 0.8896618621, 0.4863791414}},
    {"13/67 spur, KsL1 -0.1, KsL2 0.1",
     {13, 67, 3, 0, 121, 1, 0.34352460901595, 21.262849060481},
     -0.1, 0.1, 0.0335558129706, 0.964357942349,
     {0.2987205815, 0.8913403709, 0.5864390835, 0.8371850760, 2.2904214341},
     {0.4158962747, 0.9532745029, 0.4877907285, 0.5738737768, 2.3336532067}},
    {"20/60 internal, A' 40.5",
     {20, 60, 2, 0, 40.5, -1, 0.261311371388547, 21.8607609324341},
     0, 0, -0.0778053111729, 9,
     {0.4702451098, 0.9510056602, 0.6311436457, 0.9281816840, 1.6419057276},
     {0.5998647703, 1.0267191020, 0.4955312803, 0.7864245910, 1.6390620135}},
    {"20/40 with KsL 0.9: a narrow range",
     {20, 40, 4, 0, 120, 1, 0, 20},
     0.9, 0.9, -0.1, 0.1,
     {0.0019498077, 0.0973926460, 0.0953841427, 2.6826831575, 2.9546541817},
     {0.0030132640, 0.0983737969, 0.0943673871, 2.6811687813, 2.9554923681}},
};

void expectBalance(const Case& c, const JobState& job, const Balance& b, const Expected& e, bool almen) {
  SCOPED_TRACE(almen ? "Almen" : "sliding");
  ASSERT_TRUE(b.found);
  // The first point of the last grid past the root.
  EXPECT_GE(b.X1, e.X1 - 1e-9);
  EXPECT_LT(b.X1, e.X1 + kBalanceStep + 1e-9);
  EXPECT_NEAR(b.X2, c.pair.Xsum - c.pair.sign2 * b.X1, 1e-12);
  EXPECT_NEAR(b.eps1, e.eps1, 2e-5);
  EXPECT_NEAR(b.eps2, e.eps2, 2e-5);
  // The condition has just turned: true at the result, false one step below it.
  EXPECT_TRUE(crossedAt(job, c.KsL1, c.KsL2, b.X1, almen));
  EXPECT_FALSE(crossedAt(job, c.KsL1, c.KsL2, b.X1 - kBalanceStep, almen));
  // The balanced quantities agree to what one step changes them.
  if (almen) EXPECT_NEAR(b.almenRoot1, b.almenRoot2, 1e-4);
  else EXPECT_NEAR(std::fabs(b.slidingRoot1), std::fabs(b.slidingRoot2), 1e-4);
  if (e.thickness1 >= 0) {
    EXPECT_NEAR(b.tipThickness1, e.thickness1, 1e-4);
    EXPECT_NEAR(b.tipThickness2, e.thickness2, 1e-4);
  }
}

}  // namespace

TEST(BalancingStudy, BalancesAgainstTheModel) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const JobState job = pairJob(c.pair);
    const BalancingStudy r = balanceShifts(job, c.KsL1, c.KsL2);
    ASSERT_TRUE(r.possible);
    EXPECT_NEAR(r.dw1, 2 * c.pair.Aw / (c.pair.Z2 / c.pair.Z1 + c.pair.sign2), 1e-12);
    EXPECT_NEAR(r.dw2, r.dw1 * c.pair.Z2 / c.pair.Z1, 1e-12);
    EXPECT_NEAR(r.lower, c.lower, 1e-9);
    EXPECT_NEAR(r.upper, c.upper, 1e-9);
    expectBalance(c, job, r.almen, c.almen, true);
    expectBalance(c, job, r.sliding, c.sliding, false);
    // Only a negative KsL shortens the tip of the thickness line.
    EXPECT_EQ(r.Ks1, c.KsL1 < 0 ? c.KsL1 : 0);
    EXPECT_EQ(r.Ks2, c.KsL2 < 0 ? c.KsL2 : 0);
  }
}

TEST(BalancingStudy, EqualTeethWithZeroSumBalanceAtZero) {
  for (const PairData& p : {PairData{20, 20, 4, 0, 80, 1, 0, 20}, PairData{25, 25, 2, 10, 50.77133059428, 1, 0, 20.2835594545}}) {
    const BalancingStudy r = balanceShifts(pairJob(p), 0, 0);
    ASSERT_TRUE(r.possible);
    for (const Balance* b : {&r.almen, &r.sliding}) {
      ASSERT_TRUE(b->found);
      EXPECT_NEAR(b->X1, 0, 1e-4);
      EXPECT_NEAR(b->X2, 0, 1e-4);
      EXPECT_NEAR(b->eps1, b->eps2, 1e-4);
    }
  }
}

TEST(BalancingStudy, NoRoomBetweenTheInvolutes) {
  // 20/40, Mn 4, A' 120: with KsL 1.1 the pinion's limit must stay above the
  // pitch circle (X1 >= 0.1) and the wheel's too (X1 <= -0.1).
  const JobState job = pairJob({20, 40, 4, 0, 120, 1, 0, 20});
  const BalancingStudy r = balanceShifts(job, 1.1, 1.1);
  EXPECT_FALSE(r.possible);
  EXPECT_NEAR(r.lower, 0.1, 1e-12);
  EXPECT_NEAR(r.upper, -0.1, 1e-12);
  EXPECT_FALSE(r.almen.found);
  EXPECT_FALSE(r.sliding.found);
  EXPECT_DOUBLE_EQ(r.dw1, 80);  // the pitch diameters are still given

  // Limits of contact far beyond the tips (KsL -3): the pinion's would pass the
  // wheel's base circle before the wheel's leaves the pinion's (upper -0.09 < lower 2.59).
  EXPECT_FALSE(balanceShifts(job, -3, -3).possible);
  // Data that make no pair never give a study.
  JobState broken = job;
  broken.data.pair.alfaTw = 0;
  EXPECT_FALSE(balanceShifts(broken, 0, 0).possible);
}

TEST(BalancingStudy, SearchWithoutCrossingGivesNoResult) {
  // 20/60 internal, Mn 2, A' 43, KsL 0.9 each: the Almen quantity at the pinion's
  // root stays above the wheel's from X1 = 0.65 up to 9; the sliding balance is
  // then searched from the lower bound and lies at X1 = 1.47087.
  const JobState job = pairJob({20, 60, 2, 0, 43, -1, 1.84456326190779, 29.0575069191969});
  const BalancingStudy r = balanceShifts(job, 0.9, 0.9);
  ASSERT_TRUE(r.possible);
  EXPECT_NEAR(r.lower, 0.65, 1e-9);
  EXPECT_EQ(r.upper, 9);
  EXPECT_FALSE(r.almen.found);
  ASSERT_TRUE(r.sliding.found);
  EXPECT_GE(r.sliding.X1, 1.4708689613559778 - 1e-9);
  EXPECT_LT(r.sliding.X1, 1.4708689613559778 + kBalanceStep + 1e-9);
}

TEST(ProfileShifts, BoxArithmetic) {
  // External: X2 = 0.3 with X1 + X2 = 0.5 gives X1 = 0.2 and the ratio 0.4.
  EXPECT_NEAR(pinionShift(0.5, 1, 0.3), 0.2, 1e-15);
  EXPECT_NEAR(wheelShift(0.5, 1, 0.2), 0.3, 1e-15);
  double ratio = 0;
  ASSERT_TRUE(shiftRatio(0.2, 0.3, 1, ratio));
  EXPECT_NEAR(ratio, 0.4, 1e-15);
  // Internal: X2 - X1 = 0.5, no ratio.
  EXPECT_NEAR(wheelShift(0.5, -1, 0.2), 0.7, 1e-15);
  EXPECT_NEAR(pinionShift(0.5, -1, 0.7), 0.2, 1e-15);
  EXPECT_FALSE(shiftRatio(0.2, 0.7, -1, ratio));
  // A zero sum has no ratio.
  EXPECT_FALSE(shiftRatio(0.25, -0.25, 1, ratio));
}

TEST(ProfileShifts, DiameterCheck) {
  // Df = d - 2 s Mn (Ha0/Mn - s xc), xc = x - s Ibn0/Mn / (2 sin 20); Da = d + 2 s Mn (1 + s x).
  JobState job = pairJob({20, 40, 4, 0, 121.8930194944, 1, 0.5, 22.3167069038198});
  job.data.gear1.X = 0.2, job.data.gear2.X = 0.3;
  GearDiameters g = checkDiameters(job, 1);
  EXPECT_EQ(g.Df, 71.37);  // 71.366096
  EXPECT_EQ(g.Da, 89.6);
  g = checkDiameters(job, 2);
  EXPECT_EQ(g.Df, 152.17);  // 152.166096
  EXPECT_EQ(g.Da, 170.4);

  JobState ring = pairJob({20, 60, 2, 0, 40, -1, 0, 20});
  ring.data.gear2.X = 0.5;
  g = checkDiameters(ring, 2);
  EXPECT_EQ(g.Df, 127.12);  // 127.116952: the root lies outside
  EXPECT_EQ(g.Da, 118);
}
