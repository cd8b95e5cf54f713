// What the menu reads from the per-gear files (cutting record AZ9C, grinding
// setting GRA) and the selection copies it makes for the viewers.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/files/records.h"
#include "menu/menu_rules.h"

namespace okel::menu {

// Cutter and arc flags (values 12 and 20 of AZ9Cg) and the grinding kind and
// profile option of GRAg. A missing or damaged file leaves its values at their
// neutral defaults; a damaged one is also reported.
struct GearFactsRead {
  GearFacts facts;
  std::optional<FileError> error;
};
GearFactsRead readGearFacts(const std::filesystem::path& dir, int gear);

// The chosen finishing-profile file named in GRAg (line 1, value 7).
Result<std::string> chosenProfileFile(const std::filesystem::path& dir, int gear);

// Copies a per-gear file to the generic name a viewer reads (GRA1 -> GRA...),
// value for value and line for line. Fails when the source is missing.
std::optional<FileError> copySelection(const std::filesystem::path& dir, const std::string& from, const std::string& to);

// AZR9: the gear number and the chosen profile file, for the coordinates program.
std::optional<FileError> writeAzr9(const std::filesystem::path& dir, int gear, const std::string& profileFile);

}  // namespace okel::menu
