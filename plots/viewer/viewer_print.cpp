// Printing a plot: the same picture on the landscape sheet with thinner lines,
// the captions, the scale, the scale bar and the section.
#include <cmath>

#include "plots/viewer/viewer.h"

namespace okel::plots {

namespace {
constexpr double kPaperLine = 3;  // dots of the printer: about 0.13 mm at 600 dpi
const frame::FontSpec kSheetFont{"Arial", 11, false};
constexpr double kSheetLine = 6;  // mm between the caption lines
}  // namespace

void scaleBar(frame::Page& page, double x, double y, double n) {
  const double gearMm = 10 * n <= 120 ? 10 : 1;
  const double len = gearMm * n;
  page.line(x, y, x + len, y, frame::kBlack, kPaperLine);
  page.line(x, y - 1.5, x, y + 1.5, frame::kBlack, kPaperLine);
  page.line(x + len, y - 1.5, x + len, y + 1.5, frame::kBlack, kPaperLine);
  page.text(x + len + 3, y - 2.5, gearMm == 10 ? "10 mm" : "1 mm", kSheetFont);
}

frame::FontSpec Viewer::sheetFont() const { return kSheetFont; }

void Viewer::print() {
  note_.clear();
  canvas_.setScreenScale({-17.5, 0, 190, 125});
  canvas_.sScalV();
  form_.sCommNo();
  canvas_.printAt(10, 50, "Programmazione di stampa in corso");
  if (options_.narrowerPrintNote)
    canvas_.printAt(10, 50 + 2 * canvas_.lineHeight(), "L'inquadratura in stampa risulta leggermente più stretta");
  form_.refresh();
  try {
    drawOnPaper();
  } catch (const std::exception&) {
    return errorCondition();
  }
  program_.flushPrint();
  showPicture();
}

void Viewer::drawOnPaper() {
  const PrinterSheet sheet = printerSheet(codici_);
  const PlotWindow w = window();
  if (!std::isfinite(w.cx) || !std::isfinite(w.cy)) throw PlotError("centro non definito");
  // The sheet is composed apart and handed to the printout only when whole.
  frame::Page page({sheet.left, sheet.top, sheet.width, sheet.height});
  page.setLandscape(true);
  Plot plot(page, w, sheet.centreX(), sheet.centreY(),
            {sheet.left, sheet.left + sheet.width, sheet.top, sheet.top + sheet.height}, kPaperLine, true);
  drawPicture(plot);

  if (!drawSheetTexts(page, sheet)) {
    double y = sheet.top + 5;
    const double x = sheet.left + 5;
    for (const std::string& line : captionLines(true)) page.text(x, y, line, kSheetFont), y += kSheetLine;
    page.text(x, y, sectionName(), kSheetFont);
    const double bottom = sheet.top + sheet.height;
    page.text(x, bottom - 22, scaleText(), kSheetFont);
    scaleBar(page, x + 5, bottom - 8, state_.n);
  }

  canvas_.startSheet(page.scale(), sheetFont());
  canvas_.activePage() = page;
  canvas_.endDocument();
}

}  // namespace okel::plots
