// The real printcal in a working folder: the two sheets as PDF files with the
// rectangle measured on them, CODICI with only the two sides changed, the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "support/pdf_content.h"
#include "support/run_program.h"
#include "support/tempdir.h"

using namespace okel::test;

namespace {
// Every value different from the neutral ones, in the writer's own form.
const std::string kCodici = "1.5,2,3,4,5,\"uno\",\"due\",1,2,3,4\n7,8.25,9,178.5,251,105,0.5,3,11\n1.02,\"AB\",5\n";

std::string withSides(const std::string& s, const std::string& l) {
  std::string c = kCodici;
  c.replace(c.find("178.5,251"), 9, s + "," + l);
  return c;
}

struct PrintcalRun {
  RunResult result;
  std::string dump;
  std::vector<std::filesystem::path> pdfs;  // in the order they were printed
};

PrintcalRun printcal(const TempDir& dir, const std::string& keys, const std::string& printDir = "stampe") {
  ::setenv("OKEL_PRINT_DIR", (dir / printDir).c_str(), 1);
  PrintcalRun r;
  r.result = runProgram(dir.path(), "printcal", {"--keys", keys, "--dump", (dir / "dump.txt").string()});
  ::unsetenv("OKEL_PRINT_DIR");
  r.dump = dir.read("dump.txt");
  if (std::filesystem::exists(dir / "stampe"))
    for (const auto& e : std::filesystem::directory_iterator(dir / "stampe")) r.pdfs.push_back(e.path());
  std::sort(r.pdfs.begin(), r.pdfs.end());
  return r;
}

// Width and height of what is stroked on the first page, mm.
std::pair<double, double> strokedSize(const std::filesystem::path& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string data{std::istreambuf_iterator<char>(in), {}};
  const auto strokes = pdfStrokes(data);
  EXPECT_EQ(strokes.size(), 4u) << pdf;
  if (strokes.empty()) return {0, 0};
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (const auto& s : strokes) {
    x0 = std::min({x0, s.x1, s.x2}), x1 = std::max({x1, s.x1, s.x2});
    y0 = std::min({y0, s.y1, s.y2}), y1 = std::max({y1, s.y1, s.y2});
  }
  return {x1 - x0, y1 - y0};
}
}  // namespace

TEST(Printcal, TwoSheetsAndTheMeasuredSides) {
  TempDir dir;
  dir.write("CODICI", kCodici);
  const PrintcalRun r = printcal(dir, "{Enter}190{Enter}260{Enter}");
  ASSERT_EQ(r.result.status, 0) << r.result.err;
  EXPECT_EQ(dir.read("CODICI"), withSides("190", "260"));
  ASSERT_EQ(r.pdfs.size(), 2u);

  // The nominal sheet draws the rectangle 180 x 250 mm; the second, on the scale
  // of the measured 190 x 260, 180 x 203.4/214.7 by 250 x 272.9/283.816 mm.
  const auto first = strokedSize(r.pdfs[0]), second = strokedSize(r.pdfs[1]);
  EXPECT_NEAR(first.first, 180, 0.5);
  EXPECT_NEAR(first.second, 250, 0.5);
  EXPECT_NEAR(second.first, 170.53, 0.5);
  EXPECT_NEAR(second.second, 240.38, 0.5);

  std::ifstream in(r.pdfs[0], std::ios::binary);
  const std::string text = pdfText({std::istreambuf_iterator<char>(in), {}});
  for (const char* line : {"Misurate accuratamente i lati del rettangolo.",
                           "La taratura resta valida finché non si cambia la stampante predefinita.",
                           "Provate per tentativi, introducendo valori via via più alti per il lato lungo."})
    EXPECT_TRUE(has(text, line)) << line << "\n" << text;
}

