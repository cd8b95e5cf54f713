// The main menu: its window, the refresh before every key, and the dispatcher
// that starts the programs of the suite.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/files/handoff.h"
#include "common/files/okel.h"
#include "common/frame/program.h"
#include "menu/menu_rules.h"
#include "menu/save_dialog.h"

namespace okel::menu {

class MenuScreen {
 public:
  explicit MenuScreen(frame::Program& program);
  // Lays out the window, reads the record and refreshes without a key.
  void start();
  // A key (or the hot key of a clicked command).
  void onKey(int key);

 private:
  void layout();
  void refresh(int key);
  void act(int key);
  void message(const std::string& l1, const std::string& l2 = {}, const std::string& l3 = {});
  void workArea(const std::string& l1, const std::string& l2 = {});
  // Checks that a program can be started before anything is changed.
  bool available(const std::string& program);
  bool writeRecord();
  // Writes the record and starts a program that ends the menu.
  void handOver(const std::string& program);
  // Starts a viewer beneath the menu, writing the record first when asked.
  void startViewer(const std::string& program, bool writeTheRecord = true);
  // Copies per-gear files to the names a viewer reads; false (and a message) when one fails.
  bool copies(std::initializer_list<std::pair<const char*, const char*>> pairs);
  // What «&Input», «&Apri file» and «&Modifiche» forget of the gear in memory.
  void forgetGear();
  void exitJob();
  void openInformation();

  frame::Program& program_;
  frame::Form& form_;
  frame::Canvas& canvas_;
  std::array<int, kCommandCount> button_{};
  std::array<int, 3> messageLine_{};
  HandoffRecord record_;
  MenuFacts facts_;
  MenuView view_;
  std::optional<OkelData> okel_;
  int gearInUse_ = 1;
  int previousKey_ = 0;
  int repeatCommand_ = 0;  // the command waiting for its confirming repeat
  bool gearWithoutRecord_ = false;  // the hand-off record unreadable over an OKEL with a gear
  std::string shownMessage_;        // the message lines as last set
  std::optional<SaveDialog> save_;
};

}  // namespace okel::menu
