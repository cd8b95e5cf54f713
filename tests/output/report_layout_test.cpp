// The report's two-column table laid out with a measured font: values aligned on
// their decimal comma inside their column, columns widened for a wide value,
// descriptions clear of a long symbol, the rule under a line clear of its text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "output/report_writer.h"

using namespace okel;
using frame::Canvas;
using frame::Device;
using frame::FontSpec;

namespace {
constexpr double kCharWidth = 2.5;  // every character as wide, on both devices

Canvas measuredCanvas(Device device) {
  Canvas c;
  c.setScreenWidth(1366);
  c.setMeasure([](const std::string& s, const FontSpec&, Device) {
    double n = 0;
    for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;  // characters, not bytes
    return kCharWidth * n;
  });
  c.setHeightMeasure([](const FontSpec&, Device) { return 3.9; });
  c.sScalV();
  if (device == Device::Printer) c.sPagS();
  return c;
}

std::vector<const frame::TextOp*> texts(const frame::Page& p) {
  std::vector<const frame::TextOp*> out;
  for (const auto& op : p.ops())
    if (const auto* t = std::get_if<frame::TextOp>(&op)) out.push_back(t);
  return out;
}
const frame::TextOp* find(const frame::Page& p, const std::string& s) {
  for (const auto* t : texts(p))
    if (t->text == s) return t;
  return nullptr;
}
std::vector<double> verticalRules(const frame::Page& p) {
  std::vector<double> xs;
  for (const auto& op : p.ops())
    if (const auto* l = std::get_if<frame::LineOp>(&op); l && l->x1 == l->x2 && l->y2 - l->y1 > 9)
      xs.push_back(l->x1);  // not the sides of the printed page's header box
  return xs;
}
double comma(const frame::TextOp* t) { return t->x + kCharWidth * double(t->text.find(',')); }
double end(const frame::TextOp* t) { return t->x + kCharWidth * double(t->text.size()); }
}  // namespace

TEST(ReportTable, ValuesAlignOnTheCommaInsideTheirColumns) {
  for (Device device : {Device::Screen, Device::Printer}) {
    Canvas c = measuredCanvas(device);
    output::ReportWriter w(c);
    w.beginTable();
    w.row2("Db", "Diametro base, mm", " 75,17541", " 155,00507");
    w.row2("X", "Coeffic. di spostamento", " 0,1", " -0,0957987");
    w.row2("Z", "Numero di denti", " 20", " 40");
    w.row2("Us", "Sovrammetallo", "    -", " 0,12");
    w.endTable();
    const frame::Page& p = device == Device::Screen ? c.screenPage() : c.printerPage();

    // The wheel's " 155" and ",0957987" need margins of 1,5 and 4 + 8 characters:
    // the columns widen to the right.
    const double width = 3 + kCharWidth * (4 + 8);
    const auto rules = verticalRules(p);
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_DOUBLE_EQ(rules[0], 113);
    EXPECT_DOUBLE_EQ(rules[1], 113 + width);
    EXPECT_DOUBLE_EQ(rules[2], 113 + 2 * width);

    const std::map<int, std::vector<std::string>> columns = {{0, {" 75,17541", " 0,1"}},
                                                             {1, {" 155,00507", " -0,0957987", " 0,12"}}};
    for (const auto& [k, values] : columns) {
      const double left = 113 + k * width, right = left + width;
      const double commaX = comma(find(p, values[0]));
      for (const auto& v : values) {
        const frame::TextOp* t = find(p, v);
        ASSERT_NE(t, nullptr) << v;
        EXPECT_NEAR(comma(t), commaX, 1e-12) << v;
        EXPECT_GE(t->x, left + 1.5 - 1e-12) << v;
        EXPECT_LE(end(t), right - 1.5 + 1e-12) << v;
      }
    }
    // A whole number ends where the others' commas stand.
    EXPECT_NEAR(end(find(p, " 20")), comma(find(p, " 75,17541")), 1e-12);
    EXPECT_NEAR(find(p, "Ruota")->x, 113 + width + 5.5, 1e-12);
  }
}

TEST(ReportTable, NarrowValuesKeepTheUsualColumns) {
  Canvas c = measuredCanvas(Device::Printer);
  output::ReportWriter w(c);
  w.beginTable();
  w.row2("Da", "Diametro di testa, mm", " 88,1", " 168,3");
  w.endTable();
  const frame::Page& p = c.printerPage();
  EXPECT_EQ(verticalRules(p), (std::vector<double>{113, 135, 157}));
  // The widest integer part starts where the column's values always started.
  EXPECT_DOUBLE_EQ(find(p, " 88,1")->x, Canvas::kPinionColumn);
  EXPECT_DOUBLE_EQ(find(p, " 168,3")->x, Canvas::kWheelColumn);
  EXPECT_DOUBLE_EQ(find(p, "Diametro di testa, mm")->x, output::kDescriptionX);
}

TEST(ReportTable, DescriptionsClearTheLongestSymbol) {
  Canvas c = measuredCanvas(Device::Screen);
  output::ReportWriter w(c);
  w.beginTable();
  w.row2("SA1, SE2", "Strisciamento specifico", " 1", " 2");
  w.row2("~eE1, ~eA2", "Rapporti di condotta", " 0,5", " 0,6");
  w.endTable();
  const frame::Page& p = c.screenPage();
  const double x = find(p, "Strisciamento specifico")->x;
  EXPECT_DOUBLE_EQ(find(p, "Rapporti di condotta")->x, x);
  // "ε" "E1, " "ε" "A2": eight characters, each 2.5 wide.
  EXPECT_GE(x, kCharWidth * 8 + 1.5 - 1e-12);
  EXPECT_GE(x, output::kDescriptionX);
}

TEST(ReportTable, RuleUnderALineClearsItsText) {
  Canvas c = measuredCanvas(Device::Screen);
  output::ReportWriter w(c);
  const double top = c.y();
  w.sigla({"RIDUTTORE DI PROVA"});
  w.rule();
  double ruleY = -1;
  for (const auto& op : c.screenPage().ops())
    if (const auto* l = std::get_if<frame::LineOp>(&op); l && l->y1 == l->y2 && l->y1 > top) ruleY = l->y1;
  EXPECT_GT(ruleY, top + 3.9);  // below the line's descenders
}
