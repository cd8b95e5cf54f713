// Archive copies: round trip with concealment, older copies, broken copies, name checks.
#include "common/files/archive.h"

#include <gtest/gtest.h>

#include "support/tempdir.h"

using namespace okel;

namespace {
OkelData savedPair(double key) {
  OkelData d;
  d.Z1 = 19, d.Z2 = 73, d.Mn = 3.175, d.alfaN = 20, d.beta = 17.5, d.sign2 = 1, d.Bu = 42, d.helixType = 2;
  d.pair.Aw = 148.25, d.pair.sigla = "RIDUTTORE B", d.pair.memo = "prova 2";
  d.gear1 = {0.31, 71.2, 71.4, 0.02, -0.06, 1.25, 0.38, 0.02, 9.1, 10, 6.5, 3, 2, "- Profilo II e rettifica", ""};
  d.gear2.X = -0.12, d.gear2.Da = 250.9, d.gear2.DaL = 250.9, d.gear2.tipKind = 1, d.gear2.tipState = 1;
  d.gear2.buildText = "- Profilo I e finitura di utensile";
  d.vodLine = {{"a", "b", "c"}, {4, 5}};
  d.checkTable[2][3] = 0.125;
  d.block15[4] = 55.5;
  d.block99[0][0] = key;
  d.block99[98][1] = 3;
  return d;
}
}  // namespace

TEST(Archive, RoundTripRestoresTheConcealedValues) {
  for (double key : {archiveKey(12), archiveKey(301), archiveKey(86399)}) {
    const OkelData d = savedPair(key);
    const std::string text = formatArchive(d);
    EXPECT_EQ(text.find("148.25"), std::string::npos);  // the centre distance is not in clear
    auto back = parseArchive(text, "copia");
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_EQ(back->Z1, 19);
    EXPECT_EQ(back->Z2, 73);
    EXPECT_NEAR(back->Mn, 3.175, 1e-12);
    EXPECT_NEAR(back->alfaN, 20, 1e-11);
    EXPECT_NEAR(back->beta, 17.5, 1e-11);
    EXPECT_NEAR(back->pair.Aw, 148.25, 1e-10);
    EXPECT_EQ(back->pair.sigla, "RIDUTTORE B");
    EXPECT_EQ(back->pair.memo, "prova 2");
    EXPECT_EQ(back->gear1.buildText, "- Profilo II e rettifica");
    EXPECT_EQ(back->gear1.tipKind, 3);
    EXPECT_EQ(back->gear1.tipState, 2);
    EXPECT_EQ(back->gear2.tipKind, 1);
    EXPECT_EQ(back->gear1.Hpf0, 6.5);
    EXPECT_EQ(back->vodLine.ints[1], 5);
    EXPECT_EQ(back->checkTable[2][3], 0.125);
    EXPECT_EQ(back->Dm1, 55.5);
    EXPECT_NEAR(back->pair.Xsum, -0.12 + 0.31, 1e-15);
  }
  EXPECT_EQ(archiveKey(299), archiveKey(0));
  EXPECT_NE(archiveKey(299), 299);
}

TEST(Archive, SingleGearAndOlderCopies) {
  OkelData single = savedPair(4000);
  single.Z1 = 0, single.pair.Aw = 0;
  auto s = parseArchive(formatArchive(single), "s");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Z1, 0);
  EXPECT_EQ(s->kind, 2);

  // Cut after the text line: both tip states 1.
  const std::string full = formatArchive(savedPair(4000));
  std::size_t pos = 0;
  for (int line = 0; line < 3 + 15 + 99 + 1; ++line) pos = full.find('\n', pos) + 1;
  auto old = parseArchive(full.substr(0, pos), "vecchia");
  ASSERT_TRUE(old) << old.error().message();
  EXPECT_EQ(old->gear1.tipState, 1);
  EXPECT_EQ(old->gear2.tipState, 1);
  EXPECT_EQ(old->checkTable[2][3], 0);

  // Cut after the table: the tip kinds come from the tip line's first values.
  for (int line = 0; line < 11; ++line) pos = full.find('\n', pos) + 1;
  auto mid = parseArchive(full.substr(0, pos), "media");
  ASSERT_TRUE(mid) << mid.error().message();
  EXPECT_EQ(mid->gear1.tipState, 2);
  EXPECT_EQ(mid->gear1.tipKind, 0);
  EXPECT_EQ(mid->checkTable[2][3], 0.125);
}

