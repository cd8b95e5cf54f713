// CODICI: numbering, calibration rules, carried values and a missing file.
#include "common/files/codici.h"

#include <gtest/gtest.h>

#include "support/tempdir.h"

using namespace okel;

// Each case sets code and number, advances once and checks the pair that follows. Below 99 only
// the number rises: AB/5 becomes AB/6 and AA/0 becomes AA/1. At 99 or above, the number restarts
// at 1 and the two letters step like an odometer: AZ/99 becomes BA/1, CD/250 becomes CE/1, and
// ZZ/99 wraps to AA/1. Any code that is not two capital letters, such as "ab", "A", "A1", "" or
// "ABC", restarts at AA/1.
TEST(Codici, AdvanceNumbering) {
  struct Case {
    const char* code;
    int number;
    const char* nextCode;
    int nextNumber;
  };
  const Case cases[] = {
      {"AZ", 99, "BA", 1}, {"ZZ", 99, "AA", 1}, {"AB", 5, "AB", 6},  {"AA", 99, "AB", 1},
      {"AA", 0, "AA", 1},  {"AB", 98, "AB", 99}, {"ab", 5, "AA", 1}, {"A", 5, "AA", 1},
      {"", 3, "AA", 1},    {"A1", 3, "AA", 1},   {"ABC", 3, "AA", 1}, {"CD", 250, "CE", 1},
  };
  for (const auto& c : cases) {
    Codici k;
    k.code = c.code, k.number = c.number;
    k.advanceNumbering();
    EXPECT_EQ(k.code, c.nextCode) << c.code << c.number;
    EXPECT_EQ(k.number, c.nextNumber) << c.code << c.number;
  }
}

// The defaults are 203.4 wide and 272.9 high. A short side of 150 against 180 scales the width to
// 203.4 × 150 / 180 = 169.5. A short side of 140 is refused, so the width falls back to the
// default. A long side of 0 leaves the height at its default. A screen factor of zero or below
// reads as 1.
TEST(Codici, PrinterCalibrationAndScreenFactor) {
  Codici k;
  EXPECT_DOUBLE_EQ(k.printerScaleWidth(), 203.4);
  EXPECT_DOUBLE_EQ(k.printerScaleHeight(), 272.9);
  k.printerShortSide = 150;  // ratio 0.83: accepted
  EXPECT_DOUBLE_EQ(k.printerScaleWidth(), 203.4 * 150 / 180);
  EXPECT_DOUBLE_EQ(k.printerScaleHeight(), 272.9);
  k.printerShortSide = 140;  // 0.78: ignored
  EXPECT_DOUBLE_EQ(k.printerScaleWidth(), 203.4);
  k.printerShortSide = 180, k.printerLongSide = 0;  // a long side of 0 must not give a flat page
  EXPECT_DOUBLE_EQ(k.printerScaleHeight(), 272.9);
  EXPECT_DOUBLE_EQ(k.printerScaleWidth(), 203.4);
  k.screenFactor = 0;
  EXPECT_EQ(k.screenScale(), 1);
  k.screenFactor = -2;
  EXPECT_EQ(k.screenScale(), 1);
  k.screenFactor = 1.05;
  EXPECT_EQ(k.screenScale(), 1.05);
}

TEST(Codici, HeaderText) {
  EXPECT_EQ(elaborationHeader("AB", 6, 1), "Elaborazione n. AB / 6 . 1");
  EXPECT_EQ(elaborationHeader("ZZ", 99, 12), "Elaborazione n. ZZ / 99 . 12");
}

// With no CODICI present, the neutral values are written to disk. The advance that follows reads
// that new file, so number 0 moves to 1 exactly as in the AA/0 case above.
TEST(Codici, MissingFileCreatedNeutral) {
  test::TempDir dir;
  auto c = readOrCreateCodici(dir.path());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->code, "AA");
  EXPECT_EQ(c->number, 0);
  EXPECT_EQ(c->printerShortSide, 180);
  EXPECT_EQ(c->printerLongSide, 250);
  EXPECT_EQ(c->screenFactor, 1);
  ASSERT_TRUE(dir.exists("CODICI"));
  auto again = advanceCodiciNumbering(dir.path());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->number, 1);
}

// Only the number after the code changes, from 5 to 6. Every other value, including 1.5, 8.25 and
// the quoted texts, must come back byte for byte as it was written.
TEST(Codici, AdvanceChangesOnlyTheNumbering) {
  test::TempDir dir;
  const std::string before =
      "1.5,2,3,4,5,\"uno\",\"due\",1,2,3,4\n7,8.25,9,178.5,251,105,0.5,3,11\n1.02,\"AB\",5\n";
  dir.write("CODICI", before);
  auto c = advanceCodiciNumbering(dir.path());
  ASSERT_TRUE(c) << c.error().message();
  std::string expected = before;
  // Six characters are replaced: the quoted code, the comma and the single digit.
  expected.replace(expected.find("\"AB\",5"), 6, "\"AB\",6");
  EXPECT_EQ(dir.read("CODICI"), expected);
}

// Three values cannot fill the layout, so the advance reports EndedEarly and never rewrites the
// file.
TEST(Codici, BrokenFileIsReportedAndKept) {
  test::TempDir dir;
  dir.write("CODICI", "1,2,3\n");
  auto c = advanceCodiciNumbering(dir.path());
  ASSERT_FALSE(c);
  EXPECT_EQ(c.error().kind, FileError::Kind::EndedEarly);
  EXPECT_EQ(dir.read("CODICI"), "1,2,3\n");
}
