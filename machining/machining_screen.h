// The machining program: start on the hand-off record, the passes of the gear
// (cutting analysis, hand-over to fill and back), the result screens and the
// way out to the menu, fill or output.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/files/handoff.h"
#include "machining/contact_limit.h"
#include "machining/cut_pass.h"
#include "machining/form_grinding.h"
#include "machining/grinding.h"
#include "machining/grinding_texts.h"
#include "machining/job.h"
#include "machining/shaving.h"

namespace okel::frame {
class Program;
class Form;
class Canvas;
}  // namespace okel::frame

namespace okel::machining {

// A number typed in a box: a sign, digit, point or comma first and at least one
// digit; anything else is no number.
std::optional<double> typedNumber(std::string text);

class MachiningScreen {
 public:
  explicit MachiningScreen(frame::Program& program);
  void start();

 private:
  // What the next key in the hidden key box does.
  enum class Wait {
    None,
    Menu,        // 600: back to the menu without saving
    Save,        // 5000: OKEL and the record written, output or the menu
    Options,     // the grinding options: 1, 2, 3, "i", Esc
    StartFailed  // the run cannot start: Esc ends
  };

  void createBoxes();
  void onKey(int key);
  bool onBoxKey(int box, int key);
  void sProc();
  void firstPass();
  void secondPass();
  // Grinding dialogues.
  void grindingOptions();
  void onOptionKey(int key);
  void generatingScreen();
  void onBoxClick(int box);
  bool onGrindingBoxKey(int box, int key);
  void showProfileInputs();
  void clearProfileInputs();
  void showDistanceInputs();
  void refuse(int box);
  void runGrinding();
  // Form grinding.
  bool formUndercut() const;
  void formScreen();
  void formRedraw(const std::vector<TextLine>& text);
  void onFormBoxClick(int box);
  bool onFormBoxKey(int box, int key);
  void runFormGrinding();
  // Shaving.
  void startShaving();
  void shavingScreen(const std::vector<std::string>& text, bool boldItalicFrom1 = false);
  void onShaverBoxClick(int box);
  bool onShaverBoxKey(int box, int key);
  void shaverRefused();
  void runShaving();
  // The failures of the cut analysis on the screen, a key back to the menu; false when it was done.
  bool cutFailed(const CutAnalysis& a);

  // Result and limit of a pass: the screen, OKEL's mate, curGear and state.
  void showLimit(const ContactLimit& limit, double& y);
  void settleLimit(const ContactLimit& limit);

  // Screens.
  void page(const std::vector<std::string>& lines, double y = 20);
  double lines(const std::vector<std::string>& text, double y, bool boldItalic = false);
  double textLines(const std::vector<TextLine>& text, double y, double step);
  void startFailure(const std::string& title, const std::string& why);
  void fileFailure(const FileError& e);
  void waitForMenu(const std::vector<std::string>& text, int curGear);

  // Leaving.
  void leaveToMenu();
  void saveAndLeave();
  void toFill();
  bool writeRecord();
  bool writeOkelBack();
  void showError(const std::string& message);
  void copyCurGear();

  frame::Program& program_;
  frame::Form& form_;
  frame::Canvas& canvas_;
  HandoffRecord record_;
  std::optional<MachiningJob> job_;
  Wait wait_ = Wait::None;
  int gearNo_ = 1;         // the gear whose result goes into mach1 or mach2
  bool toOutput_ = false;  // the mate's DaL was reduced: output recalculates
  int filletBox_ = -1;
  std::vector<int> shaverBoxes_, shaverLabels_;
  // The grinding boxes: the wheel's angle and rounding, the number of profiles, the distances.
  int alfaBox_ = -1, roBox_ = -1, profilesBox_ = -1, distBox1_ = -1, distBox2_ = -1;
  int alfaLabel_ = -1, roLabel_ = -1;
  int profilesLabel_ = -1, distLabel1_ = -1, distLabel2_ = -1;
  GrindingSetting setting_;
  ShavingCutter shaver_;
  bool shaverSpan_ = false;  // XS unknown: ZwS and WnS open
  double shaverZw_ = 0;
  std::size_t boldLine_ = 0;  // the clearance line of the shaving screen
  FormInput formIn_;
  RangeResult formRange_;
  bool formRangeShown_ = false;  // a distance was entered and its range computed
};

}  // namespace okel::machining
