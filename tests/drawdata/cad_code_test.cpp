// The CAD code of a gear: its name from the typed path, the names refused, the
// forty records worked by hand, and the two files written whole or not at all.
#include "drawdata/cad_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/files/notes.h"
#include "common/files/records.h"
#include "support/tempdir.h"

using namespace okel;
using namespace okel::drawdata;
using okel::test::TempDir;
namespace fs = std::filesystem;

TEST(CadCodeName, FileNamePartOfThePath) {
  const std::pair<const char*, const char*> cases[] = {
      {"pezzo", "pezzo"},
      {"C:pezzo", "pezzo"},
      {"c:\\cad\\pezzo", "pezzo"},
      {"cad/pezzo", "pezzo"},
      {"../cad/pezzo", "pezzo"},
      {"/home/u/progetti/cad/pezzo", "pezzo"},  // all folders go, not only three
      {"d:\\a\\b\\c\\d\\e/pezzo 2", "pezzo 2"},
      {"cad\\sub/pezzo", "pezzo"},
  };
  for (const auto& [typed, name] : cases) EXPECT_EQ(cadCodeName(typed), name) << typed;
}

TEST(CadCodeName, NamesRefused) {
  TempDir dir;
  fs::create_directory(dir / "sub");
  using V = CadNameCheck::Verdict;
  const std::pair<const char*, V> cases[] = {
      {"pezzo", V::Ok},
      {"../cad.v2/pezzo", V::Ok},  // a dot in a folder is no suffix
      {"sub/Fnote1", V::Ok},       // not the working folder's notes
      {"", V::Empty},
      {"   ", V::Empty},
      {"pezzo.txt", V::Suffix},
      {"cad\\pezzo.wri", V::Suffix},
      {"..", V::Suffix},
      {"sub/", V::NoName},
      {"pe\"zzo", V::Quote},
      {"Fnote1", V::Reserved},  // its .txt would replace the pinion's notes
      {"FILE2", V::Reserved},   // its .wri is a coordinate file
      {"azimut", V::Reserved},  // wiped with the working files at the end of the job
      {"./fnote2", V::Reserved},
  };
  for (const auto& [typed, verdict] : cases) {
    const CadNameCheck c = checkCadName(typed, dir.path());
    EXPECT_EQ(c.verdict, verdict) << typed;
    EXPECT_EQ(c.message.empty(), verdict == V::Ok || verdict == V::Empty) << typed;
  }
  EXPECT_EQ(checkCadName("pezzo.txt", dir.path()).message, "Senza suffisso!");
}

namespace {
// A spur pair z 20/40, mn 2, x1 0.25, with a span and a pin analysis of the
// pinion and a ground pinion (Ibn/Mn 0.05, Ibn0/Mn 0.03).
DrawingJob groundPinionJob() {
  DrawingJob job;
  OkelData& d = job.data;
  d.kind = 3, d.Z1 = 20, d.Z2 = 40, d.Mn = 2, d.alfaN = 20, d.beta = 0, d.alfaT = 20, d.betaB = 0;
  d.finish1 = kGrinding;
  d.gear1.X = 0.25, d.gear1.Da = 45, d.gear1.IbnMn = 0.05, d.gear1.Ibn0Mn = 0.03;
  d.gear1.Ha0Mn = 1.25, d.gear1.roA0Mn = 0.25;
  d.pair.Aw = 60.5, d.pair.dw1 = 40.33333333;
  d.result(3) = 99999, d.result(5) = 36.1234, d.result(11) = 36.004, d.result(13) = 4.4962;
  CheckTable& t = job.table;
  t.at(1, kFinalFirst, kColSpan) = 3, t.at(1, kFinalSecond, kColSpan) = 15.6543, t.at(1, kStoredFlags, kColSpan) = 1;
  t.at(1, kFinalFirst, kColDeviationMm) = -0.1, t.at(1, kFinalSecond, kColDeviationMm) = -0.06;
  t.at(1, kCutFirst, kColDeviationMm) = -0.02, t.at(1, kCutSecond, kColDeviationMm) = -0.06;
  t.at(1, kFinalFirst, kColPins) = 3.5, t.at(1, kFinalSecond, kColPins) = 46.12345, t.at(1, kStoredFlags, kColPins) = 1;
  t.at(1, kFinalFirst, kColPinDeviation) = -0.12, t.at(1, kFinalSecond, kColPinDeviation) = -0.2;
  t.at(1, kCutFirst, kColPinDeviation) = -0.03, t.at(1, kCutSecond, kColPinDeviation) = -0.09;
  job.centreUpper = 0.05, job.centreLower = -0.05;
  job.gear(1).tip = {true, 0, -0.1, "0"};
  return job;
}

std::string valueOf(const std::array<DrawingRecord, kRecordCount>& r, int i) {
  return r[static_cast<std::size_t>(i - 1)].value;
}
}  // namespace

