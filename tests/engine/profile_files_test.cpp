// The machining files AZ9E, AZ9F, GRA, AZ9G and RotG: round trips, the number of
// values and lines, names, case-blind replacement, broken files and the refusal
// of non-finite values; and the cutting record as the engine reads it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "common/engine/current_gear.h"
#include "common/engine/rotg_content.h"
#include "common/files/az9e.h"
#include "common/files/az9f.h"
#include "common/files/az9g.h"
#include "common/files/gra.h"
#include "common/files/rotg.h"
#include "cut_fixtures.h"
#include "support/tempdir.h"

using namespace okel;
using okel::test::TempDir;

namespace {

// Counts the values in a comma-separated text, where commas and newlines both end a value and
// spaces and carriage returns never start one. For example, "1, 2\n3" gives 3, and ", ,\n" gives
// 0.
int countValues(const std::string& text) {
  int n = 0;
  bool inValue = false;
  for (char ch : text) {
    if (ch == ',' || ch == '\n') {
      // An empty field between two separators adds nothing, because inValue is still false there.
      n += inValue;
      inValue = false;
    } else if (ch != ' ' && ch != '\r') {
      inValue = true;
    }
  }
  // A last value with no closing newline still counts.
  return n + inValue;
}
// Counts newline characters only, so "a\nb" gives 1. A final line without '\n' is not counted.
int countLines(const std::string& text) {
  int n = 0;
  for (char ch : text) n += ch == '\n';
  return n;
}
// The tolerance is 1e-13 relative to |b|, with 1e-13 as the floor when |b| is below 1. For b =
// 23.45678 it is about 2.3e-12.
void expectClose(double a, double b) { EXPECT_NEAR(a, b, 1e-13 * std::max(1.0, std::fabs(b))); }

template <class Points>
void fillPoints(Points& pts, double r0) {
  // Gives every point a distinct value with many digits, so a writer that drops digits fails the
  // round trip. With r0 = 9.8, point 2 is (9.8246913578, -0.28538).
  for (std::size_t i = 0; i < pts.size(); ++i) pts[i] = {r0 + 0.0123456789 * i, -0.3 + 0.00731 * i};
}
template <class Points>
void expectPoints(const Points& a, const Points& b) {
  // Compares radius and angle point by point over the size of a, using expectClose.
  for (std::size_t i = 0; i < a.size(); ++i) expectClose(a[i].r, b[i].r), expectClose(a[i].theta, b[i].theta);
}

TEST(Az9e, RoundTripWith205ValuesOnHundredLines) {
  TempDir dir;
  Az9eFile f;
  fillPoints(f.points, 9.8);
  f.rDpf0Mn = 10.123456789, f.phiEnd = 23.45678, f.tau0 = -0.0123, f.rfMn = 9.55, f.r1Mn = 10.4, f.failure = 1;
  // The writers return an empty result on success and an error carrying file and valueIndex on
  // failure, so ASSERT_FALSE means the file was written.
  ASSERT_FALSE(writeAz9e(dir.path(), 2, f));
  const std::string text = dir.read("AZ9E2");
  EXPECT_EQ(countValues(text), 205);
  EXPECT_EQ(countLines(text), 100);
  auto back = readAz9e(dir.path(), 2);
  ASSERT_TRUE(back) << back.error().message();
  expectPoints(back->points, f.points);
  expectClose(back->rDpf0Mn, f.rDpf0Mn), expectClose(back->phiEnd, f.phiEnd), expectClose(back->tau0, f.tau0);
  expectClose(back->rfMn, f.rfMn), expectClose(back->r1Mn, f.r1Mn);
  // The test never sets one, so the 1 read back comes from what the writer or the struct's default
  // puts there.
  EXPECT_EQ(back->one, 1);
  EXPECT_EQ(back->failure, 1);
}

TEST(Az9f, NamesRoundTripAndClosingLine) {
  // The numbers in these four names fit g + 2(k - 1). For example, (2, 9) gives 2 + 16 = 18, and
  // (1, 9) gives 17.
  EXPECT_EQ(az9fFileName(1, 1), "AZ9F1");
  EXPECT_EQ(az9fFileName(1, 9), "AZ9F17");
  EXPECT_EQ(az9fFileName(2, 1), "AZ9F2");
  EXPECT_EQ(az9fFileName(2, 9), "AZ9F18");
  TempDir dir;
  Az9fFile f;
  fillPoints(f.points, 10.2);
  f.rIntMn = 10.55, f.thetaInt = 0.0912, f.j = 57, f.m = 12, f.rDpfMn = 10.61, f.phiEnd = 18.5, f.underFinishing = 1;
  ASSERT_FALSE(writeAz9f(dir.path(), az9fFileName(2, 9), f));
  const std::string text = dir.read("AZ9F18");
  EXPECT_EQ(countValues(text), 205);
  EXPECT_EQ(countLines(text), 100);
  // The file is written as AZ9F18 and read as az9f18, so the reader matches names without regard
  // to case.
  auto back = readAz9f(dir.path(), "az9f18");
  ASSERT_TRUE(back) << back.error().message();
  expectPoints(back->points, f.points);
  expectClose(back->rIntMn, f.rIntMn), expectClose(back->thetaInt, f.thetaInt);
  EXPECT_EQ(back->j, 57);
  EXPECT_EQ(back->m, 12);
  expectClose(back->rDpfMn, f.rDpfMn), expectClose(back->phiEnd, f.phiEnd);
  EXPECT_EQ(back->underFinishing, 1);
}

TEST(Gra, RoundTripWith20ValuesOnThreeLines) {
  TempDir dir;
  GraFile f;
  f.g = 2, f.title = "Elaborazione n. AA 12", f.rMn = 20.5, f.alfaNG = 20, f.raMn = 21.6, f.landMn = 0.41;
  f.profileFile = "AZ9F4", f.resultsFlag = 1, f.profileCount = 3, f.chosenProfile = 2, f.rotG1Written = 1;
  f.grindingKind = 10, f.roMn = 0.35, f.rDpfMn = 19.9, f.rGMn = 18.7, f.straightMn = 0.2, f.deviation = -2.5;
  f.iOption = 2, f.roIndicative = 1;
  // graFileName(2) produces the name read back on the next line, "GRA2".
  ASSERT_FALSE(writeGra(dir.path(), graFileName(2), f));
  const std::string text = dir.read("GRA2");
  EXPECT_EQ(countValues(text), 20);
  EXPECT_EQ(countLines(text), 3);
  auto back = readGra(dir.path(), "GRA2");
  ASSERT_TRUE(back) << back.error().message();
  EXPECT_EQ(back->title, f.title);
  EXPECT_EQ(back->profileFile, "AZ9F4");
  EXPECT_EQ(back->g, 2);
  expectClose(back->deviation, -2.5), expectClose(back->straightMn, 0.2), expectClose(back->landMn, 0.41);
  EXPECT_EQ(back->profileCount, 3);
  EXPECT_EQ(back->chosenProfile, 2);
  EXPECT_EQ(back->rotG1Written, 1);
  EXPECT_EQ(back->grindingKind, 10);
  EXPECT_EQ(back->iOption, 2);
  EXPECT_EQ(back->roIndicative, 1);
  // The generic copy keeps the layout.
  ASSERT_FALSE(writeGra(dir.path(), kGraFileName, *back));
  EXPECT_EQ(dir.read("GRA"), text);
}

TEST(Az9g, RoundTripWith45ValuesOnThirteenLines) {
  TempDir dir;
  Az9gFile f;
  f.title = "RUOTA  2  ESTERNA", f.raMn = 21.6, f.rootFlag = 2, f.landMn = 0.4, f.underShaving = 1;
  f.rIntMn = 19.95, f.thetaInt = 0.071, f.tipThicknessLimit = 1.2;
  f.alfaWShaving = 21.1, f.rFirstFinishMn = 19.2, f.shaverPsiA = 0.033, f.shaverZ0 = 73.4;
  f.newDaL1 = 44.5, f.tipState1 = 2, f.tipState2 = 1, f.rotG2Written = 1;
  f.betaS = 15, f.ZS = 73, f.XS = 0.1, f.DaS = 190.2, f.KsS = 0.05, f.HaSMn = 1.2;
  // Nine tip radii, from 18.0 to 18.8 in steps of 0.1.
  for (int k = 0; k < 9; ++k) f.wheelTipRadiusMn[k] = 18 + 0.1 * k;
  ASSERT_FALSE(writeAz9g(dir.path(), az9gFileName(1), f));
  const std::string text = dir.read("AZ9G1");
  EXPECT_EQ(countValues(text), 45);
  EXPECT_EQ(countLines(text), 13);
  auto back = readAz9g(dir.path(), "AZ9G1");
  ASSERT_TRUE(back) << back.error().message();
  EXPECT_EQ(back->title, f.title);
  EXPECT_EQ(back->rootFlag, 2);
  EXPECT_EQ(back->underShaving, 1);
  EXPECT_EQ(back->tipState1, 2);
  EXPECT_EQ(back->rotG2Written, 1);
  expectClose(back->shaverZ0, 73.4), expectClose(back->newDaL1, 44.5), expectClose(back->HaSMn, 1.2);
  for (int k = 0; k < 9; ++k) expectClose(back->wheelTipRadiusMn[k], f.wheelTipRadiusMn[k]);
}

// Builds the RotG record shared by the RotG tests and the non-finite test below. Its points come
// from a 12-tooth cut profile with no finishing profile, a tip radius of 7.47 and a land of 0.3.
RotGFile cutGearRotG() {
  RotGFile f;
  f.title = "Elaborazione n. AA 7";
  f.Aw = 56.5, f.Mn = 3, f.dw1 = 37.7, f.dw2 = 75.3, f.alfaN = 20, f.alfaT = 20, f.alfaTw = 22.3;
  f.beta = 0, f.betaB = 0, f.db = 33.8, f.d = 36, f.s = 1, f.z = 12, f.x = 0.6, f.Da = 44.84, f.xf = 0.6;
  f.psi = 0.2, f.rollStart = -3.2, f.rollEnd = 31.7;
  ProfilePolar cut{};
  fillPoints(cut, 5.6);
  // With no finishing profile and an empty Crossing, only the cut points are kept. The tip land
  // points filled after them make the last index 104, as the next test checks.
  fillRotGPoints(f, rotgProfilePoints(cut, nullptr, {}, 12), 7.47, 0.3);
  return f;
}

TEST(RotG, CutGearRoundTripWith373ValuesEndingWithIndex104) {
  TempDir dir;
  const RotGFile f = cutGearRotG();
  ASSERT_FALSE(writeRotG(dir.path(), rotgFileName(1), f));
  EXPECT_TRUE(dir.exists("RotG1"));  // a new file takes this spelling
  const std::string text = dir.read("RotG1");
  EXPECT_EQ(countValues(text), 373);
  EXPECT_EQ(countLines(text), 178);
  // The file ends with the last index, 104, followed by a newline.
  EXPECT_EQ(text.substr(text.size() - 4), "104\n");
  // The same bytes are read under all three spellings, so the reader accepts each of them.
  for (const std::string name : {"RotG1", "ROT1", "ROTF1"}) {
    if (name != "RotG1") std::filesystem::copy_file(dir / "RotG1", dir / name);
    auto back = readRotG(dir.path(), name);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_EQ(back->title, f.title);
    EXPECT_EQ(back->lastIndex, 104);
    expectClose(back->rollEnd, 31.7), expectClose(back->Da, 44.84);
    expectPoints(back->points, f.points);
  }
}

TEST(RotG, AnExistingFileIsReplacedUnderItsOwnSpelling) {
  TempDir dir;
  // A file already present under the lower-case spelling, holding content that is not a RotG file.
  dir.write("rotg1", "old\n");
  ASSERT_FALSE(writeRotG(dir.path(), rotgFileName(1), cutGearRotG()));
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    ++files;
    // The only entry left in the directory must still be named rotg1, now holding the full 373
    // values.
    EXPECT_EQ(e.path().filename().string(), "rotg1");
  }
  EXPECT_EQ(files, 1);
  EXPECT_EQ(countValues(dir.read("rotg1")), 373);
}

