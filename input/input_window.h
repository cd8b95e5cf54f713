// The controls of the input window: the main screen's commands, «Menu», the
// three-by-four grid of labels and boxes of the step screens and the prompt line.
#pragma once

#include <array>
#include <string>

#include "common/frame/form.h"

namespace okel::input {

// Codes of the commands that have no hot key (a click only).
inline constexpr int kClickPairSingle = 2001;
inline constexpr int kClickExternalInternal = 2002;
inline constexpr int kClickHelix = 2003;
inline constexpr int kMenuKey = 'M';

enum MainCommand {
  kCmdPairSingle, kCmdExternalInternal, kCmdHelix,
  kCmdGeneral, kCmdRoot1, kCmdRoot2,
  kCmdShift, kCmdTip1, kCmdTip2,
  kCmdOutput, kMainCommandCount
};

inline constexpr int kGridCells = 12;  // 3 rows of 4: cell = 4 * row + column
inline constexpr int kPromptCell = kGridCells;

class InputWindow {
 public:
  explicit InputWindow(frame::Form& form) : form_(form) {}
  void build();

  frame::Form& form() { return form_; }
  int command(MainCommand c) const { return command_[c]; }
  int menuButton() const { return menu_; }
  int cellBox(int cell) const { return cell == kPromptCell ? promptBox_ : box_[static_cast<std::size_t>(cell)]; }
  int cellLabel(int cell) const { return cell == kPromptCell ? promptLabel_ : label_[static_cast<std::size_t>(cell)]; }
  // The grid cell (or kPromptCell) of a box of the form, -1 for none.
  int cellOfBox(int formBox) const;

  // Hides every control and clears the work area.
  void clear();
  // The main screen's commands, shown.
  void showMainCommands();
  // A step screen: «Menu» shown.
  void showMenuButton();
  // Shows a cell with its label and box text.
  // span > 1: the cell runs over that many columns of its row.
  void showCell(int cell, const std::string& label, const std::string& text, int span = 1);
  void hideCell(int cell);
  // A message on the prompt line (no box).
  void promptMessage(const std::string& text);

 private:
  static frame::Place labelPlace(int cell, int span);
  static frame::Place boxPlace(int cell, int span);
  frame::Form& form_;
  std::array<int, kMainCommandCount> command_{};
  std::array<int, kGridCells> label_{}, box_{};
  int menu_ = -1, promptLabel_ = -1, promptBox_ = -1;
};

}  // namespace okel::input
