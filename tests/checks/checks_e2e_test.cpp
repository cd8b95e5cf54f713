// The real checks program driven headless: the tolerances of a pair computed by
// the real output, the menu's rules, the printout, the hand-overs and files it
// cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "output/e2e_support.h"
#include "support/pdf_content.h"
#include "support/print_files.h"

using namespace okel;
using namespace okel::test;

namespace {
// Every run uses --no-chain and the key script, and is expected to exit with status 0. The dump is
// requested only when a file name is given.
RunResult runChecks(const TempDir& dir, const std::string& keys, const std::string& dump = {}) {
  std::vector<std::string> args{"--no-chain", "--keys", keys};
  if (!dump.empty()) args.insert(args.end(), {"--dump", dump});
  RunResult r = runProgram(dir.path(), "checks", args);
  EXPECT_EQ(r.status, 0) << r.err;
  return r;
}

// Counts newline characters, so a final line without a trailing newline is not counted.
int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// On a read error it records a test failure and returns a default OkelData, so the caller can go
// on checking.
OkelData readGear(const TempDir& dir) {
  auto d = readOkel(dir / "OKEL");
  EXPECT_TRUE(d) << d.error().message();
  return d ? *d : OkelData{};
}

// The KHK helical pair as the real output leaves it, with the record of the menu.
void computedHelicalPair(const TempDir& dir) {
  // Output must be left handing over to the menu. The handoff record is then overwritten with the
  // record the checks tests use, which differs from the one given to writeJob.
  writeJob(dir, khkHelicalPair(), {1, 1, 120, 0, 0, 0, 0});
  RunResult r;
  runOutput(dir, "{Enter}{Enter}{Esc}", &r);
  ASSERT_EQ(r.out, "next: menu\n") << r.err;
  ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, 400, 1, 0, 0, 0}, dir.path()));
}

// Builds one dump line: caption and enabled state, tab-separated and ending in a newline.
std::string button(const char* caption, bool enabled) {
  return std::string("button\t") + caption + "\t" + (enabled ? "enabled" : "disabled") + "\n";
}
}  // namespace

TEST(ChecksE2E, PinionTolerancesOfAComputedPairGoToOkel) {
  TempDir dir;
  computedHelicalPair(dir);
  const OkelData before = readGear(dir);
  ASSERT_TRUE(before.tail.has_value());
  ASSERT_EQ(before.finish1, 0);
  ASSERT_EQ(before.gear1.IbnMn, 0);

  // T1 and Enter assign the pinion tolerances, the click returns to the menu, and Esc leaves
  // through the menu hand-over. The handoff record must come back unchanged.
  const RunResult r = runChecks(dir, "T1{Enter}{click:Click per il ritorno}{Esc}");
  EXPECT_EQ(r.out, "next: menu\n");
  EXPECT_EQ(lineCount(dir.read("OKEL")), 157);
  EXPECT_EQ(readHandoff(dir.path())->record, (HandoffRecord{1, 1, 400, 1, 0, 0, 0}));

  const OkelData after = readGear(dir);
  EXPECT_FALSE(after.tail.has_value());
  // Tool finish, mn 3, Ibn 0: B = 0.025, f = 0.02 * 3^0.75 + 0.01 = 0.0556;
  // final -0.025 -> -0.02 and -0.0806 -> -0.08; Ibn/Mn 0.02/3 and 0.08/3 to 4 decimals;
  // the cutting rows 5 and 7 copy rows 1 and 3.
  std::array<std::array<double, 7>, 10> expected{};
  // Zero-based rows 0 and 4 are rows 1 and 5 of the comment above; rows 2 and 6 are rows 3 and 7.
  for (std::size_t row : {0u, 4u}) expected[row][0] = 0.0067, expected[row][2] = -0.02;
  for (std::size_t row : {2u, 6u}) expected[row][0] = 0.0267, expected[row][2] = -0.08;
  for (std::size_t row = 0; row < 10; ++row)
    for (std::size_t col = 0; col < 7; ++col)
      EXPECT_NEAR(after.checkTable[row][col], expected[row][col], 1e-12) << "row " << row + 1 << " column " << col + 1;
  // The vod line is cleared to empty texts and zero integers.
  EXPECT_EQ(after.vodLine.texts, (std::array<std::string, 3>{}));
  EXPECT_EQ(after.vodLine.ints, (std::array<int, 2>{}));
  // Every other value as output wrote it.
  OkelData same = before;
  same.tail.reset();
  same.checkTable = after.checkTable;
  same.vodLine = after.vodLine;
  // Comparing the formatted files catches a change to any value other than the tail, the check
  // table and the vod line.
  EXPECT_EQ(formatOkel(after), formatOkel(same));
}