TEST(ProfileFiles, BrokenFilesGiveTheirErrors) {
  TempDir dir;
  Az9eFile f;
  fillPoints(f.points, 9.8);
  ASSERT_FALSE(writeAz9e(dir.path(), 1, f));
  // The good text is kept so that each case below can corrupt a fresh copy of it.
  const std::string good = dir.read("AZ9E1");

  // GRA1 was never written, so the error is Missing and names that file.
  auto missing = readGra(dir.path(), "GRA1");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, FileError::Kind::Missing);
  EXPECT_EQ(missing.error().file, "GRA1");

  dir.write("AZ9E1", good.substr(0, good.rfind(',')));  // the failure flag lost
  auto shortFile = readAz9e(dir.path(), 1);
  ASSERT_FALSE(shortFile);
  EXPECT_EQ(shortFile.error().kind, FileError::Kind::EndedEarly);
  // valueIndex is 1-based and points at the first value that was not found. Dropping the last of
  // the 205 values gives 205.
  EXPECT_EQ(shortFile.error().valueIndex, 205);
  EXPECT_EQ(shortFile.error().file, "AZ9E1");

  // NaN, infinities and the overflowing 1e999 are refused as NotANumber, the same as plain text.
  // Each sits in the first value, so the index is 1.
  for (const char* bad : {"abc", "nan", "inf", "-inf", "1e999"}) {
    std::string text = good;
    // Replaces everything before the first comma, that is, the first value.
    text.replace(0, text.find(','), bad);
    dir.write("AZ9E1", text);
    auto r = readAz9e(dir.path(), 1);
    ASSERT_FALSE(r) << bad;
    EXPECT_EQ(r.error().kind, FileError::Kind::NotANumber) << bad;
    EXPECT_EQ(r.error().valueIndex, 1) << bad;
  }
}

