// Bad data give an error value, never a non-finite result; the results go into
// OKEL and come back through the file.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "fixtures.h"
#include "output/geometry.h"
#include "output/hob_data.h"
#include "support/tempdir.h"

using namespace okel;
using namespace okel::output;
using okel::test::GearSpec;
using okel::test::makeGears;
using okel::test::makeSingle;

namespace {

// The valid base that each error case changes in one field: m 3, z 12/24, x2 0.36, a' 56.5. Here
// d1 + d2 = 36 + 72, so the reference centre distance is 54.
OkelData khkSpur() {
  return makeGears({3, 20, 0, 12, 24, 1, 56.5}, GearSpec{.Da = 44.84}, GearSpec{.X = 0.36, .Da = 79.4});
}

// Checks for NaN or infinity in everything applyGeometry wrote into OKEL (results block, pair
// line, angles, x1, and the KsL and Dpf values of the tail) and in each gear's geometry. The tail
// is dereferenced, so a successful apply must have created it.
bool everyValueFinite(const GeometryResult& r, const OkelData& written) {
  auto f = [](double v) { return std::isfinite(v); };
  for (double v : written.resultsBlock)
    if (!f(v)) return false;
  const PairLine& p = written.pair;
  for (double v : {p.Aw, p.A, p.alfaTw, p.betaW, p.Xsum, p.K, p.dw1, p.dw2, p.epsA1, p.epsA2, p.epsAlfa, p.epsBeta,
                   written.alfaT, written.betaB, written.gear1.X})
    if (!f(v)) return false;
  const OkelTail& t = *written.tail;
  for (double v : {t.KsL1, t.KsL2, t.Dpf1, t.Dpf2})
    if (!f(v)) return false;
  for (const GearGeometry& g : r.gears)
    for (double v : {g.d, g.db, g.Us, g.xf, g.xc, g.DfR, g.HR, g.Ks, g.KsL, g.SaN, g.SaNL, g.root.DpfR, g.root.Dpf})
      if (!f(v)) return false;
  return true;
}

}  // namespace

TEST(GeometryData, MeaninglessDataGiveAnError) {
  using K = GeometryError::Kind;
  struct Case {
    const char* what;
    std::function<void(OkelData&)> change;
    K kind;
    int gear;
  };
  // gear is 0 for errors that belong to the pair or to shared data, and 1 or 2 when the pinion or
  // the wheel is at fault. An internal pair is rejected unless Z2 is greater than Z1.
  const Case cases[] = {
      {"zero module", [](OkelData& d) { d.Mn = 0; }, K::Module, 0},
      {"negative module", [](OkelData& d) { d.Mn = -3; }, K::Module, 0},
      {"no teeth", [](OkelData& d) { d.Z2 = 0; }, K::Teeth, 0},
      {"zero pressure angle", [](OkelData& d) { d.alfaN = 0; }, K::PressureAngle, 0},
      {"helix of 90 deg", [](OkelData& d) { d.beta = 90; }, K::HelixAngle, 0},
      // a cos alfaT = 54 cos 20 = 50.74: a shorter centre distance has no alfaTw
      {"centre distance too small", [](OkelData& d) { d.pair.Aw = 50; }, K::CentreDistance, 0},
      {"no centre distance", [](OkelData& d) { d.pair.Aw = 0; }, K::CentreDistance, 0},
      {"ring with fewer teeth", [](OkelData& d) { d.sign2 = -1, d.Z2 = 12, d.Z1 = 24; }, K::InternalTeeth, 0},
      {"ring with as many teeth", [](OkelData& d) { d.sign2 = -1, d.Z2 = 12, d.Z1 = 12; }, K::InternalTeeth, 0},
      // db1 = 33.83, db2 = 67.66
      {"pinion tip inside base circle", [](OkelData& d) { d.gear1.Da = d.gear1.DaL = 33; }, K::TipInsideBase, 1},
      {"wheel contact limit inside base circle", [](OkelData& d) { d.gear2.DaL = 60; }, K::TipInsideBase, 2},
      {"zero tip", [](OkelData& d) { d.gear2.Da = 0; }, K::TipInsideBase, 2},
      // finite formulas whose results overflow on rounding
      {"centre distance of 1e307", [](OkelData& d) { d.pair.Aw = 1e307; }, K::NotFinite, 0},
  };
  for (const Case& c : cases) {
    OkelData d = khkSpur();
    c.change(d);
    const GeometryResult r = computeGeometry(d);
    ASSERT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(r.error->kind, c.kind) << c.what << ": " << r.error->message;
    EXPECT_EQ(r.error->gear, c.gear) << c.what;
    EXPECT_FALSE(r.error->message.empty()) << c.what;
    // Nothing is written from a failed calculation.
    const std::string before = formatOkel(d);
    EXPECT_FALSE(applyGeometry(d, r, {}));
    EXPECT_EQ(formatOkel(d), before) << c.what;
  }
  // A single gear ignores the centre distance and the pinion block.
  OkelData single = khkSpur();
  // A zero Aw or a pinion tip of 1 would each make a pair fail, but with Z1 0 neither value is
  // read.
  single.Z1 = 0;
  single.pair.Aw = 0;
  single.gear1.Da = 1;
  EXPECT_TRUE(computeGeometry(single).ok());
}

