// shaper run headless on the OKEL and cutting records that the real output
// wrote: the analysis on the screen, approval and the way back to output.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "common/files/az9c.h"
#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "common/gearmath.h"
#include "output/e2e_support.h"
#include "shaper_e2e_support.h"
#include "support/pdf_content.h"
#include "support/print_files.h"

using namespace okel;
using okel::test::has;
using okel::test::runProgram;
using okel::test::TempDir;
using okel::test::shaper::calculate;
using okel::test::shaper::runShaper;
using okel::test::shaper::ShaperRun;

namespace {

// Counts line ends; the OKEL file is expected to have 157 lines.
int lineCount(const std::string& content) {
  int n = 0;
  for (char c : content) n += c == '\n';
  return n;
}

// An external spur pair z 20/40, mn 2, without shift, a' 60.
OkelData spurPair() {
  // The centre distance 60 is (20 + 40) · 2 / 2, which matches zero shift.
  OkelData d =
      test::makeGears({.Mn = 2, .Z1 = 20, .Z2 = 40, .Aw = 60}, test::GearSpec{.Da = 44}, test::GearSpec{.Da = 84});
  d.pair.sigla = "Fellows";
  return d;
}

}  // namespace

// The spur pair opens on the pinion. The keys choose 25 teeth and X0 0, accept the tip as it is,
// choose approval 1 and then conclude. The handoff moves to kShaperCut1 with modCount raised by
// one, and calcDone stays 1.
TEST(ShaperE2E, ApprovedCutterOfThePinionGoesBackToOutput) {
  TempDir dir;
  calculate(dir, spurPair());
  const auto before = readHandoff(dir.path());
  ASSERT_TRUE(before);
  const ShaperRun run = runShaper(dir, test::shaper::kApproveInternalCutter);
  EXPECT_EQ(run.result.out, "next: output\n") << run.dump;
  const auto after = readHandoff(dir.path());
  ASSERT_TRUE(after);
  EXPECT_EQ(after->record.state, state::kShaperCut1);
  EXPECT_EQ(after->record.modCount, before->record.modCount + 1);
  EXPECT_EQ(after->record.calcDone, 1);
  const std::string okelText = dir.read("OKEL");
  EXPECT_EQ(lineCount(okelText), 157);
  const auto okel = readOkel(dir / "OKEL");
  ASSERT_TRUE(okel);
  const auto rec = readAz9c(dir.path(), 1);
  ASSERT_TRUE(rec);
  EXPECT_EQ(okel->gear1.Ha0Mn, rec->Ha0Mn);
  // The tip is sharp, so the rounding written to OKEL is 0.
  EXPECT_EQ(okel->gear1.roA0Mn, 0);
  EXPECT_EQ(okel->kind, 3);
}

TEST(ShaperE2E, RootDiameterOfThePinionIsShownAsWorkedByHand) {
  TempDir dir;
  calculate(dir, spurPair());
  // The keys stop before the approval choice, so the analysis stays on the screen.
  const ShaperRun run = runShaper(dir, "25{Enter}0{Enter}{Enter}");
  EXPECT_TRUE(has(run.dump, "PIGNONE 1")) << run.dump;
  // x' + X0 = 0: A = a0 = 2 (20 + 25) / 2 = 45; Df = 2A - Da0 = 90 - (50 + 2 * 2 * 1.25) = 35
  EXPECT_DOUBLE_EQ(test::cellValue(run.dump, "Diametro di piede effettivo,  Df1", 130), 35);
  // H = (Da - Df) / 2 = 4.5; the wheel's tip clearance A' - Da2/2 - Df1/2 = 60 - 42 - 17.5
  EXPECT_DOUBLE_EQ(test::cellValue(run.dump, "Altezza di dentatura effettiva,  H1", 130), 4.5);
  EXPECT_DOUBLE_EQ(test::cellValue(run.dump, "Gioco sulla testa del dente coniugato,  C2", 130), 0.5);
  // With Mn 2, D0a = d0 50 + 2 · 2 · 1.25 = 55.
  EXPECT_DOUBLE_EQ(test::cellValue(run.dump, "D0a,  diametro di testa", 130), 55);
  EXPECT_TRUE(has(run.dump, "box\tapprovazione\t 1:  approviamo")) << run.dump;
  // Nothing was approved: the record and OKEL stay as they were.
  const auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  // calculate left the state at kMenu, and no approval changed it.
  EXPECT_EQ(rec->record.state, state::kMenu);
}