TEST(ProfileFiles, WritersRefuseNonFiniteValuesAndKeepTheOldFile) {
  TempDir dir;
  Az9eFile e;
  fillPoints(e.points, 9.8);
  ASSERT_FALSE(writeAz9e(dir.path(), 1, e));
  const std::string before = dir.read("AZ9E1");
  // Here point i is assumed to hold values 2i+1 and 2i+2, radius then angle, so the angle of point
  // 5 is value 12.
  e.points[5].theta = std::numeric_limits<double>::quiet_NaN();
  auto err = writeAz9e(dir.path(), 1, e);
  ASSERT_TRUE(err);
  EXPECT_EQ(err->file, "AZ9E1");
  EXPECT_EQ(err->valueIndex, 12);  // point 5, its angle
  // The refused write leaves the earlier file byte for byte.
  EXPECT_EQ(dir.read("AZ9E1"), before);

  Az9fFile f;
  // Value 204 in AZ9F. Since the write is refused, no AZ9F3 file is created.
  f.phiEnd = std::numeric_limits<double>::infinity();
  err = writeAz9f(dir.path(), "AZ9F3", f);
  ASSERT_TRUE(err);
  EXPECT_EQ(err->valueIndex, 204);
  EXPECT_FALSE(dir.exists("AZ9F3"));

  GraFile g;
  g.rGMn = -std::numeric_limits<double>::infinity();
  err = writeGra(dir.path(), "GRA", g);
  ASSERT_TRUE(err);
  EXPECT_EQ(err->file, "GRA");
  EXPECT_EQ(err->valueIndex, 16);

  Az9gFile a;
  // The last tip radius is value 45, the final value of the file.
  a.wheelTipRadiusMn[8] = std::nan("");
  err = writeAz9g(dir.path(), "AZ9G", a);
  ASSERT_TRUE(err);
  EXPECT_EQ(err->valueIndex, 45);

  RotGFile r = cutGearRotG();
  r.rollStart = std::nan("");
  err = writeRotG(dir.path(), "RotG2", r);
  ASSERT_TRUE(err);
  EXPECT_EQ(err->valueIndex, 19);
  // As with AZ9F, a refused write creates no file.
  EXPECT_FALSE(dir.exists("RotG2"));
}

