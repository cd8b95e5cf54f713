// Hob data of a gear for the later programs (tool dedendum, root fillet,
// semitopping) as they go into line 1 of OKEL, with the tip values the cutting
// record AZ9C takes from the same computation.
#pragma once

#include <string>

#include "common/files/okel.h"
#include "common/gearmath.h"
#include "common/okel_gear.h"

namespace okel::output {

struct HobData {
  double Hf0Mn = 0;    // tool dedendum per module
  double rhoF0Mn = 0;  // tool root-fillet radius per module
  double Hr0Mn = 0;    // height to the start of the tool root rounding, per module
  double Dsm0 = 0;     // semitopping start at the end of cutting, mm (0 none)
  double Dpa = 0;      // semitopping start at the end of machining, mm (0 none)
  double SaN = 0;      // effective normal chordal tip thickness, mm
  double SpaN = 0;     // normal chordal thickness at Dpa, mm
};

// Tip values of the cutting record of a gear (lengths mm unless per module).
struct CutTip {
  double chamferAngle = 0;            // normal section, deg (58 when estimated, 0 without semitopping)
  double tipArcMn = 0;                // transverse arc thickness at Da, per module
  double C0 = 0;                      // chord at Dsm0 at the end of cutting (at Da with xc when none)
  double hc = 0, hf = 0;              // radial semitopping at cutting and at the end of machining
  double hcLength = 0, hfLength = 0;  // hc / cos(chamferAngle), hf / cos(chamferAngle)
  double rSm0Mn = 0;                  // radius of the semitopping start at the end of cutting, per module
  double rPaMn = 0;                   // the same at the end of machining
};

struct GearHobResult {
  int finishKind = 0;  // 0 tool finish, 1 grinding, 2 shaving, 3 form grinding from the solid
  int toolForm = 0;    // 0 plain, 1 chamfers, 2 topping, 3 both
  HobData hob;         // the values OKEL keeps
  CutTip tip;
  bool estimated = false;  // semitopping estimated without hob data
  std::string message;     // Italian, for the screen; empty when all went well
};

// The loader of a gear's working set lives in common; input still names it here.
using okel::gearWorkingSet;

// Hob data of the working-set gear g from OKEL: the finishing kind read from its
// machining summary, the hob's tool form and tip computation on the stored Da,
// the semitopping kept only where one is planned (odd tipKind), and the tip
// values of the cutting record (estimated for a planned semitopping without hob).
GearHobResult computeHobData(const OkelData& data, const WorkingSet& ws);

// True when every value of the hob data and of the cut tip is finite.
bool allFinite(const GearHobResult& r);

// Writes the hob data of gear g (1 or 2) into line 1 of OKEL.
void applyHobData(OkelData& data, int g, const HobData& hob);

// Recomputes and stores the hob data, finishing kind and protuberance flank angle
// (5 deg) of every gear of OKEL (gear 1 only for a pair), as after loading a gear.
// Returns the messages of the gears that had any.
std::string refreshHobData(OkelData& data);

}  // namespace okel::output
