// Archive copies of a gear: the primary data of OKEL under a path of the user's
// choice, six of them concealed with a per-copy key; the name checks of saving.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/files/okel.h"
#include "common/files/records.h"

namespace okel {

// The key of a copy saved at the given second of the day (a fixed substitute in
// the first five minutes, where the time would make a weak key).
double archiveKey(int secondsOfDay);

// The copy's text for the gear in data, concealed with key (data's block15 row 5
// and block99 row 1 are taken as they stand: the caller sets them).
std::string formatArchive(const OkelData& data);
// Where a copy is to go: a new file, an existing file it would replace, or a
// place that cannot take it (a folder, a file without write permission).
enum class ArchiveTarget { New, Existing, NotWritable };
ArchiveTarget archiveTarget(const std::filesystem::path& path);

// Writes the copy atomically; a value whose text would not read back (a
// concealed value grown past the largest double, say) writes nothing, and
// neither does a target that is not writable (the rename would go over it).
std::optional<FileError> writeArchive(const std::filesystem::path& path, const OkelData& data,
                                      const std::string& typedPath);

// Reads a copy back into the primary OKEL data: the concealed values restored
// with the key it holds, the optional last groups defaulted as older copies need
// (tip states 1; tip kinds from the tip line). Derived values stay zero.
Result<OkelData> parseArchive(const std::string& content, const std::string& displayName);
Result<OkelData> readArchive(const std::filesystem::path& path, const std::string& typedPath);

// A path as typed (backslashes or slashes, relative to the working folder) as a
// path of this system.
std::filesystem::path archiveFilePath(const std::string& typed);
// The file-name part of a typed path: what follows the last "\\" or "/", or,
// with neither, the first ":" (a drive letter); the whole text otherwise.
std::string fileNameOf(const std::string& typed);

// The checks of a path typed at the save prompt.
struct ArchiveNameCheck {
  enum class Verdict { Ok, Quote, TooLong, Example, WorkingFile };
  Verdict verdict = Verdict::Ok;
  std::string message;  // the Italian text for the screen
};
ArchiveNameCheck checkArchiveName(const std::string& typed, const std::filesystem::path& workDir = ".");

// The path kept in OKEL after opening a copy: empty for the example copies.
std::string keptArchivePath(const std::string& typed);

}  // namespace okel
