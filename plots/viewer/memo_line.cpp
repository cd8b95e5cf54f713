// The memo line of the plots.
#include "plots/viewer/memo_line.h"

namespace okel::plots {

// Each item is drawn as its plain before text, then its key in red and underlined 0.95 text
// heights below y, then its rest. x advances by the measured widths, so all items run along one
// line.
void drawMemoLine(frame::Canvas& canvas, double x, double y, const std::vector<MemoItem>& items) {
  frame::Page& page = canvas.screenPage();
  const frame::FontSpec font = canvas.screenTextFont();
  const double under = y + canvas.textHeight() * 0.95;
  for (const MemoItem& item : items) {
    if (!item.before.empty()) {
      page.text(x, y, item.before, font);
      x += canvas.textWidth(item.before);
    }
    page.text(x, y, item.key, font, frame::kRed);
    const double w = canvas.textWidth(item.key);
    page.line(x, under, x + w, under, frame::kRed, 1);
    x += w;
    page.text(x, y, item.rest, font);
    x += canvas.textWidth(item.rest);
  }
}

}  // namespace okel::plots
