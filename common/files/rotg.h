// RotG1, RotG2: the profile of a gear for the rotation of the pair, written by
// machining in the last pass of a pair; read also as ROT1, ROT2 (the menu's
// copies) and ROTF1, ROTF2 (shaper's cutting engagement). A title and 19 values,
// 176 point lines in tooth reference, the index of the last real point: 373.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "common/files/profile_points.h"
#include "common/files/records.h"

namespace okel {

// "RotG1" or "RotG2".
std::string rotgFileName(int g);
// "ROT1" or "ROT2", the copies the menu hands to the rotation program.
std::string rotFileName(int g);

inline constexpr int kRotPointLines = 176;

// Lengths in mm unless per module, angles in degrees unless radians.
struct RotGFile {
  std::string title;  // job title
  double Aw = 0;      // working centre distance A'
  double Mn = 0;
  double dw1 = 0, dw2 = 0;  // working pitch diameters
  double alfaN = 0, alfaT = 0, alfaTw = 0;
  double beta = 0, betaB = 0;
  double db = 0, d = 0;
  double s = 0;  // +1 external, -1 internal (9 for the cutter of ROTF1)
  double z = 0, x = 0;
  double Da = 0;
  double xf = 0;                               // shift at the end of machining (cutting record L3.8)
  double psi = 0;                              // half base angle of the finished flank, radians
  double rollStart = 0;                        // roll angle of the contact start
  double rollEnd = 0;                          // and of the contact end
  std::array<Polar, kRotPointLines> points{};  // per module, tooth reference; 0, 0 past the last
  int lastIndex = 0;                           // index of the last real point
};

std::optional<FileError> writeRotG(const std::filesystem::path& dir, const std::string& fileName, const RotGFile& file);
// fileName: "RotG1", "ROT1", "ROTF1", ...; found without regard to case.
Result<RotGFile> readRotG(const std::filesystem::path& dir, const std::string& fileName);

}  // namespace okel