TEST(CadRecords, GroundPinionWorkedByHand) {
  const auto r = drawingRecords(gearValues(groundPinionJob(), 1), ValueStyle::CadPoint);
  const char* keys[] = {
      " Z =",           " zconiug =",    " Aw =",         " scost_Aw_s =", " scost_Aw_i =", " Dw =",
      " Dcf =",         " DcfL =",       " Mn =",         " alfa_n =",     " alfa_n_dms =", " beta =",
      " beta_dms =",    " beta_b =",     " beta_b_dms =", " X =",          " D =",          " Db =",
      " Da =",          " scost_Da_s =", " scost_Da_i =", " Df =",         " H =",          " Ha0/Mn =",
      " roa0/Mn =",     " U0/Mn =",      " Us [mm] =",    " Zw =",         " Wn_nom =",     " scost0_Wn_s =",
      " scost0_Wn_i =", " scost_Wn_s =", " scost_Wn_i =", " Bw =",         " phi =",        " M_nom =",
      " scost0_M_s =",  " scost0_M_i =", " scost_M_s =",  " scost_M_i ="};
  for (int i = 0; i < kRecordCount; ++i) EXPECT_EQ(r[static_cast<std::size_t>(i)].key, keys[i]) << i + 1;
  const std::pair<int, const char*> values[] = {
      {1, "20"},       {2, "40"},      {3, "60.5"},   {4, "+0.05"},  {5, "-0.05"},         {6, "40.333"},  // 3 decimals
      {7, "99999"},    {8, "36.12"},   {9, "2"},      {10, "20"},    {11, "20° 00' 00''"}, {12, "0"},
      {16, "+0.25"},   {17, "40"},  // d = 2 * 20
      {18, "37.5877"},              // db = 40 cos 20 = 37.5877048 to 5 decimals
      {19, "45"},      {20, "0"},      {21, "-0.1"},  {22, "36"},    {23, "4.5"},          {24, "1.25"},
      {25, "+0.25"},   {26, "0"},      {27, "+0.02"},                 // Us = (0.05 - 0.03) * 2 / 2
      {28, "3"},       {29, "15.654"}, {30, "-0.02"}, {31, "-0.06"},  // cutting: the larger first
      {32, "-0.06"},   {33, "-0.1"},                                  // final
      {34, "0"},                                                      // spur: no width read
      {35, "3.5"},     {36, "46.123"}, {37, "-0.03"}, {38, "-0.09"}, {39, "-0.12"},        {40, "-0.2"},
  };
  for (const auto& [i, v] : values) EXPECT_EQ(valueOf(r, i), v) << "record " << i;
}

