// The conjugation checks (D, C): the conjugate of a point of contact given by a
// diameter of the current gear or by its addendum contact ratio, with the
// functions of the point of contact.
#pragma once

#include <string>
#include <vector>

#include "checks/check.h"
#include "checks/conjugation.h"

namespace okel::checks {

class ConjugationCheck : public Check {
 public:
  // fromRatio: the point is given by eps_y rather than by a diameter.
  ConjugationCheck(CheckContext ctx, bool fromRatio);

  void enter(bool fromMenu) override;
  void redraw() override;
  void printSection(frame::Canvas& c) override;
  const std::vector<std::string>& localHelp() const override;
  void hidePrompts() override;
  bool onBoxKey(int box, int code) override;
  void onBoxClick(int box) override;

 private:
  int gear() const { return ctx_.state.gear; }
  void take();
  void lines(frame::Canvas& c) const;

  CheckContext ctx_;
  bool fromRatio_;
  bool shown_ = false;  // a point has been computed
  Conjugation result_;
  int label_ = -1, box_ = -1;
};

}  // namespace okel::checks
