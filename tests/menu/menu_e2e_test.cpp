// The real menu and launcher driven headless: exits, confirmations, hand-overs.
#include <gtest/gtest.h>

#include "common/files/archive.h"
#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "support/run_program.h"
#include "support/tempdir.h"

using namespace okel;
using okel::test::runProgram;
using okel::test::TempDir;

namespace {
// Writes the hand-off record and stops this helper if writing fails; writeHandoff returns a truthy
// value on error. An ASSERT inside a void helper only leaves the helper, so the calling test goes
// on.
void writeRecord(const TempDir& dir, HandoffRecord r) { ASSERT_FALSE(writeHandoff(r, dir.path())); }

// Writes an OKEL with only Z1, Z2 and Mn set. Z1 defaults to 20; the single-gear tests pass 0.
void writePair(const TempDir& dir, double Z1 = 20) {
  OkelData d;
  d.Z1 = Z1, d.Z2 = 40, d.Mn = 2;
  ASSERT_FALSE(writeOkel(dir / "OKEL", d));
}

// Failing to read the record is reported through EXPECT, not ASSERT, and a default HandoffRecord
// is returned. So a test checking against HandoffRecord{} reads the same on failure as on success,
// apart from the reported failure.
HandoffRecord readRecord(const TempDir& dir) {
  auto r = readHandoff(dir.path());
  EXPECT_TRUE(r) << r.error().message();
  return r ? r->record : HandoffRecord{};
}

using okel::test::has;
}  // namespace

// A default record is the start of a job, where one Esc is enough. The exit removes OKEL and the
// hand-off file but keeps CODICI.
TEST(MenuE2E, SingleEscAtJobStartWipesAndEnds) {
  TempDir dir;
  writeRecord(dir, {});
  writePair(dir);
  dir.write("CODICI", "x");
  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "{Esc}I"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");  // ended by the Esc: the I never came
  EXPECT_FALSE(dir.exists("OKEL"));
  EXPECT_FALSE(dir.exists(kHandoffFileName));
  EXPECT_TRUE(dir.exists("CODICI"));
}

// State 400 with an OKEL present is a job in progress, where Esc only asks for confirmation. The
// three runs show the confirmation prompt, a command typed after Esc winning over the exit, and a
// second Esc given as a click confirming.
TEST(MenuE2E, EscNeedsConfirmingDuringAJob) {
  TempDir dir;
  writeRecord(dir, {1, 1, 400, 1, 0, 0, 0});
  writePair(dir);
  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "{Esc}", "--dump", "d.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(dir.read("d.txt"), "PER  CONFERMARE  L'USCITA  RIPETETE   ESC"));
  EXPECT_TRUE(dir.exists("OKEL"));  // the script ended without the confirmation

  // Esc then another command: the command, not the exit.
  r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "{Esc}C"});
  // Esc followed by C goes to output, and the record's state becomes 120.
  EXPECT_EQ(r.out, "next: output\n");
  EXPECT_EQ(readRecord(dir).state, 120);
  EXPECT_TRUE(dir.exists("OKEL"));

  // The record is written again because the previous run left state 120 behind.
  writeRecord(dir, {1, 1, 400, 1, 0, 0, 0});
  r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "{Esc}{click:Esc}"});
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(dir.exists("OKEL"));
}

// With a gear in OKEL but a record that is empty, garbled or absent (nullptr deletes the file),
// the menu must still act as if a job is open. Esc asks for confirmation, a new gear needs a
// repeated I, and OKEL stays byte for byte as it was.
TEST(MenuE2E, LostRecordOverAGearKeepsTheConfirmations) {
  TempDir dir;
  writePair(dir);
  const std::string gear = dir.read("OKEL");
  for (const char* record : std::initializer_list<const char*>{"", "1,2,garbled", nullptr}) {  // empty, damaged, missing
    if (record) dir.write(kHandoffFileName, record);
    else std::filesystem::remove(dir / kHandoffFileName);
    auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "{Esc}", "--dump", "d.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string d = dir.read("d.txt");
    EXPECT_TRUE(has(d, "PER  CONFERMARE  L'USCITA  RIPETETE   ESC")) << d;
    EXPECT_TRUE(has(d, "label\tIl file \"AZ1925-2.22\" ")) << d;
    EXPECT_EQ(dir.read("OKEL"), gear);

    r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "IA", "--dump", "d.txt"});
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(has(dir.read("d.txt"), "label\tSe veramente volete trattare un ingranaggio diverso\n"));
    EXPECT_EQ(dir.read("OKEL"), gear);
  }
  // Confirmed, the new gear goes ahead with a sound record.
  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "II"});
  // A confirmed new gear deletes OKEL and writes a fresh record at state 1.
  EXPECT_EQ(r.out, "next: input\n");
  EXPECT_FALSE(dir.exists("OKEL"));
  EXPECT_EQ(readRecord(dir).state, 1);
}

