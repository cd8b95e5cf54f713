// The geometry every plot viewer shares: the landscape sheet and its printer
// calibration, the window of a picture at scale n:1, the automatic scale of a
// tooth picture and the normal section of a helical gear. Plain C++, no Qt.
#pragma once

#include "common/files/codici.h"
#include "common/gearmath.h"

namespace okel::plots {

// The sheet: A4 landscape, 297 x 210 mm; a picture at scale n fills the half
// height of 105 mm with its half height H.
inline constexpr double kSheetHalfHeight = 105;
// Half width of the picture per unit of half height (the screen's aspect).
inline constexpr double kHalfWidthRatio = 1.46754;
// The screen shows H / 0.91 above and below the centre.
inline constexpr double kScreenHeightRatio = 0.91;

// The printer's user scale of a landscape sheet, in millimetres: 272.9 a wide and
// 203.4 b high from the left margin -30, with b = S / 180 and a = L / 250 of the
// printer sides in CODICI (both 1 unless both ratios lie in 0.8 .. 1.2). One unit
// then prints as one millimetre on a calibrated printer.
struct PrinterSheet {
  double left = -30, top = 0;
  double width = 272.9, height = 203.4;
  double centreX() const { return left + width / 2; }
  double centreY() const { return top + height / 2; }
};
PrinterSheet printerSheet(const Codici& codici);

// The window of a picture: centre (module units, y upwards), normal module mn
// in mm, scale n (n mm of paper for one mm of the gear), screen factor kv.
struct PlotWindow {
  double mn = 1;
  double n = 1;
  double kv = 1;
  double cx = 0, cy = 0;

  // Half height of the printed picture, module units: 105 / (mn n).
  double H() const { return kSheetHalfHeight / (mn * n); }
  // Half width on the screen, module units: 1.46754 kv H.
  double halfWidth() const { return kHalfWidthRatio * kv * H(); }
  // Half height on the screen, module units: H / 0.91.
  double screenHalfHeight() const { return H() / kScreenHeightRatio; }
  // Millimetres of paper per module unit.
  double mmPerUnit() const { return mn * n; }
  // The screen window in module units.
  DrawLimits screenLimits() const {
    return {cx - halfWidth(), cx + halfWidth(), cy - screenHalfHeight(), cy + screenHalfHeight()};
  }
};

// A point of a picture, module units, y upwards.
struct PlotPoint {
  double x = 0, y = 0;
};

// The framing of a picture before its scale: the centre and the half height h
// it must show (module units), and the factor k of its automatic scale.
struct Framing {
  double cx = 0, cy = 0;
  double h = 1;
  double k = 1;
};

// The scale that shows a half height h at mm millimetres of module: round0(k 105
// / mn / h), at least 1 (also when h is not a usable length).
double scaleFor(double h, double mn, double k);

// The automatic framing of a tooth picture (tooth or space) from its tip radius rt
// and the smallest radius rr of its profiles, z teeth, module units: the lowest
// point rl = rr cos(pi/z) - 0.04 (rt - rr), centre (rt + rl) / 2, half height
// 1.1 (rt - rl) / 2, widened when the half pitch rt sin(pi/z) passes 0.8 of the
// half width 1.46754 h.
Framing toothFraming(double rt, double rr, double z);

// Scale factors k of the automatic scale by program.
inline constexpr double kToothplotK = 0.95, kGroundplotK = 0.95, kIntplotK = 0.8, kRotK = 0.4;

// The normal section of a helical gear: a point of radius r (module units) at the
// polar half angle theta (radians) from the axis of the tooth or space is laid flat
// along the chord normal to the local helix: x = r sin(c^3 theta) / c^2 and y = r
// sqrt(1 - (sin(c^3 theta) / c)^2), c = cos(beta_r), tan(beta_r) = tan(beta) r /
// rref. With beta = 0 it is the transverse section (r sin theta, r cos theta).
struct NormalSection {
  double beta = 0;  // helix angle at the reference radius, degrees
  double rref = 1;  // reference radius, module units
  struct Point {
    double x, y;
  };
  Point operator()(double r, double theta) const;
};

}  // namespace okel::plots
