// The contact limit that the fillet of a gear imposes on its mate: where the
// usable involute of the gear begins and the mate's conjugate diameter there,
// which becomes the mate's tip limit DaL when it falls inside its active profile.
#pragma once

#include "common/files/az9c.h"
#include "common/files/okel.h"

namespace okel::machining {

struct ContactLimit {
  bool examined = false;  // a pair whose gear has external teeth and an undercut or protuberance root
  bool limited = false;   // the mate's DaL becomes Dca
  double u = 0;           // roll of the start of the usable involute, base pitches from the pitch point
  double Dca = 0;         // conjugate diameter on the mate, mm
};

// Gear g of a pair whose usable involute begins at diameter DpfMm (mm): the
// roll u = -s z/(2 pi) (sqrt((Dpf/db)^2 - 1) - tan alfaTw) and the mate's
// Dca = db_m sqrt(1 + (tan alfaTw + s_m 2 pi u / z_m)^2). The mate is limited
// unless s_m (Dca - DaL_m) > 0. A single gear, an internal gear or a root
// without undercut (rootFlag 0) is not examined.
ContactLimit contactLimit(const OkelData& data, int g, int rootFlag, double DpfMm);

// Stores the outcome in the mate's block: tipState 2 and DaL = Dca when limited,
// tipState 1 (DaL kept) when examined and not limited.
void applyContactLimit(OkelData& data, int g, const ContactLimit& limit);

// The mate's DaL back to its natural value 2 Mn rDaL/Mn of its own cutting
// record, with tipState 1, when a machining analysis had reduced it (tipState 2).
void resetNaturalDaL(OkelData& data, int mate, const Az9cRecord& mateRecord);

// Clears the load-capacity data that a changed DaL invalidates (OkelData::clearVodData).
inline void clearVodData(OkelData& data) { data.clearVodData(); }

}  // namespace okel::machining
