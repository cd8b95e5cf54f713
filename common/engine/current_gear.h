// The gear whose tooth space is generated: gear 1 or gear 2 of OKEL with its
// tip limit, thinning allowances, tool and finishing, and the cutting record
// that overrides some of them. Lengths in mm unless per module (Mn in the name).
#pragma once

#include <filesystem>
#include <string>

#include "common/files/az9c.h"
#include "common/files/okel.h"
#include "common/gearmath.h"

namespace okel {

struct CurrentGear {
  WorkingSet ws;  // g, s, z, x, d, db and Ha0/Mn, roA0/Mn, Ibn0/Mn (at cutting)
  double DaL = 0;
  int tipState = 0;  // 1 natural DaL, 2 DaL reduced by the fillet of the mate
  double Da = 0;
  double IbnMn = 0;    // final thinning allowance
  double U0Mn = 0;     // protuberance (0 none)
  int finishKind = 0;  // 0 cutting only, 1 grinding, 2 shaving, 3 form grinding from the solid
  std::string title;
  // Set from the cutting record: depth of the tip-rounding centre of a
  // rack-type tool below the rolling line, Ha0/Mn - Xg0 - roA0/Mn.
  double hMn = 0;

  // The tool addendum (L1.1), tip radius (L1.3) and finishing kind (L1.13) of
  // the cutting record replace those of OKEL.
  void applyCuttingRecord(const Az9cRecord& record);
};

// Gear g of OKEL: gear 1 always external, gear 2 with sign2.
CurrentGear currentGear(const OkelData& data, int g);
// Gear 1 (sign +1).
CurrentGear s54900(const OkelData& data);
// Gear 2 (sign2), the only gear when Z1 is 0.
CurrentGear s55000(const OkelData& data);

// The cutting record of gear g (AZ9C1 or AZ9C2) as the engine can use it: the
// reader's error for a missing, short or garbled file, and the same file named
// for a record without module or teeth.
Result<Az9cRecord> readCuttingRecord(const std::filesystem::path& dir, int g);

}  // namespace okel
