// The picture of the pair in a plot: the teeth of both gears, their axes, the
// operating pitch circles (dashed, at the given centre distance) and the line of action.
#pragma once

#include "plots/viewer/plot.h"
#include "rot/rot_pair.h"

namespace okel::rot {

struct PictureStyle {
  bool circles = true;
  double width = 4;  // profile lines on the screen, pixels (paper: the plot's own)
};

void drawPair(plots::Plot& plot, const RotPair& pair, const RotState& st, const PictureStyle& style);

}  // namespace okel::rot
