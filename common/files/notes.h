// Fnote1.txt and Fnote2.txt: the fourteen free notes of the pinion and of the
// wheel for the drawing, one quoted text per line.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "common/files/records.h"

namespace okel {

inline constexpr int kNoteCount = 14;
using GearNotes = std::array<std::string, kNoteCount>;

// "Fnote1.txt" for gear 1, "Fnote2.txt" for gear 2.
std::string noteFileName(int gear);

// The notes of gear g; a file with fewer than fourteen texts is incomplete.
Result<GearNotes> readNotes(int gear, const std::filesystem::path& dir = ".");
std::optional<FileError> writeNotes(int gear, const GearNotes& notes, const std::filesystem::path& dir = ".");

}  // namespace okel
