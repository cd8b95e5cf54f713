// Page helpers and the dump of its drawing operations.
#include "common/frame/page.h"

#include <cmath>
#include <cstdio>

namespace okel::frame {

void Page::box(double x1, double y1, double x2, double y2, Color c, double width) {
  // Drawn as four LineOps going round the corners, so the dump shows four line items.
  line(x1, y1, x2, y1, c, width);
  line(x2, y1, x2, y2, c, width);
  line(x2, y2, x1, y2, c, width);
  line(x1, y2, x1, y1, c, width);
}

namespace {
std::string two(double v) {
  char buf[64];
  // Locale-free: %f follows LC_NUMERIC, which a Qt program may have changed.
  const double r = std::round(v * 100) / 100;
  const long long cents = std::llround(std::fabs(r) * 100);
  std::snprintf(buf, sizeof buf, "%s%lld.%02lld", (r < 0 && cents != 0) ? "-" : "", cents / 100, cents % 100);
  return buf;
}
}  // namespace

std::string dumpPage(const Page& page) {
  std::string out;
  // Only text, line and circle items are written; points, filled rectangles, colours and fonts are
  // left out.
  for (const auto& op : page.ops()) {
    if (const auto* t = std::get_if<TextOp>(&op)) {
      out += "text\t" + two(t->x) + "\t" + two(t->y) + "\t" + t->text + "\n";
    } else if (const auto* l = std::get_if<LineOp>(&op)) {
      out += "line\t" + two(l->x1) + "\t" + two(l->y1) + "\t" + two(l->x2) + "\t" + two(l->y2) + "\n";
    } else if (const auto* c = std::get_if<CircleOp>(&op)) {
      out += "circle\t" + two(c->x) + "\t" + two(c->y) + "\t" + two(c->r) + "\n";
    }
  }
  return out;
}

}  // namespace okel::frame
