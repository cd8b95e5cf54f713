// The tip screen of the real input program driven headless on a gear in memory:
// proposals, refusals, the forced limit of contact, the hob's semitopping and
// topping, and the OKEL handed to output.
#include <gtest/gtest.h>

#include <cmath>

#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "support/run_program.h"
#include "support/tempdir.h"

using namespace okel;
using okel::test::runProgram;
using okel::test::TempDir;

namespace {
using okel::test::has;

// Helical pair Z 20/40, Mn 4, beta 15, A' 125, every step done; the pinion
// ground with 0.1 mm stock.
OkelData helicalPair() {
  OkelData d;
  d.kind = 3, d.Z1 = 20, d.Z2 = 40, d.Mn = 4, d.alfaN = 20, d.beta = 15, d.Bu = 30, d.HarMn = 1;
  d.alfaT = 20.64689648704647;
  d.finish1 = kGrinding;
  d.pair.Aw = 125, d.pair.alfaTw = 21.56044438056392, d.pair.Xsum = 0.19579864535688427;
  d.pair.A = 124.22, d.pair.K = 0.00408;
  d.gear1.X = 0.1, d.gear2.X = 0.19579864535688427 - 0.1;
  d.gear1.IbnMn = 0.02, d.gear1.Ibn0Mn = -0.03;
  d.gear2.IbnMn = d.gear2.Ibn0Mn = 0.02;
  d.gear1.Ha0Mn = d.gear2.Ha0Mn = 1.25;
  d.gear1.roA0Mn = d.gear2.roA0Mn = 0.2;
  d.gear1.buildText = "- Profilo II e rettifica";
  d.gear2.buildText = "- Profilo II e finitura di utensile";
  d.gear1.Da = d.gear1.DaL = 91.622;
  d.gear2.Da = d.gear2.DaL = 174.411;
  d.gear1.tipState = d.gear2.tipState = 1;
  return d;
}

// Z 12/40 at the reference centre distance, no shifts.
OkelData smallPinionPair() {
  OkelData d = helicalPair();
  d.Z1 = 12, d.finish1 = kToolFinish;
  d.pair.Aw = d.pair.A = 107.66872276264863, d.pair.alfaTw = d.alfaT, d.pair.Xsum = 0, d.pair.K = 0;
  d.gear1.X = d.gear2.X = 0;
  d.gear1.Ibn0Mn = 0.02;
  d.gear1.buildText = d.gear2.buildText;
  d.gear1.Da = d.gear1.DaL = 58.69;
  d.gear2.Da = d.gear2.DaL = 171.644;
  return d;
}

struct TipRun {
  std::string out, dump;
  std::optional<OkelData> okel;
};
TipRun input(const TempDir& dir, const OkelData& start, const std::string& keys) {
  EXPECT_FALSE(writeOkel(dir / "OKEL", start));
  EXPECT_FALSE(writeHandoff(HandoffRecord{3, 3, state::kChanges, 0, 0, 0, 0}, dir.path()));
  const auto r = runProgram(dir.path(), "input", {"--no-chain", "--keys", keys, "--dump", "d.txt"});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  TipRun run{r.out + r.err, dir.read("d.txt"), std::nullopt};
  if (auto o = readOkel(dir / "OKEL")) run.okel = *o;
  return run;
}
}  // namespace