// For the internal pair, shaper opens on the internal wheel, not the pinion.
TEST(ShaperE2E, InternalPairStartsOnTheWheelWithItsInterferenceCoefficient) {
  TempDir dir;
  calculate(dir, test::internalPair());
  const auto okel = readOkel(dir / "OKEL");
  ASSERT_TRUE(okel);
  const ShaperRun run = runShaper(dir, "25{Enter}0{Enter}{Enter}");
  EXPECT_TRUE(has(run.dump, "RUOTA  2  INTERNA")) << run.dump;
  // d0 = 50, db0 = 50 cos 20, Da0 = 55: Z0 tan(alfaA0) = 25 tan(acos(db0 / Da0))
  const double z0Tan = 25 * std::tan(std::acos(50 * std::cos(20 / kDegPerRad) / 55));
  // The shown coefficient is OKEL result 22 less Z0·tan(alfaA0), within 0.0006.
  EXPECT_NEAR(test::cellValue(run.dump, "Coeff. di non interferenza teste risp. al  Da2", 130),
              okel->result(22) - z0Tan, 0.0006);
}

// The keys click the input button and set Ha0/Mn 1.3, then give 25 teeth and X0 0. They open the
// tip choice and enter 1e9, which the analysis turns into the largest rounding, then approve and
// conclude.
TEST(ShaperE2E, ChangedAddendumAndRoundedTipReachOkel) {
  TempDir dir;
  calculate(dir, spurPair());
  const ShaperRun run = runShaper(
      dir,
      "{click:Click e input}1.3{Enter}25{Enter}0{Enter}{click:testa}{Enter}1e9{Enter}1{click:Click di conclusione}");
  EXPECT_EQ(run.result.out, "next: output\n") << run.dump;
  const auto okel = readOkel(dir / "OKEL");
  ASSERT_TRUE(okel);
  EXPECT_DOUBLE_EQ(okel->gear1.Ha0Mn, 1.3);
  // The largest rounding that reaches OKEL is more than 0.3.
  EXPECT_GT(okel->gear1.roA0Mn, 0.3);
  EXPECT_EQ(okel->gear1.buildText, "         Profilo finito di utensile");
}

// The first run enters a Z0 of 60 for the 60-tooth internal wheel; the second enters "abc" for X0.
// Each is refused, its box is emptied, and no "nan" appears on the screen.
TEST(ShaperE2E, BadInputIsRefusedAndTheBoxEmptied) {
  TempDir dir;
  calculate(dir, test::internalPair());
  // 60 teeth on a cutter for a 60-tooth internal wheel, then text that is no number
  const ShaperRun run = runShaper(dir, "60{Enter}");
  EXPECT_TRUE(has(run.dump, "box\tZ0\t\n")) << run.dump;
  const ShaperRun run2 = runShaper(dir, "25{Enter}abc{Enter}");
  EXPECT_TRUE(has(run2.dump, "box\tX0\t\n")) << run2.dump;
  EXPECT_FALSE(has(run2.dump, "nan")) << run2.dump;
}

TEST(ShaperE2E, MissingCuttingRecordIsNamed) {
  TempDir dir;
  calculate(dir, spurPair());
  // When the gear-1 cutting record is removed, shaper must name that file on its screen.
  std::filesystem::remove(dir / "AZ9C1");
  const ShaperRun run = runShaper(dir, "{Esc}");
  EXPECT_TRUE(has(run.dump, "AZ9C1")) << run.dump;
}

// OKEL_PRINT_DIR sends the booked printout into the temp directory. The booking is clicked before
// the analysis, and exactly one PDF must hold the analysis headings.
TEST(ShaperE2E, BookedPrintoutHoldsTheApprovedAnalysis) {
  TempDir dir;
  calculate(dir, spurPair());
  ::setenv("OKEL_PRINT_DIR", (dir / "stampe").c_str(), 1);
  const ShaperRun run =
      runShaper(dir, "{click:Click prenotaz}{click:Z0}25{Enter}0{Enter}{Enter}1{click:Click di conclusione}");
  ::unsetenv("OKEL_PRINT_DIR");
  EXPECT_EQ(run.result.out, "next: output\n") << run.result.err;
  const auto pdfs = test::printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u);
  const std::string text = test::pdfText(dir.read("stampe/" + pdfs[0].path.filename().string()));
  for (const char* line :
       {"    -    Taglio di utensile-pignone", "PIGNONE 1", "Dati dell'utensile:", "Z0,  numero di denti",
        "Limitazioni e dati del dente costruito:", "Diametro di piede effettivo,  Df1",
        "Dati d'ingranamento fra utensile e pezzo a fine taglio:", "A1,  interasse",
        "Xg0_1,  coeff. di spost. di generazione di taglio della dentatura"})
    EXPECT_TRUE(has(text, line)) << line << "\n" << text;
}