TEST(Archive, TruncatedOrForeignCopiesAreReported) {
  const std::string full = formatArchive(savedPair(4000));
  auto cut = parseArchive(full.substr(0, full.size() / 3), "a:ruota");
  ASSERT_FALSE(cut);
  EXPECT_NE(cut.error().message().find("a:ruota"), std::string::npos);
  auto foreign = parseArchive("hello, world\n", "x");
  EXPECT_FALSE(foreign);
  OkelData noKey = savedPair(0);  // a key outside the day cannot be a copy's
  EXPECT_FALSE(parseArchive(formatArchive(noKey), "k"));
}

namespace {
// The copy with value `index` (1-based, counted as the reader counts) replaced by text.
std::string withValue(std::string copy, int index, const std::string& text) {
  std::size_t start = 0;
  for (int i = 1; i < index; ++i) start = copy.find_first_of(",\n", start) + 1;
  const std::size_t end = copy.find_first_of(",\n", start);
  return copy.replace(start, end - start, text);
}
}  // namespace

TEST(Archive, ValuesOutsideTheirFieldAreTheCopysError) {
  // An older copy ending after its tip line: the first two values are the tip kinds.
  const std::string full = formatArchive(savedPair(4000));
  std::size_t pos = 0;
  for (int line = 0; line < 3 + 15 + 99 + 1 + 1; ++line) pos = full.find('\n', pos) + 1;
  const std::string older = full.substr(0, pos);
  constexpr int kTipLine = 16 + 11 + 8 + 15 + 99 * 2 + 7 + 1;
  ASSERT_TRUE(parseArchive(withValue(older, kTipLine, "3"), "v"));
  for (const char* bad : {"40000", "1e300", "-32769"}) {
    auto r = parseArchive(withValue(older, kTipLine, bad), "vecchia");
    ASSERT_FALSE(r) << bad;
    EXPECT_EQ(r.error().kind, FileError::Kind::OutOfRange) << bad;
    EXPECT_EQ(r.error().valueIndex, kTipLine) << bad;
  }
  // The same in the tip states, the table and the kinds of a full copy.
  for (int index : {kTipLine + 3, kTipLine + 4 + 70 + 1}) {
    auto r = parseArchive(withValue(full, index, "1e300"), "nuova");
    ASSERT_FALSE(r) << index;
    EXPECT_EQ(r.error().valueIndex, index);
  }
  // A concealed tooth number that reveals past the largest double (a small key
  // divides it): refused before any value derived from it is used.
  auto huge = parseArchive(withValue(formatArchive(savedPair(archiveKey(301))), 13, "1.7E+308"), "z");
  ASSERT_FALSE(huge);
  EXPECT_EQ(huge.error().kind, FileError::Kind::OutOfRange);
  EXPECT_EQ(huge.error().valueIndex, 13);
}

TEST(Archive, NameChecks) {
  test::TempDir dir;
  using V = ArchiveNameCheck::Verdict;
  const std::pair<std::string, V> cases[] = {
      {"a:gear", V::Ok},
      {"\\dir\\subd\\nome.dat", V::Ok},
      {"/tmp/progetti/nome", V::Ok},
      {"nome\"x", V::Quote},
      {std::string(31, 'n'), V::TooLong},
      {std::string(30, 'n') + ".txt", V::Ok},
      {"nome.text", V::TooLong},
      {"a:file1", V::Example},
      {"dati\\FiLe3", V::Example},
      {"OKEL", V::WorkingFile},
      {"tot1", V::WorkingFile},
      {"az9c", V::WorkingFile},
      {"codici", V::WorkingFile},
      {"sub/OKEL", V::Ok},  // another folder: not a working file
  };
  for (const auto& [typed, verdict] : cases) EXPECT_EQ(checkArchiveName(typed, dir.path()).verdict, verdict) << typed;
  EXPECT_EQ(checkArchiveName(std::string(31, 'n') + ".text", dir.path()).message,
            "   -   SUFFISSO DEL FILE TROPPO LUNGO !             NOME DEL FILE MOLTO LUNGO !  Accorciare");
  EXPECT_EQ(checkArchiveName("n.text", dir.path()).message, "   -   SUFFISSO DEL FILE TROPPO LUNGO !");
  EXPECT_EQ(keptArchivePath("c:\\x\\File2"), "");
  EXPECT_EQ(keptArchivePath("c:\\x\\gear"), "c:\\x\\gear");
  EXPECT_EQ(archiveFilePath("dir\\sub\\nome").string(), "dir/sub/nome");
}
