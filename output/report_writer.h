// Writes the rows of the results report through the canvas, on the screen or on
// paper: symbol, description and value columns, Greek symbols, wrapped notes,
// line advance with the page breaks of each device. The screen pages are kept.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/frame/canvas.h"

namespace okel::output {

// Value columns: one value, or the pinion and wheel of a two-column table.
inline constexpr double kSymbolX = 0, kDescriptionX = 18, kValueX = 128;
inline constexpr double kTableNoteRight = 112;  // notes inside a table stay left of its columns
inline constexpr double kTableLeft = 113, kColumnWidth = 22;  // the table's columns: 113 to 135 to 157

class ReportWriter {
 public:
  // On the screen every page starts with the screen header; on paper the
  // printout's pages are started by the canvas.
  explicit ReportWriter(frame::Canvas& c) : c_(c) {}

  frame::Canvas& canvas() { return c_; }
  bool onScreen() const { return c_.device() == frame::Device::Screen; }

  // A new screen page (the current one is kept), or on paper a new sheet.
  void newPage(bool continued = false);
  // The screen pages written so far, the one being written included.
  std::vector<frame::Page> screenPages();

  // Line advance by step lines; past the bottom of the screen a new screen page.
  void feed(double step = 1);
  // Starts a new page unless `lines` more lines fit on this one.
  void ensureRoom(double lines);

  // Symbol text: "~x" prints the Greek letter on key x ("~an" is alpha n).
  void symbol(const std::string& s);
  void row(const std::string& sym, const std::string& description, const std::string& value);
  void row2(const std::string& sym, const std::string& description, const std::string& pinion,
            const std::string& wheel);
  // A line of text at x, broken at blanks so that it ends before right.
  void text(double x, const std::string& s, double right = 170);
  void tableNote(const std::string& s) { text(kDescriptionX, s, kTableNoteRight); }
  void title(const std::string& s);
  // Opens the two-column table of pinion and wheel values.
  void beginTable();
  // Closes the two-column table and leaves room under its bottom rule.
  void endTable();
  // Places the rows of the page being written; call before the printout ends.
  void finish() { settle(); }
  void rule();
  void sigla(const std::vector<std::string>& lines);

 private:
  void startScreenPage(bool continued);
  // Places the rows of the open table written on this page: descriptions clear of
  // the longest symbol, values aligned on their decimal comma, columns widened to
  // the right for the widest value. Returns the right rules of the two columns.
  std::pair<double, double> settleTable();
  // The rows of this page placed: the open table's and the single-value rows'.
  void settle();
  // Widths of a number's text before its decimal comma and from it; none for a dash.
  std::optional<std::pair<double, double>> valueParts(const std::string& v) const;
  struct CommaColumn;
  // A value at its column's comma, or a text that is no number at the column's start.
  void place(frame::TextOp& t, double start, double comma) const;
  frame::Canvas& c_;
  std::vector<frame::Page> done_;
  // The open table's ops on the current page, placed by settleTable.
  struct TableRow {
    double symbolEnd;
    std::size_t description;
    std::optional<std::size_t> cell[2];
  };
  bool tableOpen_ = false;
  std::optional<std::size_t> tableHead_;  // first op of the table's heading, when on this page
  std::vector<TableRow> rows_;
  std::vector<TableRow> singles_;  // rows of one value at kValueX on this page
};

// A value rounded to `decimals` (2 to 8) as the report writes it.
std::string num(double v, int decimals);
// The same, or "  -" when v is zero.
std::string numOrDash(double v, int decimals);
std::string deg(double v, int decimals);

}  // namespace okel::output
