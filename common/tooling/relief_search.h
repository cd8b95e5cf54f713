// The reliefs asked as the designer sees them on the gear (option 2): the tool
// data Hspf0, alfaSpf0 of a tip relief starting at Dspa with the relief SpaT at the
// tip, and Hspa0, alfaSpa0 of a root relief starting at Dspf with the relief SpfT
// at the particular diameter Dy4. Nested decimal searches; lengths mm.
#pragma once

#include "common/tooling/tool_gear.h"
#include "common/tooling/tool_refusal.h"

namespace okel::tooling {

// Bound of every search: steps per step size.
inline constexpr int kReliefSearchSteps = 2000;

// sTestaLoop: alfaSpf0 from alfaN up (step 0.1, down to 1e-7) until the relief at
// the reference tip diameter reaches SpaT there; Hspf0 from -0.3 up (step 0.1,
// down to 1e-7) while Dspa stays below DspaTarget; Hspf0 rounded to 3 decimals,
// alfaSpf0 searched once more for it and sTesta run. On success t holds the tip
// relief; a failure (a bound reached, alfaSpf0 reaching 89 deg) clears it.
ToolRefusal sTestaLoop(ToolGear& t, double DspaTarget, double SpaT);

// sPiedeLoop: alfaSpa0 from alfaN - 0.2 down (step 0.1, down to 1e-7) while the
// relief at Dy4 stays below SpfT there; Hspa0 from -0.3 up while Dspf stays above
// DspfTarget; Hspa0 rounded to 3 decimals, alfaSpa0 searched once more and sPiede
// run with Dy4 as the particular diameter. An alfaSpa0 search whose Dspf falls to
// Dy4, or whose base circle (plus 0.03 Mn) reaches it, has no solution: Hspa0 is
// then past its target. A failure (a bound reached, alfaSpa0 reaching 0 deg, Dy4
// outside db + 0.03 Mn ... DspfTarget) clears the root relief.
ToolRefusal sPiedeLoop(ToolGear& t, double DspfTarget, double Dy4, double SpfT);

}  // namespace okel::tooling
