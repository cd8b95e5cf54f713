// The shaper program's screen: the cutter boxes of the lower band, the
// analysis of the current gear, approval, the printout, the help pages and the
// way back to output.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/files/az9c.h"
#include "shaper/analysis.h"
#include "shaper/job.h"
#include "shaper/texts.h"

namespace okel::frame {
class Program;
class Form;
class Canvas;
}  // namespace okel::frame

namespace okel::shaper {

class ShaperScreen {
 public:
  explicit ShaperScreen(frame::Program& program);
  void start();

 private:
  enum Box { kGear, kPrint, kHelp, kEnd, kHa0, kZ0, kX0, kTip, kInput, kApproval, kBoxCount };
  enum class Stage { Failed, Cutter, TipInput, Approval, Approved, Help, AdvancedHelp };

  void createBoxes();
  bool loadGear(int g);
  void restart(bool notes);
  void showBoxes();

  // keys and clicks
  void onKey(int key);
  bool onBoxKey(int box, int key);
  void onBoxClick(int box);

  // the cutter
  void editHa0();
  void acceptHa0();
  void acceptZ0();
  void acceptX0();
  void cycleTip();
  void startAnalysis();
  void acceptTipInput();
  void runAnalysis();
  void approve();
  void newCutter();
  void backToTip();

  // side boxes
  void switchGear();
  void toggleBooking();
  void toggleHelp();
  void showAdvancedHelp();
  void leave();

  // drawing
  void page();
  double drawLines(const std::vector<ResultLine>& lines, double y);
  void message(const std::string& text, char greek = 0);
  void refuse(int box, const std::string& why);
  void failure(const std::string& why);
  void printAnalysis();
  std::optional<double> number(int box) const;
  double Ha0Mn() const;

  frame::Program& program_;
  frame::Form& form_;
  frame::Canvas& canvas_;
  std::array<int, kBoxCount> box_{};
  std::array<int, kBoxCount> label_{};
  int advancedBox_ = -1;
  std::optional<ShaperJob> job_;
  Stage stage_ = Stage::Cutter;
  int g_ = 1;
  Az9cRecord record_;
  ShaperGear gear_;
  std::array<std::optional<double>, 3> ha0_{};  // a changed Ha0/Mn by gear
  bool editingHa0_ = false;
  CutterInput in_;
  Analysis analysis_;
  bool booked_ = false;
  double messageY_ = 80;
};

}  // namespace okel::shaper
