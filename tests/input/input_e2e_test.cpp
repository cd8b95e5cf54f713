// The real input program driven headless: a new pair typed through the general
// data, refusals and failures on the screen, the gear in memory, the hand-over,
// and the keys that would reset a gear.
#include <gtest/gtest.h>

#include "common/files/codici.h"
#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "common/gearmath.h"
#include "support/run_program.h"
#include "support/tempdir.h"

using namespace okel;
using okel::test::runProgram;
using okel::test::TempDir;

namespace {
using okel::test::has;

void writeRecord(const TempDir& dir, int state, int modCount = 3) {
  ASSERT_FALSE(writeHandoff(HandoffRecord{modCount, modCount, state, 0, 0, 0, 0}, dir.path()));
}

// A pair with every step done, as output would find it.
OkelData loadedPair() {
  OkelData d;
  d.kind = 3, d.Z1 = 20, d.Z2 = 40, d.Mn = 4, d.alfaN = 20, d.beta = 15, d.Bu = 30, d.HarMn = 1;
  d.pair.Aw = 125, d.pair.Xsum = 0.19579865;
  d.gear1.Ha0Mn = d.gear2.Ha0Mn = 1.25;
  d.gear1.buildText = "- Profilo II e finitura di utensile";
  d.gear2.buildText = "- Profilo II e finitura di utensile";
  d.gear1.Da = d.gear1.DaL = 92.8, d.gear2.Da = d.gear2.DaL = 174.4;
  d.block99[89][1] = 2e8;  // load-capacity data present
  return d;
}

// The number a box of the dump shows.
double boxValue(const std::string& dump, const std::string& box) {
  const std::string key = "box\t" + box + "\t";
  const auto at = dump.find(key);
  if (at == std::string::npos) return -1;
  std::string text = dump.substr(at + key.size(), dump.find('\n', at) - at - key.size());
  return fp(text);
}

struct InputRun {
  int status;
  std::string out, dump;
};
InputRun input(const TempDir& dir, const std::string& keys) {
  auto r = runProgram(dir.path(), "input", {"--no-chain", "--keys", keys, "--dump", "d.txt"});
  return {r.status, r.out + r.err, dir.read("d.txt")};
}
}  // namespace

TEST(InputE2E, NewPairThroughTheGeneralDataToTheMainScreen) {
  TempDir dir;
  writeRecord(dir, state::kNewGear, 7);
  dir.write("TOT1", "old");
  // From the main screen: D, then U, Z1, Z2, Mn, beta, Bu, A' in the order asked,
  // «Controllo», and Enter back to the main screen.
  const InputRun r = input(dir, "D{Enter}20{Enter}40{Enter}4{Enter}15{Enter}30{Enter}125{Enter}{Enter}{Enter}");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r.dump, "button\t&Dati generali\tenabled\n"));
  EXPECT_TRUE(has(r.dump, "button\t&Piede  e fianco dente,  pignone\tenabled\n"));
  EXPECT_TRUE(has(r.dump, "button\tp&Iede e fianco dente, ruota\tenabled\n"));
  EXPECT_TRUE(has(r.dump, "button\tcoeff. di spostamento  &X1 , X2\tdisabled\n"));
  EXPECT_TRUE(has(r.dump, "button\t&Calcolo e output\tdisabled\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "\tDa fare o ripetere:\n"));
  EXPECT_TRUE(has(r.dump, "\tPiede e fianco dente pignone\n"));
  // A new job: working files wiped, numbering advanced.
  EXPECT_FALSE(dir.exists("TOT1"));
  auto c = readCodici(dir.path());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->number, 1);

  // The same typing stopped after «Controllo» shows the results.
  const InputRun check = input(dir, "D{Enter}20{Enter}40{Enter}4{Enter}15{Enter}30{Enter}125{Enter}{Enter}");
  EXPECT_TRUE(has(check.dump, "text\t100.00\t55.00\t\u03B1\n"));
  EXPECT_TRUE(has(check.dump, "\t55.00\tt' = 21,56044\n"));
  EXPECT_TRUE(has(check.dump, "\tK  =  0,00408\n"));
  EXPECT_TRUE(has(check.dump, "\tß  = 0,618\n"));
  EXPECT_TRUE(has(check.dump, "box\tbox23\t 0,19579865\n"));
  EXPECT_TRUE(has(check.dump, "box\tbox24\t 2\n"));
}

