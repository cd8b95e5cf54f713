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
  if (tableOpen_) settleTable();
  if (onScreen()) {
    if (!c_.screenPage().ops().empty()) done_.push_back(c_.screenPage());
    startScreenPage(continued);
    return;
  }
  c_.endDocument();
  c_.sPagS();
}

std::vector<frame::Page> ReportWriter::screenPages() {
  std::vector<frame::Page> pages = done_;
  pages.push_back(c_.screenPage());
  return pages;
}

void ReportWriter::feed(double step) {
  // A table's rows are placed on the page they stand on, before it is finished.
  const double bottom = onScreen() ? kScreenBottom : c_.breakY();
  if (tableOpen_ && c_.y() + step * frame::kLineHeight > bottom) settleTable();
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
    if (tableOpen_) settleTable();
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
  c_.printAt(kDescriptionX, y, description);
  if (!value.empty()) c_.printAt(kValueX, y, value);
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

std::pair<double, double> ReportWriter::settleTable() {
  constexpr double kMargin = 0.8, kSymbolGap = 1.5;
  frame::Page& page = c_.activePage();
  auto textOf = [&](std::optional<std::size_t> i) { return i ? page.opAt<frame::TextOp>(*i) : nullptr; };
  // The widths of the parts before and from the decimal comma, per column.
  double intWidth[2] = {0, 0}, fracWidth[2] = {0, 0}, symbolEnd = 0;
  auto parts = [&](const std::string& v) {
    const auto comma = v.find(',');
    return std::pair{c_.textWidth(v.substr(0, comma)), comma == std::string::npos ? 0 : c_.textWidth(v.substr(comma))};
  };
  for (const TableRow& r : rows_) {
    symbolEnd = std::max(symbolEnd, r.symbolEnd);
    for (int k = 0; k < 2; ++k)
      if (const frame::TextOp* t = textOf(r.cell[k])) {
        const auto [i, f] = parts(t->text);
        intWidth[k] = std::max(intWidth[k], i);
        fracWidth[k] = std::max(fracWidth[k], f);
      }
  }
  double width = kColumnWidth;
  for (int k = 0; k < 2; ++k) width = std::max(width, 2 * kMargin + intWidth[k] + fracWidth[k]);
  const double descriptionX = std::max(kDescriptionX, symbolEnd + kSymbolGap);
  for (const TableRow& r : rows_) {
    if (frame::TextOp* t = textOf(r.description)) t->x = descriptionX;
    for (int k = 0; k < 2; ++k) {
      frame::TextOp* t = textOf(r.cell[k]);
      if (!t) continue;
      // The comma where the Part's left-aligned column puts the widest integer part,
      // moved left when the widest decimals would pass the column's rule.
      const double left = kTableLeft + k * width, right = left + width;
      const double indent = k == 0 ? frame::Canvas::kPinionColumn - kTableLeft
                                   : frame::Canvas::kWheelColumn - kTableLeft - kColumnWidth;
      const double usual = left + indent + intWidth[k];
      const double comma = std::max(left + kMargin + intWidth[k], std::min(usual, right - kMargin - fracWidth[k]));
      t->x = comma - parts(t->text).first;
    }
  }
  if (tableHead_) {  // the heading: top rules across both columns, "Ruota" over the second
    for (std::size_t i = *tableHead_; i < *tableHead_ + 4; ++i) {
      if (auto* l = page.opAt<frame::LineOp>(i); l && l->x1 == kTableLeft) l->x2 = kTableLeft + 2 * width;
      if (auto* t = page.opAt<frame::TextOp>(i); t && t->text == "Ruota")
        t->x = kTableLeft + width + (frame::Canvas::kWheelColumn - kTableLeft - kColumnWidth);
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
