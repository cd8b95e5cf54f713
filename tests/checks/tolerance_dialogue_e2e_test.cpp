// The tolerance screen driven headless: the modification dialogue with its
// refusals and corrections, tool finish, switching gear and the local help.
#include <gtest/gtest.h>

#include "output/e2e_support.h"

using namespace okel;
using namespace okel::test;

namespace {
std::string runChecks(const TempDir& dir, const std::string& keys) {
  const RunResult r = runProgram(dir.path(), "checks", {"--no-chain", "--keys", keys, "--dump", "d.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  return dir.read("d.txt");
}

std::array<double, 7> row(const TempDir& dir, int r) {
  auto d = readOkel(dir / "OKEL");
  EXPECT_TRUE(d) << d.error().message();
  return d ? d->checkTable[static_cast<std::size_t>(r - 1)] : std::array<double, 7>{};
}

// A pair whose pinion is ground: mn 4, Ibn/Mn 0.03, Ibn0/Mn -0.07.
OkelData groundPinionPair() {
  OkelData d = makeGears({4, 20, 0, 20, 40, 1, 120}, GearSpec{.Da = 88, .IbnMn = 0.03, .Ibn0Mn = -0.07},
                         GearSpec{.Da = 168, .IbnMn = 0.02, .Ibn0Mn = 0.02});
  d.finish1 = 1;
  return d;
}

void expectRow(const TempDir& dir, int r, double ibn, double mm) {
  SCOPED_TRACE("row " + std::to_string(r));
  const auto v = row(dir, r);
  EXPECT_NEAR(v[0], ibn, 1e-12);
  EXPECT_NEAR(v[2], mm, 1e-12);
}
}  // namespace

TEST(ToleranceDialogue, ModifiedValuesWithRefusalsAndACorrection) {
  TempDir dir;
  writeJob(dir, groundPinionPair(), {1, 1, 400, 1, 0, 0, 0});
  // The proposal, then 2: cut 0.3 and field 0.05, final -0.1 and field 0.04.
  std::string dump = runChecks(dir, "T2{Enter}");
  EXPECT_TRUE(has(dump, "label\t   Modificare le tolleranze per  PIGNONE 1  -  Input\n")) << dump;
  EXPECT_TRUE(has(dump, "label\tScost. sup. al taglio, mm:\n"));
  EXPECT_FALSE(has(dump, "label\tCampo toller. taglio, mm:\n"));  // asked one after the other

  // Letters, a refused choice, a negative field and one beyond a module are refused, the box emptied.
  dump = runChecks(dir, "T9{Enter}");
  EXPECT_TRUE(has(dump, "box\tscelta\t\n")) << dump;
  dump = runChecks(dir, "T2{Enter}abc{Enter}");
  EXPECT_TRUE(has(dump, "box\tvalore1\t\n")) << dump;
  EXPECT_FALSE(has(dump, "label\tCampo toller. taglio, mm:\n"));
  dump = runChecks(dir, "T2{Enter}0,3{Enter}-0,05{Enter}");
  EXPECT_TRUE(has(dump, "box\tvalore2\t\n")) << dump;
  dump = runChecks(dir, "T2{Enter}0,3{Enter}5{Enter}");
  EXPECT_TRUE(has(dump, "box\tvalore2\t\n")) << dump;

  const std::string all = "T2{Enter}0,3{Enter}0,05{Enter}-0.1{Enter}0,04{Enter}";
  dump = runChecks(dir, all);
  EXPECT_TRUE(
      has(dump, "label\t   Tuttora lecite modifiche mediante click su un dato introdotto, correzione e Invio\n"))
      << dump;
  EXPECT_TRUE(has(dump, "\tTolleranze assegnate sullo spessore base normale:\n"));
  runChecks(dir, all + "{Esc}{Esc}");
  // Cut: 0.3 (Ibn0/Mn -0.075), 0.3 - 0.05 = 0.25 (-0.0625); final -0.1 (0.025), -0.14 (0.035).
  expectRow(dir, 5, -0.075, 0.3);
  expectRow(dir, 7, -0.0625, 0.25);
  expectRow(dir, 1, 0.025, -0.1);
  expectRow(dir, 3, 0.035, -0.14);

  // A click on the first value, a correction and Enter: the field typed stays.
  runChecks(dir, all + "{click:Scost. sup. al taglio}{Backspace}{Backspace}{Backspace}0,32{Enter}{Esc}{Esc}");
  expectRow(dir, 5, -0.08, 0.32);
  expectRow(dir, 7, -0.0675, 0.27);
  expectRow(dir, 1, 0.025, -0.1);
}

TEST(ToleranceDialogue, ToolFinishAsksTheCuttingValuesOnly) {
  TempDir dir;
  OkelData d = groundPinionPair();
  d.finish1 = 0;
  writeJob(dir, d, {1, 1, 400, 1, 0, 0, 0});
  const std::string keys = "T2{Enter}-0,05{Enter}0,04{Enter}";
  const std::string dump = runChecks(dir, keys);
  EXPECT_TRUE(has(dump, "label\tScost. sup. finale, mm:\n")) << dump;
  EXPECT_TRUE(has(dump, "box\tvalore3\t-0.05\n"));
  EXPECT_TRUE(has(dump, "box\tvalore4\t0.04\n"));
  runChecks(dir, keys + "{Esc}{Esc}");
  for (int r : {1, 5}) expectRow(dir, r, 0.0125, -0.05);
  for (int r : {3, 7}) expectRow(dir, r, 0.0225, -0.09);
}

TEST(ToleranceDialogue, SwitchingGearKeepsOnlyApprovedTolerances) {
  TempDir dir;
  OkelData d = internalPair();  // mn 2, tool finish
  d.gear2.IbnMn = 0.02;
  writeJob(dir, d, {1, 1, 400, 1, 0, 0, 0});
  // The pinion approved, the wheel (a proposal of its own) left on switching back.
  std::string dump = runChecks(dir, "T1{Enter}{click:Click per commutare}");
  EXPECT_TRUE(has(dump, "\tTolleranze sul vano base normale\n")) << dump;
  EXPECT_TRUE(has(dump, "box\tcommuta\tRUOTA  2  INTERNA\n"));
  EXPECT_TRUE(has(dump, "\t- al termine delle lavorazioni, scost. inferiore, mm\n"));
  EXPECT_TRUE(has(dump, "\t 0,04\n"));  // +0.04 and +0.08 for the space
  EXPECT_TRUE(has(dump, "\t 0,08\n"));
  dump = runChecks(dir, "T1{Enter}{click:Click per commutare}{click:Click per commutare}");
  EXPECT_TRUE(has(dump, "\tTolleranze assegnate sullo spessore base normale:\n")) << dump;  // the pinion as it stands
  runChecks(dir, "T1{Enter}{click:Click per commutare}{click:Click per commutare}{Esc}{Esc}");
  // The pinion: mn 2, Ibn 0, tool finish: B 0.025, -0.025 -> -0.02 (0.01) and
  // -(0.025 + 0.0436) -> -0.07 (0.035); the wheel's rows are empty.
  expectRow(dir, 1, 0.01, -0.02);
  expectRow(dir, 3, 0.035, -0.07);
  expectRow(dir, 2, 0, 0);
  expectRow(dir, 4, 0, 0);
}

TEST(ToleranceDialogue, TolerancesReadFromOkelAreShownAsTheyStand) {
  TempDir dir;
  writeJob(dir, internalPair(), {1, 1, 400, 1, 0, 0, 0});
  // The wheel approved and a backslash back to the menu of Okel.
  runChecks(dir, "T{click:Click per commutare}1{Enter}{click:Click per il ritorno}\\");
  expectRow(dir, 2, 0.015, 0.03);  // the space, tool finish, Ibn 0: -s B = +0.025 -> +0.03
  std::string dump = runChecks(dir, "T{click:Click per commutare}");
  EXPECT_TRUE(has(dump, "\tTolleranze assegnate sul vano base normale:\n")) << dump;
}

TEST(ToleranceDialogue, LocalHelpAndRestart) {
  TempDir dir;
  writeJob(dir, groundPinionPair(), {1, 1, 400, 1, 0, 0, 0});
  std::string dump = runChecks(dir, "T{click:Click:}");
  EXPECT_TRUE(has(dump, "box\thelp\tRiavvio\n")) << dump;
  EXPECT_TRUE(has(dump, "\tUna prenotazione successiva non cancella la precedente.\n"));
  EXPECT_FALSE(has(dump, "box\tscelta"));
  dump = runChecks(dir, "T{click:Click:}{Enter}");
  EXPECT_TRUE(has(dump, "box\thelp\tHelp locale\n")) << dump;
  EXPECT_TRUE(has(dump, "\tProspetto di possibili tolleranze sullo spessore base normale:\n"));
  EXPECT_TRUE(has(dump, "box\tscelta\t\n"));
  // A single gear cannot switch.
  TempDir single;
  writeJob(single, mesysSingleGear(), {1, 1, 400, 1, 0, 0, 0});
  dump = runChecks(single, "T{click:Click per commutare}");
  EXPECT_TRUE(has(dump, "box\tcommuta\tRuota singola esterna\n")) << dump;
  EXPECT_TRUE(has(dump, "\tRuota singola esterna\n"));
  // Its tolerances are those of gear 2: mn 1, Ibn 0, tool finish: -0.025 -> -0.02, -(0.025 + 0.03) -> -0.05.
  runChecks(single, "T1{Enter}{click:Click per il ritorno}{click:Esc}");
  expectRow(single, 2, 0.02, -0.02);
  expectRow(single, 4, 0.05, -0.05);
  expectRow(single, 1, 0, 0);
  dump = runChecks(single, "");
  EXPECT_TRUE(has(dump, "\tTolleranze di spessore assegnate.\n")) << dump;
}
