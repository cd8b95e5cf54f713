// «Salva file»: the three prompts (tag, path and name, memo), the name checks,
// the archive copy written and OKEL rewritten with the tag, memo and path.
#pragma once

#include <functional>
#include <string>

#include "common/frame/program.h"

namespace okel::menu {

class SaveDialog {
 public:
  struct Controls {
    int label[3];
    int box[3];
  };
  // message shows a line on the menu's message lines; done gives the menu back.
  SaveDialog(frame::Program& program, Controls controls, std::function<void(const std::string&)> message,
             std::function<void()> done);

  void begin();
  bool active() const { return step_ != Step::None; }
  // Keys typed in the dialog's boxes; true when the key was taken.
  bool onBoxKey(int box, int code);
  void onBoxClick(int box);

 private:
  enum class Step { None, Sigla, Path, Memo };
  void showPrompt(int i, const std::string& label, const std::string& content);
  void finish();
  void write();

  frame::Program& program_;
  Controls c_;
  std::function<void(const std::string&)> message_;
  std::function<void()> done_;
  Step step_ = Step::None;
  std::string sigla_, path_, memo_;
  std::string pathLabel_;         // the path prompt's own label
  std::string replaceConfirmed_;  // an existing file named once: the next Enter on it replaces it
};

// Seconds since midnight, local time: the key of a copy saved now.
int secondsOfDay();

}  // namespace okel::menu
