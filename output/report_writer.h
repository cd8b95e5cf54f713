// Writes the rows of the results report through the canvas, on the screen or on
// paper: symbol, description and value columns, Greek symbols, wrapped notes,
// line advance with the page breaks of each device. The screen pages are kept.
#pragma once

#include <string>
#include <vector>

#include "common/frame/canvas.h"

namespace okel::output {

// Value columns: one value, or the pinion and wheel of a two-column table.
inline constexpr double kSymbolX = 0, kDescriptionX = 18, kValueX = 128;
inline constexpr double kTableNoteRight = 112;
inline constexpr double kPinionRule = 135, kWheelRule = 157;  // right rules of the two columns  // notes inside a table stay left of its columns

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
  // Closes the two-column table and leaves room under its bottom rule.
  void endTable();
  void rule();
  void sigla(const std::vector<std::string>& lines);

 private:
  void startScreenPage(bool continued);
  void cell(double x, double rule, double y, const std::string& value);
  frame::Canvas& c_;
  std::vector<frame::Page> done_;
};

// A value rounded to `decimals` (2 to 8) as the report writes it.
std::string num(double v, int decimals);
// The same, or "  -" when v is zero.
std::string numOrDash(double v, int decimals);
std::string deg(double v, int decimals);

}  // namespace okel::output
