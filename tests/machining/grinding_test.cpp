// Generating grinding against independently worked values: the wheel-rack data,
// the orientation table, the 0-degree wheel's minimum, the one-flank wheel tip
// thickness, the ground profiles, and the margin of a step corner against a
// construction in the plane.
#include "machining/grinding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/engine/points.h"
#include "common/gearmath.h"
#include "machining/grinding_pass.h"
#include "machining/grinding_texts.h"
#include "machining/step_margin.h"

using namespace okel;
using namespace okel::machining;

namespace {

// A helical gear worked by hand (mn 3, alfaN 20, beta 15, z 20, x 0.2, no
// thinning, hob addendum 1.25): alfaT, r, rb, rf and the flank angle
// psi = (pi/2 + 2 x tan alfaN)/z + inv alfaT.
Az9cRecord helicalRecord() {
  Az9cRecord c;
  c.Mn = 3, c.z = 20, c.s = 1, c.beta = 15;
  c.alfaT = 20.646896487046469;
  c.rMn = 10.352761804100830, c.rbMn = 9.687816755989724, c.rfMn = 9.302761804100829;
  c.psiF = c.psiC = 0.102272610921734;
  c.xf = 0.2;
  c.rDaLMn = c.rSm0Mn = c.raMn = 11.552761804100830;
  return c;
}

TEST(WheelRack, TheGearsOwnAngleGivesTheGearsRack) {
  const Az9cRecord c = helicalRecord();
  const WheelRack w = wheelRack(c, 20, 20);
  ASSERT_TRUE(w.ok);
  EXPECT_EQ(w.betaG, 15);
  EXPECT_EQ(w.alfaTG, c.alfaT);
  EXPECT_EQ(w.rwGMn, c.rMn);
  EXPECT_EQ(w.MnG, 3);
  EXPECT_EQ(w.xG, 0.2);
  // The general formulas just off the gear's angle come back to the same rack.
  const WheelRack near = wheelRack(c, 20, 20 + 2e-6);
  EXPECT_NEAR(near.betaG, 15, 1e-5);
  EXPECT_NEAR(near.rwGMn, c.rMn, 1e-5);
  EXPECT_NEAR(near.xG, 0.2, 1e-4);
}

TEST(WheelRack, FifteenDegreeWheelOnATwentyDegreeGear) {
  const Az9cRecord c = helicalRecord();
  const WheelRack w = wheelRack(c, 20, 15);
  ASSERT_TRUE(w.ok);
  // The wheel-rack meshes with the same base circle and normal base pitch.
  EXPECT_NEAR(w.MnG * fcs(15), 3 * fcs(20), 1e-12);
  EXPECT_NEAR(w.rwGMn * fcs(w.alfaTG), c.rbMn, 1e-12);
  // Worked in Python from the gear's data.
  EXPECT_NEAR(w.betaG, 14.583453307246, 1e-9);
  EXPECT_NEAR(w.alfaTG, 15.475781226873, 1e-9);
  EXPECT_NEAR(w.rwGMn, 10.052278935541, 1e-9);
  EXPECT_NEAR(w.MnG, 2.918524161620, 1e-9);
  EXPECT_NEAR(w.xG, 0.633207373659, 1e-9);
  EXPECT_NEAR(oneFlankTipThickness(c, w, 15, c.rfMn + 0.1), 2.549824649259, 1e-9);
}

TEST(WheelRack, AdmissibleAngles) {
  const Az9cRecord c = helicalRecord();
  EXPECT_TRUE(admissibleAlfaNG(c, 20, 0));
  EXPECT_TRUE(admissibleAlfaNG(c, 20, 45));
  EXPECT_FALSE(admissibleAlfaNG(c, 20, -1));
  EXPECT_FALSE(admissibleAlfaNG(c, 20, 90));
  // sin(betaG) = sin 15 cos 20 / cos 76 > 1.
  EXPECT_FALSE(admissibleAlfaNG(c, 20, 76));
}

TEST(OrientationTable, RowsWorkedByHand) {
  const Az9cRecord c = helicalRecord();
  const auto rows = orientationTable(c, wheelRack(c, 20, 15), 15, 0);
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_NEAR(rows[0].q, 0.04, 1e-15);
  EXPECT_NEAR(rows[13].q, 0.30, 1e-15);
  EXPECT_FALSE(rows[0].underGrinding);
  EXPECT_NEAR(rows[0].DpfGMm, 58.12706734901989, 1e-9);
  EXPECT_NEAR(rows[13].DpfGMm, 58.434276084739196, 1e-9);
  // A 10-degree wheel: rb cos alfaTG = 9.53131; the rows up to q = 0.22 work inside it.
  const auto low = orientationTable(c, wheelRack(c, 20, 10), 10, 0);
  int under = 0;
  for (const auto& r : low) under += r.underGrinding;
  const double limit = c.rbMn * fcs(wheelRack(c, 20, 10).alfaTG);
  EXPECT_NEAR(limit, 9.531307911313094, 1e-12);
  EXPECT_EQ(under, 10);
}

// The point the wheel-rack generates at phi = alfaTG is the corner of the
// wheel flank: on the finished involute, at the radius of the orientation table.
TEST(GroundProfile, WheelCornerGeneratesTheStartOfTheInvolute) {
  const Az9cRecord c = helicalRecord();
  for (double alfaNG : {15.0, 20.0, 25.0}) {
    const WheelRack w = wheelRack(c, 20, alfaNG);
    const double rt = c.rfMn + 0.3;
    const Generator g = wheelGenerator(c, w, alfaNG, 0, rt);
    const GenPoint p = sRackPoint(g, w.alfaTG, Reference::Tooth);
    ASSERT_TRUE(p.ok);
    EXPECT_NEAR(p.r, groundInvoluteStart(w, rt), 1e-9) << alfaNG;
    const GenPoint inv = sInvolutePoint(g, p.r, c.psiF, Reference::Tooth);
    EXPECT_NEAR(p.theta, inv.theta, 1e-9) << alfaNG;
  }
  const WheelRack w15 = wheelRack(c, 20, 15);
  EXPECT_NEAR(2 * 3 * groundInvoluteStart(w15, c.rfMn + 0.3), 58.434276084739196, 1e-9);
}

// A 10-degree wheel 0.04 above the bottom works inside rb cos alfaTG: its tip
// fillet meets the finished involute, where the ground involute begins.
TEST(GroundProfile, UnderGrindingStartsWhereTheWheelFilletMeetsTheInvolute) {
  const Az9cRecord c = helicalRecord();
  GrindingSetting s;
  s.alfaNG = 10;
  const WheelRack w = wheelRack(c, 20, 10);
  const double rt = c.rfMn + 0.04;
  ProfileXY cut{};
  const GroundProfile p = groundProfile(c, w, s, rt, cut, 10.0);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.underGrinding, 1);
  EXPECT_GT(p.rDpfMn, c.rbMn);
  const Generator g = wheelGenerator(c, w, 10, 0, rt);
  const GenPoint end = sRackPoint(g, p.phiEnd, Reference::Tooth);
  EXPECT_NEAR(end.r, p.rDpfMn, 1e-6);
  EXPECT_NEAR(end.theta, sInvolutePoint(g, end.r, c.psiF, Reference::Tooth).theta, 1e-6);
  // The ground involute follows from there, the wheel tip circle below.
  EXPECT_NEAR(toPolar(p.points[50]).r, p.rDpfMn, 1e-12);
  EXPECT_NEAR(toPolar(p.points[0]).r, rt, 1e-12);
}

