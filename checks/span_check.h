// The span check (S): span Wn over Zw teeth (spaces of an internal gear) with its
// reading width and diameter, the deviations of the assigned tolerances, and the
// two boxes that lower or raise Zw.
#pragma once

#include <array>
#include <vector>

#include "checks/check.h"
#include "checks/measurement.h"

namespace okel::checks {

class SpanCheck : public Check {
 public:
  explicit SpanCheck(CheckContext ctx);

  void enter(bool fromMenu) override;
  void redraw() override;
  void printSection(frame::Canvas& c) override;
  const std::vector<std::string>& localHelp() const override;
  void hidePrompts() override;
  bool onBoxKey(int box, int code) override;
  void onBoxClick(int box) override;

 private:
  int gear() const { return ctx_.state.gear; }
  // Computes the span for zw_ and stores it in column 2 of the gear's rows.
  void compute();
  // The lines of the check from the current line on, screen or paper.
  void lines(frame::Canvas& c) const;
  void showBoxes();
  void changeZw(int by);

  CheckContext ctx_;
  SpanChoice choice_;
  int zw_ = 2;
  Span span_;
  std::array<int, 2> zwLabel_{}, zwBox_{};  // lower, raise
};

}  // namespace okel::checks