TEST(ChecksE2E, ToleranceStatusOnTheMenu) {
  TempDir dir;
  computedHelicalPair(dir);
  // Without Esc the program stays on the menu, so the dump shows the status lines after the pinion
  // was assigned.
  runChecks(dir, "T1{Enter}{click:Click per il ritorno}", "d.txt");
  std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tTolleranze di spessore assegnate per il pignone.\n")) << dump;
  EXPECT_TRUE(has(dump, "\tTolleranze di spessore non assegnate per la ruota.\n"));
  EXPECT_TRUE(has(dump, "\tControlli diretti o indiretti di spessore\n"));
  EXPECT_TRUE(has(dump, "\tControlli di coniugazione\n"));

  // Proposed, then cancelled: nothing assigned; a proposal left without approval is not kept either.
  for (const char* keys :
       {"T4{Enter}{click:Click per il ritorno}", "T{click:Click per il ritorno}", "T3{Enter}{Esc}"}) {
    SCOPED_TRACE(keys);
    runChecks(dir, keys, "d.txt");
    dump = dir.read("d.txt");
    EXPECT_TRUE(has(dump, "\tTolleranze di spessore non assegnate per il pignone.\n")) << dump;
  }
  // Without the return click, the choice box still shows the cancellation message.
  runChecks(dir, "T4{Enter}", "d.txt");
  EXPECT_TRUE(
      has(dir.read("d.txt"), "box\tscelta\tTolleranze cancellate per  PIGNONE 1  - Commutare o tornare al menu\n"));
}

TEST(ChecksE2E, CommandsEnabledByThePair) {
  struct Case {
    const char* name;
    OkelData gear;
    std::array<bool, 11> enabled;  // T S M E D C P I V H Esc
    std::vector<std::string> status;
  };
  OkelData virtualPair = khkSpurPair();
  // A pinion tooth count with a fraction. The case expects most checks disabled for it.
  virtualPair.Z1 = 20.5;
  const Case cases[] = {
      {"external pair",
       khkSpurPair(),
       {1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1},
       {"Tolleranze di spessore non assegnate per il pignone.", "Tolleranze di spessore non assegnate per la ruota."}},
      {"internal pair", internalPair(), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {}},
      {"virtual pair", virtualPair, {0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1}, {}},
      {"single gear", mesysSingleGear(), {1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1}, {"Tolleranze di spessore non assegnate."}},
  };
  // Captions are in the order of the enabled array; & precedes each command's key letter.
  const char* captions[] = {"&Tolleranze", "&Scartamento",        "&Misura tra rulli o sfere",
                            "sp&Essore",   "da un &Diametro",     "da un rapporto di &Condotta in addendum",
                            "&Passi",      "&Interferenza teste", "di&Verso interasse",
                            "&Help",       "Esc = Menu di Okel"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeJob(dir, c.gear, {1, 1, 400, 1, 0, 0, 0});
    runChecks(dir, "", "d.txt");
    const std::string dump = dir.read("d.txt");
    for (int i = 0; i < 11; ++i)
      EXPECT_TRUE(has(dump, button(captions[i], c.enabled[i]))) << captions[i] << "\n" << dump;
    for (const auto& s : c.status) EXPECT_TRUE(has(dump, "\t" + s + "\n")) << dump;
    const bool single = c.gear.Z1 == 0;
    // The line about the wheel ("per la ruota.") appears exactly when the job is a pair.
    EXPECT_EQ(has(dump, "per la ruota."), !single);
  }
}