TEST(GroundProfile, ZeroDegreeWheelMinimumAndProfile) {
  const Az9cRecord c = helicalRecord();
  // (rb - rf) Mn = 1.15516 mm: Int(115.516)/100 + 0.01.
  EXPECT_NEAR(zeroDegreeMinDistance(c), 1.16, 1e-12);
  GrindingSetting s;
  s.alfaNG = 0;
  const WheelRack w = wheelRack(c, 20, 0);
  ASSERT_TRUE(w.ok);
  EXPECT_EQ(w.xG, 0);
  EXPECT_EQ(w.alfaTG, 0);
  EXPECT_NEAR(w.rwGMn, c.rbMn, 1e-15);
  const double rt = c.rfMn + 1.16 / 3;
  ProfileXY cut{};
  const GroundProfile p = groundProfile(c, w, s, rt, cut, 10.0);
  ASSERT_TRUE(p.ok);
  // The flank angle of the finished involute at rt, space reference.
  const double alpha = std::acos(c.rbMn / rt);
  const double flank = kPi / 20 - (c.psiF - (std::tan(alpha) - alpha));
  for (int k = 0; k < 50; ++k) {
    const Polar q = toPolar(p.points[k]);
    EXPECT_NEAR(q.r, rt, 1e-12);
    EXPECT_NEAR(q.theta, k * flank / 50, 1e-12);
  }
  EXPECT_NEAR(toPolar(p.points[50]).theta, flank, 1e-12);
  EXPECT_NEAR(toPolar(p.points[98]).r, c.rDaLMn, 1e-12);
  EXPECT_NEAR(toPolar(p.points[74]).r, 10.0, 1e-12);  // the cut profile's r1
  EXPECT_EQ(p.rDpfMn, rt);
}

