// The report routines: printed page header, page breaks, table, Greek letters.
#include "common/frame/canvas.h"

#include <gtest/gtest.h>

using namespace okel::frame;

namespace {
std::vector<const TextOp*> texts(const Page& p) {
  std::vector<const TextOp*> out;
  for (const auto& op : p.ops())
    if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(t);
  return out;
}
bool hasText(const Page& p, const std::string& s) {
  for (const auto* t : texts(p))
    if (t->text == s) return true;
  return false;
}
}  // namespace

TEST(Canvas, BaseFontByWidthClass) {
  EXPECT_EQ(baseFontSize(800), 8);
  EXPECT_EQ(baseFontSize(1000), 8);
  EXPECT_EQ(baseFontSize(1001), 10);
  EXPECT_EQ(baseFontSize(1269), 10);
  EXPECT_EQ(baseFontSize(1270), 12);
  EXPECT_EQ(baseFontSize(1920), 12);
}

TEST(Canvas, PageBreakNumbersPagesAndMarksTheContinuation) {
  Canvas c;
  std::vector<Page> jobs;
  c.setJobSink([&](std::vector<Page> pages) { jobs.insert(jobs.end(), pages.begin(), pages.end()); });
  c.setHeaderLine("Elaborazione n. AB / 6 . 1");
  c.setSiglaLines({"RIDUTTORE 12"});
  c.startReport();
  c.sPagS();
  EXPECT_TRUE(c.printoutOpen());
  for (int i = 0; i < 80 && jobs.empty(); ++i) {
    c.print("riga");
    c.setLineStep(1);
    c.sL0y();
  }
  ASSERT_EQ(jobs.size(), 1u);  // the first page went out as its own job
  const Page& first = jobs[0];
  EXPECT_TRUE(hasText(first, "O K E L    PROGETTO  o  VERIFICA  INGRANAGGI  PARALLELI  -  Dati generali  pag. 1"));
  EXPECT_TRUE(hasText(first, "Elaborazione n. AB / 6 . 1"));
  EXPECT_TRUE(hasText(first, "RIDUTTORE 12"));
  EXPECT_FALSE(hasText(first, " (seguito)"));
  for (const auto* t : texts(first)) EXPECT_LE(t->y, 265 + 4.3) << t->text;

  // The page being composed is the second one: number 2, " (seguito)", no sigla.
  EXPECT_EQ(c.pageCounter(), 2);
  const Page& second = c.printerPage();
  EXPECT_TRUE(hasText(second, "O K E L    PROGETTO  o  VERIFICA  INGRANAGGI  PARALLELI  -  Dati generali  pag. 2"));
  EXPECT_TRUE(hasText(second, " (seguito)"));
  EXPECT_FALSE(hasText(second, "RIDUTTORE 12"));
  c.endDocument();
  EXPECT_EQ(jobs.size(), 2u);
  EXPECT_FALSE(c.printoutOpen());
  c.endDocument();  // nothing open: nothing sent
  EXPECT_EQ(jobs.size(), 2u);
}

TEST(Canvas, SingleGearHasNoPageNumberAndOtherBreakHeights) {
  Canvas c;
  int jobs = 0;
  c.setJobSink([&](std::vector<Page>) { ++jobs; });
  c.setPair(false);
  c.setBreakY(255);
  c.startReport();
  c.sPagS();
  EXPECT_TRUE(hasText(c.printerPage(), "O K E L    PROGETTO  o  VERIFICA  INGRANAGGI  PARALLELI  -  Dati generali"));
  c.setLineStep(1);
  while (jobs == 0) c.sL0y();
  EXPECT_GT(c.y(), 0);
  EXPECT_LT(c.y(), 60);  // back at the top of the next page
}

