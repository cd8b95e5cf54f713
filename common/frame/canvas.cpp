// The report routines over the screen page and the printed pages.
#include "common/frame/canvas.h"

#include <map>

namespace okel::frame {

int baseFontSize(int px) {
  if (px <= 1000) return 8;
  if (px < 1270) return 10;
  return 12;
}

Canvas::Canvas() {
  screen_.setScale({-17.5, 0, 190, 125});
  screenFont_ = screenTextFont();
}

FontSpec Canvas::screenTextFont() const {
  if (screenWidthPx_ <= 1000) return {"Ms Sans Serif", 11, false};
  return {"Ms Sans Serif", static_cast<double>(baseFont() + 2), true};
}

void Canvas::sScalV() {
  screenFont_ = screenTextFont();
  screen_.clear();
  screen_.setScale({-17.5, 0, 190, 125});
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
  if (!printoutOpen_) {
    printerFont_ = {"Arial", 11, false};
    printerPage_ = Page({-30, printTop_, 203.4, 272.9});
  }
  auto& p = printerPage_;
  p.box(-3, 8, 157, 16);
  std::string title = printTitle_;
  if (pair_) title += "  pag. " + std::to_string(pageCounter_);
  p.text(0, 10, title, printerFont_);
  p.text(0, 18, header_, printerFont_);
  x_ = 0;
  yPrinter_ = 18 + kLineHeight;  // printing the header line moved down past it
  lineStep_ = 0.5;
  sL0y();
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
  printoutOpen_ = true;
  lineStep_ = 0.8;
  sL0y();
}

void Canvas::sLxy(double x, double y) {
  x_ = x;
  activeY() = y;
}

void Canvas::sL0y() {
  activeY() += lineStep_ * kLineHeight;
  x_ = 0;
  if (device_ == Device::Printer && printoutOpen_ && yPrinter_ > breakY_) {
    yPrinter_ += 6.45;
    finishPrintedPage();
    continued_ = true;
    sPagS();
  }
}

void Canvas::finishPrintedPage() {
  printoutOpen_ = false;
  if (sink_) sink_({printerPage_});
  printerPage_ = Page({-30, printTop_, 203.4, 272.9});
}

void Canvas::endDocument() {
  if (!printoutOpen_) return;
  lineStep_ = 1;
  activeY() = yPrinter_ + kLineHeight;  // the empty line before the end of the document
  finishPrintedPage();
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
  const std::string letter = it != greek.end() ? it->second : std::string(1, latin);
  const double y = this->y() - 0.4;
  if (device_ == Device::Printer) {
    printerPage_.text(x_, y, letter, {"Symbol", 12, false}, color_);
    printerFont_ = {"Arial", 11, false};
    x_ += 2.8;
  } else {
    const bool wide = screenWidthPx_ > 1000;
    const FontSpec symbol = wide ? FontSpec{"Symbol", static_cast<double>(baseFont() + 3), true}
                                 : FontSpec{"Symbol", 12, false};
    screen_.text(x_, y, letter, symbol, color_);
    screenFont_ = screenTextFont();
    x_ += 2.6;
  }
}

void Canvas::sInq0() {
  tableTop_ = y();
  auto& p = active();
  p.line(113, tableTop_, 157, tableTop_, kBlack, 1);
  p.line(113, tableTop_ + 8, 157, tableTop_ + 8, kBlack, 1);
  p.text(kPinionColumn, tableTop_ + 2, "Pignone", font(), color_);
  p.text(kWheelColumn, tableTop_ + 2, "Ruota", font(), color_);
  activeY() = tableTop_ + 8 + 2.15;
  x_ = 0;
}

void Canvas::sInqF() {
  lineStep_ = 1.5;
  sL0y();
  auto& p = active();
  const double y = this->y();
  for (double x : {113.0, 135.0, 157.0}) p.line(x, tableTop_, x, y, kBlack, 1);
  p.line(-3, y, 157, y, kBlack, 1);
  lineStep_ = 1;
}

void Canvas::print(const std::string& text) {
  active().text(x_, y(), text, font(), color_);
  if (measure_) x_ += measure_(text, font(), device_);
}

void Canvas::line(double x1, double y1, double x2, double y2) {
  active().line(x1, y1, x2, y2, color_, device_ == Device::Printer ? 2 : 1);
}

void Canvas::setFont(const FontSpec& f) { (device_ == Device::Screen ? screenFont_ : printerFont_) = f; }

}  // namespace okel::frame
