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

void ReportWriter::cell(double x, double rule, double y, const std::string& value) {
  if (value.empty()) return;
  // A long value moves left so that it ends before the column's rule.
  const double room = rule - 0.8 - c_.textWidth(value);
  c_.printAt(std::max(std::min(x, room), rule - 21.5), y, value);
}

void ReportWriter::row2(const std::string& sym, const std::string& description, const std::string& pinion,
                        const std::string& wheel) {
  const double y = c_.y();
  symbol(sym);
  c_.printAt(kDescriptionX, y, description);
  cell(frame::Canvas::kPinionColumn, kPinionRule, y, pinion);
  cell(frame::Canvas::kWheelColumn, kWheelRule, y, wheel);
  feed();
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
  c_.sInqF();
  feed(0.6);
}

void ReportWriter::rule() {
  const double y = c_.y() - 1;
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
