// AZ9G1, AZ9G2 and AZ9G: the finishing summary of a gear, written by machining
// at the end of each pass, by fill (AZ9G) and copied by the menu. Lines of 8,
// 14, 8 and 6 values, then 9 lines of one value: 45 values.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "common/files/records.h"

namespace okel {

inline constexpr const char* kAz9gFileName = "AZ9G";
// "AZ9G1" or "AZ9G2".
std::string az9gFileName(int g);

// Lengths per normal module unless marked mm, angles in degrees unless radians.
struct Az9gFile {
  // line 1
  std::string title;  // of the gear
  double raMn = 0;
  int rootFlag = 0;
  double landMn = 0;
  int underShaving = 0;
  double rIntMn = 0, thetaInt = 0;  // crossing of finishing and cut profile
  double tipThicknessLimit = 0;     // for one-flank grinding, mm
  // line 2
  double alfaWShaving = 0;    // shaving engagement (shaving only)
  double rFirstFinishMn = 0;  // first finishing point: wheel or shaver bottom
  double alfaNG = 0, roAGMn = 0, alfaTG = 0, rwGMn = 0, xG = 0;
  double MnG = 0;  // mm
  double alfaTG2 = 0, betaG = 0;
  double shaverRwMn = 0, shaverRaMn = 0;
  double shaverPsiA = 0;  // tip half-angle, radians
  double shaverZ0 = 0;    // equivalent number of teeth
  // line 3
  double shaverTipHelix = 0, gearRwShavingMn = 0;
  double newDaL1 = 0, newDaL2 = 0;  // mm, 0 unchanged
  int tipState1 = 0, tipState2 = 0;
  int rotG1Written = 0, rotG2Written = 0;
  // line 4: shaving cutter
  double betaS = 0, ZS = 0, XS = 0, DaS = 0, KsS = 0, HaSMn = 0;
  // lines 5-13: wheel tip radii of profiles 1 to 9 (form grinding: r_G in the first)
  std::array<double, 9> wheelTipRadiusMn{};
};

// fileName is "AZ9G1", "AZ9G2" or "AZ9G"; found without regard to case.
std::optional<FileError> writeAz9g(const std::filesystem::path& dir, const std::string& fileName, const Az9gFile& file);
Result<Az9gFile> readAz9g(const std::filesystem::path& dir, const std::string& fileName);

}  // namespace okel
