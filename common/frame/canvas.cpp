// The report routines over the screen page and the printed pages.
#include "common/frame/canvas.h"

#include <algorithm>
#include <map>

namespace okel::frame {

int baseFontSize(int px) {
  // Thresholds: 1000 px gives 8, 1269 px gives 10, and 1270 px gives 12.
  if (px <= 1000) return 8;
  if (px < 1270) return 10;
  return 12;
}

Canvas::Canvas() {
  screen_.setScale(screenScale_);
  screenFont_ = screenTextFont();
}

FontSpec Canvas::screenTextFont() const {
  // Narrow screens get a fixed plain size of 11. Otherwise the font is the base size plus 2 in
  // bold: a width of 1024 gives 10 + 2 = 12.
  if (screenWidthPx_ <= 1000) return {"Ms Sans Serif", 11, false};
  return {"Ms Sans Serif", static_cast<double>(baseFont() + 2), true};
}

void Canvas::sScalV() {
  // The font is recomputed because setScreenWidth may have changed the width class since
  // construction.
  screenFont_ = screenTextFont();
  screen_.clear();
  screen_.setScale(screenScale_);
  device_ = Device::Screen;
  x_ = 0;
  yScreen_ = 0;
}

void Canvas::sPagV() {
  screen_.box(-3, 3, 157, 11);
  screen_.text(0, 5, "  O K E L      PROGETTO  O  VERIFICA  INGRANAGGI  PARALLELI    -    Dati generali", screenFont_);
}

void Canvas::startReport() {
  pageCounter_ = 0;
  continued_ = false;
}

void Canvas::sPagS() {
  device_ = Device::Printer;
  ++pageCounter_;
  // A printout already open keeps its page and font. After finishPrintedPage, a fresh page with
  // the default scale and Arial 11 is set up.
  if (!printoutOpen_) {
    printerFont_ = {"Arial", 11, false};
    printerPage_ = Page({-30, printTop_, 203.4, 272.9});
  }
  auto& p = printerPage_;
  p.box(-3, 8, 157, 16);
  if (boxHeading_) {
    boxHeadingStart();
    printoutOpen_ = true;
    lineStep_ = 0.8;
    sL0y();
    return;
  }
  std::string title = printTitle_;
  if (pair_) {
    // The page number inside the header box: a title too long to leave room for it
    // gives up blanks of its wider gaps, down to one.
    const std::string number = "  pag. " + std::to_string(pageCounter_);
    // The room is the box width less 1 and the width of the number. Each pass shortens every run
    // of gap blanks to gap - 1: runs of four become three, then two, then one, stopping as soon as
    // the title fits.
    const double room = 157 - 1 - textWidth(number);
    for (std::size_t gap = 4; gap >= 2 && textWidth(title) > room; --gap)
      for (auto at = title.find(std::string(gap, ' ')); at != std::string::npos; at = title.find(std::string(gap, ' ')))
        title.erase(at, 1);
    title += number;
  }
  p.text(0, 10, title, printerFont_);
  p.text(0, 18, header_, printerFont_);
  x_ = 0;
  // For the default line height this is 22.3.
  yPrinter_ = 18 + kLineHeight;  // printing the header line moved down past it
  lineStep_ = 0.5;
  sL0y();
  // The first page shows the sigla lines one line step apart, then a full-width rule 6.45 below
  // the last one.
  if (pageCounter_ == 1) {
    if (!sigla_.empty()) {
      for (std::size_t i = 0; i < sigla_.size(); ++i) {
        if (i > 0) lineStep_ = 1, sL0y();
        p.text(0, yPrinter_, sigla_[i], printerFont_);
      }
      yPrinter_ += 6.45;
      p.line(157, yPrinter_, -3, yPrinter_, kBlack, 2);
    }
  } else if (continued_) {
    lineStep_ = 1;
    sL0y();
    p.text(0, yPrinter_, " (seguito)", printerFont_);
    continued_ = false;
  }
  // On a fresh page printoutOpen_ becomes true only here, so the sL0y calls above cannot trigger
  // another page break while the header is drawn.
  printoutOpen_ = true;
  lineStep_ = 0.8;
  sL0y();
}

void Canvas::boxHeadingStart() {
  auto& p = printerPage_;
  p.text(boxHeadingX_, 10, *boxHeading_, printerFont_);
  x_ = 0;
  yPrinter_ = 17;
  // Sigla lines are kLineHeight apart from y = 17. Without any sigla, the rule sits only 2 below.
  if (pageCounter_ == 1) {
    for (std::size_t i = 0; i < sigla_.size(); ++i) {
      if (i > 0) yPrinter_ += kLineHeight;
      p.text(0, yPrinter_, sigla_[i], printerFont_);
    }
    yPrinter_ += sigla_.empty() ? 2 : 6.45;
    p.line(157, yPrinter_, -3, yPrinter_, kBlack, 2);
  } else if (continued_) {
    p.text(0, yPrinter_, " (seguito)", printerFont_);
    continued_ = false;
  }
}

void Canvas::keyPrompt(const std::string& text) {
  FontSpec f = screenTextFont();
  f.italic = true;
  // Always drawn on the screen page, whatever the active device, in italics.
  screen_.text(0, 121, text, f, kBlue);
}

void Canvas::startSheet(const UserScale& scale, const FontSpec& font) {
  // A report page that is still open is sent first. The page counter goes on rather than
  // restarting.
  endDocument();
  device_ = Device::Printer;
  ++pageCounter_;
  printerPage_ = Page(scale);
  printerFont_ = font;
  printoutOpen_ = true;
  x_ = 0;
  yPrinter_ = 0;
}

void Canvas::sLxy(double x, double y) {
  x_ = x;
  activeY() = y;
}

void Canvas::sL0y() {
  // For example, with break height 265 and step 1, y 263 becomes 267.3, which is past the break,
  // so the page is finished.
  activeY() += lineStep_ * lineHeight_;
  x_ = 0;
  if (device_ == Device::Printer && printoutOpen_ && yPrinter_ > breakY_) {
    yPrinter_ += 6.45;
    finishPrintedPage();
    // Marks the next page so that it shows " (seguito)". sPagS then resets yPrinter_ below its
    // header.
    continued_ = true;
    sPagS();
  }
}

void Canvas::finishPrintedPage() {
  printoutOpen_ = false;
  // Each finished page goes to the sink as a job of its own. The blank page left behind has the
  // report scale, even after startSheet.
  if (sink_) sink_({printerPage_});
  printerPage_ = Page({-30, printTop_, 203.4, 272.9});
}

void Canvas::endDocument() {
  if (!printoutOpen_) return;
  lineStep_ = 1;
  activeY() = yPrinter_ + kLineHeight;  // the empty line before the end of the document
  finishPrintedPage();
  // Output returns to the screen after the job is sent.
  device_ = Device::Screen;
}

void Canvas::sLq(char latin) {
  static const std::map<char, const char*> greek = {
      {'a', "\u03B1"}, {'b', "\u03B2"}, {'g', "\u03B3"}, {'d', "\u03B4"}, {'e', "\u03B5"}, {'z', "\u03B6"},
      {'h', "\u03B7"}, {'q', "\u03B8"}, {'i', "\u03B9"}, {'k', "\u03BA"}, {'l', "\u03BB"}, {'m', "\u03BC"},
      {'n', "\u03BD"}, {'x', "\u03BE"}, {'o', "\u03BF"}, {'p', "\u03C0"}, {'r', "\u03C1"}, {'s', "\u03C3"},
      {'t', "\u03C4"}, {'u', "\u03C5"}, {'f', "\u03C6"}, {'c', "\u03C7"}, {'y', "\u03C8"}, {'w', "\u03C9"},
      {'D', "\u0394"}, {'S', "\u03A3"}, {'W', "\u03A9"}, {'F', "\u03A6"}};
  const auto it = greek.find(latin);
  // A key with no Greek entry is drawn as the Latin character itself.
  const std::string letter = it != greek.end() ? it->second : std::string(1, latin);
  // Paper: Symbol 12 beside Arial 11, lifted 0.4 so that the baselines meet, a fixed
  // advance. Screen: the letter in the size and weight of the text it belongs to, on
  // the same line, the next text right after its width (a fixed advance is a wide gap
  // at the screen's scale, and the lift would raise it visibly).
  const bool paper = device_ == Device::Printer;
  const FontSpec text = font();
  FontSpec symbol = paper ? FontSpec{"Symbol", 12, false} : text;
  symbol.family = "Symbol";
  const double lift = paper ? 0.4 : 0;
  active().text(x_, y() - lift, letter, symbol, color_);
  if (paper) {
    x_ += 2.8;
  } else {
    const double width = measure_ ? measure_(letter, symbol, device_) : 0;
    // Without a measure, or with a zero width, the screen falls back to an advance of 2.6.
    x_ += width > 0 ? width : 2.6;
  }
  setFont(text);
}

void Canvas::sInq0() {
  tableTop_ = y();
  auto& p = active();
  // Rules at the table top and 8 below it span the value columns from 113 to 157. The headings sit
  // 2 under the top rule, and y continues 2.15 below the lower rule.
  p.line(113, tableTop_, 157, tableTop_, kBlack, 1);
  p.line(113, tableTop_ + 8, 157, tableTop_ + 8, kBlack, 1);
  p.text(kPinionColumn, tableTop_ + 2, "Pignone", font(), color_);
  p.text(kWheelColumn, tableTop_ + 2, "Ruota", font(), color_);
  activeY() = tableTop_ + 8 + 2.15;
  x_ = 0;
}

void Canvas::sInqF(double pinionRule, double wheelRule) {
  // One and a half lines below the last row, the vertical rules run from the table top down to
  // this y.
  lineStep_ = 1.5;
  sL0y();
  auto& p = active();
  const double y = this->y();
  for (double x : {113.0, pinionRule, wheelRule}) p.line(x, tableTop_, x, y, kBlack, 1);
  // The bottom rule reaches the wider of 157 and the wheel rule.
  p.line(-3, y, std::max(157.0, wheelRule), y, kBlack, 1);
  lineStep_ = 1;
}

void Canvas::print(const std::string& text) {
  active().text(x_, y(), text, font(), color_);
  // Without a measure x stays put, so consecutive prints overlap.
  if (measure_) x_ += measure_(text, font(), device_);
}

void Canvas::line(double x1, double y1, double x2, double y2) {
  // On paper the line is drawn at width 2, on the screen at width 1.
  active().line(x1, y1, x2, y2, color_, device_ == Device::Printer ? 2 : 1);
}

// Only the active device's font changes.
void Canvas::setFont(const FontSpec& f) { (device_ == Device::Screen ? screenFont_ : printerFont_) = f; }

}  // namespace okel::frame