TEST(ChecksE2E, HelpPageAndEveryCheck) {
  TempDir dir;
  writeJob(dir, khkSpurPair(), {1, 1, 400, 1, 0, 0, 0});
  runChecks(dir, "H", "d.txt");
  std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "\tVi possono essere  CONTROLLI  INATTIVI  per diverse ragioni:\n")) << dump;
  EXPECT_TRUE(has(dump, "\tPer lo spessore, l'opzione \"Dy\" serve per riscontri, non per controlli sui pezzi.\n"));
  EXPECT_TRUE(has(dump, "\tPer tornare al menu di Okel si usi il comando o Esc, non la crocetta in alto a destra.\n"));
  // While help is shown, no button appears in the dump.
  EXPECT_FALSE(has(dump, "button\t"));
  // Any key returns to the menu; a click on the background works as H.
  runChecks(dir, "Hx", "d.txt");
  EXPECT_TRUE(has(dir.read("d.txt"), "button\t&Help\tenabled\n"));
  runChecks(dir, "{click}", "d.txt");
  EXPECT_TRUE(has(dir.read("d.txt"), "\tVi possono essere  CONTROLLI  INATTIVI  per diverse ragioni:\n"));
  runChecks(dir, "{click}{click}", "d.txt");
  EXPECT_TRUE(has(dir.read("d.txt"), "button\t&Help\tenabled\n"));
  // Every check of the menu is there.
  for (const char* key : {"T", "S", "M", "E", "D", "C", "P", "V"}) {
    runChecks(dir, key, "d.txt");
    EXPECT_TRUE(has(dir.read("d.txt"), "box\tritorno\tMenu di Controlli\n")) << key;
  }
}

TEST(ChecksE2E, BookedSectionIsPrintedOnce) {
  TempDir dir;
  writeJob(dir, khkSpurPair(), {1, 1, 400, 1, 0, 0, 0});
  ::setenv("OKEL_PRINT_DIR", (dir / "stampe").c_str(), 1);
  const RunResult r = runChecks(dir, "T{click:Click per prenot}1{Enter}{click:Click per il ritorno}{Esc}");
  ::unsetenv("OKEL_PRINT_DIR");
  EXPECT_EQ(r.out, "next: menu\n");
  const auto pdfs = printedPdfs(dir / "stampe");
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(pdfs[0].pages, 1);
  const std::string text = pdfText(dir.read("stampe/" + pdfs[0].path.filename().string()));
  EXPECT_TRUE(has(text, "Elaborazione n. AA / 0 . 1    -    Controlli")) << text;
  EXPECT_TRUE(has(text, "KHK spur"));  // the sigla
  // The proposal as it was on the screen when booked: mn 3, tool finish, B 0.025.
  EXPECT_TRUE(has(text, "PIGNONE 1   -   Prospetto di possibili tolleranze sullo spessore base normale:"));
  EXPECT_TRUE(has(text, "- al termine delle lavorazioni, scost. superiore,  mm"));
  // The texts of the two lines in drawing order, the second under a ditto mark.
  std::size_t at = text.find("scost. superiore,  mm");
  // Each piece is searched from where the previous one was found, so their order in the PDF text
  // is checked as well.
  for (const char* piece : {"\n -0,02\n", "\n( Ibn/Mn = 0,0067)\n", "\n\"\n", "\ninferiore,  mm\n", "\n -0,08\n",
                            "\n( Ibn/Mn = 0,0267)\n"}) {
    at = text.find(piece, at);
    ASSERT_NE(at, std::string::npos) << piece << "\n" << text;
  }
  EXPECT_TRUE(readGear(dir).checkTable[0][0] != 0);  // approved after the booking

  // "*" at the menu ends the printout; the return to the menu has none left to close.
  std::filesystem::remove_all(dir / "stampe");
  ::setenv("OKEL_PRINT_DIR", (dir / "stampe").c_str(), 1);
  // Ending with "*" closes the printout and leaves one PDF. The second run books two sections,
  // which must share one page in a second PDF.
  runChecks(dir, "T{click:Click per prenot}{click:Click per il ritorno}*");
  EXPECT_EQ(printedPdfs(dir / "stampe").size(), 1u);
  runChecks(dir, "T{click:Click per prenot}{click:Click per prenot}{click:Click per il ritorno}*{Esc}");
  ::unsetenv("OKEL_PRINT_DIR");
  const auto after = printedPdfs(dir / "stampe");
  ASSERT_EQ(after.size(), 2u);
  for (const auto& p : after) EXPECT_EQ(p.pages, 1);  // both sections of the second run on one page
}

