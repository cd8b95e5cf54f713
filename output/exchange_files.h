// The per-gear files output leaves for the later programs: the tool and gear
// summary TOT1/TOT2 and the cutting record AZ9C1/AZ9C2, built from the gear data
// (with the hob data already in them) and the geometry results.
#pragma once

#include <string>

#include "common/files/az9c.h"
#include "common/files/okel.h"
#include "common/files/tot.h"
#include "output/geometry.h"
#include "output/hob_data.h"

namespace okel::output {

// Whether gear g gets a TOT file: the pinion of a pair and an external gear 2.
bool hasTotFile(const GeometryResult& r, int g);

// TOT of gear g; header is the elaboration line of the report.
TotFile makeTot(const OkelData& data, const GeometryResult& r, int g, const std::string& header);

// Cutting record of gear g with the tip values of its hob data.
Az9cRecord makeAz9c(const OkelData& data, const GeometryResult& r, int g, const GearHobResult& hob);

}  // namespace okel::output
