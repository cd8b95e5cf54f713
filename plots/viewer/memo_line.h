// The memo line at the foot of a plot: the active keys, each key letter in red
// and underlined, followed by the rest of its word.
#pragma once

#include <string>
#include <vector>

#include "common/frame/canvas.h"

namespace okel::plots {

// "USCITA:  " before "Esc", or "S" before "cala    ".
struct MemoItem {
  std::string key = {};
  std::string rest = {};
  std::string before = {};
};

// Writes the items from (x, y) on the canvas's screen page.
void drawMemoLine(frame::Canvas& canvas, double x, double y, const std::vector<MemoItem>& items);

}  // namespace okel::plots