// Random data over and beyond the usual ranges: each calculation either gives an
// error or values that are all finite.
TEST(GeometryData, RandomDataNeverGiveNonFiniteValues) {
  // A new seed on each run is shown through SCOPED_TRACE, so a failing case can be replayed by
  // fixing the seed.
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  auto chance = [&](double p) { return U(0, 1) < p; };
  int computed = 0;
  for (int i = 0; i < 1500; ++i) {
    // Small chances bring in negative modules and zero pressure angles. About 20% of the cases are
    // single gears (Z1 0) and 25% are internal (s -1).
    const double Mn = chance(0.02) ? U(-1, 0) : U(0.3, 12);
    const double alfaN = chance(0.02) ? 0 : U(5, 35);
    const double beta = U(-5, 45);
    const double Z1 = chance(0.2) ? 0 : std::floor(U(4, 80));
    const double Z2 = std::floor(U(4, 150));
    const double s = chance(0.25) ? -1 : 1;
    // 57.2957795130823 is degrees per radian. A is the reference centre distance (Z2 + s Z1) mn /
    // (2 cos beta), and the working distance is drawn from 0.9 to 1.2 times A, so distances on
    // both sides of A are tried.
    const double cb = std::cos(beta / 57.2957795130823);
    const double A = (Z2 + s * Z1) * Mn / (2 * cb);
    auto gear = [&](double z, double sg) {
      GearSpec g;
      g.X = U(-1, 1.5);
      // The tip is z mn / cos beta plus sg times 2 mn times a factor. For example, z 20, mn 2,
      // beta 0 and factor 1 give Da 44. For an internal wheel sg is -1, which turns the tip
      // inwards, and DaL moves from Da by up to 0.5 mn towards the tooth.
      g.Da = z * Mn / cb + sg * 2 * Mn * U(-1.5, 2.5);
      g.DaL = g.Da - sg * Mn * U(0, 0.5);
      g.IbnMn = U(0, 0.05);
      // Ibn0Mn is never above IbnMn; half of the time it is lower by up to 0.15.
      g.Ibn0Mn = g.IbnMn - (chance(0.5) ? U(0, 0.15) : 0);
      g.Ha0Mn = U(0.6, 1.8);
      // In 5% of the gears the tool tip radius is near 1000 instead of up to 0.5.
      g.roA0Mn = chance(0.05) ? 1000 + U(0, 0.4) : U(0, 0.5);
      g.U0Mn = chance(0.4) ? U(0, 0.12) : 0;
      return g;
    };
    OkelData d = makeGears({Mn, alfaN, beta, Z1, Z2, s, A * U(0.9, 1.2), U(0, 80)}, gear(Z1, 1), gear(Z2, s));
    const GeometryResult r = computeGeometry(d);
    if (!r.ok()) {
      EXPECT_FALSE(r.error->message.empty());
      continue;
    }
    ++computed;
    // Every successful calculation must also apply before its values are checked.
    ASSERT_TRUE(applyGeometry(d, r, {}));
    ASSERT_TRUE(everyValueFinite(r, d)) << "case " << i << "\n" << formatOkel(d);
  }
  // At least 300 of the 1500 cases must compute, or the random ranges test mostly errors.
  EXPECT_GT(computed, 300);  // the ranges must mostly give computable gears
}

