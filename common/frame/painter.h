// Draws a Page with a QPainter on any device (window or printer), and measures
// texts in user units of that device.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>

#include "common/frame/page.h"

namespace okel::frame {

// The installed font for a family name of the screens.
QFont qtFont(const FontSpec& font);

// Renders the page into target (device pixels). Fonts are sized in points of
// the device (dpi: its logical resolution), not in user units.
void renderPage(QPainter& painter, const Page& page, const QRectF& target);

// Width of text in user units for a page scale drawn into a target of
// targetWidthPx pixels at dpi dots per inch.
double textWidthUnits(const std::string& text, const FontSpec& font, const UserScale& scale, double targetWidthPx,
                      double dpi);
// Height of a line of text (ascent + descent) in user units, likewise.
double textHeightUnits(const FontSpec& font, const UserScale& scale, double targetHeightPx, double dpi);

}  // namespace okel::frame
