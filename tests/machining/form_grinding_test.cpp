// Form grinding against independent constructions: the tangent circles of the
// range and of the wheel profile, the undercut segment and the helical gear.
#include "machining/form_grinding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "machining/form_grinding_texts.h"

namespace okel::machining {
namespace {

constexpr double kPi = 3.14159265358979323846;
double inv(double a) { return std::tan(a) - a; }

// A spur gear z 20, alpha 20, shift x, its flank per module.
FormFlank spur(double z = 20, double x = 0) {
  const double a = 20 * kPi / 180;
  return {z, 1, z / 2 * std::cos(a), (kPi / 2 + 2 * x * std::tan(a)) / z + inv(a)};
}

// The flank point by the involute written out: polar angle from the tooth axis
// psi - inv(alpha), in the space reference pi/z minus it.
struct P {
  double x, y, dir;
};
P involute(const FormFlank& f, double b) {
  const double a = std::acos(f.rb / b);
  const double th = kPi / f.z - f.psi + std::tan(a) - a;
  return {b * std::cos(th), b * std::sin(th), a + th};
}

Az9cRecord spurRecord(double beta = 0) {
  Az9cRecord c;
  const double an = 20 * kPi / 180;
  c.z = 20, c.s = 1, c.Mn = 3, c.beta = beta, c.xf = 0.2;
  const double b = beta * kPi / 180;
  const double at = std::atan(std::tan(an) / std::cos(b));
  c.rMn = c.z / 2 / std::cos(b);
  c.rbMn = c.rMn * std::cos(at);
  c.psiF = (kPi / 2 + 2 * c.xf * std::tan(an)) / c.z + inv(at);
  c.rfMn = c.rMn - 1.25 + c.xf;
  c.rDaLMn = c.rMn + 1 + c.xf;
  return c;
}

TEST(FormGrinding, RangeCircleTouchesFlankAndBottom) {
  for (const double rG : {8.9, 9.2, 9.5}) {
    const FormFlank f = spur();
    const RoRange r = formRange(f, rG);
    ASSERT_TRUE(r.ok) << rG;
    const P p = involute(f, r.bMax);
    const double rho = p.y / std::cos(p.dir);
    // Centre on the centre line at distance rho from the flank point along its normal.
    const double xc = p.x + rho * std::sin(p.dir);
    EXPECT_NEAR(p.y - rho * std::cos(p.dir), 0, 1e-12);
    EXPECT_NEAR(xc - rho, rG, 1e-6) << rG;
    EXPECT_NEAR(r.roMax, std::floor((rho - 0.001) * 1000 + 0.5) / 1000, 1e-12);
    EXPECT_GT(r.bMax, f.rb);
  }
}

TEST(FormGrinding, RoMinOfAWheelInsideTheBaseCircle) {
  // z 20, x 0: rb = 9.396926, thetab = pi/20 - psi = 0.157080 - 0.093444 = 0.063636 rad;
  // rG = 9.2: (9.396926 cos 0.063636 - 9.2) / (1 - sin 0.063636) + 0.001
  //         = (9.377904 - 9.2) / 0.936407 + 0.001 = 0.190987 -> 0.191.
  const RoRange r = formRange(spur(), 9.2);
  ASSERT_TRUE(r.ok);
  EXPECT_DOUBLE_EQ(r.roMin, 0.191);
  EXPECT_EQ(formRange(spur(), 9.5).roMin, 0);  // above the base circle
}

// The search never steps inside the base circle and never runs without end:
// a bottom far below the base circle or beyond the tip gives finite values or no range.
TEST(FormGrinding, RangeSearchStaysOutsideTheBaseCircle) {
  const FormFlank f = spur();
  for (const double rG : {7.0, 8.5, 9.39, 11.0, 30.0}) {
    const RoRange r = formRange(f, rG);
    if (!r.ok) continue;
    EXPECT_TRUE(std::isfinite(r.roMax) && std::isfinite(r.roMin)) << rG;
    EXPECT_GE(r.bMax, f.rb) << rG;
    EXPECT_GE(r.DpfMaxMn, 2 * f.rb) << rG;
  }
  EXPECT_FALSE(formRange(f, 7.0).exists());  // the rounding inside the base circle exceeds any reachable one
}

TEST(FormGrinding, WheelArcTouchesBottomAndFlank) {
  const FormFlank f = spur(20, 0.2);
  const double rG = 9.1;
  const RoRange r = formRange(f, rG);
  ASSERT_TRUE(r.exists());
  for (const double ro : {r.roMin + 0.01, (r.roMin + r.roMax) / 2, r.roMax - 0.002}) {
    const WheelProfile w = formWheel(f, rG, ro, r.bMax);
    ASSERT_TRUE(w.ok) << ro;
    for (int k = 0; k <= 9; ++k) EXPECT_DOUBLE_EQ(w.points[k].x, rG);
    EXPECT_NEAR(w.points[9].y, w.yc, 1e-12);
    EXPECT_NEAR(w.points[10].x, rG, 1e-12);
    EXPECT_NEAR(w.points[10].y, w.yc, 1e-12);
    for (int k = 10; k <= 49; ++k)
      EXPECT_NEAR(std::hypot(w.points[k].x - (rG + w.ro), w.points[k].y - w.yc), w.ro, 1e-9);
    const P p = involute(f, w.rDpf);
    EXPECT_NEAR(w.points[49].x, p.x, 1e-6) << ro;
    EXPECT_NEAR(w.points[49].y, p.y, 1e-6) << ro;
    // The arc's direction at its end is the flank's.
    const double d = std::atan2(w.points[49].y - w.points[48].y, w.points[49].x - w.points[48].x);
    EXPECT_NEAR(d, p.dir, 0.03);
  }
}

TEST(FormGrinding, UndercutSegmentKeepsItsDeviation) {
  const FormFlank f = spur(12);
  const double b = f.rb + 0.3;
  for (const double dev : {-3.0, 0.0, 4.0}) {
    const SegmentWheel s = segmentWheel(f, b, 0.3, dev);
    ASSERT_EQ(s.fault, SegmentFault::None) << dev;
    const P p = involute(f, b);
    const auto& a = s.wheel.points[30];
    const auto& e = s.wheel.points[49];
    EXPECT_NEAR(e.x, p.x, 1e-12);
    EXPECT_NEAR(e.y, p.y, 1e-12);
    EXPECT_NEAR(std::atan2(e.y - a.y, e.x - a.x) - p.dir, dev * kPi / 180, 1e-9);
    EXPECT_NEAR(std::hypot(e.x - a.x, e.y - a.y), 0.3, 1e-9);
    EXPECT_NEAR(s.wheel.points[29].x, a.x, 1e-9);  // the arc ends where the segment begins
    EXPECT_NEAR(s.wheel.points[29].y, a.y, 1e-9);
  }
  // The flank direction near the base circle of z 12 is small: a strong negative
  // deviation turns the wheel under itself.
  const P p = involute(f, b);
  EXPECT_EQ(segmentWheel(f, b, 0.3, 2 - p.dir * 180 / kPi - 0.5).fault, SegmentFault::Undercut);
  EXPECT_EQ(segmentWheel(f, b, 0.3, 2 - p.dir * 180 / kPi + 0.5).fault != SegmentFault::Undercut, true);
}

TEST(FormGrinding, HelicalTendsToSpur) {
  const Az9cRecord spurC = spurRecord(0);
  FormInput in;
  in.alfaN = 20, in.option = 2, in.rGMn = spurC.rfMn + 0.05 / 3, in.rDpf0Mn = spurC.rbMn + 0.1;
  const RangeResult r0 = formRangeOf(spurC, in);
  ASSERT_TRUE(r0.range.exists());
  in.ro = (r0.range.roMin + r0.range.roMax) / 2;
  const FormResult s0 = formProfile(spurC, in);
  ASSERT_TRUE(s0.ok);
  const Az9cRecord helC = spurRecord(1e-4);
  in.betaB = 1e-4;
  const FormResult s1 = formProfile(helC, in);
  ASSERT_TRUE(s1.ok);
  EXPECT_NEAR(s1.rDpfMn, s0.rDpfMn, 1e-5);
  for (int k = 0; k < 50; ++k) {
    EXPECT_NEAR(s1.points[k].x, s0.points[k].x, 1e-5) << k;
    EXPECT_NEAR(s1.points[k].y, s0.points[k].y, 1e-5) << k;
  }
}

// Through the virtual spur gear the wheel still closes on the real flank at rDpf
// (the straight segment of an undercut gear and the arc of a rounding).
TEST(FormGrinding, HelicalWheelEndsOnTheRealFlank) {
  const Az9cRecord c = spurRecord(15);
  const FormFlank real{c.z, 1, c.rbMn, c.psiF};
  FormInput in;
  in.alfaN = 20, in.betaB = 14.0761, in.option = 2, in.rDpf0Mn = c.rbMn + 0.05;
  in.rGMn = c.rfMn + 0.02;
  const RangeResult r = formRangeOf(c, in);
  ASSERT_TRUE(r.range.exists());
  in.ro = (r.range.roMin + r.range.roMax) / 2;
  for (const bool undercut : {false, true}) {
    in.undercut = undercut, in.ellMn = 0.1, in.dev = -2;
    const FormResult w = formProfile(c, in);
    ASSERT_TRUE(w.ok) << undercut;
    const P p = involute(real, w.rDpfMn);
    EXPECT_NEAR(w.points[49].x, p.x, 1e-9) << undercut;
    EXPECT_NEAR(w.points[49].y, p.y, 1e-9) << undercut;
    EXPECT_NEAR(w.points[0].x, w.rGMn, 1e-9) << undercut;
    EXPECT_EQ(w.points[0].y, 0) << undercut;
  }
}

}  // namespace
}  // namespace okel::machining

