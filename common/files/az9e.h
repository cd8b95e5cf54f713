// AZ9E1, AZ9E2: the cut profile of a gear, written by machining (and by shaper
// for an internal gear): 99 points in space reference, then the closing line.
// 205 values.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "common/files/profile_points.h"
#include "common/files/records.h"

namespace okel {

// "AZ9E1" or "AZ9E2".
std::string az9eFileName(int g);

struct Az9eFile {
  // 0-9 root circle, 10-49 fillet (0-49 for a fillet given as an arc), 50-73
  // involute up to r1, 74-98 involute to the outer end.
  std::array<Polar, 99> points{};
  double rDpf0Mn = 0;  // limit of the cut involute
  double phiEnd = 0;   // end of the fillet, degrees
  double tau0 = 0;     // cutter phase, radians
  double rfMn = 0;     // root radius
  double r1Mn = 0;
  int one = 1;
  int failure = 0;  // 1 when the fillet-involute intersection was not found
};

std::optional<FileError> writeAz9e(const std::filesystem::path& dir, int g, const Az9eFile& file);
Result<Az9eFile> readAz9e(const std::filesystem::path& dir, int g);

}  // namespace okel