// The page number stays inside the header box (-3 to 157): a long title gives up
// blanks of its wider gaps to make room.
TEST(Canvas, PageNumberInsideTheHeaderBox) {
  const std::string title = "  O K E L    -     PROGETTO  o  VERIFICA  INGRANAGGI  PARALLELI    -    Dati generali";
  Canvas c;
  c.setMeasure([](const std::string& s, const FontSpec&, Device) { return 1.85 * double(s.size()); });
  c.setPrintTitle(title);
  c.sPagS();
  const auto t = texts(c.printerPage());
  ASSERT_FALSE(t.empty());
  const std::string& shown = t[0]->text;
  EXPECT_EQ(shown.substr(shown.size() - 8), "  pag. 1");
  EXPECT_LE(1.85 * double(shown.size()), 156);
  EXPECT_NE(shown.find("O K E L"), std::string::npos);  // single blanks kept
  EXPECT_NE(shown.find("Dati generali"), std::string::npos);
  // A title that fits keeps every blank.
  Canvas d;
  d.setMeasure([](const std::string& s, const FontSpec&, Device) { return 1.85 * double(s.size()); });
  d.setPrintTitle("Breve  titolo");
  d.sPagS();
  EXPECT_EQ(texts(d.printerPage())[0]->text, "Breve  titolo  pag. 1");
}

TEST(Canvas, TwoColumnTableAndGreekLetters) {
  Canvas c;
  c.sScalV();
  c.sLxy(0, 50);
  c.sInq0();
  EXPECT_DOUBLE_EQ(c.y(), 50 + 8 + 2.15);
  c.sLq('a');
  EXPECT_DOUBLE_EQ(c.x(), 2.6);  // without a measure: the fixed advance
  c.sInqF();
  const auto t = texts(c.screenPage());
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t[0]->text, "Pignone");
  EXPECT_DOUBLE_EQ(t[0]->x, 116.5);
  EXPECT_DOUBLE_EQ(t[0]->y, 52);
  EXPECT_EQ(t[1]->text, "Ruota");
  EXPECT_DOUBLE_EQ(t[1]->x, 140.5);
  EXPECT_EQ(t[2]->text, "\u03B1");
  EXPECT_EQ(t[2]->font.family, "Symbol");
  const std::string dump = dumpPage(c.screenPage());
  EXPECT_NE(dump.find("line\t113.00\t50.00\t157.00\t50.00\n"), std::string::npos);
  EXPECT_NE(dump.find("text\t116.50\t52.00\tPignone\n"), std::string::npos);
}

// "~an" of the report: on the screen the letter takes the size and weight of its
// text, its line, and the text follows right after its width; on paper Symbol 12
// lifted 0.4 beside Arial 11 with the fixed advance of 2.8.
TEST(Canvas, GreekLetterSitsWithItsText) {
  for (int width : {1366, 1920, 800}) {
    Canvas c;
    c.setScreenWidth(width);
    c.setMeasure([](const std::string& s, const FontSpec& f, Device) { return 0.1 * f.size * double(s.size()); });
    c.sScalV();
    c.sLxy(0, 30);
    c.sLq('a');
    c.print("n");
    const auto t = texts(c.screenPage());
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->font.size, t[1]->font.size) << width;
    EXPECT_EQ(t[0]->font.bold, t[1]->font.bold) << width;
    EXPECT_EQ(t[0]->y, t[1]->y) << width;
    EXPECT_DOUBLE_EQ(t[1]->x - t[0]->x, 0.1 * t[0]->font.size * 2) << width;  // the letter's own width
    EXPECT_EQ(c.font(), c.screenTextFont()) << width;
  }
  Canvas c;
  c.sPagS();
  const double y = c.y();
  c.sLq('b');
  c.print("b");
  const auto t = texts(c.printerPage());
  const TextOp* letter = t[t.size() - 2];
  EXPECT_EQ(letter->font, (FontSpec{"Symbol", 12, false}));
  EXPECT_DOUBLE_EQ(letter->y, y - 0.4);
  EXPECT_DOUBLE_EQ(t.back()->x - letter->x, 2.8);
  EXPECT_EQ(t.back()->font, (FontSpec{"Arial", 11, false}));
}
