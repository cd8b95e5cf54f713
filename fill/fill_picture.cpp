// The picture of the fillet region (screen and paper) and the texts of the
// printed sheet.
#include <cmath>

#include "common/gearmath.h"
#include "common/numtext.h"
#include "fill/fill_screen.h"

namespace okel::fill {

namespace {
constexpr frame::Color kFinishingRed{255, 0, 0};
constexpr int kTicks = 141, kLongTick = 14;
constexpr double kShortTickMm = 1, kLongTickMm = 2.5;  // paper
constexpr int kCutEnd = 73;                            // the cut profile is drawn up to r1
const frame::FontSpec kSheetFont{"Times New Roman", 12, false};

// The gear's millimetres of the scale bar: 10 while the bar stays within 120 mm of paper, else 1.
double barMm(double n) { return 10 * n <= 120 ? 10 : 1; }

// A point in space reference drawn in the section chosen: the space centre line
// upwards, the flank to the left.
plots::PlotPoint placed(const plots::NormalSection& s, const Polar& p) {
  const auto q = s(p.r, p.theta);
  return {-q.x, q.y};
}

std::vector<plots::PlotPoint> placed(const plots::NormalSection& s, const std::vector<Polar>& points) {
  std::vector<plots::PlotPoint> out;
  out.reserve(points.size());
  for (const Polar& p : points) out.push_back(placed(s, p));
  return out;
}
}  // namespace

frame::FontSpec FillScreen::sheetFont() const { return kSheetFont; }

void FillScreen::drawPicture(plots::Plot& plot) {
  const plots::NormalSection section{viewState().normal ? job_.beta : 0, job_.gra.rMn};
  const bool paper = plot.paper();
  const double base = paper ? (viewState().mark ? 4 : 3) : plot.lineWidth();
  const double wide = base + 2, thin = 1;
  const Az9eFile& cut = job_.cut;
  const double rf = cut.rfMn, r1 = cut.r1Mn;
  const double up = r1 >= rf ? 1 : -1;

  // The radial scale along the space centre line, from just below the root.
  double bottom = rf;
  if (finishing_ && (finishing_->points[0].r - rf) * up < 0) bottom = finishing_->points[0].r;
  const double span = std::abs(r1 - bottom) * 1.05;
  const double start = bottom - up * 0.05 * span;
  const double step = up * span / (kTicks - 1);
  const double perMm = 1 / plot.window().mmPerUnit();
  plot.setLineWidth(thin);
  plot.line(0, start, 0, start + step * (kTicks - 1));
  for (int i = 0; i < kTicks; ++i) {
    const double len = (i % kLongTick == 0 ? kLongTickMm : kShortTickMm) * perMm;
    plot.line(0, start + i * step, len, start + i * step);
  }

  // The construction arcs: the root and the finishing bottom up to their fillets.
  plot.polyline(placed(section, arcTo(rf, cut.points[10].theta)));
  if (finishing_) plot.polyline(placed(section, arcTo(finishing_->points[0].r, finishing_->points[10].theta)));

  // The cut profile up to r1.
  plot.setLineWidth(base);
  plot.polyline(placed(section, std::vector<Polar>(cut.points.begin(), cut.points.begin() + kCutEnd + 1)));
  if (finishing_) {
    const ProfileParts parts = profileParts(cut, *finishing_);
    plot.setLineWidth(wide);
    plot.polyline(placed(section, parts.cutToCrossing));
    plot.polyline(placed(section, parts.finishingToCrossing), kFinishingRed);
    plot.polyline(placed(section, parts.finishingFromCrossing), kFinishingRed);
  }
  plot.setLineWidth(base);
  if (paper) return;

  // The scale bar of the screen in the lower left corner, above the memo line.
  const DrawLimits lim = plot.window().screenLimits();
  const double n = viewState().n, len = n * barMm(n);
  const double x0 = plot.pageX(lim.xMin) + 6, y0 = plot.pageY(lim.yMin) - 22;
  frame::Page& page = plot.page();
  page.line(x0, y0, x0 + len, y0, frame::kBlack, thin);
  page.line(x0, y0, x0, y0 - len, frame::kBlack, thin);
  page.text(x0 + 2, y0 - 6, barMm(n) == 10 ? "10 mm" : "1 mm", canvas().screenTextFont());
}

bool FillScreen::drawSheetTexts(frame::Page& page, const plots::PrinterSheet& sheet) {
  // Places measured from the sheet's lower left corner, millimetres upwards.
  const auto X = [&](double x) { return sheet.left + x; };
  const auto Y = [&](double y) { return sheet.top + sheet.height - y; };
  const double n = viewState().n;
  const double m = barMm(n);
  const double len = n * m;
  const double w = viewState().mark ? 4 : 3;
  page.line(X(4), Y(18), X(4 + len), Y(18), frame::kBlack, w);
  page.line(X(4), Y(18), X(4), Y(18 + len), frame::kBlack, w);
  page.line(X(4 + len), Y(17), X(4 + len), Y(19), frame::kBlack, w);
  page.line(X(3), Y(18 + len), X(5), Y(18 + len), frame::kBlack, w);
  page.text(X(6), Y(20) - 5, m == 10 ? "10 mm" : "1 mm", kSheetFont);
  std::string scale = "Scala  " + fVq(fq3(n)) + "/ 1       ";
  if (job_.helical()) scale += sectionName();
  if (shown_ > 0) scale += "       Profilo  n. " + std::to_string(shown_);
  page.text(X(6), Y(55) - 5, scale, kSheetFont);
  page.text(X(12), Y(24) - 5, job_.title + "       " + job_.gra.title, kSheetFont);
  return true;
}

}  // namespace okel::fill