TEST(GroundProfile, WheelBelowTheRootGrindsTheWholeBottom) {
  const Az9cRecord c = helicalRecord();
  GrindingSetting s;
  s.alfaNG = 20;
  ProfileXY cut{};
  const double rt = c.rfMn - 0.01;
  const GroundProfile p = groundProfile(c, wheelRack(c, 20, 20), s, rt, cut, 10.0);
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.crossing.rInt, rt);
  EXPECT_EQ(p.crossing.thetaInt, 0);
  EXPECT_EQ(p.crossing.j, 0);
  EXPECT_EQ(p.crossing.m, 0);
  EXPECT_EQ(p.underGrinding, 0);
  EXPECT_EQ(p.phiEnd, c.alfaT);
  // The "i" option of form grinding examines the whole wheel head above the root too.
  const Crossing head = finishingCrossing(p.points, cut, c.rfMn + 0.1, c.rfMn, true);
  EXPECT_EQ(head.rInt, c.rfMn + 0.1);
  EXPECT_EQ(head.thetaInt, 0);
  EXPECT_EQ(head.j, 0);
  EXPECT_EQ(head.m, 0);
}

TEST(GroundProfile, WheelTipRadii) {
  const auto one = wheelTipRadii(9, 3, 1, 0.06, 0.06);
  EXPECT_NEAR(one[0], 9.02, 1e-15);
  EXPECT_EQ(one[1], 0);
  const auto three = wheelTipRadii(9, 3, 3, 0.05, 0.25);
  EXPECT_NEAR(three[0], 9 + 0.05 / 3, 1e-15);
  EXPECT_NEAR(three[1], 9 + 0.15 / 3, 1e-15);
  EXPECT_NEAR(three[2], 9 + 0.25 / 3, 1e-15);
  EXPECT_EQ(three[3], 0);
}

// Spur pair z 20/30, mn 3, x 0, a' 75, the mate's tip diameter 96. The margin
// of a point at 27.5 mm and 0.07 rad (tooth reference) was checked in Python by
// turning the pair in mesh from the pitch point (gear flank through it, mate
// tooth at pi - psi_wm) until the mate's tip corner lay on the circle of
// 27.5 mm on the approach side, and measuring the arc from the corner to the
// point: 0.845780540846 mm.
TEST(StepMargin, StepCornerAgainstAConstructionInThePlane) {
  MateCorner m;
  m.ramMm = 48, m.Aw = 75, m.zm = 30, m.z = 20, m.sm = 1;
  m.psiAm = 0.023043748687589;
  m.phi0 = 0.157079632679490;
  m.reachMm = 27;
  const auto v = pointMargin(m, 27.5, 0.07);
  ASSERT_TRUE(v);
  EXPECT_NEAR(*v, 0.845780540846, 1e-9);
  // Points the mate's tip never reaches give no margin.
  EXPECT_FALSE(pointMargin(m, 26.5, 0.07));
  EXPECT_FALSE(pointMargin(m, 124, 0.07));
}

TEST(StepMargin, MateCornerOfOkelData) {
  OkelData d;
  d.kind = 3;
  d.Mn = 3, d.alfaN = 20, d.beta = 0;
  d.Z1 = 20, d.Z2 = 30, d.sign2 = 1;
  d.gear1.X = d.gear2.X = 0;
  d.gear2.DaL = d.gear2.Da = 96;
  d.pair.Aw = 75, d.pair.dw1 = 60, d.pair.dw2 = 90, d.pair.alfaTw = 20;
  Az9cRecord c;
  c.Mn = 3, c.z = 20, c.s = 1;
  c.rbMn = 10 * fcs(20);
  c.psiF = kPi / 40 + fnv(20);
  const MateCorner m = mateCorner(d, 1, c);
  EXPECT_NEAR(m.psiAm, 0.023043748687589, 1e-12);
  EXPECT_NEAR(m.phi0, 0.157079632679490, 1e-12);
  EXPECT_NEAR(m.reachMm, 27, 1e-12);
}

std::string joined(const std::vector<TextLine>& lines) {
  std::string out;
  for (const TextLine& l : lines) {
    for (const Piece& p : l) out += p.text;
    out += "\n";
  }
  return out;
}