TEST(TipE2E, ProposalsAndRefusalsOnTheTipScreen) {
  TempDir dir;
  const OkelData pair = helicalPair();
  const struct {
    const char* keys;
    const char* expected;
  } cases[] = {
      // a gear in memory: its tip shown, «Controllo» then the main screen
      {"T", "box\tbox22\t 91,622\n"},
      {"T", "box\tbox24\t 91,622\n"},
      {"T{Enter}", "button\t&Calcolo e output\tenabled\n"},
      // Ks 0 proposes Da = d + 2 Mn (1 + X1); Enter accepts it
      {"T{click:box21}{Enter}", "box\tbox22\t proposto 91,622\n"},
      {"T{click:box21}{Enter}{Enter}", "box\tbox21\t 0\n"},
      {"T{click:box21}{Enter}{Enter}", "box\tbox23\t 0\n"},
      {"T{click:box21}-0,55{Enter}", "box\tbox22\t proposto 96,022\n"},
      // a pointed tooth, a tip inside the base circle
      {"T{click:box21}-0,55{Enter}{Enter}", "\tDENTE  A  PUNTA !\n"},
      {"T{click:box21}{Enter}96{Enter}", "\tClick e correggere.\n"},
      {"T{click:box21}{Enter}70{Enter}", "deve superare il diametro di base  Db = 77,503 mm."},
      // the limit of contact: equal to the tip, above it
      {"T{click:Limitazione di contatto}{Enter}{Enter}{Enter}{Enter}", "\tNon intendiamo prendere  DaL = Da !\n"},
      {"T{click:Limitazione di contatto}{Enter}{Enter}-0,1{Enter}{Enter}",
       "\tNon può essere  DaL > Da  per dentatura esterna!\n"},
      {"T{click:Limitazione di contatto}{Enter}{Enter}0,2{Enter}", "box\tbox24\t proposto 90,022\n"},
      // the hob's prompts refuse what cannot make chamfers
      {"T{click:Semitopping o topping:}{Enter}{Enter}{click:box31}{Enter}0{Enter}", "\t      ERRATO   Hpf0 <= 0 !\n"},
      {"T{click:Semitopping o topping:}{Enter}{Enter}{click:box31}{Enter}2,4{Enter}20{Enter}",
       "\t      ERRATO   tau_n:  deve essere  alfa_n < tau_n < 90° !\n"},
      // the gear name switches gear
      {"T{click:box11}", "box\tbox11\tRUOTA  2  ESTERNA\n"},
      // absurd values are refused in the boxes and on the prompt line, as everywhere in input
      {"T{click:box21}1e300{Enter}", "label\t      ERRATO   valore fuori campo !\n"},
      {"T{click:Semitopping o topping:}{Enter}{Enter}{click:box31}{Enter}2e6{Enter}",
       "label\t      ERRATO   valore fuori campo !\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const TipRun r = input(dir, pair, c.keys);
    EXPECT_TRUE(has(r.dump, c.expected)) << r.dump;
  }
}

TEST(TipE2E, WheelTipPastTheInterferencePointForcesALimit) {
  TempDir dir;
  const OkelData pair = smallPinionPair();
  // Ks 0: Da 173.644 reaches past the interference point of the 12-tooth pinion.
  TipRun r = input(dir, pair, "E{click:box21}{Enter}{Enter}{Enter}");
  EXPECT_TRUE(has(r.dump, "\tNecessario proporre un diametro limite  DaL  più restrittivo.\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "box\tbox14\t  Sì\n"));
  EXPECT_TRUE(has(r.dump, "\tCR = 1,12 mm\n"));
  // KsL 0.125 is still past it; KsL 0.25 is taken, and the stored ratio is at DaL.
  r = input(dir, pair, "E{click:box21}{Enter}{Enter}{Enter}0,125{Enter}{Enter}{Enter}");
  EXPECT_TRUE(has(r.dump, "\tInammissibile ! Non può aversi contatto fra evolventi.\n")) << r.dump;
  r = input(dir, pair, "E{click:box21}{Enter}{Enter}{Enter}0,25{Enter}{Enter}{Enter}");
  EXPECT_TRUE(has(r.dump, "\tRapporto di condotta di addendum effettivo\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "A2 = 0,629\n"));
  EXPECT_TRUE(has(r.dump, "\tS-aNL = 3,891 mm\n"));
  EXPECT_TRUE(has(r.dump, "\tS-aNev.= 2,983 mm\n"));
  r = input(dir, pair, "E{click:box21}{Enter}{Enter}{Enter}0,25{Enter}{Enter}{Enter}{Enter}C");
  EXPECT_TRUE(has(r.out, "next: output")) << r.dump;
  ASSERT_TRUE(r.okel);
  EXPECT_NEAR(r.okel->gear2.Da, 173.64418886561327, 1e-9);
  EXPECT_NEAR(r.okel->gear2.DaL, 171.64418886561327, 1e-9);
  EXPECT_NEAR(r.okel->pair.epsA2, 0.6290459401654847, 1e-9);
  EXPECT_EQ(r.okel->gear2.tipState, 1);
}

TEST(TipE2E, SemitoppingByAKnownHobAndByTheWantedLimit) {
  TempDir dir;
  // Hob data on, Ks 0, Da accepted; mode 2 (hob known): Hpf0 2.4 mm, tau_n 52.5.
  const std::string keys = "T{click:Semitopping o topping:}{Enter}{Enter}{click:box31}{Enter}2,4{Enter}52,5{Enter}";
  TipRun r = input(dir, helicalPair(), keys);
  // The hob-data mode row runs over three columns, its text not cut.
  EXPECT_TRUE(has(r.dump, "place\tbox31\t0.0300\t0.2900\t0.7025\t0.0300\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "place\tbox21\t0.0300\t0.2000\t0.2275\t0.0300\n"));
  EXPECT_TRUE(has(r.dump, "\tHpf0 = 2,4 mm = 0,6 Mn\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "n = 52,5° = 52° 30' 00''\n"));
  EXPECT_TRUE(has(r.dump, "box\tbox24\t 89,394 = Dpa\n"));
  EXPECT_TRUE(has(r.dump, "\tS-aN = 0,577 mm\n"));
  EXPECT_TRUE(has(r.dump, "\tCh = 0,212 mm = 0,053 Mn\n"));
  EXPECT_TRUE(has(r.dump, "E1a = 0,749\n"));
  EXPECT_TRUE(has(r.dump, "E1 = 0,572\n"));
  r = input(dir, helicalPair(), keys + "{Enter}C");
  ASSERT_TRUE(r.okel) << r.dump;
  const OkelData& o = *r.okel;
  EXPECT_EQ(o.gear1.tipKind, 1);
  EXPECT_EQ(o.gear1.Hpf0, 2.4);
  EXPECT_EQ(o.gear1.tauN, 52.5);
  EXPECT_EQ(o.gear1.H0, 0);
  EXPECT_NEAR(o.gear1.DaL, 89.39405768933938, 2e-6);
  EXPECT_NEAR(o.Dpa1, 89.39405768933938, 2e-6);
  EXPECT_NEAR(o.Dsm0_1, 89.14066483518587, 2e-6);
  EXPECT_NEAR(o.SaN1, 0.5770255384316928, 1e-6);
  EXPECT_NEAR(o.SpaN1, 3.8160992492735137, 1e-5);
  EXPECT_NEAR(o.Hf0Mn1, 1.009039455538856, 1e-12);
  EXPECT_NEAR(o.pair.epsA1, 0.5719499419741579, 1e-5);

  // Chamfers that meet the flank above the tip: no semitopping, kind 0.
  r = input(dir, helicalPair(), "T{click:Semitopping o topping:}{Enter}{Enter}{click:box31}{Enter}4,4{Enter}52,5{Enter}");
  EXPECT_TRUE(has(r.dump, "\tIl creatore non esegue il semitopping sui denti in esame.\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "\tNon si ha semitopping.\n"));

  // Mode 1: the chamfers (tau_n 55) derived to end the useful flank at DaL 90.
  r = input(dir, helicalPair(), "T{click:Semitopping o topping:}{Enter}{Enter}{Enter}{Enter}90{Enter}55{Enter}{Enter}C");
  ASSERT_TRUE(r.okel) << r.dump;
  EXPECT_NEAR(r.okel->gear1.Hpf0, 2.701738555905233, 1e-5);
  EXPECT_NEAR(r.okel->gear1.DaL, 90, 2e-4);
  EXPECT_EQ(r.okel->gear1.tipKind, 1);
}

TEST(TipE2E, ToppingByAKnownHobAndByTheWantedTip) {
  TempDir dir;
  // Kind cycled 1 -> 3 -> 2 (topping only), mode 2: H0 8.5 mm tops at 90.973.
  const std::string topping = "T{click:Semitopping o topping:}{click:Tipo di (semi)topping}{click:Tipo di (semi)topping}"
                              "{Enter}{Enter}{click:box31}{Enter}";
  TipRun r = input(dir, helicalPair(), topping + "8,5{Enter}");
  EXPECT_TRUE(has(r.dump, "\tH0 = 8,5 mm = 2,125 Mn\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "box\tbox22\t 90,973\n"));
  EXPECT_TRUE(has(r.dump, "\tCh = 0 mm = 0 Mn\n"));
  r = input(dir, helicalPair(), topping + "8,5{Enter}{Enter}C");
  ASSERT_TRUE(r.okel);
  EXPECT_EQ(r.okel->gear1.tipKind, 2);
  EXPECT_NEAR(r.okel->gear1.Da, 90.97295096082621, 1e-9);
  EXPECT_EQ(r.okel->gear1.DaL, r.okel->gear1.Da);
  EXPECT_DOUBLE_EQ(r.okel->rhoF0Mn1, 0.05);
  // H0 9 mm would top at 91.973, above the wanted tip.
  r = input(dir, helicalPair(), topping + "9{Enter}");
  EXPECT_TRUE(has(r.dump, "\tIl creatore non esegue il topping.  Diametro di testa: da lavorazione preliminare.\n"))
      << r.dump;
  // Mode 1: the hob derived to top exactly at the wanted tip.
  r = input(dir, helicalPair(),
            "T{click:Semitopping o topping:}{click:Tipo di (semi)topping}{click:Tipo di (semi)topping}"
            "{Enter}{Enter}{Enter}");
  EXPECT_TRUE(has(r.dump, "\tH0 = 8,82457174 mm = 2,20614293 Mn\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "\t(Controllare graficamente gli spigoli nell'inviluppo!)\n"));
}

TEST(TipE2E, WholeHelicalPairFromANewGearToOutput) {
  TempDir dir;
  ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, state::kNewGear, 0, 0, 0, 0}, dir.path()));
  // General data: Z 20/40, Mn 4, beta 15, Bu 30, A' 125.
  const std::string general = "D{Enter}20{Enter}40{Enter}4{Enter}15{Enter}30{Enter}125{Enter}{Enter}{Enter}";
  // Pinion tool-finished with profile II; the wheel ground with the proposed stock and profile III.
  const std::string roots = "P{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                            "{click:box11}{click:box12}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}";
  const std::string shifts = "X{click:X1 (o Invio a vuoto)}0.1{Enter}{Enter}{Enter}";
  // Pinion semitopped by a known hob (Hpf0 2.8 mm, tau_n 52.5); the wheel's tip at Ks 0.
  const std::string tips = "T{click:Semitopping o topping:}{Enter}{Enter}{click:box31}{Enter}2,8{Enter}52,5{Enter}{Enter}"
                           "E{Enter}{Enter}{Enter}{Enter}";
  const auto r = runProgram(dir.path(), "input", {"--no-chain", "--keys", general + roots + shifts + tips + "C"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "next: output"));
  const auto h = readHandoff(dir.path());
  ASSERT_TRUE(h);
  EXPECT_EQ(h->record.state, 120);
  const auto okel = readOkel(dir / "OKEL");
  ASSERT_TRUE(okel) << okel.error().message();
  const OkelData& o = *okel;

  // Line 1.
  EXPECT_EQ(o.kind, 3);
  EXPECT_EQ(o.Z2, 40);
  EXPECT_EQ(o.Z1, 20);
  EXPECT_EQ(o.HarMn, 1);
  EXPECT_EQ(o.Mn, 4);
  EXPECT_EQ(o.alfaN, 20);
  EXPECT_EQ(o.beta, 15);
  EXPECT_NEAR(o.alfaT, 20.64689648704647, 1e-12);
  EXPECT_EQ(o.betaB, 0);
  EXPECT_EQ(o.sign2, 1);
  EXPECT_EQ(o.Bu, 30);
  EXPECT_EQ(o.helixType, 1);
  EXPECT_EQ(o.Dm1, 0);
  EXPECT_EQ(o.finish1, kToolFinish);
  EXPECT_EQ(o.finish2, kGrinding);
  EXPECT_EQ(o.u0Angle1, 5);
  EXPECT_EQ(o.u0Angle2, 5);
  // the pinion's hob with chamfers: Hr0* = Hpf0* + (pi/4 - Hpf0* tan an - rho cos tn)/tan tn
  EXPECT_NEAR(o.Hf0Mn1, 1.0811110371815076, 1e-12);
  EXPECT_NEAR(o.Hr0Mn1, 1.0604463712106311, 1e-12);
  EXPECT_EQ(o.rhoF0Mn1, 0.1);
  // the wheel without hob data: the default tool tip
  EXPECT_NEAR(o.Hf0Mn2, 1.25, 1e-9);
  EXPECT_EQ(o.rhoF0Mn2, 0.2);
  EXPECT_EQ(o.Hr0Mn2, 0);
  // no stock on the pinion: Dpa = Dsm0, where the chamfer meets the involute
  EXPECT_NEAR(o.Dsm0_1, 89.38133330323382, 2e-6);
  EXPECT_EQ(o.Dpa1, o.Dsm0_1);
  EXPECT_NEAR(o.SaN1, 0.5653083042175364, 1e-6);
  EXPECT_NEAR(o.SpaN1, 3.8226162153473484, 1e-5);
  EXPECT_EQ(o.Dsm0_2, 0);
  EXPECT_EQ(o.Dpa2, 0);
  EXPECT_EQ(o.SaN2, 0);
  EXPECT_EQ(o.SpaN2, 0);

  // The gear blocks.
  const GearBlock& p = o.gear1;
  EXPECT_EQ(p.X, 0.1);
  EXPECT_NEAR(p.Da, 91.62209443280663, 1e-9);
  EXPECT_EQ(p.DaL, o.Dpa1);
  EXPECT_EQ(p.IbnMn, 0.02);
  EXPECT_EQ(p.Ibn0Mn, 0.02);
  EXPECT_EQ(p.Ha0Mn, 1.25);
  EXPECT_EQ(p.roA0Mn, 0.2);
  EXPECT_EQ(p.U0Mn, 0);
  EXPECT_EQ(p.H0, 0);
  EXPECT_EQ(p.tauN, 52.5);
  EXPECT_EQ(p.Hpf0, 2.8);
  EXPECT_EQ(p.tipKind, 1);
  EXPECT_EQ(p.tipState, 1);
  EXPECT_EQ(p.buildText, "- Profilo II e finitura di utensile             ");
  const GearBlock& w = o.gear2;
  EXPECT_NEAR(w.X, 0.09579865, 1e-12);
  EXPECT_NEAR(w.Da, 174.41057806561327, 1e-9);
  EXPECT_EQ(w.DaL, w.Da);
  EXPECT_EQ(w.IbnMn, 0.02);
  EXPECT_EQ(w.Ibn0Mn, -0.048);  // stock sin 20 / 4 * 4^(1/3) = 0.136 mm
  EXPECT_EQ(w.Ha0Mn, 1.3492);
  EXPECT_EQ(w.roA0Mn, 0.2);
  EXPECT_EQ(w.U0Mn, 0);
  EXPECT_EQ(w.H0, 0);
  EXPECT_EQ(w.tauN, 0);
  EXPECT_EQ(w.Hpf0, 0);
  EXPECT_EQ(w.tipKind, 0);
  EXPECT_EQ(w.tipState, 1);
  EXPECT_EQ(w.buildText, "- Profilo III e rettifica                       ");

  // The pair line.
  const PairLine& l = o.pair;
  EXPECT_EQ(l.Aw, 125);
  EXPECT_NEAR(l.A, 124.23314164920997, 1e-9);
  EXPECT_NEAR(l.alfaTw, 21.56044438056392, 1e-9);
  EXPECT_EQ(l.betaW, 0);
  EXPECT_NEAR(l.Xsum, 0.19579865, 1e-12);
  EXPECT_NEAR(l.K, 0.004084062302492281, 1e-9);
  EXPECT_NEAR(l.dw1, 83.33333333333333, 1e-9);
  EXPECT_NEAR(l.dw2, 166.66666666666666, 1e-9);
  EXPECT_NEAR(l.epsA1, 0.5709010498630948, 1e-6);  // at the limit of contact Dpa
  EXPECT_NEAR(l.epsA2, 0.7682674381322493, 1e-9);
  EXPECT_EQ(l.epsAlfa, 0);
  EXPECT_NEAR(l.epsBeta, 0.6178849559158557, 1e-12);
  EXPECT_EQ(l.sigla, "");
  EXPECT_EQ(l.memo, "");
  EXPECT_EQ(l.archivePath, "");
}

TEST(TipE2E, InternalRingTipInsideTheBaseCircleIsRefused) {
  TempDir dir;
  // Ring of 30 teeth, Mn 4, x 0, spur, with a 12-tooth pinion: the proposed tip
  // d - 2 Mn = 112 lies inside the base circle (db 112.763).
  OkelData ring = smallPinionPair();
  ring.sign2 = -1, ring.Z2 = 30, ring.beta = 0, ring.alfaT = 20;
  ring.pair.Aw = ring.pair.A = 36, ring.pair.alfaTw = 20;
  ring.gear1.Da = ring.gear1.DaL = 56;
  ring.gear2.Da = ring.gear2.DaL = 114;
  TipRun r = input(dir, ring, "E{click:box21}{Enter}");
  EXPECT_TRUE(has(r.dump, "box\tbox22\t proposto 112\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "box\tbox12\t\n"));  // no hob data for an internal gear
  r = input(dir, ring, "E{click:box21}{Enter}{Enter}");
  EXPECT_TRUE(has(r.dump, "deve superare il diametro di base  Db = 112,763 mm.")) << r.dump;
  // A tip outside it and short of the pinion's interference point is taken; a
  // limit of contact below the tip is refused.
  r = input(dir, ring, "E{click:Limitazione di contatto}{Enter}116{Enter}{Enter}115{Enter}");
  EXPECT_TRUE(has(r.dump, "\tNon può essere  DaL < Da  per dentatura interna!\n")) << r.dump;
  r = input(dir, ring, "E{click:box21}{Enter}116{Enter}{Enter}{Enter}C");
  EXPECT_TRUE(has(r.out, "next: output")) << r.dump;
  ASSERT_TRUE(r.okel);
  EXPECT_EQ(r.okel->gear2.Da, 116);
  EXPECT_NEAR(r.okel->pair.epsA2, 0.5856215741822777, 1e-9);  // -30 (tan aD - tan 20)/(2 pi), tan aD = 0.241318
}
