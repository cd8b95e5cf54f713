// The profiles screen: the eight commands, the complementary tool data, the
// control choices (tool page, printout, rack coordinates, TOT for the profile
// plot) and the starting of the programs reached from here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "profiles/job.h"
#include "profiles/tool_page.h"

namespace okel::frame {
class Program;
class Form;
class Canvas;
}  // namespace okel::frame

namespace okel::profiles {

class ProfilesScreen {
 public:
  explicit ProfilesScreen(frame::Program& program);
  void start();

 private:
  enum Command { kSwitch, kFinishing, kNote, kEnd, kData, kTip, kRoot, kControl, kCommandCount };
  enum class Stage { Failed, Commands, Option, Hf0, Rho, U0, TipH, TipAlfa, RootH, RootAlfa, RootDy, Confirm, Control, Page, Note, Ended };

  void createControls();
  void showCommands();
  void onKey(int key);
  bool onBoxKey(int box, int key);
  void onCommand(int c);

  void switchGear();
  void toggleFinishing();
  void showNote();
  void openData();
  void acceptOption();
  void acceptHf0();
  void acceptRho();
  void acceptU0();
  void askConfirmation();
  void openTip();
  void acceptTipH();
  void acceptTipAlfa();
  void runTip();
  void openRoot();
  void acceptRootH();
  void acceptRootAlfa();
  void acceptRootDy();
  void runRoot();
  void confirmData();
  void openControl();
  void control(int key);
  void showToolPage();
  void printData();
  void printCoordinates();
  void writeTotAndPlot();
  void startOther(const std::string& name, bool waitForEnd);

  void page();
  void drawLines(const std::vector<ReportLine>& lines, double y);
  void message(const std::string& text, double y);
  void askBox(const std::string& label, const std::string& proposal);
  void fail(const std::string& why);
  tooling::ToolGear& gear() { return job_->gears[static_cast<std::size_t>(g_)]; }
  std::string finishingText() const;

  frame::Program& program_;
  frame::Form& form_;
  frame::Canvas& canvas_;
  int button_[kCommandCount] = {};
  int captionLabel_[2] = {};
  int boxLabel_ = -1, box_ = -1;
  std::optional<ProfilesJob> job_;
  Stage stage_ = Stage::Commands;
  int g_ = 1;
  int option_ = 1;              // relief input option
  bool finishingView_[3] = {};  // by gear
  bool proposal_ = false;       // the box shows a proposal: typing replaces it
  bool waitEnd_ = false;
  Stage confirming_ = Stage::Rho;  // what the confirmation runs        // another program started: the next key ends
};

}  // namespace okel::profiles
