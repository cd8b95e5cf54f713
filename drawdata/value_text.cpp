// Value texts of the drawing table.
#include "drawdata/value_text.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"

namespace okel::drawdata {

std::string drawingValue(double v, ValueStyle style) {
  const bool paper = style == ValueStyle::Paper;
  // Zero and values that are not finite skip fVq altogether: " 0" on paper, "0" in the CAD code.
  if (!std::isfinite(v) || v == 0) return paper ? " 0" : "0";
  std::string t = fVq(v).substr(1);  // the report text without its leading blank
  if (v > 0 && v < 1) t = "+" + t;
  // Only CadPoint swaps the comma; CadComma keeps fVq's decimal comma.
  if (style == ValueStyle::CadPoint) std::replace(t.begin(), t.end(), ',', '.');
  return paper ? " " + t : t;
}

std::string drawingRange(double upper, double lower, ValueStyle style) {
  std::string low = drawingValue(lower, style);
  // The lower value loses the paper blank, so a paper range starts with the upper value's single
  // blank.
  if (!low.empty() && low.front() == ' ') low.erase(0, 1);
  return drawingValue(upper, style) + " ÷ " + low;
}

std::string drawingDMS(double angle, ValueStyle style) {
  std::string t = sDMS(std::isfinite(angle) ? angle : 0);
  // Only the paper style keeps sDMS's leading blank.
  if (style != ValueStyle::Paper && !t.empty() && t.front() == ' ') t.erase(0, 1);
  return t;
}

}  // namespace okel::drawdata