// Where the usable ground involute begins, and the diameter the contact limit gets.
TEST(GrindingResults, StartOfTheUsableInvolute) {
  struct Case {
    const char* name;
    double rInt;
    bool under;
    int rootFlag;
    bool protuberance;
    double Dpf;
    std::string text;
  };
  const std::string head = "Diametro limite dell'evolvente ottenibile di rettifica:   30,2 mm";
  const std::string nb =
      "(NB:  Dpf non valido - e lavorazione da correggere! - se la grafica evidenzia\n"
      " un gradino di rettifica al piede e un \u00ABtestimone\u00BB del fillet di taglio.)\n";
  const Case cases[] = {
      {"belowWithoutRootFlag", 14.9, false, 0, false, 30.2, head + "  =  Dpf\n"},
      {"underGrinding", 14.9, true, 0, false, 30.2, head + " (con sottorettifica)  =  Dpf\n"},
      {"undercutAbove", 15.5, false, 1, false, 31,
       head + "\nIn realt\u00E0, a causa del sottotaglio, l'evolvente ha inizio su un diametro\n  Dpf = 31 mm\n" + nb},
      {"protuberanceAbove", 15.5, false, 2, true, 31,
       head +
           "\nIn realt\u00E0, a causa della protuberanza dell'utensile di taglio, l'evolvente\n"
           "ha inizio su un diametro  Dpf = 31 mm\n" +
           nb},
      {"undercutBelow", 14.9, false, 1, false, 30.2, head + "  =  Dpf\n" + nb},
  };
  for (const Case& c : cases) {
    const FinishedStart f = finishedStartLines("rettifica", 15.1, c.rInt, 1, c.under, c.rootFlag, c.protuberance);
    EXPECT_NEAR(f.DpfMm, c.Dpf, 1e-12) << c.name;
    EXPECT_EQ(joined(f.lines), c.text) << c.name;
  }
}

TEST(GrindingResults, StepCheckWordings) {
  StepCheckInput in{"sbarbatura"};
  in.pair = true;
  in.atRisk = true;
  in.margin = 0.123;
  in.DpaMm = 130.1;
  std::string t = joined(stepCheckLines(in));
  EXPECT_NE(t.find("coniugata ( Dpa = 130,1)  e il gradino di sbarbatura:   0,12 mm.\n"), std::string::npos) << t;
  in.word = "rettifica", in.zeroDegree = true;
  t = joined(stepCheckLines(in));
  EXPECT_NE(t.find("Attenzione:  per rettifica a 0\u00B0, consigliabile taglio preliminare con protuberanza!"),
            std::string::npos);
  EXPECT_NE(t.find("e lo spigolo del gradino di rettifica:   0,12 mm."), std::string::npos) << t;
  in.atRisk = false;
  t = joined(stepCheckLines(in));
  EXPECT_NE(t.find("Non ci sono rischi d'interferenza del fillet di rettifica\n"), std::string::npos) << t;
  EXPECT_EQ(t.find("Margine"), std::string::npos);
  in.protuberance = true, in.pair = false;
  t = joined(stepCheckLines(in));
  EXPECT_EQ(t.find("per rettifica a 0"), std::string::npos);
  EXPECT_NE(t.find("Attenzione: impiegandosi utensile con protuberanza"), std::string::npos);
  EXPECT_NE(t.find("Attenzione: Non essendo in memoria i dati della dentatura coniugata"), std::string::npos);
  EXPECT_EQ(t.find("Non ci sono rischi"), std::string::npos);
}

// fill hands the setting back in GRA and AZ9G: grinding kind 10 is the fillet
// defined in the transverse section, which only a helical gear has.
TEST(GrindingSetting, RestoredFromFillsFiles) {
  GraFile gra;
  Az9gFile az9g;
  az9g.roAGMn = 0.2;
  az9g.wheelTipRadiusMn[1] = 9.1;
  gra.alfaNG = 15, gra.profileCount = 3, gra.roMn = 0.3;
  GrindingSetting s = settingOfFiles(gra, az9g, 15);
  EXPECT_EQ(s.option, 1);
  EXPECT_EQ(s.roAGMn, 0.2);
  EXPECT_EQ(s.n, 3);
  EXPECT_EQ(s.rtMn[1], 9.1);
  gra.grindingKind = 10;
  gra.iOption = 1;
  s = settingOfFiles(gra, az9g, 15);
  EXPECT_EQ(s.option, 3);
  EXPECT_EQ(s.kind, 10);
  EXPECT_EQ(s.iOption, 1);
  EXPECT_EQ(s.roAGMn, 0.3);
  EXPECT_EQ(settingOfFiles(gra, az9g, 0).option, 2);
  gra.grindingKind = 2;
  EXPECT_EQ(settingOfFiles(gra, az9g, 15).option, 2);
}

}  // namespace
