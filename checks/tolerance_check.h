// The tolerance check (T): the proposal for the current gear, and the choice to
// approve, modify, propose again or cancel it.
#pragma once

#include <array>
#include <string>

#include "checks/check.h"
#include "checks/tolerances.h"

namespace okel::checks {

class ToleranceCheck : public Check {
 public:
  // Creates the check's prompts and boxes (hidden).
  explicit ToleranceCheck(CheckContext ctx);

  void enter(bool fromMenu) override;
  void leaveGear() override;
  void redraw() override;
  void printSection(frame::Canvas& c) override;
  const std::vector<std::string>& localHelp() const override;
  void hidePrompts() override;
  bool onBoxKey(int box, int code) override;
  void onBoxClick(int box) override;
  void onKey(int code) override;

  bool approved(int g) const { return approved_[static_cast<std::size_t>(g)]; }

 private:
  enum class Mode { Choice, Modify };
  int gear() const { return ctx_.state.gear; }
  ToleranceGear tolGear() const;
  std::string name() const;
  void propose();
  void showChoice();
  void choose();
  void showEntry(int i);
  void enterValue(int i);
  int entryCount() const;
  std::string entryPrompt(int i) const;
  // The box that takes the keys now.
  int activeBox() const;
  void refuse(int box);

  CheckContext ctx_;
  std::array<bool, 3> approved_{};  // by gear; tolerances read from OKEL count as approved
  bool cleared_ = false;            // choice 4: nothing to show
  Mode mode_ = Mode::Choice;
  bool boxMessage_ = false;        // the choice box shows a message, not a choice
  int nextEntry_ = 0;              // the value the dialogue asks next
  int lastBox_ = -1;               // the entry box clicked for a correction
  std::array<double, 4> field_{};  // tolerance fields typed (entries 1 and 3)
  std::array<bool, 4> entered_{};
  int choiceLabel_ = -1, choiceBox_ = -1;
  std::array<int, 4> entryLabel_{}, entryBox_{};
};

}  // namespace okel::checks
