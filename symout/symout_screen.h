// The symbolic output program: the pages in video mode, the printout, the way
// back to the menu.
#pragma once

#include <optional>

#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "common/frame/program.h"

namespace okel::symout {

inline constexpr const char* kOutOfRangeTitle =
    "Un dato in ingresso è decisamente fuori campo: il programma non può proseguire.";

class SymoutScreen {
 public:
  explicit SymoutScreen(frame::Program& program);
  void start();

 private:
  void onKey(int key);
  void showPage(int page);
  void showCommands();
  void print();
  void leave();
  // The program cannot go on: the title, the reason and the way out.
  void failure(const std::string& why, const std::string& title = kOutOfRangeTitle);
  int pageCount() const { return gear_ && gear_->Z1 != 0 ? 3 : 1; }

  frame::Program& program_;
  frame::Form& form_;
  frame::Canvas& canvas_;
  HandoffRecord record_;
  std::optional<OkelData> gear_;
  int nextPage_ = 0;  // the page the next key shows in video mode; 0 none
  bool commandsShown_ = false;
  bool failed_ = false;
  int video_ = -1, print_ = -1, esc_ = -1;
};

}  // namespace okel::symout
