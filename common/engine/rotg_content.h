// What the rotation file of a gear holds besides its data: the profile points in
// tooth reference (cut, or cut and finishing joined at their crossing), the tip
// land, the filler lines, and the roll angles of the start and end of contact.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/engine/cross.h"
#include "common/files/az9c.h"
#include "common/files/okel.h"
#include "common/files/rotg.h"

namespace okel {

// Profile points in tooth reference (theta' = pi/z - theta) from the profiles
// read back in space reference. A cut gear (finishing null): the 100 cut points.
// A finished gear with a crossing (j and m not 0): the cut points up to the last
// one below the crossing radius, searched from max(0, j - 5); the crossing
// point; the finishing points from the first one above the crossing radius
// (skipping radii that repeat the previous one within 1e-5) to 99. Without a
// crossing the finishing points 0 to 99.
std::vector<Polar> rotgProfilePoints(const ProfilePolar& cut, const ProfilePolar* finishing, const Crossing& crossing,
                                     double z);

// Fills the point lines of a rotation file: the profile points, the tip land at
// radius raMn from the tip corner angle (landMn / raMn / 2, tooth reference)
// down to the tooth axis in fifths, then 0, 0 to line 176; the last index is
// the number of real points less one. Points beyond 176 are dropped, the tip
// land kept.
void fillRotGPoints(RotGFile& file, const std::vector<Polar>& profile, double raMn, double landMn);

// Roll angles (degrees) of the start and end of contact for gear g of a pair:
// the first with the gear's own values and t = +1, the second with its mate's
// and t = -1, both at the contact-ratio part of the mate (epsA2 for gear 1,
// epsA1 for gear 2), negative for the gear and positive for the mate.
std::pair<double, double> rotgRollAngles(const OkelData& data, int g);

// The first line of the rotation file of gear g of a pair: job title, the pair
// and gear data of OKEL, the shift at the end of machining and the finished
// flank of its cutting record, and the roll angles.
void setRotGHeader(RotGFile& file, const OkelData& data, int g, const Az9cRecord& record, const std::string& title);

}  // namespace okel
