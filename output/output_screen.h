// The screens of output: start, archive opening, sigla, notes, limit diameters
// and the report commands, with the hand-overs to the other programs.
#pragma once

#include <string>
#include <vector>

#include "common/frame/program.h"
#include "output/job.h"

namespace okel::output {

class OutputScreen {
 public:
  explicit OutputScreen(frame::Program& program);
  void start();

 private:
  enum class Phase { Notice, ArchivePath, ArchiveLoaded, Sigla, Notes, Limits, Commands, Video };

  void layout();
  void onKey(int key);
  bool onBoxKey(int box, int code);
  void onBoxClick(int box);

  // start and hand-overs (output_screen.cpp)
  void failureNotice(const std::string& title, const std::string& why);
  void askSigla();
  bool storeSigla();
  void runCalculation();
  void showNotes();
  void showLimits();
  void limitAnswer(bool accepted);
  void handOver(const std::string& program, bool withOkel = true);

  // archive opening (archive_screen.cpp)
  void askArchivePath();
  void archiveEntered();
  void showArchiveSummary();

  // report commands (report_screen.cpp)
  void showCommands();
  void commandKey(int key);
  void videoNext();
  void printAll();

  frame::Program& program_;
  frame::Form& form_;
  frame::Canvas& canvas_;
  OutputJob job_;
  Phase phase_ = Phase::Notice;
  bool siglaForReport_ = false;  // the sigla prompt came from the commands
  std::vector<frame::Page> videoPages_;
  std::size_t videoNext_ = 0;
  std::string printMessage_;
  int button_[5] = {};
  int promptLabel_ = -1, promptBox_ = -1;  // the sigla and the limit-diameter question
};

}  // namespace okel::output
