// The one painter routine of the suite: screen and paper alike.
#include "common/frame/painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>

namespace okel::frame {

// Names are compared case-insensitively and only the four listed families are replaced; any other
// family is passed through unchanged.
QFont qtFont(const FontSpec& font) {
  QString family = QString::fromStdString(font.family);
  if (family.compare("Times New Roman", Qt::CaseInsensitive) == 0 || family.compare("Symbol", Qt::CaseInsensitive) == 0)
    family = "Liberation Serif";
  else if (family.compare("Arial", Qt::CaseInsensitive) == 0)
    family = "Liberation Sans";
  else if (family.compare("Ms Sans Serif", Qt::CaseInsensitive) == 0)
    family = "Liberation Sans";
  QFont f(family);
  // The hint is Serif only for a name containing "Serif" but not "Sans": "Liberation Serif" gives
  // Serif, while "Liberation Sans" and unknown names give SansSerif.
  f.setStyleHint(family.contains("Serif") && !family.contains("Sans") ? QFont::Serif : QFont::SansSerif);
  // A size of zero or below falls back to 10 points.
  f.setPointSizeF(font.size > 0 ? font.size : 10);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  return f;
}

namespace {
QColor qtColor(Color c) { return QColor(c.r, c.g, c.b); }
}  // namespace

void renderPage(QPainter& painter, const Page& page, const QRectF& target) {
  const UserScale& s = page.scale();
  // A zero-sized scale would divide by zero below, so nothing is drawn and the painter is left as
  // it was.
  if (s.width == 0 || s.height == 0) return;
  // Pixels per user unit on each axis. For example, a scale 203.4 wide drawn into 2000 px gives kx
  // ≈ 9.83, and x = s.left lands on target.left().
  const double kx = target.width() / s.width;
  const double ky = target.height() / s.height;
  auto px = [&](double x) { return target.left() + (x - s.left) * kx; };
  auto py = [&](double y) { return target.top() + (y - s.top) * ky; };

  // save and restore keep this routine's pens, brushes, fonts and render hints from reaching the
  // caller's painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const auto& op : page.ops()) {
    if (const auto* t = std::get_if<TextOp>(&op)) {
      // Fonts are sized for the device itself: no world transform is set.
      QFont f = qtFont(t->font);
      painter.setFont(f);
      painter.setPen(qtColor(t->color));
      // The metrics are taken at the painter's device resolution. Adding the ascent turns the op's
      // y, the top of the text, into the baseline that drawText expects.
      const QFontMetricsF m(f, painter.device());
      painter.drawText(QPointF(px(t->x), py(t->y) + m.ascent()), QString::fromStdString(t->text));
    } else if (const auto* l = std::get_if<LineOp>(&op)) {
      painter.setPen(QPen(qtColor(l->color), l->width));
      painter.drawLine(QPointF(px(l->x1), py(l->y1)), QPointF(px(l->x2), py(l->y2)));
    } else if (const auto* c = std::get_if<CircleOp>(&op)) {
      painter.setPen(QPen(qtColor(c->color), c->width));
      painter.setBrush(Qt::NoBrush);
      // The radius is scaled separately on each axis, so a circle comes out as an ellipse whenever
      // kx differs from ky.
      painter.drawEllipse(QPointF(px(c->x), py(c->y)), c->r * kx, c->r * ky);
    } else if (const auto* p = std::get_if<PointOp>(&op)) {
      painter.setPen(QPen(qtColor(p->color), 1));
      painter.drawPoint(QPointF(px(p->x), py(p->y)));
    } else if (const auto* r = std::get_if<RectOp>(&op)) {
      // normalized() makes the fill work whatever order the two corners come in, including when
      // the y scale runs upward.
      painter.fillRect(QRectF(QPointF(px(r->x1), py(r->y1)), QPointF(px(r->x2), py(r->y2))).normalized(),
                       qtColor(r->color));
    }
  }
  painter.restore();
}

namespace {
// The font at the target's resolution: points * dpi / 72 pixels.
QFont fontAt(const FontSpec& font, double dpi) {
  QFont f = qtFont(font);
  // Rounds to whole pixels with a minimum of 1. For example, 11 pt at 600 dpi gives 11·600/72 =
  // 91.67, which rounds to 92 px.
  f.setPixelSize(std::max(1, static_cast<int>(font.size * dpi / 72.0 + 0.5)));
  return f;
}
}  // namespace

double textWidthUnits(const std::string& text, const FontSpec& font, const UserScale& scale, double targetWidthPx,
                      double dpi) {
  // Without a target or a scale width there is no conversion, so 0 is returned.
  if (targetWidthPx <= 0 || scale.width == 0) return 0;
  const QFontMetricsF m(fontAt(font, dpi));
  // The pixel width is multiplied by user units per pixel. With the paper scale 203.4 over 4804.7
  // px, each pixel is about 0.0423 units.
  return m.horizontalAdvance(QString::fromStdString(text)) * scale.width / targetWidthPx;
}

double textHeightUnits(const FontSpec& font, const UserScale& scale, double targetHeightPx, double dpi) {
  if (targetHeightPx <= 0 || scale.height == 0) return 0;
  const QFontMetricsF m(fontAt(font, dpi));
  // The same conversion as the width, using the line height and the vertical scale.
  return m.height() * scale.height / targetHeightPx;
}

}  // namespace okel::frame