TEST(InputE2E, RefusalsAndFailuresOnTheGeneralData) {
  TempDir dir;
  const struct {
    const char* keys;
    const char* expected;
  } cases[] = {
      {"D0,8{Enter}", "label\t      ERRATO   U < 1 !\n"},
      {"D0,8{Enter}1{Enter}20{Enter}", "box\tbox24\t 1\n"},
      {"D2,05{Enter}20{Enter}", "box\tbox32\tZ2 teorico = 41\n"},
      {"D2,05{Enter}20{Enter}4", "box\tbox32\t4\n"},  // the first key clears the proposal
      {"D2,05{Enter}20{Enter}{Enter}", "box\tbox32\t 41\n"},  // Enter accepts it
      {"D2,1{Enter}15{Enter}{Enter}", "ERRATO   Z2:  numero intero > 0 !"},  // 31.5 teeth
      {"D{click:box13}{Enter}8.063412{Enter}", "box\tbox13\t 8,10947778\n"},
      {"D{click:box13}{Enter}8,5{Enter}", "box\tbox14\t 8° 50' 00''\n"},
      {"D{Enter}20{Enter}40{Enter}4{Enter}15{Enter}30{Enter}100{Enter}{Enter}", "\tSoluzione impossibile !\n"},
      // mode 4: a target X-sum that no helix angle reaches with this A' and Mn
      {"D{Enter}20{Enter}40{Enter}4{Enter}{Enter}{Enter}{Enter}125{Enter}{click:box23}5{Enter}{Enter}",
       "\tImpossibile ottenere   X1+X2 = 5  con  ß,  A'  e  Mn  proposti!\n"},
      // bad module, teeth and centre distance are refused where typed
      {"D{Enter}20{Enter}40{Enter}abc{Enter}", "box\tbox33\t\n"},
      {"D{Enter}20{Enter}40{Enter}-4{Enter}", "label\t      ERRATO   Mn < 0 !\n"},
      {"D{Enter}-20{Enter}", "label\t      ERRATO   Z1:  numero intero >= 0 !\n"},
      {"D{Enter}20{Enter}0{Enter}", "box\tbox32\t\n"},
      {"D{Enter}20{Enter}40{Enter}4{Enter}15{Enter}30{Enter}-125{Enter}", "label\t      ERRATO   A' < 0 !\n"},
      // Z2 before Z1: both asked again
      {"D{Enter}{Enter}40{Enter}", "box\tbox31\t\n"},
      // «Controllo» while A' is missing says so instead of dividing by zero
      {"D{Enter}20{Enter}40{Enter}4{Enter}{Enter}{Enter}{click:box34}", "label\t      Manca  A' :  introdurlo prima del Controllo.\n"},
      // ... and so it does for the teeth and the module, while it still waits for them
      {"D{click:box34}", "label\t      Manca  Z1 :  introdurlo prima del Controllo.\n"},
      {"D{Enter}20{Enter}{Enter}", "label\t      Manca  Z2 :  introdurlo prima del Controllo.\n"},
      {"D{Enter}20{Enter}{click:box34}", "label\t      Manca  Z2 :  introdurlo prima del Controllo.\n"},
      {"D{Enter}20{Enter}40{Enter}{Enter}", "label\t      Manca  Mn :  introdurlo prima del Controllo.\n"},
      {"D{Enter}20{Enter}40{Enter}{click:box34}", "label\t      Manca  Mn :  introdurlo prima del Controllo.\n"},
      {"D{click:box34}7", "box\tbox31\t7\n"},  // the missing datum's box has the focus
      {"D{Enter}20{Enter}40{Enter}{click:box34}3", "box\tbox33\t3\n"},
      // absurd values are refused where typed: lengths from 10^6 mm, more than 10 000 teeth
      {"D{Enter}20{Enter}40{Enter}4{Enter}15{Enter}30{Enter}1e308{Enter}", "label\t      ERRATO   valore fuori campo !\n"},
      {"D{Enter}20{Enter}40{Enter}4{Enter}15{Enter}30{Enter}1e308{Enter}", "box\tbox22\t\n"},
      {"D{Enter}20{Enter}40{Enter}4{Enter}15{Enter}123456789012{Enter}", "label\t      ERRATO   valore fuori campo !\n"},
      {"D{Enter}20{Enter}40{Enter}1000000{Enter}", "label\t      ERRATO   valore fuori campo !\n"},
      {"D{Enter}1e9{Enter}", "label\t      ERRATO   numero di denti oltre 10000 !\n"},
      {"D{Enter}20{Enter}10001{Enter}", "label\t      ERRATO   numero di denti oltre 10000 !\n"},
      {"D{Enter}20{Enter}10000{Enter}", "box\tbox32\t 10000\n"},
      {"D{Enter}20{Enter}40{Enter}999999,9{Enter}", "box\tbox33\t 999999,9\n"},
      {"D1e5{Enter}20{Enter}", "box\tbox32\t\n"},  // no wheel of 2 000 000 teeth proposed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    writeRecord(dir, state::kNewGear);
    const InputRun r = input(dir, c.keys);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r.dump, c.expected)) << r.dump;
  }
  // Mode 4 finds beta back, mode 2 finds A' back (from the X-sum to 8 decimals).
  writeRecord(dir, state::kNewGear);
  InputRun m = input(dir, "D{Enter}20{Enter}40{Enter}4{Enter}{Enter}{Enter}{Enter}125{Enter}{click:box23}0,19579865{Enter}{Enter}");
  EXPECT_NEAR(boxValue(m.dump, "box13"), 15, 1e-7);
  EXPECT_TRUE(has(m.dump, "box\tbox14\t 15° 00' 00''\n"));
  writeRecord(dir, state::kNewGear);
  m = input(dir, "D{Enter}20{Enter}40{Enter}4{Enter}15{Enter}{Enter}{Enter}0,19579865{Enter}{Enter}");
  EXPECT_NEAR(boxValue(m.dump, "box22"), 125, 1e-6);

  // An internal pair refuses a wheel with no more teeth than the pinion.
  writeRecord(dir, state::kNewGear);
  InputRun r = input(dir, "{click:D. esterni}D{Enter}40{Enter}40{Enter}");
  EXPECT_TRUE(has(r.dump, "label\t   Z2  denti ruota\n"));
  EXPECT_TRUE(has(r.dump, "box\tbox32\t\n"));
  EXPECT_TRUE(has(r.dump, "ERRATO   Z2 <= Z1"));
}

