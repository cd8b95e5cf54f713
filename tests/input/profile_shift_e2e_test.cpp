// The profile-shift screen of the real input program, driven headless on a gear
// in memory: the study shown at once, the X2 box and the ratio, the diameter
// check, the voided tips, the KsL prompts, internal pairs and a single gear.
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

// A pair with every step done: 20/40, Mn 4, spur, X-sum 0.5 (A' and the working
// pressure angle from inv 20 + 0.5 tan 20 / 30).
OkelData pair(double Z2, double sign2, double Aw, double Xsum, double alfaTw) {
  OkelData d;
  d.kind = 3, d.Z1 = 20, d.Z2 = Z2, d.Mn = sign2 > 0 ? 4 : 2, d.alfaN = 20, d.beta = 0, d.alfaT = 20, d.Bu = 30;
  d.HarMn = 1, d.sign2 = sign2, d.helixType = 1;
  d.pair.Aw = Aw, d.pair.Xsum = Xsum, d.pair.alfaTw = alfaTw;
  d.gear1.X = Xsum / 2, d.gear2.X = sign2 > 0 ? Xsum / 2 : 1.5 * Xsum;
  for (GearBlock* b : {&d.gear1, &d.gear2}) {
    b->IbnMn = b->Ibn0Mn = 0.02, b->Ha0Mn = 1.25;
    b->buildText = "- Profilo II e finitura di utensile";
  }
  d.gear1.Da = d.gear1.DaL = 89.6, d.gear2.Da = d.gear2.DaL = sign2 > 0 ? 170.4 : 117;
  d.gear1.tipState = d.gear2.tipState = 1;
  return d;
}

struct ShiftRun {
  int status;
  std::string out, dump;
};
ShiftRun input(const TempDir& dir, const OkelData& d, const std::string& keys) {
  EXPECT_FALSE(writeOkel(dir / "OKEL", d));
  EXPECT_FALSE(writeHandoff(HandoffRecord{3, 3, state::kChanges, 0, 0, 0, 0}, dir.path()));
  auto r = runProgram(dir.path(), "input", {"--no-chain", "--keys", keys, "--dump", "d.txt"});
  return {r.status, r.out + r.err, dir.read("d.txt")};
}
}  // namespace

