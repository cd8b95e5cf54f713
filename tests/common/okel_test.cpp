// OKEL: layout, round trips for a pair, an internal pair and a single gear, the
// tail of output, and broken files.
#include "common/files/okel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/tempdir.h"

using namespace okel;

namespace {

// The pair fills both gear blocks, the pair block and its texts. It also sets a few scattered
// table cells, the first and last of checkTable and block99, so the layout and clearing tests can
// find them by position.
OkelData helicalPair() {
  OkelData d;
  d.Z1 = 12, d.Z2 = 60, d.Mn = 3, d.alfaN = 20, d.beta = 30, d.alfaT = 22.7958802705, d.betaB = 28.0243;
  d.Bu = 20, d.finish1 = kGrinding, d.finish2 = kToolFinish, d.u0Angle1 = 5, d.u0Angle2 = 5;
  d.Hf0Mn1 = 0.35, d.rhoF0Mn1 = 0.2, d.Dsm0_1 = 47.1, d.SaN1 = 1.234567890123456;
  d.gear1 = {0.09809, 48.154, 48.154, 0.02, -0.08, 1.25, 0.25, 0, 9.5, 10, 6, 1, 1,
             "- Profilo II e rettifica                        nota del progettista", "Addendum d'utensile"};
  d.gear2 = {0, 213.842, 213.842, 0.02, 0.02, 1.25, 0.38, 0.01, 0, 0, 0, 0, 1, "- Profilo II e finitura di utensile", ""};
  d.pair = {125, 124.7077, 23.1126, 30.0, 0.09809, 0.0, 41.667, 208.333, 0.7, 0.594, 1.294, 1.061, "SIGLA 1", "memo", "/tmp/arch"};
  d.checkTable[0][0] = 0.123456;
  d.checkTable[9][6] = -7;
  d.resultsBlock[2] = 99999;
  d.resultsBlock[24] = 1e-5;
  d.vodLine = {{"a", "b", "c"}, {3, 4}};
  d.block15[4] = 41.5;
  d.block99[0][0] = 123456789;
  d.block99[89][1] = 2e8;
  return d;
}

// A line without a final newline is still kept. A trailing newline adds no empty element.
std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

}  // namespace

// The first line must start with Mn 3, Z2 60 and Z1 12. The offsets 4 + 10 + n step past the first
// four lines and the ten checkTable rows. resultsBlock[24] appearing alone as "1E-05" shows one
// result per line, and the vodLine follows at offset 42.
TEST(Okel, LayoutOf157Lines) {
  const auto text = formatOkel(helicalPair());
  const auto l = lines(text);
  ASSERT_EQ(l.size(), 157u);
  EXPECT_EQ(std::count(l[0].begin(), l[0].end(), ','), 30);  // 31 values
  EXPECT_EQ(l[0].substr(0, 10), "3,60,12,1,");
  EXPECT_EQ(l[2].substr(0, 8), "0.09809,");  // line 3 is gear 1
  EXPECT_EQ(l[3].substr(0, 4), "125,");
  EXPECT_EQ(l[4], "0.123456,0,0,0,0,0,0");
  EXPECT_EQ(l[4 + 10 + 24], "1E-05");
  EXPECT_EQ(l[4 + 10 + 28], "\"a\",\"b\",\"c\",3,4");
  EXPECT_EQ(l[156], "0,0");
}

// Four variants are tried: the helical pair, an internal pair with sign2 -1 and Xsum = 0 -
// 0.09809, a single gear that sets only gear 2, and a pair with a tail. Each must format, parse
// and format again to the identical text.
TEST(Okel, RoundTripsPairInternalAndSingle) {
  OkelData internal = helicalPair();
  internal.sign2 = -1, internal.Z2 = 61, internal.pair.Xsum = internal.gear2.X - internal.gear1.X;
  OkelData single;
  single.Z2 = 20, single.Mn = 1, single.gear2.X = 0.1, single.gear2.Da = 22.2;

  OkelData withTail = helicalPair();
  withTail.tail = OkelTail{0, 0.1, 0.2, 1, 2, 30.5, 190.25, 2, "Elaborazione n. AB / 6 . 1", 1};

  for (const OkelData& d : {helicalPair(), internal, single, withTail}) {
    const std::string text = formatOkel(d);
    auto back = parseOkel(text, "OKEL");
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_EQ(formatOkel(*back), text);
    EXPECT_EQ(back->tail.has_value(), d.tail.has_value());
  }
  auto s = parseOkel(formatOkel(single), "OKEL");
  EXPECT_EQ(s->kind, 2);
  EXPECT_FALSE(s->isPair());
  // The tail adds two lines to the 157-line layout.
  EXPECT_EQ(lines(formatOkel(withTail)).size(), 159u);
  auto i = parseOkel(formatOkel(internal), "OKEL");
  EXPECT_TRUE(i->isInternal());
  EXPECT_DOUBLE_EQ(i->pair.Xsum, -0.09809);
}

