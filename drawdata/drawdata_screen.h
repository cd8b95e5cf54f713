// The drawdata program's screen: the commands with their help page, the notes
// and tolerance input of a gear, the CAD code dialogue and the printout.
#pragma once

#include <array>
#include <string>

#include "common/frame/program.h"
#include "drawdata/drawing_job.h"
#include "drawdata/value_text.h"

namespace okel::drawdata {

class DrawdataScreen {
 public:
  explicit DrawdataScreen(frame::Program& program);
  void start();

 private:
  enum class Mode { Failed, Virtual, Commands, Notes, Tolerances, Cad, SaveNotes };
  enum Command { kPinion, kWheel, kCad, kPrint, kEsc, kMenu, kCommandCount };

  void layout();
  void onKey(int key);
  bool onBoxKey(int box, int code);
  void onBoxClick(int box);
  void failureNotice(const std::string& why);
  void virtualNotice();

  void showCommands();
  void helpPage();
  void showScreenHead(const std::vector<std::string>& lines);
  void hideInput();

  void selectGear(int g);
  void showNotes(int first);
  void storeNote(int slot);
  void showTolerances();
  void showEntry(int i);
  void enterTolerance(int i);
  int toleranceEntries() const { return job_.pair() ? 4 : 2; }

  void showCad();
  void writeCode();
  void askSaveNotes();
  void saveNotes();
  void print();
  bool cadAllowed() const { return gear_ == 0 || job_.finish(gear_) != 3; }

  frame::Program& program_;
  frame::Form& form_;
  frame::Canvas& canvas_;
  DrawingJob job_;
  Mode mode_ = Mode::Commands;
  int gear_ = 0;           // the selected gear, 0 none
  int noteFirst_ = 0;      // the note in the first box (0 or 7)
  int noteSlot_ = 0;       // the box taking the note being typed
  int entry_ = 0;          // the tolerance asked now
  bool produced_ = false;  // a code or a printout made since the start
  ValueStyle cadStyle_ = ValueStyle::CadPoint;
  std::string pending_;  // a message for the next commands page
  std::array<int, kCommandCount> button_{};
  std::array<int, 7> label_{}, box_{};
  int separatorLabel_ = -1, separatorBox_ = -1, nameLabel_ = -1, nameBox_ = -1;
  int saveLabel_ = -1, saveBox_ = -1;
};

}  // namespace okel::drawdata