// An oversized OKEL is reported at start-up in place of the usual mouse-or-keys hint, and Calcolo
// e output is disabled. Rewriting a sound OKEL brings the hint back.
TEST(MenuE2E, AFileInTroubleIsShownAtTheStart) {
  TempDir dir;
  writeRecord(dir, {1, 1, 400, 1, 0, 0, 0});
  writePair(dir);
  // 2u << 20 is 2,097,152 bytes, past the 1 MB limit named in the expected label.
  std::filesystem::resize_file(dir / "OKEL", 2u << 20);  // damaged: far beyond any real OKEL
  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "", "--dump", "d.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string d = dir.read("d.txt");
  EXPECT_TRUE(has(d, "label\tIl file \"OKEL\" è danneggiato: è troppo grande (oltre 1 MB).\n")) << d;
  EXPECT_FALSE(has(d, "E' indifferente usare il mouse"));
  EXPECT_TRUE(has(d, "button\t&Calcolo e output\tdisabled\n"));

  writePair(dir);
  r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "", "--dump", "d.txt"});
  EXPECT_TRUE(has(dir.read("d.txt"), "label\tE' indifferente usare il mouse o battere i tasti messi in evidenza nei comandi.\n"));
}

// With no OKEL, C, M and T hit disabled buttons and produce no hand-over. The lowercase i in the
// second run shows command letters match without regard to case.
TEST(MenuE2E, StartWithoutGearOffersOnlyInputAndOpening) {
  TempDir dir;
  writeRecord(dir, {});
  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "CMT", "--dump", "d.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");  // disabled commands do nothing
  const std::string d = dir.read("d.txt");
  EXPECT_TRUE(has(d, "button\t&Input\tenabled\n"));
  EXPECT_TRUE(has(d, "button\t&Calcolo e output\tdisabled\n"));
  EXPECT_TRUE(has(d, "button\tsc&Elta dimens.\tdisabled\n"));
  EXPECT_TRUE(has(d, "button\tEsc = uscita\tenabled\n"));
  EXPECT_TRUE(has(d, "label\tO K E L  -  Geometria e funzionalità in accordo con le condizioni di taglio\n"));

  r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "i"});
  EXPECT_EQ(r.out, "next: input\n");
  const auto rec = readRecord(dir);
  EXPECT_EQ(rec.state, 1);
  EXPECT_EQ(rec.calcDone, 0);
}

// Over a loaded gear, IA only shows the warning. II deletes OKEL and TOT1, keeps the record's
// first two fields and resets the rest to state 1 with zeros.
TEST(MenuE2E, NewGearOverALoadedOneNeedsTheCommandTwice) {
  TempDir dir;
  writeRecord(dir, {1, 1, 400, 1, 0, 1, 1});
  writePair(dir);
  dir.write("TOT1", "1,2,3\n");
  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "IA", "--dump", "d.txt"});
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(has(dir.read("d.txt"), "label\tSe veramente volete trattare un ingranaggio diverso\n"));
  EXPECT_TRUE(dir.exists("OKEL"));

  r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "II"});
  EXPECT_EQ(r.out, "next: input\n");
  EXPECT_FALSE(dir.exists("OKEL"));
  EXPECT_FALSE(dir.exists("TOT1"));
  EXPECT_EQ(readRecord(dir), (HandoffRecord{1, 1, 1, 0, 0, 0, 0}));
}

