// The gear a pinion-type cutter cuts, with what the cutting analysis needs of
// its mate and of the pair: OKEL's gear block, the cutting record, the pair's
// working centre distance and head-interference coefficients.
#pragma once

#include <string>

#include "common/files/az9c.h"
#include "common/files/okel.h"
#include "common/gearmath.h"

namespace okel::shaper {

struct ShaperGear {
  WorkingSet ws;  // g, s, z, x, d, db, Ibn0/Mn and the pair data
  double Da = 0, DaL = 0;  // mm
  double psiC = 0;         // half base thickness angle at the end of cutting, radians (record L1.9)
  int finishKind = 0;
  std::string title;
  // the pair
  bool pair = false;
  double sign2 = 1;
  double Aw = 0;      // working centre distance, mm
  double mateDa = 0;  // tip diameter of the mate, mm
  double interference22 = 0, interference28 = 0;  // resultsBlock items 22 and 28
  double DaL2 = 0, Da2 = 0;                       // mm
  bool internal() const { return ws.s < 0; }
};

// Gear g of OKEL with its cutting record (tool addendum and flank of the cut).
ShaperGear shaperGear(const OkelData& data, int g, const Az9cRecord& record);

// "PIGNONE 1", "RUOTA  2  ESTERNA", "RUOTA  2  INTERNA", or for a single gear
// "Ruota singola esterna", "Ruota singola interna".
std::string shaperGearTitle(int g, bool pair, double s);

}  // namespace okel::shaper
