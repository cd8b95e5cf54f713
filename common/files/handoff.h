// The hand-off file "AZ1925-2.22": the parameter line and the seven-integer
// record that tells a started program what to do; the menu's state rules; the
// wipe of the working files.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/files/records.h"

namespace okel {

inline constexpr const char* kHandoffFileName = "AZ1925-2.22";

// State codes written into the record (what the started program shall do).
namespace state {
inline constexpr int kJobStart = 0;        // launcher: a single Esc ends the job in the menu
inline constexpr int kNewGear = 1;         // input: new gear
inline constexpr int kOpenArchive = 2;     // output: ask for an archive copy
inline constexpr int kChanges = 20;        // input: changes to the gear in memory
inline constexpr int kNoArchive = 39;      // menu: nothing was opened
inline constexpr int kSymbolicAfterFirst = 40;
inline constexpr int kCalculate = 120;     // output: calculation and report
inline constexpr int kCalculateSymbolic = 121;
inline constexpr int kMachining1 = 210, kMachining2 = 220;
inline constexpr int kFill1 = 211, kFill2 = 221;
inline constexpr int kMachiningPass2_1 = 212, kMachiningPass2_2 = 222;
inline constexpr int kMachPrint1 = 215, kMachPrint2 = 225;
inline constexpr int kEnvelope1 = 301, kEnvelope2 = 302;
inline constexpr int kMenu = 400;
inline constexpr int kShaperCut1 = 401, kShaperCut2 = 402, kShaperCutBoth = 403;
}  // namespace state

struct HandoffRecord {
  int outCount = 0;  // modCount at the last report of output
  int modCount = 0;  // modification count of the current gear
  int state = 0;     // what the started program shall do
  int calcDone = 0;  // 1 when output has completed the calculation
  int curGear = 0;   // status of the gear being treated
  int mach1 = 0;     // machining-details status of gear 1 (1 available, 0 none, -1 impossible)
  int mach2 = 0;
  bool operator==(const HandoffRecord&) const = default;
};

// Line 1 (a text and five numbers, used by profiles, groundprof and groundplot)
// and line 2 (the record).
struct HandoffFile {
  std::string paramText = " ";
  std::array<double, 5> params{};
  HandoffRecord record;
};

Result<HandoffFile> readHandoff(const std::filesystem::path& dir = ".");
// Writes both lines atomically; params default to a blank text and five zeros.
std::optional<FileError> writeHandoff(const HandoffFile& file, const std::filesystem::path& dir = ".");
std::optional<FileError> writeHandoff(const HandoffRecord& record, const std::filesystem::path& dir = ".");

// The menu's rules, applied each time it reads the record (not when state is 0):
// 15..40 clear both machining statuses and keep the state; otherwise 401, 402,
// 403 clear gear 1, gear 2, both, and the state becomes 400. Then 40 and 15 become 120.
void applyMenuStateRules(HandoffRecord& r);

// The patterns of the wipe, in order. '*' any run of characters, '?' exactly one
// character; matched without regard to letter case.
extern const std::array<const char*, 9> kWipePatterns;
bool matchesWipePattern(const std::string& name, const std::string& pattern);

// The programs of the suite: the wipe never deletes a file named like one.
extern const std::vector<std::string> kSuitePrograms;

// Deletes the working files of dir (OKEL, az*.*, TOT, tot?, GRA, gra?, rot?, rotf?, rotg?):
// regular files only, never CODICI, a folder, a link, an executable or a program
// of the suite. Missing files are no error. Returns the names deleted.
std::vector<std::string> wipeWorkingFiles(const std::filesystem::path& dir = ".");
// The same but OKEL stays: for a program that replaces OKEL after the wipe.
enum class KeepOkel { kNo, kYes };
std::vector<std::string> wipeWorkingFiles(const std::filesystem::path& dir, KeepOkel keep);

}  // namespace okel
