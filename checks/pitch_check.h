// The pitches check (P): the table of pitches of the current gear.
#pragma once

#include <vector>

#include "checks/check.h"

namespace okel::checks {

class PitchCheck : public Check {
 public:
  explicit PitchCheck(CheckContext ctx) : ctx_(ctx) {}

  void enter(bool fromMenu) override;
  void redraw() override;
  void printSection(frame::Canvas& c) override;
  const std::vector<std::string>& localHelp() const override;
  void hidePrompts() override {}

 private:
  void lines(frame::Canvas& c) const;
  CheckContext ctx_;
};

}  // namespace okel::checks
