// Opening an archive copy with the real output program: the path prompt, the
// copy's summary, the numbering of a new job, unreadable copies, no copy at all.
#include <gtest/gtest.h>

#include "common/files/archive.h"
#include "common/files/codici.h"
#include "e2e_support.h"

using namespace okel;
using namespace okel::test;

namespace {
OkelData savedCopy() {
  OkelData d = khkSpurPair();
  d.pair.sigla = "RIDUTTORE 12";
  d.pair.memo = "ordine 4711";
  d.gear2.tipKind = 1;  // semitopping, but DaL recorded as a conjugation limit
  d.gear2.tipState = 2;
  d.block99[kBlock99ArchiveKeyRow - 1][0] = archiveKey(40000);
  return d;
}

void newJob(const TempDir& dir, int number) {
  Codici c;
  c.code = "AB";
  c.number = number;
  ASSERT_FALSE(writeCodici(c, dir.path()));
  ASSERT_FALSE(writeHandoff(HandoffRecord{4, 7, 2, 0, 0, 0, 0}, dir.path()));
}
}  // namespace

TEST(OutputArchive, OpensACopyAndCalculates) {
  TempDir dir;
  newJob(dir, 5);
  dir.write("copia.dat", formatArchive(savedCopy()));

  std::string dump = runOutput(dir, "");
  EXPECT_TRUE(has(dump, "\t     Lettura di un file di dati\n"));
  EXPECT_TRUE(has(dump, "label\t   Input percorso e nome del file (ad es.:  a:nome   oppure:  "
                        "\\directory\\subdir.\\nome  ecc.)\n"));

  dump = runOutput(dir, "copia.dat{Enter}");
  for (const char* line : {"Sigla:", "RIDUTTORE 12", "Promemoria:", "ordine 4711", "Se il file non è quello desiderato,",
                           "RUOTA  2  ESTERNA", "AVVISO:  è previsto semitopping, ma è stato registrato un diametro",
                           "Battere Invio"})
    EXPECT_TRUE(has(dump, std::string("\t") + line + "\n")) << line;
  EXPECT_FALSE(has(dump, "PIGNONE 1"));  // the pinion has no semitopping

  newJob(dir, 5);  // each start of a new job advances the numbering: start again from 5
  RunResult r;
  dump = runOutput(dir, "copia.dat{Enter}{Enter}{Enter}{Enter}{Esc}", &r);
  EXPECT_EQ(r.out, "next: menu\n");
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record, (HandoffRecord{1, 1, 2, 1, rec->record.curGear, 0, 0}));
  auto gear = readOkel(dir / "OKEL");
  ASSERT_TRUE(gear) << gear.error().message();
  EXPECT_EQ(gear->pair.archivePath, "copia.dat");
  EXPECT_EQ(gear->pair.sigla, "RIDUTTORE 12");
  EXPECT_NEAR(gear->gear1.X, 0.6, 1e-4);  // KHK: x1 back from the centre distance
  ASSERT_TRUE(gear->tail.has_value());
  EXPECT_EQ(gear->tail->header, "Elaborazione n. AB / 6 . 1");
  auto codici = readCodici(dir.path());
  ASSERT_TRUE(codici);
  EXPECT_EQ(codici->code, "AB");
  EXPECT_EQ(codici->number, 6);
}

TEST(OutputArchive, UnreadableCopyLeavesTheJobAndTheEmptyEntryGoesBack) {
  TempDir dir;
  newJob(dir, 5);
  const std::string copy = formatArchive(savedCopy());
  dir.write("rotta.dat", copy.substr(0, copy.size() / 2));

  for (const char* name : {"rotta.dat", "manca.dat"}) {
    SCOPED_TRACE(name);
    const std::string dump = runOutput(dir, std::string(name) + "{Enter}");
    EXPECT_TRUE(has(dump, name)) << dump;           // the message names the file
    EXPECT_TRUE(has(dump, "box\tfileBox\t\n"));  // emptied for another try
    EXPECT_FALSE(has(dump, "Battere Invio"));
    EXPECT_FALSE(dir.exists("OKEL"));
  }

  // A wrong name, then an empty entry: back to the menu with nothing opened.
  RunResult r;
  runOutput(dir, "rotta.dat{Enter}{Enter}", &r);
  EXPECT_EQ(r.out, "next: menu\n");
  auto rec = readHandoff(dir.path());
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->record.state, 39);
  EXPECT_FALSE(dir.exists("OKEL"));

  // A click on the box after a copy was read: another name can be typed.
  dir.write("copia.dat", formatArchive(savedCopy()));
  ASSERT_FALSE(writeHandoff(HandoffRecord{4, 7, 2, 0, 0, 0, 0}, dir.path()));
  const std::string dump = runOutput(dir, "copia.dat{Enter}{click:fileBox}");
  EXPECT_TRUE(has(dump, "box\tfileBox\t\n"));
  EXPECT_FALSE(has(dump, "Battere Invio"));
}

TEST(OutputArchive, OlderCopyWithAValueOutsideItsFieldWritesNothing) {
  TempDir dir;
  newJob(dir, 5);
  // An older copy ends after its tip line, whose first two values are the tip kinds.
  const std::string full = formatArchive(savedCopy());
  std::size_t tipLine = 0;
  for (int line = 0; line < 3 + 15 + 99 + 1; ++line) tipLine = full.find('\n', tipLine) + 1;
  const std::size_t end = full.find('\n', tipLine) + 1;
  std::string older = full.substr(0, end);
  older.replace(tipLine, older.find(',', tipLine) - tipLine, "40000");
  dir.write("vecchia.dat", older);

  const std::string dump = runOutput(dir, "vecchia.dat{Enter}");
  EXPECT_TRUE(has(dump, "Il file \"vecchia.dat\" è danneggiato: il valore 256 (\"40000\") è fuori campo.")) << dump;
  EXPECT_TRUE(has(dump, "box\tfileBox\t\n"));
  EXPECT_FALSE(has(dump, "Battere Invio"));
  EXPECT_FALSE(dir.exists("OKEL"));
}
