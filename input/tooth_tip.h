// The tip of a gear in input: refusals of a tip or limit-of-contact diameter, the
// tip clearance against the mate's root and the addendum contact ratios at the
// tip and at the limit of contact.
#pragma once

#include "input/job_state.h"

namespace okel::input {

enum class TipRefusal {
  None,
  InsideBase,     // not larger than the base diameter: no involute there
  Pointed,        // the normal chordal thickness at the end of machining is 0
  EqualToTip,     // DaL equal to Da to 3 decimals
  AboveExternal,  // DaL > Da for external teeth
  BelowInternal,  // DaL < Da for internal teeth
};

// A typed or proposed tip diameter Da of gear g.
TipRefusal checkTipDiameter(const JobState& job, int g, double Da);
// A typed or proposed limit of contact DaL of gear g with tip Da.
TipRefusal checkLimitDiameter(const JobState& job, int g, double Da, double DaL);

// Tip clearance of gear g with tip Da against the root of its mate at the end of
// cutting, mm (pairs only).
double tipClearance(const JobState& job, int g, double Da);

// The check of the tip of gear g once Da and DaL are chosen; there is a limit of
// contact when DaL differs from Da to 3 decimals. A tip past the interference
// point of the mate needs a limit, whether or not the hob shaped the tip.
struct TipCheck {
  enum class Outcome {
    Done,           // the tip of the gear is defined
    LimitNeeded,    // Da goes past the mate's interference point: a limit DaL must be asked
    LimitTooHigh,   // DaL too goes past it: a lower limit must be asked
  };
  Outcome outcome = Outcome::Done;
  double thicknessAtTip = 0;    // normal chordal thickness at Da with the shift at the end of machining
  double thicknessAtLimit = 0;  // the same at DaL (limit on)
  double clearance = 0;         // pairs only
  ContactRatio atTip;           // pairs only
  ContactRatio atLimit;         // pairs with a limit only
  double eps = 0;               // the addendum contact ratio stored (at DaL with a limit)
};
TipCheck checkTip(const JobState& job, int g, double Da, double DaL);

}  // namespace okel::input
