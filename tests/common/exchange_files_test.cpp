// TOT and AZ9C: the number and order of values on each line, round trips, the
// cutter's extra values after a shaper cut, and broken files.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/files/az9c.h"
#include "common/files/tot.h"
#include "support/tempdir.h"

using namespace okel;

namespace {

// The comma-separated values of each line (the texts used here hold no comma).
std::vector<std::vector<std::string>> splitLines(const std::string& content) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(content);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> values;
    std::istringstream l(line);
    std::string v;
    while (std::getline(l, v, ',')) values.push_back(v);
    lines.push_back(values);
  }
  return lines;
}

std::vector<std::size_t> counts(const std::vector<std::vector<std::string>>& lines) {
  std::vector<std::size_t> n;
  for (const auto& l : lines) n.push_back(l.size());
  return n;
}

TotFile sampleTot() {
  TotFile t;
  t.header = "Elaborazione n. AB / 3 .1";
  t.sigla = "Riduttore";
  t.gearName = "PIGNONE 1";
  t.Mn = 4, t.alfaN = 20, t.beta = 12.5, t.betaB = 11.7, t.alfaT = 20.4;
  t.z = 30, t.d = 122.8, t.db = 115.1, t.finishKind = 1;
  t.IbnMn = 0.02, t.Ibn0Mn = -0.08, t.x = 0.2, t.Da = 132.4, t.DaTopping = 132.4, t.DaL = 131.9;
  t.Ha0Mn = 1.25, t.Hf0Mn = 1.05, t.roA0Mn = 0.25, t.U0Mn = 0.01, t.u0Angle = 5, t.rhoF0Mn = 0.1;
  t.toolForm = 3, t.tauN = 55, t.Hpf0Mn = 0.7, t.rootArcY1 = 1.03;
  t.Hspa0Mn = 0.31, t.alfaSpa0 = 2.5, t.Hspf0Mn = 0.32, t.alfaSpf0 = 3.5;
  return t;
}

void expectSameTot(const TotFile& a, const TotFile& b) {
  EXPECT_EQ(formatTot(a), formatTot(b));
  EXPECT_EQ(a.header, b.header);
  EXPECT_EQ(a.alfaSpf0, b.alfaSpf0);
}

}  // namespace

TEST(TotFile, ThreeLinesOfTheGearOrFourOfTheTool) {
  const TotFile t = sampleTot();
  const auto gear = splitLines(formatTot(t));
  EXPECT_EQ(counts(gear), (std::vector<std::size_t>{12, 12, 8}));
  // Places the profile plot relies on: texts first, kinds as integers, tool data last.
  EXPECT_EQ(gear[0][0], "\"Elaborazione n. AB / 3 .1\"");
  EXPECT_EQ(gear[0][2], "\"PIGNONE 1\"");
  EXPECT_EQ(gear[0][3], "4");
  EXPECT_EQ(gear[0][11], "1");
  EXPECT_EQ(gear[1][3], "132.4");  // Da
  EXPECT_EQ(gear[1][4], "132.4");  // Da of the topping
  EXPECT_EQ(gear[1][7], "1.05");   // Hf0/Mn
  EXPECT_EQ(gear[1][10], "5");     // protuberance flank angle
  EXPECT_EQ(gear[2][0], "3");      // tool form
  EXPECT_EQ(gear[2][3], "1.03");
  EXPECT_EQ(gear[2][7], "3.5");

  const auto tool = splitLines(formatTot(t, TotLayout::Tool));
  EXPECT_EQ(counts(tool), (std::vector<std::size_t>{3, 15, 6, 8}));
}

TEST(TotFile, RoundTripInEitherLayoutAndWithoutRegardToCase) {
  test::TempDir dir;
  const TotFile t = sampleTot();
  ASSERT_FALSE(writeTot(dir.path(), "TOT1", t));
  auto back = readTot(dir.path(), "tot1");
  ASSERT_TRUE(back) << back.error().message();
  expectSameTot(*back, t);

  ASSERT_FALSE(writeTot(dir.path(), kTotFileName, t, TotLayout::Tool));
  back = readTot(dir.path(), kTotFileName);
  ASSERT_TRUE(back) << back.error().message();
  expectSameTot(*back, t);
}

