// The cutting analysis of one gear by one pinion-type cutter, from the cutter
// typed by the designer to the limit of the cut involute (Dpf0) and the values
// kept on approval. Lengths in mm unless per module (Mn in the name).
#pragma once

#include "common/engine/tool.h"
#include "shaper/engagement.h"
#include "shaper/tip_corner.h"

namespace okel::shaper {

// A typed tip rounding above this takes the largest one.
inline constexpr double kTakeRhoMax = 1e8;

struct CutterInput {
  double Z0 = 0, X0 = 0, Ha0Mn = 0;
  TipKind tip = TipKind::Sharp;
  double rho0Mn = 0;  // typed tip rounding per module (rounded tip)
  double Lc = 0;      // typed chamfer tangential length, mm (chamfered tip)
};

enum class Outcome {
  Done,
  BadInput,            // no teeth, z + s Z0 = 0, no addendum, a negative corner
  RoundingImpossible,  // the rounding does not fit the tooth
  ChamferTooLong,      // the chamfers take more than the tip thickness
  Dpf0Failed,          // the fillet does not meet the involute
  Impossible,          // an iteration did not settle or a value is not finite
};

struct Analysis {
  Outcome outcome = Outcome::BadInput;
  Cutter cutter;
  Engagement eng;
  Limits limits;
  RoundingMax rmax;   // rounded tip
  Rounding rounding;  // the rounding the generation uses (rho0, the chamfers' equivalent, or 0)
  Chamfer chamfer;    // chamfered tip
  double rhoMn = 0;   // the tip rounding of the generation per module
  double usefulTipRadius = 0;
  // Dpf0
  double g = 0;           // on the line of action; not positive: undercut
  double rDpf0Mn = 1e9;   // limit of the cut involute (1e9 undefined)
  bool undercut = false;  // found by the engine's fillet-involute search
  // kept on approval
  double rwMn = 0, rw0Mn = 0;  // working pitch radii of gear and cutter
  int cutterFlag = 1;          // -1: the working pitch radius reaches the rounding centre
  double Dpf0() const { return 2 * rDpf0Mn * cutter.Mn; }
};

// Whether the input can be analysed at all (teeth, addendum, corner sizes).
bool inputAcceptable(const ShaperGear& gear, const CutterInput& in);

// A to F. A rounded tip takes rho0Mn (above kTakeRhoMax the largest rounding);
// a chamfered tip takes Lc. Stops at the first step that fails.
Analysis analyseCutter(const ShaperGear& gear, const CutterInput& in);

// The cutter generating the gear, as the engine's pinion-type tool.
Generator gearCutterGenerator(const ShaperGear& gear, const Analysis& a);

}  // namespace okel::shaper
