// The real input program driven headless through the root-and-flank screen:
// both roots of a new pair defined and the shift step enabled, the proposals,
// refusals and messages of the boxes, an internal wheel, the construction note
// handed to output, and the voiding of the tip when a root changes.
#include <gtest/gtest.h>

#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "support/run_program.h"
#include "support/tempdir.h"

using namespace okel;
using okel::test::runProgram;
using okel::test::TempDir;

namespace {
using okel::test::has;

struct InputRun {
  int status;
  std::string out, dump;
};
InputRun input(const TempDir& dir, int state, const std::string& keys) {
  EXPECT_FALSE(writeHandoff(HandoffRecord{3, 3, state, 0, 0, 0, 0}, dir.path()));
  auto r = runProgram(dir.path(), "input", {"--no-chain", "--keys", keys, "--dump", "d.txt"});
  return {r.status, r.out + r.err, dir.read("d.txt")};
}

// General data of a new pair: Z 20/40, Mn 4, beta 15, Bu 30, A' 125, back on the main screen.
const std::string kGeneral = "D{Enter}20{Enter}40{Enter}4{Enter}15{Enter}30{Enter}125{Enter}{Enter}{Enter}";

// A pair with every step done; the pinion's contact limited below its tip.
OkelData loadedPair(double sign2 = 1) {
  OkelData d;
  d.kind = 3, d.Z1 = 20, d.Z2 = 40, d.Mn = 4, d.alfaN = 20, d.beta = 15, d.Bu = 30, d.HarMn = 1, d.sign2 = sign2;
  d.pair.Aw = sign2 > 0 ? 125 : 42, d.pair.Xsum = 0.2;
  for (GearBlock* b : {&d.gear1, &d.gear2}) {
    b->IbnMn = b->Ibn0Mn = 0.02;
    b->Ha0Mn = 1.25, b->roA0Mn = 0.2;
    b->buildText = "- Profilo II e finitura di utensile";
    b->tipState = 1;
  }
  d.gear1.Da = 92.8, d.gear1.DaL = 92.1;
  d.gear2.Da = d.gear2.DaL = 174.4;
  return d;
}
}  // namespace

