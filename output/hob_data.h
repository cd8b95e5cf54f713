// Hob data of a gear for the later programs (tool dedendum, root fillet,
// semitopping) as they go into line 1 of OKEL. The computation of these values
// and the files TOT and AZ9C belong with them; this is where they plug in.
#pragma once

#include "common/files/okel.h"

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

// Writes the hob data of gear g (1 or 2) into line 1 of OKEL.
void applyHobData(OkelData& data, int g, const HobData& hob);

}  // namespace okel::output
