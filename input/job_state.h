// The gear being defined in input: the OKEL data, the entry mode, the step
// flags, the changed flag and the per-gear values kept beside OKEL; the voiding
// of later steps when an earlier one changes, loading and the hand-over to output.
#pragma once

#include <array>
#include <string>

#include "common/files/okel.h"
#include "common/gearmath.h"
#include "input/build_text.h"
#include "input/general_check.h"

namespace okel::input {

// The screens of input; the voiding rules depend on the screen of the change.
enum class Screen { Main = 1, General = 2, Root = 3, Shift = 4, Tip = 5 };

// Steps done, in the order the main screen leads through them.
struct StepFlags {
  bool general = false;
  bool root1 = false, root2 = false;
  bool shift = false;
  bool tip1 = false, tip2 = false;
  bool& root(int g) { return g == 1 ? root1 : root2; }
  bool& tip(int g) { return g == 1 ? tip1 : tip2; }
  bool operator==(const StepFlags&) const = default;
};

// Values of a gear that OKEL does not hold as such.
struct GearExtras {
  double Us = 0;       // grinding or shaving stock per flank, mm
  int dinMarker = 0;   // DIN 3972 profile of the tool addendum (0 arbitrary)
  double KsL = 0;      // tip-shortening coefficient at the limit of contact
  BuildText build;     // machining summary and construction note
};

struct JobState {
  OkelData data;
  int mode = kPairAwGiven;
  StepFlags steps;
  bool changed = false;   // a datum was changed in this run
  double U = 0;           // gear ratio Z2/Z1 (0: not given)
  bool xsumGiven = false; // the X-sum box holds a typed value (modes 2 and 4)
  double xsumTyped = 0;
  bool vodNoticeShown = false;
  std::array<GearExtras, 3> extras{};  // [1] pinion, [2] wheel or single gear

  bool isPair() const { return mode != kSingleGear; }
  bool isInternal() const { return data.sign2 < 0; }
  // "X1+X2" for an external pair, "X2-X1" for an internal one.
  std::string xsumLabel() const { return isInternal() ? "X2-X1" : "X1+X2"; }
  // Name of a gear on the screens.
  std::string gearName(int g) const;

  // Empty data: a pair, external, spur or single-helical, no step done.
  void newGear();
  // Empty data keeping the three choices of the main screen (pair or single
  // gear, external or internal, single or double helix).
  void resetKeepingChoices();
  // The gear in memory: every step done, the values kept beside OKEL recovered.
  void load(const OkelData& okel);

  // The working set of gear g (1 pinion, 2 wheel or single gear).
  WorkingSet workingSet(int g) const;

  // A change on a screen voids what depends on it (the changed flag is set first).
  void voidAfterChange(Screen screen, int gear = 0);
  void clearTipData(int g);

  // All steps the job needs are done: «Calcolo e output» may write OKEL.
  bool readyForOutput() const;
  // OKEL as input hands it to output: blocks cleared when data changed,
  // buildText rebuilt, kind from Z1, a single gear without gear 1.
  OkelData dataForOutput() const;
};

// True when every real that input writes into OKEL is finite.
bool finiteForOutput(const OkelData& d);

}  // namespace okel::input
