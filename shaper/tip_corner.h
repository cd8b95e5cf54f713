// The corners of the cutter's tip: the largest tip rounding, the rounding
// centre and tangency of a given rounding, chamfers and the rounding that
// stands for them in the generation. Lengths in mm unless per module (Mn).
#pragma once

#include "shaper/cutter.h"

namespace okel::shaper {

// The iterations give up after this many rounds (a rounding too large for the
// tooth makes them wander or leave the arcsine's domain).
inline constexpr int kTipIterationCap = 500;

struct RoundingMax {
  double rhoMn = 0;     // the circle found
  double rhoMaxMn = 0;  // fq5(rho / Mn) - 1e-5, as offered to the designer
  bool ok = false;      // settled below 1e-6 with finite values
};

// The circle on the tooth centre line tangent to both flanks and to the tip
// circle, found in the virtual spur gear of the normal section.
RoundingMax roundingMax(const Cutter& cutter);

struct Rounding {
  double rho0Mn = 0;
  double R0 = 0;       // radius of the rounding centre
  double h0 = 0;       // its height above the reference circle, Mn (Ha0 + X0 - rho0)
  double betaT = 0;    // helix angle at the tangency (0 spur), degrees
  double rt = 0;       // real tangency radius of rounding and flank
  double tau0 = 0;     // angle of the rounding centre from the tooth centre line, radians
  bool impossible = false;  // the rounding does not fit the tooth (h < q)
  bool ok = false;          // settled below 1e-10 with finite values
};

// The rounding rho0Mn (0 for a sharp tip) placed on the cutter tooth.
Rounding tipRounding(const Cutter& cutter, double rho0Mn);

struct Chamfer {
  double Lc = 0;           // tangential length, mm
  double l = 0;            // half length
  bool tooLong = false;    // l above half the theoretical tip thickness
  double radialDepth = 0;  // l cos(alfaA0)
  double Ha0uMn = 0;       // useful addendum
  double usefulTipRadius = 0;
  double effectiveThickness = 0;  // normal tip thickness left, 2 decimals
  int flag = 0;                   // the chamfer takes more than 1e-4 of the addendum
  double LcStored = 0, radialDepthStored = 0;  // 3 decimals when flagged, else 0
  double equivalentRhoMn = 0;  // the rounding whose tangency is the useful tip radius
  bool equivalentFound = false;
};

// Chamfers of tangential length Lc (mm) on the tip corners.
Chamfer tipChamfer(const Cutter& cutter, double Lc);

}  // namespace okel::shaper
