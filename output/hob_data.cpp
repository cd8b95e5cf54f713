// Hob data of a gear into line 1 of OKEL.
#include "output/hob_data.h"

namespace okel::output {

void applyHobData(OkelData& d, int g, const HobData& h) {
  const bool one = g == 1;
  (one ? d.Hf0Mn1 : d.Hf0Mn2) = h.Hf0Mn;
  (one ? d.rhoF0Mn1 : d.rhoF0Mn2) = h.rhoF0Mn;
  (one ? d.Hr0Mn1 : d.Hr0Mn2) = h.Hr0Mn;
  (one ? d.Dsm0_1 : d.Dsm0_2) = h.Dsm0;
  (one ? d.Dpa1 : d.Dpa2) = h.Dpa;
  (one ? d.SaN1 : d.SaN2) = h.SaN;
  (one ? d.SpaN1 : d.SpaN2) = h.SpaN;
}

}  // namespace okel::output