TEST(TotFile, ShortOrMissingFileIsAnError) {
  test::TempDir dir;
  std::string content = formatTot(sampleTot());
  dir.write("TOT2", content.substr(0, content.rfind(',')));  // the last value cut off
  auto r = readTot(dir.path(), "TOT2");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, FileError::Kind::EndedEarly);
  EXPECT_EQ(r.error().valueIndex, 32);
  EXPECT_EQ(readTot(dir.path(), "TOT1").error().kind, FileError::Kind::Missing);
}

namespace {

Az9cRecord sampleAz9c(int cutterFlag) {
  Az9cRecord c;
  c.Ha0Mn = 1.25, c.Xg0 = 0.317, c.rhoA0Mn = 0.25, c.rootFlag = 2, c.alfaT = 20, c.beta = 0;
  c.rDpf0Mn = 1e9, c.psiC = 0.075, c.rfMn = 14.07, c.cutterFlag = cutterFlag, c.finishKind = 1;
  c.rSm0Mn = 16.07, c.rDaLMn = 16.13, c.psiF = 0.0714, c.Mn = 4, c.rbMn = 14.1, c.arcFlag = 1, c.rMn = 15;
  c.eMn = 1.415;
  c.z = 30, c.s = 1, c.rackDepthFlag = 1, c.raMn = 16.2, c.xf = 0.17, c.hRho = 0.683;
  c.chamferAngle = 57.9, c.tipArcMn = 0.515, c.SaN = 2.06, c.SpaN = 2.94, c.C0 = 3.63;
  c.hf = 0.279, c.hc = 0.5, c.hfLength = 0.52, c.hcLength = 0.94;
  if (cutterFlag != 0) {
    c.chamferFlag = 1, c.cutterTipThickness = 2.1, c.cutterEffectiveTipThickness = 1.9;
    c.cuttingCentreDistance = 80, c.D0a = 84, c.mateTipClearance = 0.8, c.chamferTangentialLength = 0.3;
    c.chamferRadialDepth = 0.2, c.cutterUndercutFlag = 1, c.cutterFormDiameter = 70;
    c.limitTipDiameter = 131, c.limitTipDiameterBase = 130.5;
  }
  return c;
}

}  // namespace

TEST(Az9cFile, FourLinesOf48ValuesAndTheCuttersTwelve) {
  const auto plain = splitLines(formatAz9c(sampleAz9c(0)));
  EXPECT_EQ(counts(plain), (std::vector<std::size_t>{13, 12, 14, 9}));
  // The menu reads the 12th value (cutter flag) and the 20th (arc flag).
  EXPECT_EQ(plain[0][11], "0");
  EXPECT_EQ(plain[1][6], "1");
  EXPECT_EQ(plain[0][3], "2");           // root flag
  EXPECT_EQ(plain[0][7], "1000000000");  // rDpf0 of a protuberance tool
  EXPECT_EQ(plain[1][0], "16.07");       // start of the semitopping at cutting
  EXPECT_EQ(plain[2][5], "1");           // rack depth flag
  EXPECT_EQ(plain[2][12], "0.683");      // depth of the tip-rounding centre
  EXPECT_EQ(plain[3][8], "0.94");

  const auto cut = splitLines(formatAz9c(sampleAz9c(-1)));
  EXPECT_EQ(counts(cut), (std::vector<std::size_t>{13, 12, 14, 9, 12}));
}

TEST(Az9cFile, RoundTripWithAndWithoutTheCutter) {
  test::TempDir dir;
  for (int flag : {0, 1, -1}) {
    SCOPED_TRACE(flag);
    const Az9cRecord c = sampleAz9c(flag);
    ASSERT_FALSE(writeAz9c(dir.path(), 2, c));
    auto back = readAz9c(dir.path(), 2);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_EQ(formatAz9c(*back), formatAz9c(c));
    EXPECT_EQ(back->cutterFlag, flag);
    EXPECT_EQ(back->limitTipDiameterBase, c.limitTipDiameterBase);
  }
}

TEST(Az9cFile, CutterValuesMissingAfterAShaperFlag) {
  test::TempDir dir;
  // 48 values with the cutter flag set but without the cutter's twelve.
  Az9cRecord c = sampleAz9c(0);
  std::string content = formatAz9c(c);
  content.replace(content.find(",0,1\n"), 5, ",1,1\n");
  dir.write("AZ9C1", content);
  auto r = readAz9c(dir.path(), 1);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, FileError::Kind::EndedEarly);
  EXPECT_EQ(r.error().valueIndex, 49);
  EXPECT_NE(r.error().message().find("AZ9C1"), std::string::npos);
}