// The parser takes values in sequence, whatever the line grouping. Putting every value on its own
// line must therefore yield the same data.
TEST(Okel, ValuesGroupedOnOtherLinesReadTheSame) {
  std::string text = formatOkel(helicalPair());
  std::replace(text.begin(), text.end(), ',', '\n');  // one value a line, texts hold no comma here
  text.replace(text.find("\"Addendum d'utensile\""), 1, "\"");
  auto back = parseOkel(text, "OKEL");
  ASSERT_TRUE(back) << back.error().message();
  EXPECT_EQ(formatOkel(*back), formatOkel(helicalPair()));
}

// With Mn 4, the reductions 0.02 and -0.08 must give a stock of 0.2, which is half of (0.02 -
// (-0.08)) × 4.
TEST(Okel, StockRecoveredFromTheReductions) {
  GearBlock g;
  g.IbnMn = 0.02, g.Ibn0Mn = -0.08;
  EXPECT_NEAR(g.stock(4), 0.2, 1e-15);
}

// Rounding touches checkTable rows 0 and 7, giving four decimals, but leaves row 8 as it was.
// Clearing then zeroes block99, the vodLine texts and checkTable, but keeps resultsBlock.
TEST(Okel, DerivedBlocksAndDeviationRounding) {
  OkelData d = helicalPair();
  d.checkTable[7][0] = 0.123456;
  d.checkTable[8][0] = 0.123456;
  d.roundCheckDeviations();
  EXPECT_DOUBLE_EQ(d.checkTable[0][0], 0.1235);
  EXPECT_DOUBLE_EQ(d.checkTable[7][0], 0.1235);
  EXPECT_DOUBLE_EQ(d.checkTable[8][0], 0.123456);
  d.clearDerivedBlocks();
  EXPECT_EQ(d.block99[0][0], 0);
  EXPECT_EQ(d.vodLine.texts[0], "");
  EXPECT_EQ(d.checkTable[9][6], 0);
  EXPECT_EQ(d.resultsBlock[2], 99999);  // the results stay
}

TEST(Okel, MissingShortAndGarbledFiles) {
  test::TempDir dir;
  EXPECT_EQ(readOkel(dir / "OKEL").error().kind, FileError::Kind::Missing);

  const std::string good = formatOkel(helicalPair());
  // Half the text cuts off many values. The error must name the file.
  dir.write("OKEL", good.substr(0, good.size() / 2));
  auto shortFile = readOkel(dir / "OKEL");
  ASSERT_FALSE(shortFile);
  EXPECT_EQ(shortFile.error().kind, FileError::Kind::EndedEarly);
  EXPECT_NE(shortFile.error().message().find("OKEL"), std::string::npos);

  std::string garbled = good;
  // The first "60" in the text is Z2, the second value of the first line, so the error reports
  // value index 2.
  garbled.replace(garbled.find("60"), 2, "6x");
  dir.write("OKEL", garbled);
  auto bad = readOkel(dir / "OKEL");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind, FileError::Kind::NotANumber);
  EXPECT_EQ(bad.error().valueIndex, 2);

  // A torn tail (only part of output's two lines) is an error, not half a tail.
  OkelData t = helicalPair();
  t.tail = OkelTail{};
  const std::string tailed = formatOkel(t);
  // The cut ends three characters before the newline that closes the first tail line. That keeps
  // the first tail line only in part and drops the second entirely.
  dir.write("OKEL", tailed.substr(0, tailed.rfind('\n', tailed.size() - 2) - 3));
  EXPECT_FALSE(readOkel(dir / "OKEL"));

  // Arbitrary bytes never crash the reader.
  std::string noise;
  for (int i = 0; i < 5000; ++i) noise += static_cast<char>((i * 7919) % 256);
  EXPECT_FALSE(parseOkel(noise, "OKEL"));
}

TEST(Okel, WriteIsFoundWithoutRegardToCase) {
  test::TempDir dir;
  // A lower-case file already exists. okelPath must resolve to it, so the write replaces it
  // instead of leaving two differing spellings side by side.
  dir.write("okel", "old");
  ASSERT_FALSE(writeOkel(okelPath(dir.path()), helicalPair()));
  EXPECT_FALSE(dir.exists("OKEL") && dir.exists("okel") && dir.read("OKEL") != dir.read("okel"));
  auto back = readOkel(okelPath(dir.path()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pair.sigla, "SIGLA 1");
}
