// The chordal thickness check (E): thickness or space width as a chord normal
// to the local helix at a typed diameter on the profile (Dy) or of the chord
// (DysN), for the nominal tooth, the stored reduction and a typed one; with
// tolerances assigned, the deviations of S-yN stored in the check table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checks/check.h"
#include "checks/chordal_thickness.h"

namespace okel::checks {

class ChordalCheck : public Check {
 public:
  explicit ChordalCheck(CheckContext ctx);

  void enter(bool fromMenu) override;
  void redraw() override;
  void printSection(frame::Canvas& c) override;
  const std::vector<std::string>& localHelp() const override;
  void hidePrompts() override;
  bool onBoxKey(int box, int code) override;
  void onBoxClick(int box) override;

 private:
  struct Case {
    double I = 0;
    ChordValues v;
  };
  int gear() const { return ctx_.state.gear; }
  WorkingSet set() const;
  std::string valueLabel() const { return tooth_ ? "S-yN =" : "E-yN ="; }
  ChordValues at(double I) const;
  void takeDiameter();
  void takeReduction();
  // Computes the cases for the diameter given_ and, where they apply, stores the deviations.
  void run();
  void store();
  void showBoxes();
  void lines(frame::Canvas& c) const;

  CheckContext ctx_;
  bool tooth_ = true;      // thickness S-yN, else space width E-yN
  bool chordMode_ = true;  // the typed diameter is DysN, else Dy
  bool hasDiameter_ = false;
  double given_ = 0;
  std::optional<double> typedI_;
  AdvisedRange range_;
  std::vector<Case> cases_;
  bool significant_ = false;
  bool stored_ = false;  // the tolerance deviations are in the table and shown
  std::string message_;
  int modeLabel_ = -1, modeBox_ = -1, kindLabel_ = -1, kindBox_ = -1;
  int entryLabel_ = -1, entryBox_ = -1, reductionLabel_ = -1, reductionBox_ = -1;
};

}  // namespace okel::checks
