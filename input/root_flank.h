// Root and flank of one gear: finishing kind and stock, base-thickness
// reductions, hob or rack data (DIN 3972 addenda, protuberance, tip radius),
// the proposals for each of them, the limits they give and their check.
// Tool lengths per normal module, stock in mm, angles in degrees.
#pragma once

#include <optional>
#include <string>

#include "common/gearmath.h"
#include "input/job_state.h"

namespace okel::input {

// What a click on the finishing box gives: internal gears are always finished
// by the cutting tool; grinding, shaving and form grinding lead to shaving.
int nextFinish(int finish, bool internal);
// The finishing kind as its box shows it.
std::string finishText(int finish);

// Stock per flank proposed for a finishing kind, mm: none by the tool or from
// the solid, a third-root rule of the module for grinding, a rule valid for
// 1.5 <= Mn <= 8 only for shaving (nullopt outside it).
std::optional<double> proposedStock(int finish, double Mn, double alfaN);

// Base-thickness reduction at the end of cutting: the stock of both flanks less.
double cuttingReduction(double IbnMn, double Us, double Mn);
// The stock that the two stored reductions reproduce, mm.
double stockFromReductions(double IbnMn, double Ibn0Mn, double Mn);

// Tool addendum proposals: 1, 2, 3 for DIN 3972 profiles I, II, III; 0 asks for
// a typed value.
struct Ha0Offer {
  double Ha0Mn = 0;
  std::string text;  // what the box shows
};
Ha0Offer ha0Offer(int profile, double Mn);
// The first proposal: none for a non-standard reference addendum, profile II
// for tool finish and form grinding, profile III for grinding and shaving.
int firstHa0Profile(int finish, double HarMn);
// The next proposal of the cycle I, II, III (external gears only), input.
int nextHa0Profile(int profile, bool internal);

// Half width per module of the tool tooth at its tip line, sharp-cornered: the
// half tooth pi/4 at the reference line, narrowed by the addendum along the
// flank, widened by the protuberance. Zero or less: a pointed tool tooth.
double toolTipHalfWidthMn(double Ha0Mn, double U0Mn, double alfaN);
bool toolToothPointed(double Ha0Mn, double U0Mn, double alfaN);
// The addendum at which a tool tooth without protuberance comes to a point.
double pointedToolAddendumMn(double alfaN);

// Protuberance proposed for a stock Us: 25 % above the stock, the least that
// leaves the finishing tool a clean flank.
double proposedProtuberanceMn(double Us, double Mn);

// Largest tip radius that fits the tool tooth (unrounded; negative when the
// tooth is pointed).
double maxTipRadiusMn(double Ha0Mn, double U0Mn, double alfaN);
// The radius proposed: 0.3 with protuberance, 0.2 without, kept below the
// largest (rounded to 5 decimals); never below 0.
double proposedTipRadiusMn(double U0Mn, double maxRadius);
// The largest radius a click gives, never below 0.
double tipRadiusLimitMn(double maxRadius);

// A minimum shift as shown and compared: truncated (towards minus infinity) to
// 4 decimals plus one unit of the fourth, so that the shown value is safe.
double minimumShift(double v);

// The root-and-flank data of one gear as its screen edits them.
struct RootEntry {
  int finish = kToolFinish;
  double Us = 0;  // stock per flank, mm
  double IbnMn = 0, Ibn0Mn = 0;
  double Ha0Mn = 0, U0Mn = 0, roA0Mn = 0;
  int dinMarker = 0;
};
RootEntry rootEntry(const JobState& job, int g);

// «Controllo» of the root: the reduction at the end of cutting, the stock that
// the stored reductions reproduce, and the limits of a hob or rack cut.
struct RootCheck {
  double Ibn0Mn = 0;
  double Us = 0;
  double Ha0uRMn = 0;  // useful tool addendum for the involute (3 decimals)
  double xMin = 0;     // minimum shift against undercut (or for form grinding)
};
RootCheck checkRoot(const JobState& job, int g, const RootEntry& e);

// The checked data into the job: OKEL block and finishing, u0Angle 5, the
// stock and DIN marker, the machining summary; the step of the gear done.
void storeRoot(JobState& job, int g, const RootEntry& e);

// The finishing kind of gear g in the job.
int& finishOf(OkelData& d, int g);
int finishOf(const OkelData& d, int g);

}  // namespace okel::input
