// The different centre distance (V): the same teeth at a new centre distance,
// the shifts and reductions moved as chosen, OKEL rewritten and output started
// for the new calculation.
#pragma once

#include <string>
#include <vector>

#include "checks/check.h"

namespace okel::checks {

class CentreDistanceCheck : public Check {
 public:
  explicit CentreDistanceCheck(CheckContext ctx);

  void enter(bool fromMenu) override;
  void redraw() override;
  void printSection(frame::Canvas& c) override;
  const std::vector<std::string>& localHelp() const override;
  void hidePrompts() override;
  bool onBoxKey(int box, int code) override;

 private:
  // Steps: the choice of the shifts, then the new centre distance.
  enum Step { kChoice = 0, kDistance = 1 };
  void takeChoice();
  void takeDistance();
  void refuse(const std::string& why);
  void lines(frame::Canvas& c) const;

  CheckContext ctx_;
  int choice_ = 0;
  std::string message_;
  int label_ = -1, box_ = -1;
};

}  // namespace okel::checks
