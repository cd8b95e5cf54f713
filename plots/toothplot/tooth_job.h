// What toothplot draws: the gear as OKEL and GRA describe it, its cut profile
// (AZ9E) and, for a finished gear, the finishing profile; read through the
// readers of the machining files, and GRA written back with a chosen profile.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/files/az9e.h"
#include "common/files/az9f.h"
#include "common/files/gra.h"
#include "common/files/okel.h"
#include "common/files/records.h"

namespace okel::toothplot {

struct ToothJob {
  int g = 1;        // 1 pinion, 2 wheel or single gear
  double z = 0;     // teeth
  double mn = 0;    // normal module, mm
  double beta = 0;  // helix angle, degrees
  int finish = 0;   // finishing kind of the gear (0: cut only)
  std::string gearName;
  GraFile gra;
  Az9eFile cut;
  std::optional<Az9fFile> finished;

  // GRA's value 8: 1 when the finishing profile is chosen (or the gear is only
  // cut), 0 while the profiles computed for several wheel settings are compared.
  bool results() const { return gra.resultsFlag == 1; }
  bool helical() const { return beta != 0; }
  // Reference radius per module: z / (2 cos beta).
  double rrefMn() const;
};

// "PIGNONE  1", "RUOTA  2  ESTERNA" / "RUOTA  2  INTERNA", or for a single gear
// "DENTI  ESTERNI" / "DENTI  INTERNI".
std::string toothplotGearName(int g, bool pair, double sign2);

// Reads OKEL, GRA, AZ9E of GRA's gear and, for a finished gear, the finishing
// profile GRA names (by file, else by its chosen number k: AZ9F 2k - 2 + g).
Result<ToothJob> loadToothJob(const std::filesystem::path& dir);

// Finishing profile k of the gear (AZ9F 2k - 2 + g).
Result<Az9fFile> loadFinishingProfile(const std::filesystem::path& dir, const ToothJob& job, int k);

// GRA as read with profile k chosen: its file name on line 1, k first on line 2.
std::optional<FileError> writeChosenProfile(const std::filesystem::path& dir, const ToothJob& job, int k);

}  // namespace okel::toothplot
