// GRA1, GRA2 and GRA: the grinding setting of a gear, written by machining in
// each pass, by fill after the user's choice (GRA) and copied by the menu.
// Three lines of 9, 3 and 8 values.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/files/records.h"

namespace okel {

inline constexpr const char* kGraFileName = "GRA";
// "GRA1" or "GRA2".
std::string graFileName(int g);

// Lengths per normal module, angles in degrees.
struct GraFile {
  // line 1
  double g = 0;
  std::string title;  // job title
  double rMn = 0;
  double alfaNG = 0;        // 0 for a 0-degree wheel
  double raMn = 0;          // tip radius (cutting record L3.7)
  double landMn = 0;        // tip land thickness (cutting record L4.2)
  std::string profileFile;  // chosen finishing-profile file, empty in the first pass
  int resultsFlag = 0;
  int profileCount = 0;
  // line 2
  int chosenProfile = 0;  // 0 in the first pass
  int rotG1Written = 0, rotG2Written = 0;
  // line 3
  int grindingKind = 0;  // 0 generating, 1 or 2 form, 10 form with the fillet in the transverse section
  double roMn = 0, rDpfMn = 0, rGMn = 0, straightMn = 0;
  double deviation = 0;
  int iOption = 0;       // 0, 1, 2
  int roIndicative = 0;  // 1: ro only indicative
};

// fileName is "GRA1", "GRA2" or "GRA"; found without regard to case.
std::optional<FileError> writeGra(const std::filesystem::path& dir, const std::string& fileName, const GraFile& gra);
Result<GraFile> readGra(const std::filesystem::path& dir, const std::string& fileName);

}  // namespace okel
