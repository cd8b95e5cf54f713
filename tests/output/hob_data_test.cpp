// Hob data of a gear: the chamfer meeting, dedendum, tip thicknesses and chamfer
// values against a hand calculation (bisection on the flank/chamfer half angles),
// the default tool tip, the per-form rules and the estimated semitopping.
#include "output/hob_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.h"
#include "output/hob_tip.h"
#include "output/tool_text.h"

using namespace okel;
using namespace okel::output;
using okel::test::GearSpec;
using okel::test::makeSingle;
using okel::test::PairSpec;

namespace {

struct Hob {
  double H0 = 0, Hpf0 = 0, tauN = 0;
  int tipKind = 0;
};

OkelData single(const PairSpec& p, const GearSpec& g, const Hob& h) {
  OkelData d = makeSingle(p, g);
  d.gear2.H0 = h.H0;
  d.gear2.Hpf0 = h.Hpf0;
  d.gear2.tauN = h.tauN;
  d.gear2.tipKind = h.tipKind;
  return d;
}

GearHobResult hobOf(const OkelData& d) { return computeHobData(d, gearWorkingSet(d, 2)); }

}  // namespace

// Semitopping hobs: the values were worked out by hand from the flank and chamfer
// half angles, with the meeting diameters found by bisection.
TEST(HobData, ChamferHobAgainstHandCalculation) {
  struct Expected {
    double Dsm0, Dpa, Hr0, Hf0, rhoF0, SaN, SpaN, gamma, C0, tipArc, hc, hf, hcL, hfL;
  };
  struct Case {
    const char* what;
    PairSpec p;
    GearSpec g;
    Hob h;
    int finish;
    Expected e;
  };
  const Case cases[] = {
      {"spur, chamfers, ground",
       {.Mn = 4, .Z2 = 30},
       {.X = 0.2, .Da = 129.6, .IbnMn = 0.02, .Ibn0Mn = -0.08, .buildText = "- Profilo II e rettifica"},
       {.Hpf0 = 2.8, .tauN = 55, .tipKind = 1},
       kGrinding,
       {128.59888882543925, 129.04266251228478, 1.0313811688577037, 1.0494659644288045, 0.1, 2.0600310794595766,
        2.9356226702162305, 57.92091645604942, 3.62616261280851, 0.5150294593606567, 0.500555587280374,
        0.2786687438576081, 0.9425073974481418, 0.524711658799768}},
      {"helical, chamfers and topping, shaved",
       {.Mn = 3, .beta = 15, .Z2 = 25},
       {.X = 0.1, .Da = 84.2, .IbnMn = 0.02, .Ibn0Mn = -0.04, .buildText = "- Profilo II e sbarbatura"},
       {.H0 = 7.5, .Hpf0 = 2.2, .tauN = 60, .tipKind = 3},
       kShaving,
       {83.2333246501876, 83.38509947104669, 1.25, 1.25, 0, 0.9596563094149511, 2.49162212233213, 62.368165799269434,
        2.773382707166138, 0.3331218515229995, 0.4833376749062026, 0.4074502644766582, 1.0421513959499986,
        0.8785263056246317}},
      {"spur, chamfers, no stock: Dpa = Dsm0 and SpaN = C0",
       {.Mn = 4, .Z2 = 30},
       {.X = 0.2, .Da = 129.6, .IbnMn = 0.02, .Ibn0Mn = 0.02},
       {.Hpf0 = 2.8, .tauN = 55, .tipKind = 1},
       kToolFinish,
       {127.31159435716427, 127.31159435716427, 1.0313811688577037, 1.0494659644288045, 0.1, 0.2562474863633612,
        3.8249778162080204, 57.92091645604942, 3.8249778162080204, 0.06406191333140891, 1.1442028214178634,
        1.1442028214178634, 2.1544452819449225, 2.1544452819449225}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GearHobResult r = hobOf(single(c.p, c.g, c.h));
    const Expected& e = c.e;
    EXPECT_EQ(r.finishKind, c.finish);
    EXPECT_FALSE(r.estimated);
    EXPECT_TRUE(r.message.empty()) << r.message;
    // The search stops on a 1e-6 mm grid below the meeting.
    EXPECT_NEAR(r.hob.Dsm0, e.Dsm0, 2e-6);
    EXPECT_NEAR(r.hob.Dpa, e.Dpa, 2e-6);
    EXPECT_NEAR(r.hob.Hr0Mn, e.Hr0, 1e-12);
    EXPECT_NEAR(r.hob.Hf0Mn, e.Hf0, 1e-12);
    EXPECT_DOUBLE_EQ(r.hob.rhoF0Mn, e.rhoF0);
    EXPECT_NEAR(r.hob.SaN, e.SaN, 1e-11);
    EXPECT_NEAR(r.hob.SpaN, e.SpaN, 2e-6);
    EXPECT_NEAR(r.tip.chamferAngle, e.gamma, 1e-11);
    EXPECT_NEAR(r.tip.C0, e.C0, 2e-6);
    EXPECT_NEAR(r.tip.tipArcMn, e.tipArc, 1e-12);
    EXPECT_NEAR(r.tip.hc, e.hc, 2e-6);
    EXPECT_NEAR(r.tip.hf, e.hf, 2e-6);
    EXPECT_NEAR(r.tip.hcLength, e.hcL, 4e-6);
    EXPECT_NEAR(r.tip.hfLength, e.hfL, 4e-6);
    EXPECT_NEAR(r.tip.rSm0Mn, e.Dsm0 / (2 * c.p.Mn), 1e-6);
    EXPECT_NEAR(r.tip.rPaMn, e.Dpa / (2 * c.p.Mn), 1e-6);
  }
}

TEST(HobData, TopperWithTheStoredTipAndClearance) {
  // Mn 3, beta 15, z 25: xc = 0.1 + 0.04/(2 sin 20) = 0.15847434; the hob would top
  // at d + 2 (Hf0 + xc) Mn = 86.0965700588, above the stored Da, which stays.
  const OkelData d =
      single({.Mn = 3, .beta = 15, .Z2 = 25},
             {.X = 0.1, .Da = 84.2, .IbnMn = 0.02, .Ibn0Mn = -0.04, .buildText = "- Profilo II e sbarbatura"},
             {.H0 = 7.5, .Hpf0 = 2.2, .tauN = 60, .tipKind = 3});
  const WorkingSet ws = gearWorkingSet(d, 2);
  const HobTipResult t = computeHobTip(ws, cutState(ws, 0.02), hobFromData(ws, 7.5, 2.2, 60, 84.2), 84.2);
  EXPECT_NEAR(t.Dt, 86.0965700587758, 1e-10);
  EXPECT_DOUBLE_EQ(t.ChMn, 0.316);  // fq3 of 0.3160950098
  EXPECT_FALSE(t.pointed);
}

TEST(HobData, PlainAndToppingHobs) {
  const PairSpec p{.Mn = 2, .Z2 = 20};
  struct Case {
    const char* what;
    GearSpec g;
    Hob h;
    double Hf0, rhoF0;
  };
  const Case cases[] = {
      // Da = d + 2 Mn, x = 0, Ks = 0: the default tool tip of the reference profile.
      {"plain hob, Ks 0", {.Da = 44}, {}, 1.25, 0.2},
      // Ks < 0 is not counted: Hf0 = (Da - d)/(2 Mn) - x + 0.25.
      {"plain hob, Ks < 0", {.X = 0.3, .Da = 46}, {}, 1.45, 0.2},
      // A deep tool: rho max = fq8((pi/4 - 1.85 tan 20)/(cos 20 - tan 20 (1 - sin 20))) = 0.16002860, less 1e-8.
      {"plain hob, deep", {.Da = 46.4}, {}, 1.85, 0.16002859},
      // Deeper still: pi/4 - 2.35 tan 20 < 0 leaves no room for a fillet radius, stored as 0.
      {"plain hob, too deep for a fillet", {.Da = 48.4}, {}, 2.35, 0},
      // Topping: Hf0 = H0/Mn - Ha0/Mn, fillet 0.05; no semitopping values.
      {"topping hob", {.Da = 44}, {.H0 = 5.2, .tauN = 50, .tipKind = 2}, 1.35, 0.05},
      // Chamfers but no semitopping planned (tipKind even): the chamfer values are cleared.
      {"chamfers, tipKind 0", {.Da = 44}, {.Hpf0 = 1.8, .tauN = 55, .tipKind = 0}, -1, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GearHobResult r = hobOf(single(p, c.g, c.h));
    if (c.Hf0 >= 0) {
      EXPECT_NEAR(r.hob.Hf0Mn, c.Hf0, 1e-12);
    }
    EXPECT_NEAR(r.hob.rhoF0Mn, c.rhoF0, 1e-14);
    EXPECT_EQ(r.hob.Dsm0, 0);
    EXPECT_EQ(r.hob.Dpa, 0);
    EXPECT_EQ(r.hob.SaN, 0);
    EXPECT_EQ(r.hob.SpaN, 0);
    EXPECT_EQ(r.hob.Hr0Mn, 0);
    EXPECT_EQ(r.tip.chamferAngle, 0);
    EXPECT_EQ(r.tip.hc, 0);
    EXPECT_DOUBLE_EQ(r.tip.rSm0Mn, c.g.Da / 4);
    EXPECT_DOUBLE_EQ(r.tip.rPaMn, c.g.Da / 4);
  }
}

// A semitopping planned without hob data: the 58 deg chamfer through the finished
// involute at DaL. Hand values: the chamfer line cut with the tip circle exactly,
// and the cut involute met by bisection.
TEST(HobData, SemitoppingWithoutHobData) {
  const PairSpec p{.Mn = 3, .beta = 15, .Z2 = 25};
  GearSpec g{
      .X = 0.1, .Da = 84.2, .DaL = 83.6, .IbnMn = 0.02, .Ibn0Mn = -0.04, .buildText = "- Profilo II e rettifica"};
  struct Case {
    const char* buildText;
    double rSm0;
  };
  const Case cases[] = {{"- Profilo II e rettifica", 13.901236841432073},
                        {"- Profilo II e finitura di utensile", 13.933333333333332}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buildText);
    g.buildText = c.buildText;
    const GearHobResult r = hobOf(single(p, g, {.tipKind = 1}));
    EXPECT_TRUE(r.estimated);
    EXPECT_EQ(r.tip.chamferAngle, 58);
    EXPECT_NEAR(r.tip.tipArcMn, 0.5018279873080996, 1e-12);
    EXPECT_NEAR(r.tip.rSm0Mn, c.rSm0, 1e-9);
    EXPECT_NEAR(r.tip.rPaMn, 83.6 / 6, 1e-14);
    EXPECT_EQ(r.tip.C0, 0);
    EXPECT_EQ(r.tip.hc, 0);
    EXPECT_EQ(r.tip.hfLength, 0);
    // OKEL keeps the plain tool tip: there is no hob to take chamfers from.
    EXPECT_EQ(r.hob.Dsm0, 0);
    EXPECT_EQ(r.hob.SaN, 0);
  }
  // The ring of an internal pair, limited at DaL beyond its tip (hand values as above,
  // with the signs of internal teeth).
  const GearHobResult ring = hobOf(single(
      {.Mn = 2, .Z2 = 60, .sign2 = -1},
      {.Da = 116, .DaL = 116.6, .IbnMn = 0.02, .Ibn0Mn = -0.04, .roA0Mn = 0, .buildText = "- Profilo II e rettifica"},
      {.tipKind = 1}));
  EXPECT_TRUE(allFinite(ring));
  EXPECT_NEAR(ring.tip.rPaMn, 116.6 / 4, 1e-12);
  EXPECT_NEAR(ring.tip.rSm0Mn, 28.879206922957017, 1e-9);
  EXPECT_NEAR(ring.tip.tipArcMn, 0.48816082440928, 1e-11);
}

// Hobs whose chamfers cannot make a semitopping: finite values, the semitopping
// left out, and a message where the data are at fault.
TEST(HobData, ChamfersThatCannotMeetTheFlank) {
  const PairSpec p{.Mn = 4, .Z2 = 30};
  const GearSpec g{.X = 0.2, .Da = 129.6, .IbnMn = 0.02, .Ibn0Mn = -0.08, .buildText = "- Profilo II e rettifica"};
  struct Case {
    const char* what;
    Hob h;
    bool message;
  };
  const Case cases[] = {
      {"meeting above the tip", {.Hpf0 = 3.6, .tauN = 55, .tipKind = 1}, false},
      {"chamfers from deep in the tooth", {.Hpf0 = 0.5, .tauN = 55, .tipKind = 1}, false},
      {"chamfer angle 0", {.Hpf0 = 2.8, .tauN = 0, .tipKind = 1}, true},
      {"chamfer flatter than the flank", {.Hpf0 = 2.8, .tauN = 15, .tipKind = 1}, true},
      {"chamfer angle 90", {.H0 = 10, .Hpf0 = 2.8, .tauN = 90, .tipKind = 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GearHobResult r = hobOf(single(p, g, c.h));
    EXPECT_TRUE(allFinite(r));
    EXPECT_EQ(!r.message.empty(), c.message) << r.message;
    if (c.message) {
      EXPECT_EQ(r.hob.Dsm0, 0);
      EXPECT_EQ(r.hob.Dpa, 0);
    }
    EXPECT_LT(r.hob.Dsm0, g.Da);
    EXPECT_LT(r.hob.Dpa, g.Da);
  }
  // A chamfer that takes the whole flank down to the base circle: no meeting, and
  // the search stays where it started.
  const OkelData plain = single(p, g, {});
  const WorkingSet ws = gearWorkingSet(plain, 2);
  const CutState cut = cutState(ws, g.IbnMn);
  const HobTool deep{.form = kChamferHob, .rhoF0Mn = 0.1, .Hpf0Mn = -1.5, .tauN = 55};
  const ChamferMeeting m = chamferMeeting(ws, cut, deep, cut.psiBc);
  EXPECT_FALSE(m.converged);
  EXPECT_EQ(m.D, ws.db + 0.1 * ws.Mn);
  const HobTipResult t = computeHobTip(ws, cut, deep, g.Da);
  EXPECT_FALSE(t.searchConverged);
  EXPECT_EQ(t.Dsm0, 0);
  EXPECT_GT(t.SaN, 0);  // the plain tooth's tip
  // Meeting at or above the tip: no semitopping at all.
  const GearHobResult above = hobOf(single(p, g, {.Hpf0 = 3.6, .tauN = 55, .tipKind = 1}));
  EXPECT_EQ(above.hob.Dsm0, 0);
  EXPECT_EQ(above.tip.chamferAngle, 0);
}

TEST(HobData, RefreshStoresEveryGearOfThePair) {
  OkelData d = okel::test::makeGears(
      {.Mn = 4, .Z1 = 30, .Z2 = 30, .Aw = 120 + 4 * 0.4},
      {.X = 0.2, .Da = 129.6, .IbnMn = 0.02, .Ibn0Mn = -0.08, .buildText = "- Profilo II e rettifica"},
      {.X = 0.2, .Da = 129.6, .IbnMn = 0.02, .Ibn0Mn = 0.02});
  d.gear1.Hpf0 = 2.8, d.gear1.tauN = 55, d.gear1.tipKind = 1;
  EXPECT_EQ(refreshHobData(d), "");
  EXPECT_EQ(d.finish1, kGrinding);
  EXPECT_EQ(d.finish2, kToolFinish);
  EXPECT_EQ(d.u0Angle1, 5);
  EXPECT_EQ(d.u0Angle2, 5);
  EXPECT_NEAR(d.Dsm0_1, 128.59888882543925, 2e-6);
  EXPECT_NEAR(d.Dpa1, 129.04266251228478, 2e-6);
  EXPECT_EQ(d.Dsm0_2, 0);
  EXPECT_NEAR(d.Hf0Mn2, 1.25, 1e-12);  // default tool tip: Ks 0
  EXPECT_EQ(d.rhoF0Mn2, 0.2);
}

// The words are looked for in the four-character windows starting at characters 4
// to 25; a word starting at 24 or 25 runs past character 25 and still counts.
TEST(HobData, FinishingKindWindows) {
  struct Case {
    std::string text;
    int kind;
  };
  const Case cases[] = {
      {std::string(23, '-') + "sbarbatura", kShaving},  // starts at 24
      {std::string(23, '-') + "sbar", kShaving},        // and the text ends there
      {std::string(24, '-') + "sbar", kShaving},        // starts at 25, the last window
      {std::string(25, '-') + "sbar", kToolFinish},     // starts at 26
      {"---sbar", kShaving},                            // starts at 4, the first window
      {"--sbar", kToolFinish},                          // starts at 3
      {"---sbar rett", kShaving},                       // the first word found wins
      {"---rett sbar", kGrinding},
      {"---sba", kToolFinish},  // windows past the end of a short text
  };
  for (const Case& c : cases) EXPECT_EQ(finishKindFromBuildText(c.text, 0.02, -0.06), c.kind) << c.text;
}
