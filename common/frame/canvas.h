// The report routines shared by every program: the screen page and the printed
// pages, current position, line advance with page breaks, Greek letters and the
// two-column table. The same calls draw on the screen or on paper, as the output
// device says. No Qt here: text widths come from a measuring function.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/frame/page.h"

namespace okel::frame {

enum class Device { Screen = 1, Printer = 2 };

// Base font size of a window by its width in pixels: 8 up to 1000, 10 up to
// 1269, 12 from 1270 on.
int baseFontSize(int screenWidthPx);

inline constexpr double kLineHeight = 4.3;
inline constexpr double kDefaultBreakY = 265;

class Canvas {
 public:
  // Width of a text in user units of the given device.
  using Measure = std::function<double(const std::string&, const FontSpec&, Device)>;
  // Height of a line of text in a font, user units of the given device.
  using HeightMeasure = std::function<double(const FontSpec&, Device)>;
  // Receives the pages of a finished print job (each page is its own job).
  using JobSink = std::function<void(std::vector<Page>)>;

  Canvas();

  void setScreenWidth(int px) { screenWidthPx_ = px; }
  int screenWidth() const { return screenWidthPx_; }
  int baseFont() const { return baseFontSize(screenWidthPx_); }
  void setMeasure(Measure m) { measure_ = std::move(m); }
  void setHeightMeasure(HeightMeasure m) { heightMeasure_ = std::move(m); }
  void setJobSink(JobSink s) { sink_ = std::move(s); }

  // What the printed page header shows.
  void setPair(bool pair) { pair_ = pair; }
  void setHeaderLine(std::string h) { header_ = std::move(h); }
  const std::string& headerLine() const { return header_; }
  void setSiglaLines(std::vector<std::string> lines) { sigla_ = std::move(lines); }
  void setPrintTitle(std::string t) { printTitle_ = std::move(t); }
  void setBreakY(double y) { breakY_ = y; }  // 265; 255 or 260 where a program says so
  void setPrintTop(double top) { printTop_ = top; }  // top edge of the printed page: -10, -5 in checks
  // A page start whose header box holds only this line at (x, 10), without the
  // title, page number and header line; the sigla then starts at y = 17 and a
  // rule follows it (the drawing data). An empty optional restores the usual start.
  void setBoxHeading(std::optional<std::string> line, double x = 15) {
    boxHeading_ = std::move(line);
    boxHeadingX_ = x;
  }
  double breakY() const { return breakY_; }
  // A program's own screen page and line advance (the calibration programs use
  // (0,0)-(210,125) from -25 and 4.415 units); sScalV applies the scale.
  void setScreenScale(const UserScale& s) { screenScale_ = s; }
  void setLineHeight(double h) { lineHeight_ = h; }
  double lineHeight() const { return lineHeight_; }

  // The screen page: its font by the width class, the user scale, device screen, cleared.
  void sScalV();
  // The screen page header with the suite's title.
  void sPagV();
  // Starts a printed page: header box, title and page number, job header line,
  // the sigla on the first page or " (seguito)" on a continued one.
  void sPagS();
  void sLxy(double x, double y);
  // A printed sheet of its own, without the report header: the given user scale
  // and font; the printout is open until endDocument.
  void startSheet(const UserScale& scale, const FontSpec& font);
  // Line advance by the line step, back to x = 0; on paper, past the break
  // height the page is finished and the next one started.
  void sL0y();
  // A Greek letter by its Latin key (a alpha, b beta, e epsilon, g gamma, r rho, t tau...).
  void sLq(char latin);
  // Two-column table of pinion and wheel values.
  void sInq0();
  // Closes the table with its vertical rules at x = 113 and the given right rules of
  // the two columns (135 and 157 unless a wide value widened them).
  void sInqF(double pinionRule = 135, double wheelRule = 157);
  static constexpr double kPinionColumn = 116.5;
  static constexpr double kWheelColumn = 140.5;

  // Text at the current position of the active device; the position moves past it.
  void print(const std::string& text);
  void printAt(double x, double y, const std::string& text) {
    sLxy(x, y);
    print(text);
  }
  void line(double x1, double y1, double x2, double y2);
  void setFont(const FontSpec& f);
  const FontSpec& font() const { return device_ == Device::Screen ? screenFont_ : printerFont_; }
  // Width of a text in the font of the active device, user units (0 without a measure).
  double textWidth(const std::string& text) const { return measure_ ? measure_(text, font(), device_) : 0; }
  // Height of a line in the font of the active device, user units (0 without a measure).
  double textHeight() const { return heightMeasure_ ? heightMeasure_(font(), device_) : 0; }
  void setColor(Color c) { color_ = c; }
  void setLineStep(double s) { lineStep_ = s; }
  double lineStep() const { return lineStep_; }

  void setDevice(Device d) { device_ = d; }
  Device device() const { return device_; }
  double x() const { return x_; }
  double y() const { return device_ == Device::Screen ? yScreen_ : yPrinter_; }

  // Ends the open print job (the "*" key and the end of a report): an empty
  // line, the page goes to the printer. Nothing happens when none is open.
  void endDocument();
  // Starts a new report: the next printed page is page 1 with the sigla.
  void startReport();
  bool printoutOpen() const { return printoutOpen_; }
  int pageCounter() const { return pageCounter_; }

  // The page the active device is composing.
  Page& activePage() { return active(); }
  Page& screenPage() { return screen_; }
  const Page& screenPage() const { return screen_; }
  // The printed page being composed (empty when no printout is open).
  const Page& printerPage() const { return printerPage_; }

  // The prompt line at the foot of a screen page that waits for a key.
  void keyPrompt(const std::string& text = kAnyKeyPrompt);
  static constexpr const char* kAnyKeyPrompt = "Battere un tasto per continuare.";

  // The fonts the report routines use on the screen for this width class.
  FontSpec screenTextFont() const;

 private:
  Page& active() { return device_ == Device::Screen ? screen_ : printerPage_; }
  double& activeY() { return device_ == Device::Screen ? yScreen_ : yPrinter_; }
  void finishPrintedPage();
  // The lines under the box of a page whose box holds the heading line.
  void boxHeadingStart();

  int screenWidthPx_ = 1024;
  Measure measure_;
  HeightMeasure heightMeasure_;
  JobSink sink_;
  Page screen_;
  Page printerPage_;
  Device device_ = Device::Screen;
  FontSpec screenFont_;
  FontSpec printerFont_{"Arial", 11, false};
  Color color_ = kBlack;
  double x_ = 0, yScreen_ = 0, yPrinter_ = 0;
  double lineStep_ = 1;
  UserScale screenScale_{-17.5, 0, 190, 125};
  double lineHeight_ = kLineHeight;
  double breakY_ = kDefaultBreakY;
  double printTop_ = -10;
  std::optional<std::string> boxHeading_;
  double boxHeadingX_ = 15;
  int pageCounter_ = 0;
  bool printoutOpen_ = false;
  bool continued_ = false;
  bool pair_ = true;
  std::string header_;
  std::vector<std::string> sigla_;
  std::string printTitle_ = "O K E L    PROGETTO  o  VERIFICA  INGRANAGGI  PARALLELI  -  Dati generali";
  double tableTop_ = 0;
};

}  // namespace okel::frame