// Clicking help shows the help page and relabels its box "Riavvio". A second click returns to the
// normal view, labelled "Help".
TEST(ShaperE2E, HelpPageAndBack) {
  TempDir dir;
  calculate(dir, spurPair());
  const ShaperRun help = runShaper(dir, "{click:help}");
  EXPECT_TRUE(has(help.dump, "Per denti interni la definizione dei dati è obbligatoria per accedere a Unev."))
      << help.dump;
  EXPECT_TRUE(has(help.dump, "box\thelp\tRiavvio"));
  const ShaperRun advanced = runShaper(dir, "{click:help}{click:procedure avanzate}");
  EXPECT_TRUE(has(advanced.dump, "(Un programma specifico per dentature interne da brocciare è disponibile a parte.)"));
  const ShaperRun back = runShaper(dir, "{click:help}{click:help}");
  EXPECT_TRUE(has(back.dump, "box\thelp\tHelp"));
  EXPECT_FALSE(has(back.dump, "obbligatoria"));
}

// The pinion is approved with Ha0/Mn 1.3 and the wheel with 30 teeth and X0 0.1, then the view
// switches back before concluding. After two approvals the state is kShaperCutBoth and modCount is
// 3. OKEL gets 1.3 for gear 1 but keeps 1.25 for gear 2.
TEST(ShaperE2E, SwitchingGearKeepsTheChangedAddendumAndBothApprovalsGive403) {
  TempDir dir;
  calculate(dir, spurPair());
  const ShaperRun run = runShaper(dir,
                                  "{click:Click e input}1.3{Enter}25{Enter}0{Enter}{Enter}1"
                                  "{click:Click per commutare}30{Enter}0.1{Enter}{Enter}1"
                                  "{click:Click per commutare}{click:Click di conclusione}");
  EXPECT_EQ(run.result.out, "next: output\n") << run.dump;
  EXPECT_TRUE(has(run.dump, "box\tHa0\tHa0/Mn = 1,3")) << run.dump;
  const auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.state, state::kShaperCutBoth);
  EXPECT_EQ(rec->record.modCount, 3);
  const auto okel = readOkel(dir / "OKEL");
  ASSERT_TRUE(okel);
  EXPECT_DOUBLE_EQ(okel->gear1.Ha0Mn, 1.3);
  EXPECT_DOUBLE_EQ(okel->gear2.Ha0Mn, 1.25);
}

// A rounding of 0.9 with Mn 2 is above the largest rounding of a 25-tooth cutter, which is about
// 0.373 per module. The analysis ends with one of the two messages, the approval key gives
// nothing, and the state stays kMenu.
TEST(ShaperE2E, RoundingTooLargeEndsWithAMessageAndNoApproval) {
  TempDir dir;
  calculate(dir, spurPair());
  const ShaperRun run = runShaper(dir, "25{Enter}0{Enter}{click:testa}{Enter}0.9{Enter}1{click:Click di conclusione}");
  EXPECT_TRUE(has(run.dump, "Condizione di taglio impossibile o non analizzabile graficamente.") ||
              has(run.dump, "a0/Mn  impossibile"))
      << run.dump;
  EXPECT_FALSE(has(run.dump, "nan"));
  // Leaving with nothing approved keeps the state.
  EXPECT_EQ(run.result.out, "next: output\n");
  const auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.state, state::kMenu);
}

namespace {

// Counts commas + 1 on each line read, so a line with no comma counts as one value.
int valueCount(const std::string& content) {
  int n = 0;
  std::istringstream in(content);
  std::string line;
  while (std::getline(in, line)) {
    int commas = 0;
    for (char c : line) commas += c == ',';
    n += commas + 1;
  }
  return n;
}
// Splits at each comma and line end and skips '\r', so CRLF files give the same values. Text after
// the last separator is dropped.
std::vector<std::string> values(const std::string& content) {
  std::vector<std::string> out;
  std::string v;
  for (char c : content) {
    if (c == ',' || c == '\n') {
      out.push_back(v), v.clear();
    } else if (c != '\r') {
      v += c;
    }
  }
  return out;
}

}  // namespace

