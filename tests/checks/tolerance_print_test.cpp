// The tolerance section on the printed page: its lines, the ditto marks of the
// second deviations, the top edge of the checks' pages and their break at 255.
#include <gtest/gtest.h>

#include <variant>

#include "checks/tolerance_page.h"
#include "checks/tolerances.h"

using namespace okel;
using namespace okel::checks;

namespace {
std::vector<frame::TextOp> texts(const frame::Page& p) {
  std::vector<frame::TextOp> out;
  for (const auto& op : p.ops())
    if (const auto* t = std::get_if<frame::TextOp>(&op)) out.push_back(*t);
  return out;
}
const frame::TextOp* find(const std::vector<frame::TextOp>& ts, const std::string& s) {
  for (const auto& t : ts)
    if (t.text == s) return &t;
  return nullptr;
}

ToleranceView groundPinion() {
  CheckTable t;
  const ToleranceGear g{1, 1, 4, 1, 0.03, -0.07};
  storeProposal(t, g, proposeTolerances(g));
  return toleranceView(t, 1, "PIGNONE 1", false, true, true);
}
}  // namespace

TEST(TolerancePrint, SectionLinesAndDittoMarks) {
  frame::Canvas c;
  std::vector<frame::Page> jobs;
  c.setJobSink([&](std::vector<frame::Page> pages) { jobs.insert(jobs.end(), pages.begin(), pages.end()); });
  c.setHeaderLine("Elaborazione n. AA / 3 . 2    -    Controlli");
  c.setPrintTop(-5);
  c.setBreakY(255);
  c.startReport();
  c.sPagS();
  EXPECT_EQ(c.printerPage().scale().top, -5);
  printToleranceSection(c, groundPinion());
  const auto ts = texts(c.printerPage());
  ASSERT_TRUE(find(ts, "Elaborazione n. AA / 3 . 2    -    Controlli"));
  const auto* head = find(ts, "PIGNONE 1   -   Tolleranze assegnate sullo spessore base normale:");
  ASSERT_TRUE(head);
  const auto* cut = find(ts, "- al termine del taglio, scostamento superiore,  mm");
  const auto* fin = find(ts, "- al termine delle lavorazioni, scost. superiore,  mm");
  ASSERT_TRUE(cut && fin);
  EXPECT_GT(cut->y, head->y);
  EXPECT_GT(fin->y, cut->y);
  // The values at x = 100, their Ibn0/Mn or Ibn/Mn at x = 120, ditto marks under the lead.
  auto at = [&](double x, double y) -> std::string {
    for (const auto& t : ts)
      if (std::abs(t.x - x) < 1e-9 && std::abs(t.y - y) < 1e-9) return t.text;
    return {};
  };
  const double l = frame::kLineHeight;
  EXPECT_EQ(at(100, cut->y), " 0,28");
  EXPECT_EQ(at(120, cut->y), "( Ibn0/Mn = -0,07)");
  EXPECT_EQ(at(48, cut->y + l), "\"");
  EXPECT_EQ(at(62.5, cut->y + l), "inferiore,  mm");
  EXPECT_EQ(at(100, cut->y + l), " 0,23");
  EXPECT_EQ(at(120, cut->y + l), "( Ibn0/Mn = -0,0575)");
  EXPECT_EQ(at(100, fin->y), " -0,12");
  EXPECT_EQ(at(120, fin->y), "( Ibn/Mn = 0,03)");
  EXPECT_EQ(at(54, fin->y + l), "\"");
  EXPECT_EQ(at(100, fin->y + l), " -0,16");
  EXPECT_TRUE(jobs.empty());  // the printout stays open for later sections

  // Sections go on until the page passes 255: the next page continues.
  while (jobs.empty()) printToleranceSection(c, groundPinion());
  ASSERT_EQ(jobs.size(), 1u);
  for (const auto& t : texts(jobs[0])) EXPECT_LE(t.y, 255 + l) << t.text;
  EXPECT_TRUE(find(texts(c.printerPage()), " (seguito)"));
  c.endDocument();
  EXPECT_EQ(jobs.size(), 2u);
}

TEST(TolerancePrint, InternalWordsAndTheScreen) {
  CheckTable t;
  const ToleranceGear g{2, -1, 2, 0, 0.02, 0.02};
  storeProposal(t, g, proposeTolerances(g));
  frame::Canvas c;
  c.sScalV();
  drawToleranceScreen(c, toleranceView(t, 2, "RUOTA  2  INTERNA", true, false, false));
  const auto ts = texts(c.screenPage());
  EXPECT_TRUE(find(ts, "Tolleranze sul vano base normale"));
  EXPECT_TRUE(find(ts, "Prospetto di possibili tolleranze sul vano base normale:"));
  EXPECT_FALSE(find(ts, "- al termine del taglio, scostamento inferiore, mm"));  // tool finish: no cutting lines
  const auto* fin = find(ts, "- al termine delle lavorazioni, scost. inferiore, mm");
  ASSERT_TRUE(fin);
  EXPECT_TRUE(find(ts, " 0,04"));
  EXPECT_TRUE(find(ts, "superiore, mm"));
  EXPECT_TRUE(find(ts, " 0,08"));
  EXPECT_TRUE(find(ts, "( Ibn/Mn = 0,04)"));
  EXPECT_FALSE(find(ts, "\""));  // no ditto marks on the screen
}
