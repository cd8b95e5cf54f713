// The real output program driven headless: notes, limit diameters, hand-overs
// and what it writes, the sigla prompt, files it cannot use.
#include <gtest/gtest.h>

#include "e2e_support.h"

using namespace okel;
using namespace okel::test;

namespace {
// Reads the hand-over record, adding a non-fatal failure with the error message if it cannot be
// read; a default record is returned then, so the caller's comparisons fail instead of
// dereferencing an empty result.
HandoffRecord readRecord(const TempDir& dir) {
  auto r = readHandoff(dir.path());
  EXPECT_TRUE(r) << r.error().message();
  return r ? r->record : HandoffRecord{};
}
// Reads the OKEL file back in the same way: a failed read is reported and an empty OkelData is
// returned.
OkelData readGear(const TempDir& dir) {
  auto d = readOkel(dir / "OKEL");
  EXPECT_TRUE(d) << d.error().message();
  return d ? *d : OkelData{};
}
}  // namespace

// How output leaves after the calculation, by the record it found and the keys.
TEST(OutputFlow, HandOversAndWhatIsWritten) {
  // state and calcDone are the record's values before the run, and the *After fields are what the
  // record must hold afterwards. When okelWritten is false, OKEL and the record must both come
  // back untouched.
  struct Case {
    const char* name;
    int state, calcDone;
    const char* keys;
    const char* next;
    int stateAfter, calcDoneAfter, machAfter;
    bool okelWritten;
  };
  const Case cases[] = {
      {"Enter, Esc: menu", 120, 0, "{Enter}{Enter}{Esc}", "next: menu\n", 120, 1, 1, true},
      {"limits refused: input", 120, 1, "{Enter}N", "next: input\n", 20, 0, 0, true},
      {"121: straight on to symout", 121, 1, "", "next: symout\n", 121, 1, 1, true},
      {"symbolic after a first calculation", 120, 0, "{Enter}{Enter}B", "next: symout\n", 40, 1, 1, true},
      {"symbolic after an earlier one", 120, 1, "{Enter}{Enter}b", "next: symout\n", 120, 1, 1, true},
      {"state 0: Esc just ends", 0, 0, "{Enter}{Enter}{Esc}", "", 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // Each case starts from a fresh directory with the KHK pair and a record whose third and
    // fourth values are the case's state and calcDone.
    writeJob(dir, khkSpurPair(), {1, 2, c.state, c.calcDone, 0, 1, 1});
    // Kept so a run that must write nothing can be checked byte for byte.
    const std::string before = dir.read("OKEL");
    RunResult r;
    runOutput(dir, c.keys, &r);
    EXPECT_EQ(r.out, c.next);
    const HandoffRecord rec = readRecord(dir);
    if (!c.okelWritten) {
      EXPECT_EQ(dir.read("OKEL"), before);
      // Only the state 0 case comes here, so this is exactly the record that was written.
      EXPECT_EQ(rec, (HandoffRecord{1, 2, 0, 0, 0, 1, 1}));
      continue;
    }
    // The first value comes back as 2 whenever OKEL is written. curGear is taken from the record
    // itself, so it is not checked; the last two values both follow machAfter.
    EXPECT_EQ(rec, (HandoffRecord{2, 2, c.stateAfter, c.calcDoneAfter, rec.curGear, c.machAfter, c.machAfter}));
    const OkelData d = readGear(dir);
    // The KHK pair as published: x1 0.6, working angle 26.0888, df 32.100 / 66.660.
    EXPECT_NEAR(d.gear1.X, 0.6, 1e-4);
    // The centre distance is only read back, while x1 is recovered from it by the calculation.
    EXPECT_NEAR(d.pair.Aw, 56.5, 1e-12);
    EXPECT_NEAR(d.pair.alfaTw, 26.0888, 5e-5);
    EXPECT_NEAR(d.pair.dw1, 37.667, 5e-4);
    EXPECT_NEAR(d.pair.epsAlfa, 1.202, 5e-4);
    // result(11) and result(12) are the two root diameters quoted in the comment above.
    EXPECT_DOUBLE_EQ(d.result(11), 32.1);
    EXPECT_DOUBLE_EQ(d.result(12), 66.66);
    EXPECT_EQ(d.gear1.toolText, "Addendum d'utensile profilo II DIN 3972. Finitura di utensile.");
    ASSERT_TRUE(d.tail.has_value());
    EXPECT_EQ(d.tail->header, "Elaborazione n. AA / 0 . 2");  // CODICI created with AA and 0
    EXPECT_EQ(d.tail->calcDoneAtStart, c.calcDone);
    EXPECT_EQ(d.tail->device, 1);
  }
}

TEST(OutputFlow, NotesAndLimitDiametersOfAPair) {
  TempDir dir;
  // calcDone 0: nothing printed yet, so the notes end with the modification note.
  writeJob(dir, khkSpurPair(), {1, 2, 120, 0, 0, 0, 0});
  std::string dump = runOutput(dir, "");
  EXPECT_TRUE(has(dump, "\tNote sulla geometria dell'ingranaggio:\n"));
  EXPECT_TRUE(has(dump, "\tPoiché si sono fatte modifiche, si raccomanda di fare o rifare\n"));
  EXPECT_TRUE(has(dump, "\tla stampa dei dati generali e particolari voluti e di registrare il file di dati.\n"));
  // The notes page has no command buttons yet.
  EXPECT_FALSE(has(dump, "button\t"));

  // Each call runs the program afresh on the directory's files, so the keys replay from the first
  // screen: one Enter leaves the notes for the limit diameters.
  dump = runOutput(dir, "{Enter}");
  EXPECT_TRUE(has(dump, "\tKHK spur\n"));
  EXPECT_TRUE(has(dump, "\tDiametri limite Dcf di contatto al piede e Dpf di profilo a evolvente.\n"));
  EXPECT_TRUE(has(dump, "\tPIGNONE\n"));
  EXPECT_TRUE(has(dump, "\tRUOTA\n"));
  for (const char* name : {"Dcf1L =", "DpfR1 =", "Dcf2L =", "DpfR2 ="}) EXPECT_TRUE(has(dump, name)) << name;
  // An external pair gets no remark about a pinion-type cutter; the internal pair below does.
  EXPECT_FALSE(has(dump, "utensile-pignone"));
  EXPECT_TRUE(has(dump, "label\t    Accettiamo i diametri limite?   ( Invio = Sì, altro tasto = No )\n"));
  EXPECT_TRUE(has(dump, "box\trisposta\t   (Se la risposta è no, potrete apportare qualunque modifica)\n"));

  // Enter: the report commands, the focus on the symbolic output.
  dump = runOutput(dir, "{Enter}{Enter}");
  for (const char* b : {"&Sigla", "output &Video", "output sta&Mpa", "sim&Bolico", "Esc = menu"})
    EXPECT_TRUE(has(dump, std::string("button\t") + b + "\tenabled\n")) << b;
}

TEST(OutputFlow, NotesWithoutModificationsAndTheInternalPairsLimits) {
  TempDir dir;
  // calcDone 1 on the record means the data were printed already, so no modification note.
  writeJob(dir, internalPair(), {3, 3, 120, 1, 0, 0, 0});  // printed already: no modification note
  std::string dump = runOutput(dir, "");
  EXPECT_TRUE(has(dump, "\tNote sulla geometria dell'ingranaggio:\n"));
  EXPECT_FALSE(has(dump, "Poiché si sono fatte modifiche"));
  dump = runOutput(dir, "{Enter}");
  EXPECT_TRUE(has(dump, "\tPer la dentatura interna esaminare il taglio di utensile-pignone.\n"));
  EXPECT_TRUE(has(dump, "Dcf2L ="));
  // The internal ring's limits give Dcf2L but no DpfR2.
  EXPECT_FALSE(has(dump, "DpfR2 ="));
}

TEST(OutputFlow, SingleGearGoesFromTheNotesToTheCommands) {
  TempDir dir;
  writeJob(dir, mesysSingleGear(), {1, 1, 120, 0, 0, 0, 0});
  std::string dump = runOutput(dir, "");
  EXPECT_TRUE(has(dump, "\tNote sulla geometria della dentatura:\n"));
  EXPECT_TRUE(has(dump, "\t- nessuna nota\n"));
  dump = runOutput(dir, "{Enter}");
  EXPECT_TRUE(has(dump, "button\tsim&Bolico\tenabled\n"));
  // A single gear skips the prompt that asks to accept the limit diameters.
  EXPECT_FALSE(has(dump, "Accettiamo"));
}

TEST(OutputFlow, SiglaAtStartAndFromTheCommandsRefusesQuotes) {
  TempDir dir;
  OkelData d = khkSpurPair();
  // An empty sigla makes the program ask for one before anything else.
  d.pair.sigla.clear();
  writeJob(dir, d, {1, 1, 120, 0, 0, 0, 0});
  std::string dump = runOutput(dir, "");
  EXPECT_TRUE(has(dump, "label\tSigla e chiarimenti, max. 180 battute (Input o correggere;  o click per cancellare):\n"));
  dump = runOutput(dir, "a\"b{Enter}");
  EXPECT_TRUE(has(dump, "label\t Sigla   -   NIENTE VIRGOLETTE !\n"));
  EXPECT_TRUE(has(dump, "box\trisposta\t\n"));
  // A sigla with a quote is refused and the box emptied; nothing is calculated, so TOT1 does not
  // exist.
  EXPECT_FALSE(dir.exists("TOT1"));  // not calculated yet

  RunResult r;
  // After the refusal a clean sigla is taken, then Enter through the notes and limits, and Esc to
  // the menu stores it in OKEL.
  runOutput(dir, "a\"b{Enter}RIDUTTORE 12{Enter}{Enter}{Enter}{Esc}", &r);
  EXPECT_EQ(r.out, "next: menu\n");
  EXPECT_EQ(readGear(dir).pair.sigla, "RIDUTTORE 12");

  // From the commands: a click empties the box; the report shows the new sigla.
  dump = runOutput(dir, "{Enter}{Enter}S{click:Sigla e chiarimenti}X\"{Enter}");
  EXPECT_TRUE(has(dump, "label\t Sigla   -   NIENTE VIRGOLETTE !\n"));
  dump = runOutput(dir, "{Enter}{Enter}S{click:Sigla e chiarimenti}GRUPPO B{Enter}V");
  EXPECT_TRUE(has(dump, "\tGRUPPO B\n"));
  // Only leaving with Esc writes the new sigla to OKEL; the V run above just shows it.
  runOutput(dir, "{Enter}{Enter}S{click:Sigla e chiarimenti}GRUPPO B{Enter}{Esc}");
  EXPECT_EQ(readGear(dir).pair.sigla, "GRUPPO B");
}

TEST(OutputFlow, FilesItCannotUseWriteNothing) {
  {
    SCOPED_TRACE("no OKEL");
    TempDir dir;
    // A record but no OKEL at all.
    ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, 120, 0, 0, 0, 0}, dir.path()));
    RunResult r;
    const std::string record = dir.read(kHandoffFileName);
    // A key other than Esc leaves the error page showing.
    const std::string dump = runOutput(dir, "x", &r);
    // The missing file has its own first line, and the same wording as in symout.
    EXPECT_TRUE(has(dump, "\tFile di lavoro mancante o illeggibile:\n")) << dump;
    EXPECT_TRUE(has(dump, "\tIl file \"OKEL\" non esiste.\n")) << dump;
    EXPECT_FALSE(has(dump, "fuori campo"));
    EXPECT_TRUE(has(dump, "Esc = uscita dal programma."));
    runOutput(dir, "{Esc}", &r);
    EXPECT_EQ(r.out, "");
    // Nothing written on the way out: no CODICI, no OKEL, the record as it was.
    std::vector<std::string> files;
    // dump.txt is left out of the listing, and apart from it the record must be the only file.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename() != "dump.txt") files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{kHandoffFileName});
    EXPECT_EQ(dir.read(kHandoffFileName), record);
  }
  {
    SCOPED_TRACE("broken OKEL");
    TempDir dir;
    ASSERT_FALSE(writeHandoff(HandoffRecord{1, 1, 120, 0, 0, 0, 0}, dir.path()));
    // A truncated OKEL; after Esc it must still hold exactly these bytes.
    dir.write("OKEL", "3,24,12,1,3,20\n");
    RunResult r;
    const std::string dump = runOutput(dir, "{Esc}", &r);
    EXPECT_TRUE(has(dump, "OKEL"));
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dir.read("OKEL"), "3,24,12,1,3,20\n");
  }
  {
    SCOPED_TRACE("data the geometry refuses");
    TempDir dir;
    OkelData d = khkSpurPair();
    // A zero normal module makes the geometry refuse the data, and the program writes nothing.
    d.Mn = 0;
    writeJob(dir, d, {1, 1, 120, 0, 0, 0, 0});
    const std::string before = dir.read("OKEL");
    RunResult r;
    const std::string dump = runOutput(dir, "{Enter}{Enter}{Esc}", &r);
    EXPECT_TRUE(has(dump, "\tModulo normale nullo o negativo: calcolo impossibile.\n"));
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(dir.read("OKEL"), before);
    EXPECT_FALSE(dir.exists("TOT1"));
  }
}