// Each command rewrites the state and clears the record's last two fields. For example, key 2 from
// 401 goes to machining with state 220, and B from 40 goes to output with state 121.
TEST(MenuE2E, StateRulesAndMachiningHandOver) {
  TempDir dir;
  writeRecord(dir, {2, 2, 401, 1, 0, 1, 1});  // back from the shaper, pinion cut again
  writePair(dir);
  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "2"});
  EXPECT_EQ(r.out, "next: machining\n");
  EXPECT_EQ(readRecord(dir), (HandoffRecord{2, 2, 220, 1, 0, 0, 0}));

  writeRecord(dir, {2, 2, 40, 1, 0, 1, 1});  // symbolic output after a first calculation
  r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "B"});
  EXPECT_EQ(r.out, "next: output\n");
  EXPECT_EQ(readRecord(dir), (HandoffRecord{2, 2, 121, 1, 0, 0, 0}));
}

// Z1 0 with GRA2 and AZ9G2 present. Key 3 only shows the even-digit reminder. Key 0 copies GRA2 to
// GRA and starts the tooth plot. Key 6 writes AZR9 with the same number and file name that open
// GRA2's first line, then sets state 302.
TEST(MenuE2E, SingleGearRemindsOfTheEvenDigits) {
  TempDir dir;
  writeRecord(dir, {1, 1, 400, 1, 0, 0, 1});
  writePair(dir, 0);
  dir.write("GRA2", "2,\"t\",1,20,0.3,0.2,\"AZ9F3\",1,5\n3,0,1\n0,0.3,0.5,9,0,0,0,0\n");
  dir.write("AZ9G2", "1\n");
  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "3", "--dump", "d.txt"});
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(has(dir.read("d.txt"), "label\tRicordare: per ruota singola UNEV è attivato dalle cifre pari !\n"));

  r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "0"});
  EXPECT_EQ(r.out, "start: toothplot\n");
  EXPECT_EQ(dir.read("GRA"), dir.read("GRA2"));

  r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "6"});
  EXPECT_EQ(r.out, "start: envelope\n");
  EXPECT_EQ(dir.read("AZR9"), "2,\"AZ9F3\"\n");
  EXPECT_EQ(readRecord(dir).state, 302);
}

TEST(MenuE2E, DamagedGrindingSettingIsReportedAndDisablesNothing) {
  TempDir dir;
  writeRecord(dir, {1, 1, 400, 1, 0, 0, 1});
  writePair(dir, 0);
  // The grinding kind (value 13) far beyond any integer of the file.
  dir.write("GRA2", "2,\"t\",1,20,0.3,0.2,\"AZ9F3\",1,5\n3,0,1\n1e300,0.3,0.5,9,0,0,0,0\n");
  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "", "--dump", "d.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string d = dir.read("d.txt");
  EXPECT_TRUE(has(d, "label\tIl file \"GRA2\" è danneggiato: il valore 13 (\"1E+300\") è fuori campo.\n")) << d;
  EXPECT_TRUE(has(d, "button\t &6  coordinate ruota\tenabled\n"));
}

// Key 9 needs GRA1. When GRA1 is absent, the label names it and the record keeps state 400.
TEST(MenuE2E, MissingSelectionSourceChangesNothing) {
  TempDir dir;
  writeRecord(dir, {1, 1, 400, 1, 0, 1, 1});
  writePair(dir);
  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "9", "--dump", "d.txt"});
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(has(dir.read("d.txt"), "Il file \"GRA1\" non esiste."));
  EXPECT_EQ(readRecord(dir).state, 400);
}

