// Notes on the geometry, the tool descriptions, the finishing kind and the sigla layout.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures.h"
#include "output/geometry.h"
#include "output/sigla.h"
#include "output/tool_text.h"

using namespace okel;
using namespace okel::output;
using okel::test::GearSpec;
using okel::test::makeGears;
using okel::test::makeSingle;

namespace {

using Lines = std::vector<std::string>;

// Standard spur pair z 20/40, m 2, x 0 at a' = a = 60: alfaTw = 20 exactly.
OkelData standardPair(double Da1 = 44, double Da2 = 84) {
  return makeGears({2, 20, 0, 20, 40, 1, 60}, GearSpec{.Da = Da1}, GearSpec{.X = 0, .Da = Da2});
}

// The tip diameter whose addendum contact ratio is eps on a gear of z teeth,
// module 2, at alfaTw = 20: tan alfa = tan 20 + 2 pi eps / z.
double diameterFor(double eps, double z) {
  const double a = 20 / 57.2957795130823;
  const double t = std::tan(a) + 2 * M_PI * eps / z;
  return 2 * z * std::cos(a) * std::sqrt(1 + t * t);
}

Lines body(const GeometryResult& r) {
  Lines l = r.notes.lines();
  l.erase(l.begin());
  return l;
}

}  // namespace

TEST(Notes, PairTable) {
  // Contact ratio 1.10 on a spur pair (limits of contact at 0.55 + 0.55).
  OkelData d = standardPair();
  d.gear1.DaL = diameterFor(0.55, 20);
  d.gear2.DaL = diameterFor(0.55, 40);
  GeometryResult r = computeGeometry(d);
  ASSERT_TRUE(r.ok());
  EXPECT_NEAR(r.epsAlfa, 1.10, 1e-12);
  EXPECT_TRUE(r.notes.has(NoteId::ContactRatioLow));
  EXPECT_FALSE(r.notes.has(NoteId::ContactRatioInsufficient));
  EXPECT_FALSE(r.notes.has(NoteId::OverlapLow));
  EXPECT_FALSE(r.notes.has(NoteId::OverlapVeryLow));

  // Pinion tip 1.2 mm too large, wheel tip 0.8: clearances -0.1 and 0.1 < 0.08 m.
  // DpfR1 = 37.6006 (the MESYS form circle, doubled) lies under Dcf1L = 37.63.
  r = computeGeometry(standardPair(45.2, 84.8));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(body(r), (Lines{"- Eventualità pratica di falso contatto al piede del pignone",
                            "- Interferenza sulla testa del pignone !",
                            "- Gioco sulla testa della ruota: assai scarso",
                            " (In caso di costruzione con utensile-pignone ricontrollare i giochi di testa)"}));

  // Helical pair with a short face: overlap notes, transverse contact note.
  OkelData h = makeGears({3, 20, 30, 12, 60, 1, 125, 10}, GearSpec{.Da = 48.154}, GearSpec{.X = 0, .Da = 213.842});
  r = computeGeometry(h);
  EXPECT_TRUE(r.notes.has(NoteId::OverlapVeryLow));  // 10 sin 30 / 3 pi = 0.53
  h.Bu = 17;                                         // 0.90
  r = computeGeometry(h);
  EXPECT_TRUE(r.notes.has(NoteId::OverlapLow));
  EXPECT_FALSE(r.notes.has(NoteId::TransverseContactRatioLow));
}

TEST(Notes, InternalPairHasNoWheelRootNotes) {
  // Pinion form circle 37.6006 just above Dcf1L 37.60: false contact.
  const GeometryResult r =
      computeGeometry(makeGears({2, 20, 0, 20, 50, -1, 30}, GearSpec{.Da = 44}, GearSpec{.X = 0, .Da = 96}));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(body(r), (Lines{"- Falso contatto al piede del pignone !"}));
}

TEST(Notes, SingleGearTable) {
  struct Case {
    const char* what;
    OkelData data;
    Lines expected;
  };
  // z 8 undercut; the 0.541 mm tip chord passes 0.35 m. MESYS gear: nothing to say.
  // Helical gear m 2, x 0.5, whose tip chord is 0.615 mm (between 0.3 and 0.35 m)
  // at Da = d + 7, and 0.369 mm (below 0.2 m) at Da = d + 7.4.
  const double d = 60 / std::cos(15 / 57.2957795130823);
  const OkelData thin = makeSingle({2, 20, 15, 0, 30}, GearSpec{.X = 0.5, .Da = d + 7});
  const OkelData veryThin = makeSingle({2, 20, 15, 0, 30}, GearSpec{.X = 0.5, .Da = d + 7.4});
  const Case cases[] = {
      {"undercut", makeSingle({1, 20, 0, 0, 8}, GearSpec{.X = 0, .Da = 10}), {"- Sottotaglio"}},
      {"plain", makeSingle({1, 20, 0, 0, 20}, GearSpec{.X = 0, .Da = 22}), {"- nessuna nota"}},
      {"thin helical", thin, {"- Spessore di testa: scarso in caso d'indurimento di superficie"}},
      {"very thin", veryThin, {"- Spessore di testa scarso !"}},
  };
  for (const Case& c : cases) {
    const GeometryResult r = computeGeometry(c.data);
    ASSERT_TRUE(r.ok()) << c.what;
    EXPECT_EQ(r.notes.heading, "Note sulla geometria della dentatura:");
    EXPECT_EQ(body(r), c.expected) << c.what << " S-aNL " << r.result(20);
  }
}