TEST(Printcal, ScreensOfTheProcedure) {
  TempDir dir;
  dir.write("CODICI", kCodici);
  PrintcalRun r = printcal(dir, "");
  EXPECT_TRUE(has(r.dump, "text\t0.00\t10.00\tprintcal ha lo scopo di tarare la scala per ottenere una corrispondenza esatta\n"));
  EXPECT_TRUE(has(r.dump, "\tAccendere la stampante predefinita e battere Invio. Si ottiene la stampa\n"));
  EXPECT_TRUE(has(r.dump, "\tSI CONSIGLIA di salvare il file Codici anche con altro nome riferito alla stampante,\n"));
  EXPECT_TRUE(has(r.dump, "stampe"));
  EXPECT_FALSE(has(r.dump, "label\t"));  // the pairs hidden until needed
  EXPECT_FALSE(has(r.dump, "box\t"));
  EXPECT_TRUE(r.pdfs.empty());

  r = printcal(dir, "x");
  EXPECT_TRUE(has(r.dump, "text\t0.00\t85.00\tFatti gli input, il rettangolo sarà ristampato per controllo.\n"));
  EXPECT_TRUE(has(r.dump, "label\t Lato corto misurato in mm\nlabel\t Lato lungo misurato in mm\n"));
  EXPECT_TRUE(has(r.dump, "box\tlatoCorto\t\nbox\tlatoLungo\t\n"));
  EXPECT_TRUE(has(r.dump, r.pdfs.at(0).filename().string()));  // where the sheet went
  EXPECT_EQ(dir.read("CODICI"), kCodici);

  // Enter shows the side formatted; the long side waits.
  std::filesystem::remove_all(dir / "stampe");
  r = printcal(dir, "x178,5{Enter}");
  EXPECT_TRUE(has(r.dump, "box\tlatoCorto\t 178,5\n"));
  EXPECT_EQ(dir.read("CODICI"), kCodici);
}

TEST(Printcal, RefusedSidesLeaveCodiciAsItWas) {
  const struct {
    const char* keys;
    const char* says;
  } cases[] = {
      {"{Enter}0{Enter}", "Il lato corto misurato deve essere un numero positivo"},
      {"{Enter}abc{Enter}", "\"abc\" non lo è"},
      {"{Enter}-190{Enter}", "Il lato corto misurato deve essere un numero positivo"},
      {"{Enter}100{Enter}", "fra 144 e 216 mm"},
      {"{Enter}190{Enter}0{Enter}", "Il lato lungo misurato deve essere un numero positivo"},
      {"{Enter}190{Enter}400{Enter}", "fra 200 e 300 mm"},
      {"{Enter}190{Enter}260", nullptr},  // no Enter on the long side
      {"{Esc}", nullptr},
      {"{Enter}190{Enter}{Esc}", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TempDir dir;
    dir.write("CODICI", kCodici);
    const PrintcalRun r = printcal(dir, c.keys);
    EXPECT_EQ(r.result.status, 0) << r.result.err;
    EXPECT_EQ(dir.read("CODICI"), kCodici);
    EXPECT_LE(r.pdfs.size(), 1u);  // never the second sheet
    if (c.says) {
      EXPECT_TRUE(has(r.dump, c.says)) << r.dump;
    }
  }
}

TEST(Printcal, AfterARefusalTheBoxTakesTheSideAgain) {
  TempDir dir;
  dir.write("CODICI", kCodici);
  // Refused, the box cleared with the focus kept; then a click in the short box
  // clears an accepted side, which is typed anew.
  const PrintcalRun r = printcal(dir, "{Enter}abc{Enter}190{Enter}{click:Lato corto}185{Enter}255{Enter}");
  ASSERT_EQ(r.result.status, 0) << r.result.err;
  EXPECT_EQ(dir.read("CODICI"), withSides("185", "255"));
  EXPECT_EQ(r.pdfs.size(), 2u);
}

TEST(Printcal, CodiciCreatedWhenMissingAndUnreadableLeftAlone) {
  TempDir dir;
  PrintcalRun r = printcal(dir, "{Esc}");
  ASSERT_EQ(r.result.status, 0) << r.result.err;
  EXPECT_EQ(dir.read("CODICI"), "0,0,0,0,0,\" \",\" \",0,0,0,0\n0,0,0,180,250,105,0,0,0\n1,\"AA\",0\n");

  const std::string broken = "1,2,3\nnon numeri\n";
  dir.write("CODICI", broken);
  r = printcal(dir, "{Enter}190{Enter}260{Enter}{Esc}");
  EXPECT_EQ(r.result.status, 0) << r.result.err;
  EXPECT_TRUE(has(r.dump, "Il file \"CODICI\"")) << r.dump;
  EXPECT_EQ(dir.read("CODICI"), broken);
  EXPECT_TRUE(r.pdfs.empty());
}

TEST(Printcal, ASheetThatCannotBePrintedIsReported) {
  TempDir dir;
  dir.write("CODICI", kCodici);
  // The folder of the prints cannot be made under a file.
  const PrintcalRun r = printcal(dir, "{Enter}190{Enter}260{Enter}", "CODICI/stampe");
  EXPECT_EQ(r.result.status, 0) << r.result.err;
  EXPECT_TRUE(has(r.dump, "Impossibile creare la cartella delle stampe")) << r.dump;
  EXPECT_TRUE(has(r.dump, "I lati misurati sono registrati in CODICI.")) << r.dump;
  EXPECT_EQ(dir.read("CODICI"), withSides("190", "260"));
}
