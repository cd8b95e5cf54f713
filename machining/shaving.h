// Shaving of a gear: the shaving cutter, its addendum, the equivalent pinion-type
// cutter in the gear's transverse plane, the clearance of its tip from the bottom
// of the space, the limit of the shaved involute and the shaved profile.
#pragma once

#include "common/engine/tool.h"
#include "common/files/az9c.h"
#include "machining/grinding.h"

namespace okel::machining {

// The shaving cutter as the designer enters it (XS found from the span when unknown).
struct ShavingCutter {
  double ZS = 0;     // teeth, whole
  double betaS = 0;  // reference helix angle, degrees
  double DaS = 0;    // tip diameter, mm
  double XS = 0;     // profile shift coefficient
};

// XS from the span WnS (mm) over ZwS teeth:
// (WnS/Mn/cos alfaN - pi (ZwS - 0.5) - ZS inv alfaTS) / (2 tan alfaN),
// tan alfaTS = tan alfaN / cos betaS. NaN when the data cannot give it.
double shaverShiftFromSpan(double Mn, double alfaN, double ZS, double betaS, double ZwS, double WnS);

// The engagement of the cutter with the gear. Lengths per Mn unless mm.
struct ShavingEngagement {
  double alfaTS = 0;           // degrees
  double KsS = 0, HaSMn = 0;   // addendum lowering and nominal addendum
  double z0 = 0;               // equivalent teeth in the gear's transverse plane
  double r0Mm = 0, rb0Mm = 0, ra0Mm = 0;
  double alfaW = 0;            // working pressure angle, degrees
  double a0Mm = 0, aWMm = 0;   // reference and working centre distance
  double rsMn = 0;             // radius reached by the cutter tip
  double clearanceMn = 0;      // rs - rf
  double LMm = 0;              // cutter tip on the line of action, from the gear's base tangent point
  double DpfMm = 0;            // limit of the shaved involute (0 with under-shaving)
  int underShaving = 0;
  double rwMn = 0, rw0Mm = 0;  // working pitch radii of gear and cutter
  bool noGraphics = false;     // rw0 above the cutter tip: nothing is generated
  double alfaA0 = 0, psiA0 = 0, betaA0 = 0;  // at the cutter tip (psiA0 radians)
  bool ok = false;             // false: an arithmetic failure, nothing else holds
  bool scrapes() const { return clearanceMn < 0; }
};

// A to E of the analysis for the gear of the cutting record (alfaN and HarMn of
// OKEL). ok false for data that give no finite engagement (ZS < 1, betaS or the
// crossing angle at 90 degrees, DaS <= 0, a tip inside the cutter's base circle).
ShavingEngagement shavingEngagement(const Az9cRecord& c, double alfaN, double HarMn, const ShavingCutter& k);

// The cutter as the pinion-type tool of the engine with a sharp tip, with the
// gear of the cutting record rolling on rw.
Generator shaverGenerator(const Az9cRecord& c, const ShavingEngagement& e);

// The shaved profile of the finished flank and its crossing with the cut profile.
GroundProfile shavedProfile(const Az9cRecord& c, const ShavingEngagement& e, const ProfileXY& cut);

}  // namespace okel::machining
