// Test sheet scale and the check of the measured sides.
#include "calibration/printcal/printer_sides.h"

#include <algorithm>

#include "common/gearmath.h"
#include "common/numtext.h"

namespace okel::calibration {

SheetScale sheetScale(double shortSide, double longSide) {
  // Each side scales its nominal extent by measured over nominal. A short side measured at 176 mm
  // gives 203.4 x 176 / 180 = 198.88 units, so 180 units then span more paper.
  return {203.4 * shortSide / kNominalShortSide, 272.9 * longSide / kNominalLongSide};
}

SideReading readSide(const std::string& typed, double nominal, const std::string& which) {
  SideReading r;
  const std::string side = "Il lato " + which + " misurato";
  // Text with no digit at all is refused before fp is called.
  if (std::none_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    r.message = side + " deve essere un numero di millimetri: \"" + typed + "\" non lo è.";
    return r;
  }
  std::string edited = typed;  // a decimal comma reads as a point
  r.value = fp(edited);
  // The negated test also refuses NaN, not only zero and negative values.
  if (!(r.value > 0)) {
    r.message = side + " deve essere un numero positivo di millimetri.";
    return r;
  }
  // For the long side, nominal 250, this allows 200 to 300 mm.
  const double low = 0.8 * nominal, high = 1.2 * nominal;
  if (r.value < low || r.value > high) {
    r.message = side + " deve stare fra" + fVq(low) + " e" + fVq(high) + " mm (da 0,8 a 1,2 volte" + fVq(nominal) +
                "): fuori di lì la taratura sarebbe ignorata.";
    return r;
  }
  r.ok = true;
  return r;
}

}  // namespace okel::calibration