// The launcher deletes working files by exact name, so ROT1 and ROTF1 go while ROT and CODICI
// stay. It resets the record to its default and hands over to the menu. The dump is checked for
// the title and two drawn lines by their coordinates.
TEST(LauncherE2E, FreshJobAndMenuStarted) {
  TempDir dir;
  for (const char* f : {"OKEL", "AZ9C1", "TOT2", "GRA", "ROTF1", "ROT1"}) dir.write(f, "x");
  dir.write("CODICI", "keep");
  dir.write("ROT", "not a working file");
  auto r = runProgram(dir.path(), "okel", {"--no-chain", "--keys", "", "--dump", "d.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "next: menu\n");
  for (const char* f : {"OKEL", "AZ9C1", "TOT2", "GRA", "ROTF1", "ROT1"}) EXPECT_FALSE(dir.exists(f)) << f;
  EXPECT_EQ(dir.read("CODICI"), "keep");
  EXPECT_EQ(dir.read("ROT"), "not a working file");
  EXPECT_EQ(readRecord(dir), HandoffRecord{});
  const std::string d = dir.read("d.txt");
  EXPECT_TRUE(has(d, "label\tO  K E L  -  U  N  E  V      Ingranaggi  paralleli\n"));
  EXPECT_TRUE(has(d, "line\t10.00\t10.00\t200.00\t10.00\n"));
  EXPECT_TRUE(has(d, "line\t31.00\t60.00\t179.00\t60.00\n"));
}

// The key script tries a code with a quote, which is refused before Riduttore is taken. It then
// tries a 31-character name, then OKEL, and finally arch\rid.dat followed by the memo prova. Each
// {click:archivio2} returns to the path box for the next try.
TEST(MenuE2E, SavingAnArchiveCopy) {
  TempDir dir;
  writeRecord(dir, {1, 1, 400, 1, 0, 0, 0});
  OkelData d;
  d.Z1 = 20, d.Z2 = 40, d.Mn = 2, d.alfaN = 20, d.pair.Aw = 60.5, d.Dm1 = 41;
  ASSERT_FALSE(writeOkel(dir / "OKEL", d));
  std::filesystem::create_directory(dir / "arch");

  // A quote is refused, a long name too, a working-file name too, then the copy is written.
  auto r = runProgram(dir.path(), "menu",
                      {"--no-chain", "--keys",
                       "SRid\"{Enter}Riduttore{Enter}" + std::string(31, 'n') + "{Enter}{click:archivio2}OKEL{Enter}"
                       "{click:archivio2}arch\\rid.dat{Enter}prova{Enter}",
                       "--dump", "d.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(dir.exists("arch/rid.dat")) << dir.read("d.txt");
  // Saving also updates OKEL itself with the code, the memo and the archive path.
  auto saved = readOkel(dir / "OKEL");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->pair.sigla, "Riduttore");
  EXPECT_EQ(saved->pair.memo, "prova");
  EXPECT_EQ(saved->pair.archivePath, "arch\\rid.dat");
  // block15[4] carries the Dm1 value of 41 set above.
  EXPECT_EQ(saved->block15[4], 41);
  EXPECT_GE(saved->block99[0][0], 300);
  const std::string dump = dir.read("d.txt");
  EXPECT_TRUE(has(dump, "label\tCopia d'archivio registrata: arch\\rid.dat\n")) << dump;
  EXPECT_TRUE(has(dump, "button\t&Salva file\tenabled\n"));

  // A folder that does not exist: the path prompt says so and OKEL stays as it was.
  const std::string before = dir.read("OKEL");
  // A path into a folder that does not exist is refused at the path prompt, and OKEL is left
  // unchanged.
  r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "S{Enter}{click:archivio2}nodir/x{Enter}{Enter}", "--dump", "d.txt"});
  EXPECT_TRUE(has(dir.read("d.txt"), "label\t  Per il file da registrare: percorso errato! CORREGGERE  \n"));
  EXPECT_EQ(dir.read("OKEL"), before);
}

// An existing name needs a second Enter before it is replaced. Typing a different name after the
// question drops it and moves to the memo prompt. A read-only target is refused with the
// wrong-path label.
TEST(MenuE2E, SavingOverAnExistingFileAsksFirst) {
  TempDir dir;
  writeRecord(dir, {1, 1, 400, 1, 0, 0, 0});
  writePair(dir);
  dir.write("altra.dat", "another gear's copy");
  const std::string gear = dir.read("OKEL");

  // One Enter on the name of an existing file: the question, nothing written.
  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "S{Enter}altra.dat{Enter}", "--dump", "d.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(dir.read("d.txt"), "label\t  Il file esiste già: per sostituirlo battere di nuovo Invio, altrimenti "
                                     "correggere il nome.\n"));
  EXPECT_EQ(dir.read("altra.dat"), "another gear's copy");
  EXPECT_EQ(dir.read("OKEL"), gear);

  // Another name after the question: a new name goes straight on to the memo.
  r = runProgram(dir.path(), "menu",
                 {"--no-chain", "--keys", "S{Enter}altra.dat{Enter}{click:archivio2}nuova.dat{Enter}", "--dump", "d.txt"});
  EXPECT_TRUE(has(dir.read("d.txt"), "label\t  Promemoria (Invio a vuoto per non darne)\n"));
  EXPECT_FALSE(has(dir.read("d.txt"), "Il file esiste già"));
  r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "S{Enter}altra.dat{Enter}{click:archivio2}nuova.dat{Enter}{Enter}"});
  EXPECT_TRUE(dir.exists("nuova.dat"));
  EXPECT_EQ(dir.read("altra.dat"), "another gear's copy");

  // The same key again replaces it.
  r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "S{Enter}{click:archivio2}altra.dat{Enter}{Enter}{Enter}"});
  // The three Enters are the name, the confirmation and an empty memo. The replaced file must then
  // parse as an archive.
  EXPECT_TRUE(parseArchive(dir.read("altra.dat"), "altra.dat"));

  // A read-only file is not replaced: the wrong-path label, and the file as it was.
  dir.write("sola.dat", "read only");
  // Only the owner's read bit is left, so the program's write into this file is expected to fail.
  std::filesystem::permissions(dir / "sola.dat", std::filesystem::perms::owner_read);
  const std::string before = dir.read("OKEL");
  r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "S{Enter}{click:archivio2}sola.dat{Enter}{Enter}{Enter}",
                                      "--dump", "d.txt"});
  EXPECT_TRUE(has(dir.read("d.txt"), "label\t  Per il file da registrare: percorso errato! CORREGGERE  \n"));
  EXPECT_EQ(dir.read("sola.dat"), "read only");
  EXPECT_EQ(dir.read("OKEL"), before);
}