// The cutting record: the reader's errors, a record with a cutter that lacks its
// twelve values, and records without module or teeth, all naming the file.
TEST(CuttingRecord, RefusedWhenMissingShortGarbledOrWithoutModuleOrTeeth) {
  TempDir dir;
  // No record numbered 2 exists, so the error names AZ9C2.
  auto missing = readCuttingRecord(dir.path(), 2);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, FileError::Kind::Missing);
  EXPECT_EQ(missing.error().file, "AZ9C2");

  const Az9cRecord good = okel::test::rackRecord({20, 0, 20, 0});
  ASSERT_FALSE(writeAz9c(dir.path(), 1, good));
  ASSERT_TRUE(readCuttingRecord(dir.path(), 1));
  const std::string text = dir.read("AZ9C1");

  // Each case gives a text, the error kind expected from it, and the 1-based index of the value
  // the error points at.
  struct Case {
    std::string text;
    FileError::Kind kind;
    int index;
  };
  Az9cRecord cutter = good;
  cutter.cutterFlag = 1;
  // Dropping the last value of the plain record gives EndedEarly at 48, so that record has 48
  // values. With cutterFlag set, the reader wants more values. Cutting off the final line, which
  // keeps everything up to and including the newline before it, makes value 49 the first one
  // missing.
  const std::string cutterText = formatAz9c(cutter);
  Az9cRecord noModule = good, noTeeth = good;
  // A zero module is refused at value 18 and zero teeth at value 28, the positions of those
  // fields.
  noModule.Mn = 0, noTeeth.z = 0;
  for (const Case& c :
       {Case{text.substr(0, text.rfind(',')), FileError::Kind::EndedEarly, 48},
        Case{cutterText.substr(0, cutterText.rfind('\n', cutterText.size() - 2) + 1), FileError::Kind::EndedEarly, 49},
        Case{"x" + text, FileError::Kind::NotANumber, 1}, Case{formatAz9c(noModule), FileError::Kind::OutOfRange, 18},
        Case{formatAz9c(noTeeth), FileError::Kind::OutOfRange, 28}}) {
    // The file is written in lower case and the upper-case copy is removed, so the reader must
    // find it without regard to case. The error still names AZ9C1.
    dir.write("az9c1", c.text);
    std::filesystem::remove(dir / "AZ9C1");
    auto r = readCuttingRecord(dir.path(), 1);
    ASSERT_FALSE(r) << c.index;
    EXPECT_EQ(r.error().file, "AZ9C1");
    EXPECT_EQ(r.error().kind, c.kind) << c.index;
    EXPECT_EQ(r.error().valueIndex, c.index);
  }
}

}  // namespace
