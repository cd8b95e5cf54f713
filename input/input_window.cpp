// Placement of the input window's controls by fractions of the window.
#include "input/input_window.h"

namespace okel::input {

using frame::Place;

// The command buttons sit in three columns of width w with a gap of 0.01: col is 0.03, 0.3467 and
// 0.6633, ending at 0.97. Rows are 0.07 apart with buttons 0.05 high, and Output stands alone in
// row 3, column 2.
void InputWindow::build() {
  const double w = 0.30666667, h = 0.05;
  const double col[] = {0.03, 0.03 + w + 0.01, 0.03 + 2 * (w + 0.01)};
  const double row[] = {0.08, 0.15, 0.22, 0.29};
  struct CommandSpec {
    MainCommand id;
    const char* caption;
    int r, c, hotKey;
  };
  const CommandSpec specs[] = {
      {kCmdPairSingle, "Coppia,  Click per commutare", 0, 0, kClickPairSingle},
      {kCmdExternalInternal, "D. esterni,  Click per commutare", 0, 1, kClickExternalInternal},
      {kCmdHelix, "D. diritti o monoelic. - Click ...", 0, 2, kClickHelix},
      {kCmdGeneral, "&Dati generali", 1, 0, 0},
      {kCmdRoot1, "&Piede  e fianco dente,  pignone", 1, 1, 0},
      {kCmdRoot2, "p&Iede e fianco dente, ruota", 1, 2, 0},
      {kCmdShift, "coeff. di spostamento  &X1 , X2", 2, 0, 0},
      {kCmdTip1, "&Testa dente,  pignone", 2, 1, 0},
      {kCmdTip2, "t&Esta dente, ruota", 2, 2, 0},
      {kCmdOutput, "&Calcolo e output", 3, 2, 0},
  };
  // command_ is indexed by MainCommand, so command(c) finds the button. Only the three switches
  // carry codes, the click codes of the header.
  for (const CommandSpec& s : specs) command_[s.id] = form_.addButton(s.caption, {col[s.c], row[s.r], w, h}, s.hotKey);
  menu_ = form_.addButton("Menu", {0.92, 0.01, 0.07, h}, kMenuKey);

  for (int i = 0; i < kGridCells; ++i) {
    label_[static_cast<std::size_t>(i)] = form_.addLabel("", labelPlace(i, 1));
    // Box names number row and column from 1: cell 6 is row 2, column 3, giving "box23".
    box_[static_cast<std::size_t>(i)] = form_.addBox("box" + std::to_string(i / 4 + 1) + std::to_string(i % 4 + 1),
                                                     boxPlace(i, 1), label_[static_cast<std::size_t>(i)]);
  }
  promptLabel_ = form_.addLabel("", {0.03, 0.80, 0.94, 0.03});
  promptBox_ = form_.addBox("prompt", {0.03, 0.83, 0.80, 0.03}, promptLabel_);
  // clear runs once the controls exist, so the first screen starts from the same state as any
  // later one.
  clear();
}

// The grid: three rows of four cells; a cell may run over the columns to its right.
frame::Place InputWindow::labelPlace(int cell, int span) {
  // Example: cell 5 is row 1, column 1, so x = 0.03 + 0.2375 = 0.2675 and y = 0.17. With span 2
  // the width is 0.2275 + 0.2375 = 0.465. Column 3 ends at 0.7425 + 0.2275 = 0.97, and a span
  // running past the row is not checked.
  constexpr double labelTop[] = {0.08, 0.17, 0.26};
  constexpr double pitch = 0.2375, width = 0.2275;
  return {0.03 + pitch * (cell % 4), labelTop[cell / 4], width + pitch * (span - 1), 0.03};
}

frame::Place InputWindow::boxPlace(int cell, int span) {
  frame::Place p = labelPlace(cell, span);
  // The box sits just under its label with the same height of 0.03. The pairs at 0.08/0.11,
  // 0.17/0.20 and 0.26/0.29 leave a 0.03 gap between rows.
  p.y += 0.03;
  return p;
}

int InputWindow::cellOfBox(int formBox) const {
  // The prompt box is checked first; grid boxes are found by a linear search over the twelve
  // cells.
  if (formBox == promptBox_) return kPromptCell;
  for (int i = 0; i < kGridCells; ++i)
    if (box_[static_cast<std::size_t>(i)] == formBox) return i;
  return -1;
}

void InputWindow::clear() {
  form_.sCommNo();
  // Every grid box is enabled again, so a box disabled by one screen is not disabled on the next.
  for (int b : box_) form_.setBoxEnabled(b, true);
}

void InputWindow::showMainCommands() {
  for (int c : command_) form_.setButtonVisible(c, true);
  form_.setButtonVisible(menu_, false);
}

void InputWindow::showMenuButton() {
  for (int c : command_) form_.setButtonVisible(c, false);
  form_.setButtonVisible(menu_, true);
}

void InputWindow::showCell(int cell, const std::string& label, const std::string& text, int span) {
  // Grid cells are placed again on each call, so a span left by an earlier screen is undone. The
  // prompt cell keeps its fixed place and ignores span.
  if (cell != kPromptCell) {
    form_.setLabelPlace(cellLabel(cell), labelPlace(cell, span));
    form_.setBoxPlace(cellBox(cell), boxPlace(cell, span));
  }
  form_.setLabelText(cellLabel(cell), label);
  form_.setLabelVisible(cellLabel(cell), true);
  form_.setBoxText(cellBox(cell), text);
  form_.setBoxVisible(cellBox(cell), true);
}

void InputWindow::hideCell(int cell) {
  form_.setLabelVisible(cellLabel(cell), false);
  form_.setBoxVisible(cellBox(cell), false);
}

void InputWindow::promptMessage(const std::string& text) {
  form_.setLabelText(promptLabel_, text);
  form_.setLabelVisible(promptLabel_, true);
  // The prompt box is hidden, so the line shows the message only; showCell on kPromptCell brings
  // it back.
  form_.setBoxVisible(promptBox_, false);
}

}  // namespace okel::input