TEST(Notes, AdditionsFollowTheTable) {
  OkelData d = standardPair();
  d.gear1.roA0Mn = 1000.3;  // form-machined pinion
  d.gear2.tipKind = 1;      // semitopping without hob data
  d.gear2.Hpf0 = 0;
  GeometryResult r = computeGeometry(d);
  ASSERT_TRUE(r.ok());
  NotesPage page = r.notes;
  addModificationNote(page, 3, 2, false);
  EXPECT_EQ(page.lines(),
            (Lines{"Note sulla geometria dell'ingranaggio:", "- nessuna nota",
                   "Tener conto che per il pignone è prevista la lavorazione di forma!",
                   "Non funzionerà il grafico dell'inviluppo del dente.", "RUOTA  2  ESTERNA",
                   "NB:  creatore e inviluppo saranno disegnati per dente senza semitopping,",
                   "non essendo noti i relativi dati di utensile.",
                   "Poiché si sono fatte modifiche, si raccomanda di fare o rifare",
                   "la stampa dei dati generali e particolari voluti e di registrare il file di dati."}));
  EXPECT_TRUE(r.gear(1).formMachined);

  NotesPage saved = r.notes;
  addModificationNote(saved, 3, 2, true);
  EXPECT_EQ(saved.lines().back(), "la stampa dei dati generali e particolari voluti.");
  NotesPage same = r.notes;
  addModificationNote(same, 3, 3, true);
  EXPECT_FALSE(same.has(NoteId::Modifications));

  // A form-machined internal ring: no remark about the envelope plot.
  OkelData ring = makeGears({2, 20, 0, 20, 50, -1, 30}, GearSpec{.Da = 44}, GearSpec{.X = 0, .Da = 96});
  ring.gear2.roA0Mn = 1000.2;
  r = computeGeometry(ring);
  EXPECT_EQ(r.notes.additions.at(0).lines, (Lines{"Tener conto che per la ruota è prevista la lavorazione di forma!"}));
}

TEST(ToolText, DescriptionOfToolAndFinishing) {
  struct Case {
    int finish;
    double roA0Mn;
    const char* buildText;
    const char* expected;
  };
  const Case cases[] = {
      {0, 0.25, "- Profilo II e finitura di utensile", "Addendum d'utensile profilo II DIN 3972. Finitura di utensile."},
      {1, 0.38, "- Profilo I e rettifica", "Addendum d'utensile profilo I DIN 3972. Rettifica o skiving."},
      {2, 0.3, "- Profilo III e sbarbatura", "Addendum d'utensile profilo III DIN 3972. Sbarbatura."},
      {0, 0.3, "- Profilo IV e finitura", "Addendum d'utensile profilo IV DIN 3972. Finitura di utensile."},
      {1, 0.3, "- Profilo arbitrario e rettifica", "Addendum d'utensile speciale. Rettifica o skiving."},
      {0, 1000.2, "- Profilo II e finitura di utensile", "Addendum d'utensile profilo II DIN 3972. Lavorazione di forma."},
      {3, 0.3, "- Ha0 simulato per rettifica dal pieno", "Ha0 simulato per rettifica di forma dal pieno."},
      {0, 0.3, "", "Addendum d'utensile speciale. Finitura di utensile."},
  };
  for (const Case& c : cases) EXPECT_EQ(toolDescription(c.finish, c.roA0Mn, c.buildText), c.expected) << c.buildText;

  const std::string summary = "- Profilo II e rettifica" + std::string(24, ' ');
  EXPECT_EQ(constructionNote(summary + "Dentatura già temprata"), "Dentatura già temprata");
  EXPECT_EQ(constructionNote(summary), "");
  EXPECT_EQ(constructionNote("- Profilo I e"), "");
}

TEST(ToolText, FinishingKindFromSummary) {
  struct Case {
    const char* buildText;
    double Ibn, Ibn0;
    int kind;
  };
  const Case cases[] = {
      {"- Profilo II e rettifica", 0.02, -0.08, 1},
      {"- Profilo II e rettifica", 0.02, 0.020004, 3},  // equal at 4 decimals: from the solid
      {"- Ha0 simulato per rettifica dal pieno", 0.02, 0.02, 3},
      {"- Profilo III e sbarbatura", 0.02, -0.04, 2},
      {"- Profilo I e finitura di utensile", 0.02, 0.02, 0},
      {"- Profilo arbitrario e  rettifica", 0.02, -0.06, 1},   // "rett" from character 25, the last window
      {"- Profilo arbitrario e   rettifica", 0.02, -0.06, 0},  // from 26: outside the examined characters
      {"rettifica", 0.02, -0.06, 0},                          // characters 1-3 are not examined
  };
  for (const Case& c : cases)
    EXPECT_EQ(finishKindFromBuildText(c.buildText, c.Ibn, c.Ibn0), c.kind) << c.buildText;
}

TEST(Sigla, OneOrTwoLines) {
  const std::string a70(69, 'a');                 // characters 1-69
  const std::string b(30, 'b');
  struct Case {
    std::string sigla, first, second;
  };
  const Case cases[] = {
      {"Riduttore 1", "Riduttore 1", ""},
      {std::string(89, 'x'), std::string(89, 'x'), ""},
      {a70 + " " + b, a70, b},                                      // blank at position 70
      {a70 + "cc " + b, a70 + "cc", b},                             // first blank after 70
      {"aa " + std::string(120, 'x'), "aa " + std::string(87, 'x'), std::string(33, 'x')},  // no blank from 70: cut at 90
      {std::string(95, 'y'), std::string(90, 'y'), std::string(5, 'y')},
      // accented letters count once: 69 characters before the blank
      {std::string(67, 'a') + "èà" + " " + b, std::string(67, 'a') + "èà", b},
  };
  for (const Case& c : cases) {
    const SiglaLines l = splitSigla(c.sigla);
    EXPECT_EQ(l.first, c.first) << c.sigla;
    EXPECT_EQ(l.second, c.second) << c.sigla;
  }
}