TEST(GeometryData, ResultsWrittenIntoOkelAndReadBack) {
  OkelData d = makeGears({3, 20, 30, 12, 60, 1, 125, 20},
                         GearSpec{.Da = 48.154, .IbnMn = 0.02, .Ibn0Mn = -0.08,
                                  .buildText = "- Profilo II e rettifica" + std::string(24, ' ') + "nota"},
                         GearSpec{.X = 0, .Da = 213.842, .IbnMn = 0.02, .Ibn0Mn = 0.02});
  d.gear1.X = 7;  // replaced by the recomputed x1
  d.finish1 = kGrinding;  // as input records it; the summary gives the same
  const GeometryResult r = computeGeometry(d);
  ASSERT_TRUE(r.ok());
  // The third argument supplies device 2, the header and calcDoneAtStart 1, which come back in the
  // tail.
  ASSERT_TRUE(applyGeometry(d, r, {2, "Elaborazione n. AB / 7 .1", 1}));
  // Hob data for gear 1: the fourth value comes back as Dsm0_1 (47.1) and the last one as SpaN1
  // (1.45).
  applyHobData(d, 1, {0.35, 0.2, 0.3, 47.1, 47.2, 1.23, 1.45});

  test::TempDir dir;
  ASSERT_FALSE(writeOkel(dir / "OKEL", d));
  const std::string text = dir.read("OKEL");
  // 159 newlines is the size of a full OKEL with its tail.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 159);
  auto back = readOkel(dir / "OKEL");
  ASSERT_TRUE(back) << back.error().message();
  const OkelData& o = *back;

  EXPECT_NEAR(o.gear1.X, 0.09809, 5e-6);
  EXPECT_NEAR(o.alfaT, 22.79588, 5e-6);
  EXPECT_NEAR(o.betaB, 28.0243, 5e-5);  // asin(sin 30 cos 20)
  EXPECT_EQ(o.pair.Aw, 125);
  EXPECT_NEAR(o.pair.A, 124.7077, 5e-5);
  EXPECT_NEAR(o.pair.alfaTw, 23.1126, 5e-5);
  EXPECT_NEAR(o.pair.dw1, 41.667, 5e-4);
  EXPECT_NEAR(o.pair.epsAlfa, 1.294, 5e-4);
  EXPECT_NEAR(o.pair.epsBeta, 1.061, 5e-4);
  EXPECT_NEAR(o.pair.epsA1 + o.pair.epsA2, o.pair.epsAlfa, 1e-12);
  EXPECT_EQ(o.gear1.toolText, "Addendum d'utensile profilo II DIN 3972. Rettifica o skiving.");
  EXPECT_EQ(o.gear2.toolText, "Addendum d'utensile profilo II DIN 3972. Finitura di utensile.");
  EXPECT_EQ(o.finish1, kGrinding);
  EXPECT_EQ(o.finish2, kToolFinish);
  EXPECT_EQ(o.u0Angle1, 5);
  EXPECT_EQ(o.u0Angle2, 5);
  // Each of results 1 to 28 survives the write and the read within a relative error of 1e-12.
  for (int i = 1; i <= 28; ++i) EXPECT_NEAR(o.result(i), r.result(i), 1e-12 * (1 + std::fabs(r.result(i)))) << i;
  EXPECT_EQ(o.result(7), 0.15);  // Us1 = (0.02 + 0.08) 3 / 2
  ASSERT_TRUE(o.tail.has_value());
  EXPECT_EQ(o.tail->KsL1, fq5(r.gear(1).KsL));
  EXPECT_EQ(o.tail->rootFlag1, r.gear(1).root.rootFlag);
  EXPECT_EQ(o.tail->device, 2);
  EXPECT_EQ(o.tail->header, "Elaborazione n. AB / 7 .1");
  EXPECT_EQ(o.tail->calcDoneAtStart, 1);
  EXPECT_EQ(o.Dsm0_1, 47.1);
  EXPECT_EQ(o.SpaN1, 1.45);

  // A single gear: the pinion block and its angle stay as they were.
  OkelData s = makeSingle({1, 20, 0, 0, 20}, GearSpec{.X = 0, .Da = 22});
  s.gear1.X = 0.5;
  // Applying a single gear's results leaves X, u0Angle1 and toolText of the pinion untouched, as
  // well as Aw, while gear 2 gets its u0Angle of 5.
  ASSERT_TRUE(applyGeometry(s, computeGeometry(s), {}));
  EXPECT_EQ(s.gear1.X, 0.5);
  EXPECT_EQ(s.u0Angle1, 0);
  EXPECT_EQ(s.gear1.toolText, "");
  EXPECT_EQ(s.pair.Aw, 0);
  EXPECT_EQ(s.u0Angle2, 5);
}
