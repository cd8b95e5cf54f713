// Semitopping of a gear whose hob is not known: the chamfer is taken at 58 deg in
// the normal section, through the point of the finished involute at DaL, to give
// the later programs a tip land and a start of the chamfer at the end of cutting.
#pragma once

#include "common/gearmath.h"
#include "output/hob_tip.h"

namespace okel::output {

inline constexpr double kEstimatedChamferAngle = 58;  // deg, normal section

struct SemitoppingEstimate {
  double rSm0Mn = 0;      // radius where the chamfer starts at the end of cutting, per module
  double rPaMn = 0;       // the same at the end of machining: DaL/(2 Mn)
  double tipArcMn = 0;    // transverse arc thickness of the tip land, per module
  bool converged = true;  // the cut-involute meeting was found (else the closed estimate)
};

// Da and DaL of the working-set gear, its cutting state and finishing kind (0: the
// cut involute is the finished one). Values are finite whenever DaL is above db.
SemitoppingEstimate estimateSemitopping(const WorkingSet& ws, const CutState& cut, int finishKind, double Da,
                                        double DaL, double IbnMn);

}  // namespace okel::output