TEST(CadRecords, DashesWhereNothingIsStored) {
  DrawingJob job = groundPinionJob();
  // No finishing: the cutting deviations give way to dashes.
  job.data.gear1.Ibn0Mn = 0.05;
  auto r = drawingRecords(gearValues(job, 1), ValueStyle::CadComma);
  for (int i : {30, 31, 37, 38}) EXPECT_EQ(r[static_cast<std::size_t>(i - 1)].key, " -") << i;
  for (int i : {29, 32, 36, 39}) EXPECT_NE(r[static_cast<std::size_t>(i - 1)].key, " -") << i;
  EXPECT_EQ(valueOf(r, 29), "15,654");
  // The wheel has no analyses; a broken table with the flags and no values neither.
  r = drawingRecords(gearValues(job, 2), ValueStyle::CadPoint);
  for (int i = 28; i <= 40; ++i)
    EXPECT_EQ(r[static_cast<std::size_t>(i - 1)].key + r[static_cast<std::size_t>(i - 1)].value, " - -") << i;
  job.table.at(2, kStoredFlags, kColSpan) = 1, job.table.at(2, kStoredFlags, kColPins) = 1;
  job.table.at(2, kFinalSecond, kColSpan) = std::nan("");
  r = drawingRecords(gearValues(job, 2), ValueStyle::CadPoint);
  for (int i = 28; i <= 40; ++i) EXPECT_EQ(valueOf(r, i), " -") << i;
}

TEST(CadRecords, HelixInDegreesMinutesSeconds) {
  DrawingJob job = groundPinionJob();
  job.data.beta = 15.5, job.data.betaB = 14.5480, job.data.alfaN = 20;
  const auto v = gearValues(job, 1);
  const auto r = drawingRecords(v, ValueStyle::CadPoint);
  EXPECT_EQ(valueOf(r, 12), "15.5");
  EXPECT_EQ(valueOf(r, 13), "15° 30' 00''");
  EXPECT_EQ(valueOf(r, 15), "14° 32' 53''");  // 0.548 deg = 32.88' = 32' 52.8''
  // Bw = Wn sin(beta_b) = 15.654 * 0.251177... = 3.9320 -> 3.93
  EXPECT_EQ(valueOf(r, 34), "3.93");
}

namespace {
std::string fileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

TEST(CadCodeFiles, BothFilesOrNone) {
  TempDir dir;
  const DrawingJob job = groundPinionJob();
  GearNotes notes;
  notes[0] = "Materiale 18NiCrMo5";
  const RecordWriter content = cadCodeContent(gearValues(job, 1), notes, "pezzo", ValueStyle::CadPoint);
  // A folder that does not exist: the error names the path, nothing is written.
  auto err = writeCadCode("manca/pezzo", content, dir.path());
  ASSERT_TRUE(err);
  EXPECT_NE(err->message().find("manca/pezzo.txt"), std::string::npos) << err->message();
  EXPECT_FALSE(fs::exists(dir / "manca"));

  fs::create_directory(dir / "cad");
  ASSERT_FALSE(writeCadCode("cad\\pezzo", content, dir.path()));
  const std::string txt = fileText(dir / "cad/pezzo.txt");
  EXPECT_EQ(txt, fileText(dir / "cad/pezzo.wri"));
  EXPECT_EQ(txt.substr(0, txt.find('\n')), "\" Codice = pezzo\"");

  // The .wri cannot be replaced (a folder stands there): the earlier .txt stays as it was.
  fs::create_directory(dir / "cad/altro.wri");
  std::ofstream(dir / "cad/altro.txt") << "earlier\n";
  EXPECT_TRUE(writeCadCode("cad/altro", content, dir.path()));
  EXPECT_EQ(fileText(dir / "cad/altro.txt"), "earlier\n");
  fs::create_directory(dir / "cad/nuovo.wri");
  EXPECT_TRUE(writeCadCode("cad/nuovo", content, dir.path()));
  EXPECT_FALSE(fs::exists(dir / "cad/nuovo.txt"));
}

TEST(NoteFiles, RoundTripWithCommasAndAnyCase) {
  TempDir dir;
  GearNotes notes;
  notes[0] = "Materiale 18NiCrMo5, cementato";
  notes[13] = "Ultima nota";
  ASSERT_FALSE(writeNotes(2, notes, dir.path()));
  std::filesystem::rename(dir / "Fnote2.txt", dir / "FNOTE2.TXT");
  const auto back = readNotes(2, dir.path());
  ASSERT_TRUE(back) << back.error().message();
  EXPECT_EQ(*back, notes);
  EXPECT_EQ(readNotes(1, dir.path()).error().kind, FileError::Kind::Missing);
}
