// Rows, notes and page breaks of the results report.
#include "output/report_writer.h"

#include <algorithm>

#include "common/gearmath.h"
#include "common/numtext.h"

namespace okel::output {

namespace {
constexpr double kScreenTop = 14;     // first line under the screen header
constexpr double kScreenBottom = 119; // a line below this does not fit on the screen
constexpr double kPaperBottom = 265;
}  // namespace

std::string num(double v, int decimals) {
  switch (decimals) {
    case 2: return fVq(fq2(v));
    case 3: return fVq(fq3(v));
    case 4: return fVq(fq4(v));
    case 5: return fVq(fq5(v));
    case 6: return fVq(fq6(v));
    case 7: return fVq(fq7(v));
    case 8: return fVq(fq8(v));
    default: return fVq(v);
  }
}

std::string numOrDash(double v, int decimals) { return v == 0 ? "  -" : num(v, decimals); }
std::string deg(double v, int decimals) { return num(v, decimals) + "°"; }

void ReportWriter::startScreenPage(bool continued) {
  c_.sScalV();
  c_.sPagV();
  c_.sLxy(0, kScreenTop);
  if (continued) {
    c_.print(" (seguito)");
    c_.setLineStep(1.25);
    c_.sL0y();
  }
}

void ReportWriter::newPage(bool continued) {
  settle();
  if (onScreen()) {
    if (!c_.screenPage().ops().empty()) done_.push_back(c_.screenPage());
    startScreenPage(continued);
    return;
  }
  c_.endDocument();
  c_.sPagS();
}

std::vector<frame::Page> ReportWriter::screenPages() {
  settle();
  std::vector<frame::Page> pages = done_;
  pages.push_back(c_.screenPage());
  return pages;
}

void ReportWriter::feed(double step) {
  // Rows are placed on the page they stand on, before it is finished.
  const double bottom = onScreen() ? kScreenBottom : c_.breakY();
  if (c_.y() + step * frame::kLineHeight > bottom) settle();
  c_.setLineStep(step);
  c_.sL0y();  // on paper the canvas breaks the page itself
  if (onScreen() && c_.y() > kScreenBottom) newPage(true);
}

void ReportWriter::ensureRoom(double lines) {
  const double bottom = onScreen() ? kScreenBottom : kPaperBottom;
  if (c_.y() + lines * frame::kLineHeight <= bottom) return;
  if (onScreen()) {
    newPage(true);
  } else {
    settle();
    c_.sLxy(0, kPaperBottom);  // the next advance passes the break: a continued page
    c_.setLineStep(0.01);
    c_.sL0y();
    feed(0.4);  // clear of " (seguito)"
  }
}

void ReportWriter::symbol(const std::string& s) {
  c_.sLxy(kSymbolX, c_.y());
  std::string latin;
  auto flush = [&] {
    if (!latin.empty()) c_.print(latin), latin.clear();
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '~' && i + 1 < s.size()) {
      flush();
      c_.sLq(s[++i]);
    } else {
      latin += s[i];
    }
  }
  flush();
}

void ReportWriter::row(const std::string& sym, const std::string& description, const std::string& value) {
  const double y = c_.y();
  symbol(sym);
  frame::Page& page = c_.activePage();
  TableRow r{c_.x(), page.ops().size(), {}};
  c_.printAt(kDescriptionX, y, description);
  if (!value.empty()) {
    r.cell[0] = page.ops().size();
    c_.printAt(kValueX, y, value);
  }
  singles_.push_back(r);
  feed();
}

void ReportWriter::row2(const std::string& sym, const std::string& description, const std::string& pinion,
                        const std::string& wheel) {
  const double y = c_.y();
  symbol(sym);
  frame::Page& page = c_.activePage();
  TableRow r{c_.x(), page.ops().size(), {}};
  c_.printAt(kDescriptionX, y, description);
  const std::string* values[2] = {&pinion, &wheel};
  for (int k = 0; k < 2; ++k) {
    if (values[k]->empty()) continue;
    r.cell[k] = page.ops().size();
    c_.printAt(k == 0 ? frame::Canvas::kPinionColumn : frame::Canvas::kWheelColumn, y, *values[k]);
  }
  if (tableOpen_) rows_.push_back(r);
  feed();
}

void ReportWriter::beginTable() {
  tableHead_ = c_.activePage().ops().size();
  c_.sInq0();
  tableOpen_ = true;
  rows_.clear();
}

namespace {
constexpr double kMargin = 1.5, kSymbolGap = 1.5;  // clear of the column rules; after the symbols
}  // namespace

std::optional<std::pair<double, double>> ReportWriter::valueParts(const std::string& v) const {
  // A whole number splits after its last digit, so that a unit sign ("20°") stands
  // where the decimals of the others do. A dash is no number.
  const auto digit = v.find_last_of("0123456789");
  if (digit == std::string::npos) return std::nullopt;
  auto split = v.find(',');
  if (split == std::string::npos) split = digit + 1;
  return std::pair{c_.textWidth(v.substr(0, split)), c_.textWidth(v.substr(split))};
}

// The widest parts of the numbers of one column, before and from the comma.
struct ReportWriter::CommaColumn {
  double intWidth = 0, fracWidth = 0;
  void add(const std::optional<std::pair<double, double>>& parts) {
    if (!parts) return;
    intWidth = std::max(intWidth, parts->first);
    fracWidth = std::max(fracWidth, parts->second);
  }
};