TEST(ProfileShiftE2E, PairThroughTheX2BoxAndTheCheck) {
  TempDir dir;
  const OkelData d = pair(40, 1, 121.8930194944, 0.5, 22.3167069038198);

  // The step done: the values in the boxes, the study at once.
  ShiftRun r = input(dir, d, "X");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r.dump, "box\tbox12\t 0,25\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "box\tbox13\t 0,25\n"));
  EXPECT_TRUE(has(r.dump, "box\tbox14\t 0,5\n"));
  EXPECT_TRUE(has(r.dump, "box\tbox11\tClick: KsL diversi da 0\n"));
  EXPECT_TRUE(has(r.dump, "\tIndagine equilibramento\n"));
  EXPECT_TRUE(has(r.dump, "\tNB: potrà essere invalidata da sottotaglio o limiti di coniugazione.\n"));
  EXPECT_TRUE(has(r.dump, "\t   KsL1 = 0,  KsL2 = 0\n"));
  EXPECT_TRUE(has(r.dump, "\tPer l'equilibramento dei fattori di Almen\n"));
  EXPECT_TRUE(has(r.dump, "\tPer l'equilibramento degli strisciamenti specifici\n"));
  EXPECT_TRUE(has(r.dump, "\tCoefficienti di spostamento X1 e X2\n"));
  EXPECT_TRUE(has(r.dump, "\t  risp.  per coefficienti di ribassamento di testa  Ks1 = 0  e  Ks2 = 0\n"));

  // X2 = 0.3 with the sum 0.5: X1 = 0.2, ratio 0.4; «Controllo» checks the
  // diameters (Df = d - 2 Mn (1.25 - xc), Da = d + 2 Mn (1 + x)); Enter goes back to
  // the main screen, where the tips are to be done again.
  r = input(dir, d, "X{click:X2 (o Invio a vuoto)}0.3{Enter}{Enter}");
  EXPECT_TRUE(has(r.dump, "box\tbox12\t 0,2\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "box\tbox13\t 0,3\n"));
  EXPECT_TRUE(has(r.dump, "box\tbox14\t 0,4\n"));
  EXPECT_TRUE(has(r.dump, "\tVerifica ingombro Piede\n"));
  EXPECT_TRUE(has(r.dump, "\tDiametro di piede risp. del pignone e della ruota\n"));
  EXPECT_TRUE(has(r.dump, "\t110.00\t") && has(r.dump, "\t 71,37\n") && has(r.dump, "\t 152,17\n"));
  EXPECT_TRUE(has(r.dump, "\t 89,6\n") && has(r.dump, "\t 170,4\n"));
  EXPECT_TRUE(has(r.dump, "\tnell'ipotesi che non vi siano ribassamenti - non resta in memoria:\n"));
  EXPECT_FALSE(has(r.dump, "sommario per la dentatura interna"));

  r = input(dir, d, "X{click:X2 (o Invio a vuoto)}0.3{Enter}{Enter}{Enter}C");
  EXPECT_FALSE(has(r.out, "next: output"));
  EXPECT_TRUE(has(r.dump, "\tTesta dente pignone\n")) << r.dump;
  EXPECT_FALSE(has(r.dump, "\tCoeffic. di spostamento\n"));

  // Typing X1, or a ratio after two empty boxes.
  r = input(dir, d, "X{click:X1 (o Invio a vuoto)}0.15{Enter}");
  EXPECT_TRUE(has(r.dump, "box\tbox13\t 0,35\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "box\tbox14\t 0,3\n"));
  r = input(dir, d, "X{click:X1 (o Invio a vuoto)}{Enter}{Enter}0.8{Enter}");
  EXPECT_TRUE(has(r.dump, "box\tbox12\t 0,4\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "box\tbox13\t 0,1\n"));

  // Two empty boxes leave X1 = X2 = 0, which do not make up the sum: no check.
  r = input(dir, d, "X{click:X1 (o Invio a vuoto)}{Enter}{Enter}{click:box24}");
  EXPECT_TRUE(has(r.dump, "label\t      Manca  X1 :  introdurlo prima del Controllo.\n")) << r.dump;
  EXPECT_FALSE(has(r.dump, "Verifica ingombro Piede"));
}

TEST(ProfileShiftE2E, KsLPromptsAndAPairWithoutRoom) {
  TempDir dir;
  // 20/40, Mn 4, A' 120: zero sum, no ratio; KsL 1.1 each leave no room.
  const OkelData d = pair(40, 1, 120, 0, 20);
  ShiftRun r = input(dir, d, "X{click:box11}1.1{Enter}");
  EXPECT_TRUE(has(r.dump, "label\t  KsL2  Ruota: coefficiente di ribassamento di testa presunto al limite dell'evolvente\n"))
      << r.dump;
  EXPECT_FALSE(has(r.dump, "Indagine equilibramento"));  // the work area cleared for the prompts

  r = input(dir, d, "X{click:box11}1.1{Enter}1,1{Enter}");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(has(r.dump, "box\tbox14\t    -\n")) << r.dump;
  EXPECT_TRUE(has(r.dump, "\t   KsL1 = 1,1,  KsL2 = 1,1\n"));
  EXPECT_TRUE(has(r.dump, "\tIndagine equilibramento impossibile: fuori campo evolventi.\n"));
  EXPECT_FALSE(has(r.dump, "Per l'equilibramento"));
  EXPECT_FALSE(has(r.dump, "box\tprompt"));
}

TEST(ProfileShiftE2E, InternalPairAndSingleGear) {
  TempDir dir;
  // 20/60 internal, Mn 2, A' 40.5.
  const OkelData ring = pair(60, -1, 40.5, 0.261311371388547, 21.8607609324341);
  ShiftRun r = input(dir, ring, "X");
  EXPECT_FALSE(has(r.dump, "box\tbox14\t")) << r.dump;
  EXPECT_TRUE(has(r.dump, "\tPer l'equilibramento dei fattori di Almen\n"));
  r = input(dir, ring, "X{Enter}");
  EXPECT_TRUE(has(r.dump, "\t(sommario per la dentatura interna, v. Fellows per il dato reale)\n"));

  OkelData single = pair(40, 1, 0, 0, 0);
  single.kind = 2, single.Z1 = 0, single.gear1 = GearBlock{};
  r = input(dir, single, "X{click:coeff. di spost.}0.4{Enter}{Enter}");
  EXPECT_TRUE(has(r.dump, "label\t  coeff. di spost.  X\n")) << r.dump;
  EXPECT_FALSE(has(r.dump, "Indagine equilibramento"));
  EXPECT_FALSE(has(r.dump, "box\tbox12\t"));
  EXPECT_TRUE(has(r.dump, "\tDiametro di piede\n"));
  EXPECT_TRUE(has(r.dump, "text\t140.00\t"));
  EXPECT_FALSE(has(r.dump, "text\t110.00\t"));
  EXPECT_TRUE(has(r.dump, "\t 171,2\n"));  // Da = 160 + 8 (1 + 0.4)
}
