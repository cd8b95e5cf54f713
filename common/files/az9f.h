// AZ9F1 ... AZ9F18: the finishing profiles of a gear (ground, form-ground or
// shaved), written by machining: 99 points in space reference, then the
// crossing with the cut profile and the end of the finishing fillet. 205 values.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "common/files/profile_points.h"
#include "common/files/records.h"

namespace okel {

// Profile k (1 to 9) of gear g: "AZ9F" and g + 2 (k - 1), so AZ9F1, AZ9F3, ...
// AZ9F17 for gear 1 and AZ9F2, ... AZ9F18 for gear 2.
std::string az9fFileName(int g, int k);

struct Az9fFile {
  // 0-49 wheel or shaver bottom and fillet, 50-98 the finished involute.
  std::array<Polar, 99> points{};
  double rIntMn = 0, thetaInt = 0;  // crossing with the cut profile
  int j = 0, m = 0;                 // cut and finishing index of the crossing, 0 when none
  double rDpfMn = 0;                // limit of the finished involute
  double phiEnd = 0;                // end of the finishing fillet, degrees
  int underFinishing = 0;           // 1 when the wheel corner or shaver tip works inside the base circle
};

std::optional<FileError> writeAz9f(const std::filesystem::path& dir, const std::string& fileName, const Az9fFile& file);
// fileName as GRA names the chosen profile; found without regard to case.
Result<Az9fFile> readAz9f(const std::filesystem::path& dir, const std::string& fileName);

}  // namespace okel
