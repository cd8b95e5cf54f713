// The tip interference check of an internal pair (I): the spaces between the
// pinion's tip corner and the wheel's teeth away from the line of action.
#pragma once

#include <vector>

#include "checks/check.h"

namespace okel::checks {

class TipInterferenceCheck : public Check {
 public:
  explicit TipInterferenceCheck(CheckContext ctx) : ctx_(ctx) {}

  void enter(bool fromMenu) override;
  void redraw() override;
  void printSection(frame::Canvas& c) override;
  const std::vector<std::string>& localHelp() const override;
  void hidePrompts() override {}

 private:
  // The table when both tips are as defined in input, otherwise why not.
  void lines(frame::Canvas& c, bool withHelp) const;
  CheckContext ctx_;
};

// "  69,00" and so on: a value to 0.01 right-aligned so that it ends at column end.
std::string tipTableRow(double Dy2, bool ok, double space);
std::string tipTableHeading();

}  // namespace okel::checks
