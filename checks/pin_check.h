// The check over pins or balls (M): measurement M over two pins (spur) or balls
// (helical) of a typed diameter, nominal, for each assigned tolerance (stored in
// the check table) or for a reduction the designer types.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "checks/check.h"
#include "checks/measurement.h"

namespace okel::checks {

class PinCheck : public Check {
 public:
  explicit PinCheck(CheckContext ctx);

  void enter(bool fromMenu) override;
  void redraw() override;
  void printSection(frame::Canvas& c) override;
  const std::vector<std::string>& localHelp() const override;
  void hidePrompts() override;
  bool onBoxKey(int box, int code) override;
  void onBoxClick(int box) override;

 private:
  // Steps: waiting for the diameter, the stored reduction, a typed reduction.
  enum Step { kWaiting = 0, kStored = 1, kTyped = 2 };
  int gear() const { return ctx_.state.gear; }
  std::string word() const;
  WorkingSet set() const;
  PinMeasurement measure(double I) const;
  // Runs the check for the diameter dm_: nominal values, and with tolerances
  // assigned on the first run the deviations stored in the check table.
  void run();
  void lines(frame::Canvas& c) const;
  void showBoxes();
  void takeDiameter();
  void takeReduction();

  CheckContext ctx_;
  double dm_ = 0;
  double reduction_ = 0;  // the reduction of the actual values shown
  bool firstRun_ = true;
  bool deviationsShown_ = false;  // the tolerances' deviations are on the page
  PinMeasurement nominal_, actual_;
  std::string message_;
  int diameterLabel_ = -1, diameterBox_ = -1, reductionLabel_ = -1, reductionBox_ = -1;
};

}  // namespace okel::checks