TEST(InputE2E, SingleGearChoiceAndItsBoxes) {
  TempDir dir;
  writeRecord(dir, state::kNewGear);
  InputRun r = input(dir, "{click:Coppia}");
  EXPECT_TRUE(has(r.dump, "button\tRuota singola,  Click commuta\tenabled\n"));
  EXPECT_TRUE(has(r.dump, "\til programma la interpreta quale «ruota 2».\n"));
  EXPECT_FALSE(has(r.dump, "&Piede  e fianco dente,  pignone\tenabled"));

  r = input(dir, "{click:Coppia}D30{Enter}3{Enter}{Enter}{Enter}{click:box34}");
  EXPECT_TRUE(has(r.dump, "button\tp&Iede e fianco dente\tenabled\n"));
  EXPECT_TRUE(has(r.dump, "button\t&Piede  e fianco dente,  pignone\tdisabled\n"));
  EXPECT_FALSE(has(r.dump, "box\tbox31"));  // single gear: no pinion box ever shown
}

TEST(InputE2E, GearInMemoryHandedToOutput) {
  TempDir dir;
  ASSERT_FALSE(writeOkel(dir / "OKEL", loadedPair()));
  writeRecord(dir, state::kChanges, 3);
  InputRun r = input(dir, "");
  EXPECT_TRUE(has(r.dump, "button\t&Calcolo e output\tenabled\n"));
  EXPECT_TRUE(has(r.dump, "\tSono presenti dati Vod. In caso di modifiche geometriche saranno cancellati.\n"));
  EXPECT_FALSE(has(r.dump, "Da fare o ripetere:"));

  // Unchanged: OKEL rewritten with its load-capacity data, the counters and the
  // machining details kept.
  ASSERT_FALSE(writeHandoff(HandoffRecord{3, 3, state::kChanges, 0, 0, 1, -1}, dir.path()));
  r = input(dir, "C");
  EXPECT_TRUE(has(r.out, "next: output"));
  auto okel = readOkel(dir / "OKEL");
  ASSERT_TRUE(okel) << okel.error().message();
  EXPECT_EQ(okel->block99[89][1], 2e8);
  EXPECT_EQ(okel->gear1.buildText.size(), 48u);
  auto h = readHandoff(dir.path());
  ASSERT_TRUE(h);
  EXPECT_EQ(h->record.state, 120);
  EXPECT_EQ(h->record.modCount, 3);
  EXPECT_EQ(h->record.mach1, 1);
  EXPECT_EQ(h->record.mach2, -1);

  // Bu changed: modCount + 1, the load-capacity blocks cleared, the machining
  // details of the gear as it was void.
  ASSERT_FALSE(writeHandoff(HandoffRecord{3, 3, state::kChanges, 0, 0, 1, -1}, dir.path()));
  r = input(dir, "D{click:box21}40{Enter}{Enter}{Enter}C");
  EXPECT_TRUE(has(r.out, "next: output")) << r.dump;
  okel = readOkel(dir / "OKEL");
  ASSERT_TRUE(okel);
  EXPECT_EQ(okel->Bu, 40);
  EXPECT_EQ(okel->block99[89][1], 0);
  h = readHandoff(dir.path());
  ASSERT_TRUE(h);
  EXPECT_EQ(h->record.modCount, 4);
  EXPECT_EQ(h->record.mach1, 0);
  EXPECT_EQ(h->record.mach2, 0);

  // A change of teeth voids the later steps: no hand-over until they are done again
  // (the wheel proposed from the ratio kept, 2 x 21).
  writeRecord(dir, state::kChanges, 3);
  r = input(dir, "D{click:box31}21{Enter}{Enter}{Enter}{Enter}C");
  EXPECT_EQ(r.out.find("next: output"), std::string::npos);
  EXPECT_TRUE(has(r.dump, "button\t&Calcolo e output\tdisabled\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "\tCoeffic. di spostamento\n"));
}

TEST(InputE2E, OneKeyNeverDestroysTheGearInMemory) {
  TempDir dir;
  const std::string reset = "Se veramente volete cancellare i dati dell'ingranaggio in memoria";
  const struct {
    const char* once;
    const char* twice;
  } cases[] = {
      {"{Esc}", "{Esc}{Esc}"},
      {"{click:Coppia}", "{click:Coppia}{click:Coppia}"},
      {"D{click:box33}{click:Menu}", "D{click:box33}{click:Menu}{click:Menu}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.once);
    ASSERT_FALSE(writeOkel(dir / "OKEL", loadedPair()));
    writeRecord(dir, state::kChanges);
    InputRun r = input(dir, c.once);
    EXPECT_TRUE(dir.exists("OKEL"));
    EXPECT_TRUE(has(r.dump, "RIPETETE   ESC") || has(r.dump, reset)) << r.dump;
    r = input(dir, c.twice);
    EXPECT_FALSE(dir.exists("OKEL"));
  }
  // A new job has nothing to lose: a single Esc ends it.
  writeRecord(dir, state::kNewGear);
  dir.write("GRA1", "x");
  const InputRun r = input(dir, "{Esc}D");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(dir.exists("GRA1"));
  EXPECT_FALSE(dir.exists(kHandoffFileName));
}