TEST(RootE2E, BothRootsOfANewPairEnableTheShifts) {
  TempDir dir;
  // Pinion: tool finish, Ibn/Mn 0.02, profile II, no protuberance, radius 0.2;
  // a click on its name leads to the wheel: grinding, stock and profile III proposed.
  const std::string pinion = "P{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
  const std::string wheel = "{click:box11}{click:box12}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
  InputRun r = input(dir, state::kNewGear, kGeneral + pinion);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r.dump, "\t  Ha0uR/Mn= 1,118\n")) << r.dump;  // 1.25 - (1 - sin 20) 0.2
  EXPECT_TRUE(has(r.dump, "\t  XminR= -0,1395\n"));              // fnh = -0.139539
  EXPECT_TRUE(has(r.dump, "\t  Ibn0/Mn= 0,02\n"));
  EXPECT_TRUE(has(r.dump, "\t- Profilo II e finitura di utensile\n"));
  EXPECT_TRUE(has(r.dump, "label\t   Eventuali note sulla costruzione (max una riga - Click e Invio)\n"));

  r = input(dir, state::kNewGear, kGeneral + pinion + wheel);
  EXPECT_TRUE(has(r.dump, "box\tbox11\tRUOTA  2  ESTERNA\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "box\tbox13\t 0,136\n"));  // sin 20 / 4 * 4^(1/3)
  EXPECT_TRUE(has(r.dump, "box\tbox21\t 1,3492\n"));
  EXPECT_TRUE(has(r.dump, "\t  Ibn0/Mn= -0,048\n"));
  EXPECT_TRUE(has(r.dump, "\t - negativa significa aumento, per il sovrammetallo)\n"));
  EXPECT_TRUE(has(r.dump, "\t- Profilo III e rettifica\n"));

  r = input(dir, state::kNewGear, kGeneral + pinion + wheel + "{Enter}");
  EXPECT_TRUE(has(r.dump, "button\tcoeff. di spostamento  &X1 , X2\tenabled\n")) << r.dump;
  EXPECT_FALSE(has(r.dump, "Piede e fianco dente"));
  EXPECT_TRUE(has(r.dump, "\tCoeffic. di spostamento\n"));
}

TEST(RootE2E, ProposalsRefusalsAndMessages) {
  TempDir dir;
  const struct {
    const char* keys;  // after the general data
    const char* expected;
    bool present = true;
  } cases[] = {
      {"P{click:box12}{Enter}", "box\tbox13\t proposto 0,136 mm\n"},
      {"P{click:box12}{click:box12}{Enter}", "box\tbox13\t proposto 0,035 mm\n"},  // shaving, Mn 4
      {"P{click:box12}{click:box12}{click:box12}", "box\tbox12\t  finitura di utensile\n"},
      // No stock after grinding: form grinding from the solid, no tool boxes.
      {"P{click:box12}{Enter}0{Enter}", "box\tbox12\t  rettifica dal pieno\n"},
      {"P{click:box12}{Enter}0{Enter}", "\tcome rettifica di forma dal pieno.\n"},
      {"P{click:box12}{Enter}0{Enter}", "box\tbox22", false},
      {"P{click:box12}{Enter}0{Enter}{Enter}{Enter}{Enter}", "\t  Xmin = -0,1395\n"},
      {"P{click:box12}{Enter}0{Enter}{Enter}{Enter}{Enter}", "\t- Ha0 simulato per rettifica dal pieno\n"},
      {"P{Enter}", "box\tbox14\t proposto 0,02\n"},
      {"P{Enter}{Enter}", "box\tbox21\t proposto prof.II DIN\n"},
      // A click takes the cycle on from the profile shown: III, input, I, II.
      {"P{Enter}{Enter}{click:box21}", "box\tbox21\t proposto prof.III DIN\n"},
      {"P{Enter}{Enter}{click:box21}{click:box21}", "box\tbox21\t    Input !\n"},
      {"P{Enter}{Enter}{click:box21}{click:box21}{click:box21}", "box\tbox21\t proposto prof.I DIN\n"},
      {"P{Enter}{Enter}{click:box21}{click:box21}{click:box21}{click:box21}", "box\tbox21\t proposto prof.II DIN\n"},
      {"P{Enter}{Enter}{click:box21}{Enter}", "box\tbox21\t 1,3492\n"},
      {"P{Enter}{Enter}{click:box21}{click:box21}{click:box21}{Enter}", "box\tbox21\t 1,1667\n"},
      {"P{Enter}{Enter}{click:box21}{click:box21}{click:box21}{Enter}{Enter}{Enter}{Enter}",
       "\t- Profilo I e finitura di utensile\n"},
      {"P{Enter}{Enter}1,3{Enter}{Enter}{Enter}{Enter}", "\t- Profilo arbitrario e finitura di utensile\n"},
      // A tool tooth that would come to a point, and no addendum at all, are refused.
      {"P{Enter}{Enter}2,2{Enter}", "label\t      ERRATO   Ha0/Mn:  dente dell'utensile appuntito  (Ha0/Mn < 2,1578) !\n"},
      {"P{Enter}{Enter}{click:box21}{click:box21}{Enter}", "box\tbox21\t\n"},
      {"P{Enter}1e300{Enter}", "label\t      ERRATO   valore fuori campo !\n"},
      {"P{Enter}{Enter}{Enter}", "box\tbox22\t proposto 0, o Click\n"},
      {"P{Enter}{Enter}{Enter}{Enter}", "box\tbox23\t prop. 0,2; Click dà il max.\n"},
      {"P{Enter}{Enter}{Enter}{Enter}{click:box23}", "box\tbox23\t 0,471910615828 max.\n"},
      {"P{Enter}{Enter}{Enter}{Enter}0,9{Enter}", "box\tbox23\t 0,471910615828 max.\n"},
      {"P{Enter}{Enter}{Enter}{Enter}-0,1{Enter}", "box\tbox23\t 0\n"},
      // Protuberance proposed 25 % above the stock: 1.25 * 0.136 / 4.
      {"P{click:box12}{Enter}{Enter}{Enter}{Enter}{click:box22}", "box\tbox22\t proposto U0/Mn= 0,043\n"},
      {"P{click:box12}{Enter}{Enter}{Enter}{Enter}{click:box22}{Enter}", "box\tbox23\t prop. 0,3; Click dà il max.\n"},
      {"P{click:box12}{Enter}{Enter}{Enter}{Enter}{click:box22}{Enter}{Enter}{Enter}", "\tSottotaglio da protuberanza\n"},
      {"P{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{click:Eventuali}nota \"A\"{Enter}",
       "label\t Note costruzione   -   NIENTE VIRGOLETTE !\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const InputRun r = input(dir, state::kNewGear, kGeneral + c.keys);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(has(r.dump, c.expected), c.present) << r.dump;
  }
}

TEST(RootE2E, SingleGearGroundFromTheSolid) {
  TempDir dir;
  // Z 30, Mn 3, spur; grinding with no stock. Xmin: 1.25 - 0.658 * 0.2 + 0.02 / (2 sin 20)
  // - 30 sin^2 20 / 2 = -0.607028, down to -0.6071, plus 0.0001.
  const std::string keys = "{click:Coppia}D30{Enter}3{Enter}{Enter}{Enter}{click:box34}I{click:box12}{Enter}0{Enter}{Enter}{Enter}{Enter}";
  InputRun r = input(dir, state::kNewGear, keys);
  EXPECT_TRUE(has(r.dump, "\t  Xmin = -0,607\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "box\tbox11\tDENTI ESTERNI\n"));
  EXPECT_FALSE(has(r.dump, "Click per commutare"));
  r = input(dir, state::kNewGear, keys + "{Enter}");
  EXPECT_TRUE(has(r.dump, "button\tcoeff. di spostamento  &X\tenabled\n")) << r.dump;
}

TEST(RootE2E, InternalWheelAndAReferenceRackOfItsOwn) {
  TempDir dir;
  ASSERT_FALSE(writeOkel(dir / "OKEL", loadedPair(-1)));
  InputRun r = input(dir, state::kChanges, "I{click:box12}{Enter}{Enter}{Enter}");
  EXPECT_TRUE(has(r.dump, "box\tbox12\t  finitura di utensile\n")) << r.dump;  // always, for internal teeth
  EXPECT_TRUE(has(r.dump, "box\tbox22\t0\n"));
  EXPECT_TRUE(has(r.dump, "box\tbox23\t0\n"));
  EXPECT_TRUE(has(r.dump, "\t     NOTE per la dentatura interna.\n"));
  EXPECT_TRUE(has(r.dump, "\t  per ogni eventuale tolleranza di  +0,02 mm  sull'interasse (ingranaggio interno).\n"));
  // A click on the protuberance of internal teeth only moves the focus to the finishing.
  r = input(dir, state::kChanges, "I{click:box22}{Enter}");
  EXPECT_TRUE(has(r.dump, "box\tbox14\t proposto 0,02\n")) << r.dump;  // the focus went to the finishing

  OkelData d = loadedPair();
  d.HarMn = 1.1;
  ASSERT_FALSE(writeOkel(dir / "OKEL", d));
  r = input(dir, state::kChanges, "P{click:box12}{Enter}{Enter}{Enter}");
  EXPECT_TRUE(has(r.dump, "box\tbox21\t    Input !\n")) << r.dump;
}

TEST(RootE2E, NoteHandedToOutputAndTheTipVoidedByAChange) {
  TempDir dir;
  ASSERT_FALSE(writeOkel(dir / "OKEL", loadedPair()));
  // «Controllo» on the gear in memory, a note, then the hand-over.
  InputRun r = input(dir, state::kChanges, "P{Enter}{click:Eventuali}dentatura rasata{Enter}C");
  EXPECT_TRUE(has(r.out, "next: output")) << r.dump;
  auto okel = readOkel(dir / "OKEL");
  ASSERT_TRUE(okel);
  EXPECT_EQ(okel->gear1.buildText, std::string("- Profilo II e finitura di utensile") + std::string(13, ' ') +
                                       "dentatura rasata");
  EXPECT_EQ(okel->u0Angle1, 5);
  EXPECT_EQ(okel->gear1.Ibn0Mn, 0.02);

  // A click on a value of the pinion's root: its root and its tip (limited
  // contact) are to be done again; the wheel's tip stays.
  ASSERT_FALSE(writeOkel(dir / "OKEL", loadedPair()));
  r = input(dir, state::kChanges, "P{click:box14}{click:Menu}");
  EXPECT_TRUE(has(r.dump, "\tPiede e fianco dente pignone\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "\tTesta dente pignone\n"));
  EXPECT_FALSE(has(r.dump, "\tTesta dente ruota\n"));
  EXPECT_TRUE(has(r.dump, "button\tcoeff. di spostamento  &X1 , X2\tdisabled\n"));
  EXPECT_TRUE(has(r.dump, "button\t&Calcolo e output\tdisabled\n"));
}