// The wheel's cutting record grows from 48 to 60 values when the cutter is approved. output keeps
// it unchanged, and machining then cuts the wheel.
TEST(ShaperE2E, ApprovedCutterOfAnInternalWheelWritesItsFilesAndMachiningCutsIt) {
  TempDir dir;
  calculate(dir, test::internalPair());
  const std::string az9cBefore = dir.read("AZ9C2");
  ASSERT_EQ(valueCount(az9cBefore), 48);
  const auto okelBefore = readOkel(dir / "OKEL");
  ASSERT_TRUE(okelBefore);
  const ShaperRun run = runShaper(dir, test::shaper::kApproveInternalCutter);
  ASSERT_EQ(run.result.out, "next: output\n") << run.dump;
  const auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.state, state::kShaperCut2);

  const std::string az9c = dir.read("AZ9C2");
  ASSERT_EQ(valueCount(az9c), 60);
  const auto before = values(az9cBefore), after = values(az9c);
  // Index 11 holds the cutter flag, and index 19 holds the arc flag.
  EXPECT_EQ(after[11], "1");  // the pinion-type cutter
  EXPECT_EQ(after[19], "0");  // no arc
  // untouched: alfaT, beta, psiC, finishing; rSm0, rDaL, psiF, Mn, rb, r; z, s, L3.5, ra, xf; L4.1, L4.2
  for (int i : {4, 5, 8, 12, 13, 14, 16, 17, 18, 20, 27, 28, 29, 31, 32, 39, 40}) EXPECT_EQ(after[i], before[i]) << i;
  // Expected counts: AZ9E2 has 205 values and each ROTF file 373, and the thirteenth value of
  // ROTF1 reads 9.
  EXPECT_EQ(valueCount(dir.read("AZ9E2")), 205);
  const std::string rotf1 = dir.read("ROTF1"), rotf2 = dir.read("ROTF2");
  EXPECT_EQ(valueCount(rotf1), 373);
  EXPECT_EQ(valueCount(rotf2), 373);
  EXPECT_EQ(values(rotf1)[12], "9");

  const std::string okelText = dir.read("OKEL");
  EXPECT_EQ(lineCount(okelText), 157);
  const auto okel = readOkel(dir / "OKEL");
  ASSERT_TRUE(okel);
  EXPECT_EQ(okel->kind, 3);
  // The Fellows marker of gear 2 is set, and gear 1's Ha0Mn and roA0Mn stay as before.
  EXPECT_EQ(okel->block99[kBlock99FellowsRow2 - 1][0], 1);
  EXPECT_EQ(okel->gear2.Ha0Mn, 1.25);
  EXPECT_EQ(okel->gear2.roA0Mn, 0);
  EXPECT_EQ(okel->gear2.U0Mn, 0);
  EXPECT_EQ(okel->gear1.Ha0Mn, okelBefore->gear1.Ha0Mn);
  EXPECT_EQ(okel->gear1.roA0Mn, okelBefore->gear1.roA0Mn);

  // output recalculates and keeps the cutting record of 60 values
  const auto out = runProgram(dir.path(), "output", {"--no-chain", "--keys", "x{Enter}{Esc}"});
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(valueCount(dir.read("AZ9C2")), 60);
  // Recalculating must leave AZ9C2 byte-identical, not cut back to 48 values.
  EXPECT_EQ(dir.read("AZ9C2"), az9c);

  // machining cuts the wheel with the pinion-type cutter
  auto h = readHandoff(dir.path());
  ASSERT_TRUE(h);
  HandoffRecord r = h->record;
  // The handoff is pointed at the machining of gear 2 with mach2 0, so the test can see machining
  // set mach2 to 1.
  r.state = state::kMachining2, r.calcDone = 1, r.mach2 = 0;
  ASSERT_FALSE(writeHandoff(r, dir.path()));
  const auto mach = runProgram(dir.path(), "machining", {"--no-chain", "--keys", "{Enter}"});
  ASSERT_EQ(mach.status, 0) << mach.err;
  EXPECT_EQ(mach.out, "next: menu\n");
  h = readHandoff(dir.path());
  ASSERT_TRUE(h);
  EXPECT_EQ(h->record.mach2, 1);
}