// The archive writer refuses any value whose written text would not read back. Nothing is left
// behind: neither the target file nor any entry with .copia in its name.
TEST(MenuE2E, AGearThatNoFileCanCarryIsNotSaved) {
  TempDir dir;
  writeRecord(dir, {1, 1, 400, 1, 0, 0, 0});
  OkelData d;
  d.Z1 = 20, d.Z2 = 40, d.Mn = 2, d.pair.Aw = 60.5, d.Bu = 12345;
  ASSERT_FALSE(writeOkel(dir / "OKEL", d));
  // The largest double typed into the face width: OKEL reads it exactly, but its
  // 15-digit text rounds past it and would never read back.
  std::string text = dir.read("OKEL");
  // ",12345," is 7 characters, so the replacement swaps the whole field and keeps both commas.
  const auto at = text.find(",12345,");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 7, ",1.7976931348623157e308,");
  dir.write("OKEL", text);
  ASSERT_TRUE(readOkel(dir / "OKEL"));

  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "S{Enter}copia.dat{Enter}{Enter}", "--dump", "d.txt"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(dir.exists("copia.dat"));
  // 1.79769313486232E+308 is the largest double rounded to 15 significant digits. That rounds up
  // past the largest double, so the text would not read back as a number.
  EXPECT_TRUE(has(dir.read("d.txt"), "label\tIl file \"copia.dat\" non è stato scritto: il valore 3 (riga 1, "
                                     "\"1.79769313486232E+308\") non si potrebbe rileggere.\n"))
      << dir.read("d.txt");
  EXPECT_EQ(dir.read("OKEL"), text);
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string().find(".copia"), std::string::npos);
}

// N and O each start a viewer, in key order, and neither leaves the record any different from the
// default.
TEST(MenuE2E, InformationDocumentAndViewers) {
  TempDir dir;
  writeRecord(dir, {});
  auto r = runProgram(dir.path(), "menu", {"--no-chain", "--keys", "NO"});
  EXPECT_EQ(r.out, "start: Inform.pdf\nstart: simboli\n");
  EXPECT_EQ(readRecord(dir), HandoffRecord{});  // neither writes the record
}