TEST(ChecksE2E, ProfilesAndMachiningKeys) {
  TempDir dir;
  writeJob(dir, khkSpurPair(), {1, 3, 400, 1, 0, 0, 0});
  const std::string written = dir.read(kHandoffFileName);
  // A parameter line of another program: the record written before profiles starts has a blank one.
  dir.write(kHandoffFileName, "\"x\",0,0,0,0,2\n1,3,400,1,0,0,0\n");
  RunResult r = runChecks(dir, "xy", "d.txt");
  EXPECT_EQ(r.out, "start: profiles\n");
  EXPECT_EQ(dir.read(kHandoffFileName), written);
  // The dump still shows the menu's buttons after profiles was started.
  EXPECT_TRUE(has(dir.read("d.txt"), "button\t&Help\tenabled\n"));  // checks stays open
  r = runChecks(dir, "XZ", "d.txt");
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(has(dir.read("d.txt"), "\tI dettagli di lavorazione si avviano dal menu di Okel.\n"));
  // A T between X and Y breaks the sequence, so Y starts nothing.
  r = runChecks(dir, "XTY", "d.txt");  // not in sequence
  EXPECT_EQ(r.out, "");
  // A single internal gear has no profile correction.
  TempDir single;
  OkelData ring = mesysSingleGear();
  // Sign -1 makes the single gear internal, as the test's comment says.
  ring.sign2 = -1;
  writeJob(single, ring, {1, 1, 400, 1, 0, 0, 0});
  r = runChecks(single, "XY", "d.txt");
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(has(single.read("d.txt"), "non è prevista per una ruota singola interna"));
}

TEST(ChecksE2E, FilesItCannotUseEndTheProgram) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> spoil;
    const char* message;
  };
  // Each case spoils one file after a valid job is written. The run must stop on the failure
  // screen, and Esc must end it without starting the menu.
  const Case cases[] = {
      {"no OKEL", [](const TempDir& d) { std::filesystem::remove(d / "OKEL"); }, "Il file \"OKEL\" non esiste."},
      {"short OKEL", [](const TempDir& d) { d.write("OKEL", d.read("OKEL").substr(0, 200)); },
       "Il file \"OKEL\" è incompleto"},
      {"zero module",
       [](const TempDir& d) {
         OkelData g = khkSpurPair();
         g.Mn = 0;
         // ASSERT_FALSE requires writeOkel to report no error, so the zero value really reaches
         // the file.
         ASSERT_FALSE(writeOkel(d / "OKEL", g));
       },
       "Il file \"OKEL\" è danneggiato: il valore 5 (\"0\") è fuori campo."},
      {"zero teeth",
       [](const TempDir& d) {
         OkelData g = khkSpurPair();
         g.Z2 = 0;
         ASSERT_FALSE(writeOkel(d / "OKEL", g));
       },
       "il valore 2 (\"0\") è fuori campo."},
      {"no record", [](const TempDir& d) { std::filesystem::remove(d / kHandoffFileName); }, "non esiste."},
      {"record not numeric", [](const TempDir& d) { d.write(kHandoffFileName, "\" \",0,0,0,0,0\n1,1,x,1,0,0,0\n"); },
       "non è un numero"},
      {"record beyond 16 bits",
       [](const TempDir& d) { d.write(kHandoffFileName, "\" \",0,0,0,0,0\n1,1,40000,1,0,0,0\n"); }, "fuori campo"},
      {"CODICI garbled", [](const TempDir& d) { d.write("CODICI", "x\n"); }, "CODICI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    writeJob(dir, khkSpurPair(), {1, 1, 400, 1, 0, 0, 0});
    c.spoil(dir);
    // Snapshots are taken after spoiling, and a missing file counts as empty. The checks below
    // thus prove that neither file is written on a failure.
    const std::string okel = dir.exists("OKEL") ? dir.read("OKEL") : "";
    const std::string record = dir.exists(kHandoffFileName) ? dir.read(kHandoffFileName) : "";
    const RunResult r = runChecks(dir, "T1{Enter}{Esc}", "d.txt");
    EXPECT_EQ(r.out, "");  // Esc ended it, no menu started
    const std::string dump = dir.read("d.txt");
    EXPECT_TRUE(has(dump, "\tUn dato d'ingresso è decisamente fuori campo:\n")) << dump;
    EXPECT_TRUE(has(dump, c.message)) << dump;
    EXPECT_EQ(dir.exists("OKEL") ? dir.read("OKEL") : "", okel);
    EXPECT_EQ(dir.exists(kHandoffFileName) ? dir.read(kHandoffFileName) : "", record);
  }
}
