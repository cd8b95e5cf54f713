// The span and pin checks of the real checks program on a spur pair computed by
// the real output, with the pinion's tolerances approved: the screens, the rows
// they store in OKEL's check table, and a pin too small to measure.
#include <gtest/gtest.h>

#include "output/e2e_support.h"

using namespace okel;
using namespace okel::test;

namespace {
// The gear as the real output leaves it (outputKeys lead to its commands and the
// menu), with the record the menu writes before starting checks.
void computed(const TempDir& dir, const OkelData& d, const std::string& outputKeys) {
  writeJob(dir, d, {1, 1, 120, 0, 0, 0, 0});
  RunResult r;
  runOutput(dir, outputKeys, &r);
  ASSERT_EQ(r.out, "next: menu\n") << r.err;
  ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, 400, 1, 0, 0, 0}, dir.path()));
}

// z 20/40, mn 1, x 0/0, a' 30: the MESYS gear as the pinion of a pair.
void computedSpurPair(const TempDir& dir) {
  OkelData d = makeGears({1, 20, 0, 20, 40, 1, 30}, GearSpec{.Da = 22}, GearSpec{.Da = 42});
  d.pair.sigla = "spur 20/40";
  computed(dir, d, "{Enter}{Enter}{Esc}");
}

RunResult runChecks(const TempDir& dir, const std::string& keys) {
  RunResult r = runProgram(dir.path(), "checks", {"--no-chain", "--keys", keys, "--dump", "d.txt"});
  EXPECT_EQ(r.status, 0) << r.err;
  return r;
}
}  // namespace

TEST(MeasurementE2E, SpanAndPinsStoredForThePinion) {
  TempDir dir;
  computedSpurPair(dir);
  const RunResult r = runChecks(dir, "T1{Enter}{click:Click per il ritorno}S{click:Click per il ritorno}"
                                     "M1.7{Enter}{click:Click per il ritorno}{Esc}");
  EXPECT_EQ(r.out, "next: menu\n");
  const auto d = readOkel(dir / "OKEL");
  ASSERT_TRUE(d) << d.error().message();
  const auto& t = d->checkTable;  // rows 1, 3, 5, 7, 9 are the pinion's
  // Span over 3 teeth: Wn 7.6604, Dw sqrt(18.7939^2 + Wn^2) = 20.295 -> 20.3, no Bw.
  EXPECT_EQ(t[0][1], 3);
  EXPECT_DOUBLE_EQ(t[2][1], 7.66);
  EXPECT_EQ(t[4][1], 0);
  EXPECT_DOUBLE_EQ(t[6][1], 20.3);
  EXPECT_EQ(t[8][1], 1);
  // Balls of 1.7 mm: M 22.29409 (MESYS 22.2941); the deviations of the two final
  // tolerances, worked apart for their reductions Ibn/Mn.
  EXPECT_DOUBLE_EQ(t[0][3], 1.7);
  EXPECT_NEAR(t[2][3], 22.29409, 1e-5);
  EXPECT_EQ(t[8][3], 1);
  for (int row : {0, 2}) {
    const double I = t[static_cast<std::size_t>(row)][0];
    const double expected = I == 0.02 ? -0.049 : I == 0.05 ? -0.124 : I == 0.03 ? -0.074 : 99;
    EXPECT_DOUBLE_EQ(t[static_cast<std::size_t>(row)][4], expected) << "row " << row + 1 << ", Ibn/Mn " << I;
  }
  for (std::size_t row : {1u, 3u, 5u, 7u, 9u})
    for (std::size_t col = 1; col < 5; ++col) EXPECT_EQ(t[row][col], 0) << "wheel row " << row + 1;
}

TEST(MeasurementE2E, PinScreenAndATooSmallPin) {
  TempDir dir;
  computedSpurPair(dir);
  runChecks(dir, "M1.7{Enter}");
  std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tVALORI NOMINALI:\n")) << dump;
  EXPECT_TRUE(has(dump, "\tMisura  M  tra   2  rulli  in opposizione\n"));
  EXPECT_TRUE(has(dump, "\t 22,294\n"));
  EXPECT_TRUE(has(dump, "\t(Tolleranza non assegnata.)\n"));
  runChecks(dir, "M0,1{Enter}");
  dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "Diametro troppo piccolo")) << dump;
  EXPECT_FALSE(has(dump, "\tVALORI NOMINALI:\n"));
  EXPECT_TRUE(has(dump, "box\tdiametro\t\n"));
}

TEST(MeasurementE2E, SpanScreenAndZwBoxes) {
  TempDir dir;
  computedSpurPair(dir);
  runChecks(dir, "S");
  std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tScartamento  Wn  normale ai fianchi dei denti\n")) << dump;
  EXPECT_TRUE(has(dump, "\t 2,72\n"));
  EXPECT_TRUE(has(dump, "\t 7,66\n"));
  EXPECT_TRUE(has(dump, "\tTolleranza non assegnata.\n"));
  // Lowered twice: never below 2 (MESYS: 4.7083 over 2 teeth, read at 19.3746).
  runChecks(dir, "S{click:Click: Zw diminuisce}{click:Click: Zw diminuisce}");
  dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "box\tzwMeno\t2\n")) << dump;
  EXPECT_TRUE(has(dump, "\t 4,708\n"));
  EXPECT_TRUE(has(dump, "\t 19,4\n"));
}

// An internal wheel: the span is read over spaces, with the warning lines.
TEST(MeasurementE2E, InternalWheelSpanWarns) {
  TempDir dir;
  computed(dir, internalPair(), "{Enter}{Enter}{Esc}");
  runChecks(dir, "S{click:Click per commutare}");
  const std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tLo scartamento per dentatura interna è leggibile solo mediante rullini\n")) << dump;
  EXPECT_TRUE(has(dump, "\tNumero di vani di lettura  Zw teorico\n"));
  EXPECT_FALSE(has(dump, "Lettura problematica"));  // spur
}

// Balls on a helix above 45 degrees with five teeth: the diametral measurement
// only, and no deviation of M.
TEST(MeasurementE2E, SteepHelixWithFewTeethGivesMdOnly) {
  TempDir dir;
  OkelData d = makeSingle({2, 20, 50, 0, 5, 1}, GearSpec{.X = 0.3, .Da = 21});
  d.pair.sigla = "vite";
  computed(dir, d, "{Enter}{Esc}");
  runChecks(dir, "M4{Enter}");
  const std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tMisura diametrale Md come per vite a evolvente\n")) << dump;
  EXPECT_FALSE(has(dump, "in opposizione"));
  EXPECT_FALSE(has(dump, "scost. di  M"));
  EXPECT_TRUE(has(dump, "\tVALORI EFFETTIVI:\n"));
}