void ReportWriter::place(frame::TextOp& t, double start, double comma) const {
  const auto parts = valueParts(t.text);
  t.x = parts ? comma - parts->first : start;
}

void ReportWriter::settle() {
  if (tableOpen_) settleTable();
  if (singles_.empty()) return;
  // One value column: the descriptions clear of the longest symbol, the numbers on
  // their decimal comma, the widest integer part starting where values always start.
  frame::Page& page = c_.activePage();
  double symbolEnd = 0;
  CommaColumn column;
  for (const TableRow& r : singles_) {
    symbolEnd = std::max(symbolEnd, r.symbolEnd);
    if (const auto* t = r.cell[0] ? page.opAt<frame::TextOp>(*r.cell[0]) : nullptr) column.add(valueParts(t->text));
  }
  for (const TableRow& r : singles_) {
    if (auto* t = page.opAt<frame::TextOp>(r.description)) t->x = std::max(kDescriptionX, symbolEnd + kSymbolGap);
    if (auto* t = r.cell[0] ? page.opAt<frame::TextOp>(*r.cell[0]) : nullptr)
      place(*t, kValueX, kValueX + column.intWidth);
  }
  singles_.clear();
}

std::pair<double, double> ReportWriter::settleTable() {
  frame::Page& page = c_.activePage();
  auto textOf = [&](std::optional<std::size_t> i) { return i ? page.opAt<frame::TextOp>(*i) : nullptr; };
  CommaColumn columns[2];
  double symbolEnd = 0;
  for (const TableRow& r : rows_) {
    symbolEnd = std::max(symbolEnd, r.symbolEnd);
    for (int k = 0; k < 2; ++k)
      if (const frame::TextOp* t = textOf(r.cell[k])) columns[k].add(valueParts(t->text));
  }
  double width = kColumnWidth;
  for (const CommaColumn& c : columns) width = std::max(width, 2 * kMargin + c.intWidth + c.fracWidth);
  // Values start 3.5 into the pinion's column and 5.5 into the wheel's.
  const double indent[2] = {frame::Canvas::kPinionColumn - kTableLeft,
                            frame::Canvas::kWheelColumn - kTableLeft - kColumnWidth};
  double comma[2];
  for (int k = 0; k < 2; ++k) {
    // The comma where the widest integer part starts at the usual place, moved left
    // when the widest decimals would reach the column's rule.
    const double left = kTableLeft + k * width, right = left + width;
    const CommaColumn& c = columns[k];
    comma[k] = std::max(left + kMargin + c.intWidth, std::min(left + indent[k] + c.intWidth, right - kMargin - c.fracWidth));
  }
  const double descriptionX = std::max(kDescriptionX, symbolEnd + kSymbolGap);
  for (const TableRow& r : rows_) {
    if (frame::TextOp* t = textOf(r.description)) t->x = descriptionX;
    for (int k = 0; k < 2; ++k)
      if (frame::TextOp* t = textOf(r.cell[k])) place(*t, kTableLeft + k * width + indent[k], comma[k]);
  }
  if (tableHead_) {  // the heading: top rules across both columns, "Ruota" over the second
    for (std::size_t i = *tableHead_; i < *tableHead_ + 4; ++i) {
      if (auto* l = page.opAt<frame::LineOp>(i); l && l->x1 == kTableLeft) l->x2 = kTableLeft + 2 * width;
      if (auto* t = page.opAt<frame::TextOp>(i); t && t->text == "Ruota") t->x = kTableLeft + width + indent[1];
    }
  }
  rows_.clear();
  tableHead_.reset();
  return {kTableLeft + width, kTableLeft + 2 * width};
}

void ReportWriter::text(double x, const std::string& s, double right) {
  std::string rest = s;
  while (!rest.empty()) {
    std::string line = rest;
    // Shorten at blanks while the line runs past the right limit.
    while (c_.textWidth(line) > right - x) {
      const auto blank = line.find_last_of(' ', line.size() - 1);
      if (blank == std::string::npos || blank == 0) break;
      line.erase(line.find_last_not_of(' ', blank) + 1);
    }
    if (line.empty()) line = rest;
    c_.printAt(x, c_.y(), line);
    rest.erase(0, line.size());
    const auto start = rest.find_first_not_of(' ');
    rest = start == std::string::npos ? "" : rest.substr(start);
    feed();
  }
}

void ReportWriter::title(const std::string& s) {
  c_.printAt(kSymbolX, c_.y(), s);
  feed(1.5);
}

void ReportWriter::endTable() {
  const auto [pinionRule, wheelRule] = settleTable();
  tableOpen_ = false;
  c_.sInqF(pinionRule, wheelRule);
  feed(0.6);
}

void ReportWriter::rule() {
  // Under the line just written, clear of its descenders whatever the window's size.
  const double lastLineBottom = c_.y() - frame::kLineHeight + c_.textHeight();
  const double y = std::max(c_.y() - 1, lastLineBottom + 0.3);
  c_.line(-3, y, 157, y);
  feed(0.5);
}

void ReportWriter::sigla(const std::vector<std::string>& lines) {
  for (const auto& l : lines) {
    c_.printAt(0, c_.y(), l);
    feed();
  }
}

}  // namespace okel::output