// Approving a 30-tooth cutter for the external gear 2 still writes 60 values, but no ROTF or AZ9E
// file.
TEST(ShaperE2E, ExternalGearWritesNoRotf) {
  TempDir dir;
  calculate(dir, spurPair());
  const ShaperRun run =
      runShaper(dir, "{click:Click per commutare}30{Enter}0{Enter}{Enter}1{click:Click di conclusione}");
  ASSERT_EQ(run.result.out, "next: output\n") << run.dump;
  EXPECT_EQ(valueCount(dir.read("AZ9C2")), 60);
  EXPECT_FALSE(std::filesystem::exists(dir / "ROTF1"));
  EXPECT_FALSE(std::filesystem::exists(dir / "ROTF2"));
  EXPECT_FALSE(std::filesystem::exists(dir / "AZ9E2"));
}

// A flagged cutter writes −1 at index 11 and no profile files. Machining, run with no keys, only
// shows its message that the fillet cannot be defined.
TEST(ShaperE2E, FlaggedCutterWritesNoProfileAndMachiningOnlyReportsIt) {
  TempDir dir;
  calculate(dir, test::internalPair());
  // 55 teeth and X0 -0.3 on the 60-tooth wheel: the working pitch circle of the
  // cutter passes the corner of its tip.
  const ShaperRun run = runShaper(dir, "55{Enter}-0.3{Enter}{Enter}1{click:Click di conclusione}");
  ASSERT_EQ(run.result.out, "next: output\n") << run.dump;
  EXPECT_TRUE(has(run.dump, "L'utensile considerato non permette analisi grafiche dirette.")) << run.dump;
  EXPECT_TRUE(has(run.dump, "V. Help, procedure avanzate, per un metodo alternativo."));
  EXPECT_EQ(values(dir.read("AZ9C2"))[11], "-1");
  EXPECT_FALSE(std::filesystem::exists(dir / "AZ9E2"));
  EXPECT_FALSE(std::filesystem::exists(dir / "ROTF1"));
  auto h = readHandoff(dir.path());
  ASSERT_TRUE(h);
  HandoffRecord r = h->record;
  r.state = state::kMachining2, r.calcDone = 1, r.mach2 = 0;
  ASSERT_FALSE(writeHandoff(r, dir.path()));
  std::filesystem::remove(dir / "screen.txt");
  const auto mach = runProgram(dir.path(), "machining", {"--no-chain", "--keys", "", "--dump", "screen.txt"});
  ASSERT_EQ(mach.status, 0) << mach.err;
  const std::string dump = dir.read("screen.txt");
  EXPECT_TRUE(has(dump, "Unev non è in grado di definire il fillet di questa dentatura.")) << dump;
  EXPECT_TRUE(has(dump, "Si può solo stampare il riepilogo del taglio con utensile Fellows."));
  EXPECT_FALSE(std::filesystem::exists(dir / "AZ9E2"));
}

// Clicking "testa" twice selects chamfered corners. A length of 0.9 is refused and the approval
// box does not appear. Enter dismisses the message, and 0.3 is then analysed and shown as " 0,3".
TEST(ShaperE2E, ChamfersTooLongAreRefusedThenAShorterOneIsAnalysed) {
  TempDir dir;
  calculate(dir, spurPair());
  // Tip thickness 0.873 mm (Mn 2): a chamfer of 0.9 mm has the half length
  // 0.9 / (2 sin((90 + alfaA0) / 2)) = 0.516, more than half of it.
  const ShaperRun tooLong = runShaper(dir, "25{Enter}0{Enter}{click:testa}{click:testa}{Enter}0.9{Enter}");
  EXPECT_TRUE(has(tooLong.dump, "box\ttesta\t         spigoli smussati")) << tooLong.dump;
  EXPECT_TRUE(has(tooLong.dump, "Input lunghezza tangenziale smusso [mm]:"));
  EXPECT_TRUE(has(tooLong.dump, "Lunghezza eccessiva!  Battere Invio e ridurla (o cambiar strada)"));
  EXPECT_FALSE(has(tooLong.dump, "box\tapprovazione"));
  const ShaperRun ok = runShaper(dir, "25{Enter}0{Enter}{click:testa}{click:testa}{Enter}0.9{Enter}{Enter}0.3{Enter}");
  EXPECT_EQ(test::cellText(ok.dump, "Smussi di testa, lunghezza tangenziale, mm", 130), " 0,3") << ok.dump;
  EXPECT_TRUE(has(ok.dump, "3:  modifichiamo solo gli smussi di testa"));
  EXPECT_TRUE(has(ok.dump, "Diametro di piede effettivo,  Df1"));
}