namespace okel::machining {
namespace {

std::string joined(const std::vector<TextLine>& lines) {
  std::string out;
  for (const TextLine& l : lines) {
    for (const Piece& p : l) out += p.text;
    out += "\n";
  }
  return out;
}

// The results' lines by the kind of form grinding (Mn 2).
TEST(FormGrindingTexts, ResultLinesByCase) {
  struct Case {
    const char* name;
    FormResultText in;
    std::vector<std::string> present, absent;
  };
  const std::vector<Case> cases = {
      {"from the solid",
       {.finishKind = 3, .option = 2, .rGMn = 9, .rfMn = 9.2, .rDpfMn = 9.6, .Mn = 2, .ro = 0.3},
       {"Rettifica dal pieno. Diametro di piede:   Df = 36 mm\n",
        "Diametro limite tra evolvente e fillet:   Dpf = 38,4 mm\n", "aG = 0,6 mm\n"},
       {"La mola lavora il fondo dente", "valore orientativo", "Si \u00E8 scelto"}},
      {"wheel below the cut bottom, indicative rounding, i option",
       {.finishKind = 1,
        .option = 2,
        .rGMn = 9.1,
        .rfMn = 9.2,
        .rDpfMn = 9.6,
        .Mn = 2,
        .ro = 0.3,
        .roIndicative = true,
        .iOption = 1},
       {"La mola lavora il fondo dente. Diametro di piede:   Df = 36,4 mm\n",
        "   valore orientativo per ottenere arco continuo:\n",
        "Si \u00E8 scelto di esaminare il profilo di testa della mola.\n",
        "Ci\u00F2 vale anche per il disegno completo del dente. E' disabilitata la grafica di coppia.\n"},
       {"Rettifica dal pieno"}},
      {"transverse fillet, undercut, positive deviation",
       {.finishKind = 1,
        .option = 3,
        .undercut = true,
        .rGMn = 9.3,
        .rfMn = 9.2,
        .rDpfMn = 9.6,
        .Mn = 2,
        .ellMn = 0.15,
        .deviation = 2.5},
       {"Tratto di fillet rettilineo in sezione trasversale = 0,3 mm   deviato di   2,5\u00B0.\n",
        "(Deviazione positiva: la mola scava meno in dentro.)\n",
        "La mola di forma non pu\u00F2 generare evolvente fino al cerchio base. Il Dpf indicato\n"},
       {"La mola lavora il fondo dente", "ft =", "aG ="}},
      {"transverse fillet without undercut",
       {.finishKind = 1,
        .option = 3,
        .rGMn = 9.3,
        .rfMn = 9.2,
        .rDpfMn = 9.6,
        .Mn = 2,
        .ro = 0.25,
        .roIndicative = true,
        .iOption = 1},
       {"Raggio dell'arco del fillet in sezione trasversale:\n", "ft = 0,5 mm\n",
        "Si \u00E8 scelto di esaminare tutto il fillet che potrebbe essere rettificato.\n"},
       {"valore orientativo", "aG ="}},
  };
  for (const Case& c : cases) {
    const std::string t = joined(formResultLines(c.in));
    EXPECT_EQ(t.rfind("__________________\nRettifica di forma\n", 0), 0u) << c.name;
    EXPECT_NE(t.find("In Unev il comando delle coordinate \u00E8 inattivo, perch\u00E9 queste sono\n"
                     "affidate al software proprio della rettificatrice.\n"),
              std::string::npos)
        << c.name;
    for (const auto& s : c.present) EXPECT_NE(t.find(s), std::string::npos) << c.name << ": " << s << "\n" << t;
    for (const auto& s : c.absent) EXPECT_EQ(t.find(s), std::string::npos) << c.name << ": " << s << "\n" << t;
  }
}

}  // namespace
}  // namespace okel::machining
