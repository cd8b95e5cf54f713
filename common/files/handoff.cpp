// Hand-off file reader and writer, the menu's state rules and the wipe.
#include "common/files/handoff.h"

#include <algorithm>
#include <cctype>

namespace okel {

namespace fs = std::filesystem;

namespace {
template <class IO, class F>
void handoffFields(IO& io, F& f) {
  io.text(f.paramText);
  for (auto& v : f.params) io.num(v);
  io.endLine();
  auto& r = f.record;
  io.integer(r.outCount), io.integer(r.modCount), io.integer(r.state), io.integer(r.calcDone);
  io.integer(r.curGear), io.integer(r.mach1), io.integer(r.mach2);
  io.endLine();
}
}  // namespace

Result<HandoffFile> readHandoff(const fs::path& dir) {
  return readRecords<HandoffFile>(findFileNoCase(dir, kHandoffFileName), kHandoffFileName,
                                  [](RecordReader& in, HandoffFile& f) { handoffFields(in, f); });
}

std::optional<FileError> writeHandoff(const HandoffFile& file, const fs::path& dir) {
  RecordWriter out;
  handoffFields(out, file);
  return writeFileAtomic(findFileNoCase(dir, kHandoffFileName), out, kHandoffFileName);
}

std::optional<FileError> writeHandoff(const HandoffRecord& record, const fs::path& dir) {
  HandoffFile f;
  f.record = record;
  return writeHandoff(f, dir);
}

void applyMenuStateRules(HandoffRecord& r) {
  // State 0 returns untouched: neither the machining statuses nor the state change.
  if (r.state == state::kJobStart) return;
  // Example: state 20 clears mach1 and mach2 and stays 20. State 403 clears both and becomes 400.
  // State 210 keeps both statuses and becomes 400.
  if (r.state > 14 && r.state <= 40) {
    r.mach1 = r.mach2 = 0;
  } else {
    if (r.state == state::kShaperCut1 || r.state == state::kShaperCutBoth) r.mach1 = 0;
    if (r.state == state::kShaperCut2 || r.state == state::kShaperCutBoth) r.mach2 = 0;
    r.state = state::kMenu;
  }
  // Only the first branch can still hold 15 or 40, because the else branch has already set 400. So
  // 15 and 40 end as 120 with both statuses cleared.
  if (r.state == 40 || r.state == 15) r.state = state::kCalculate;
}

// TOT and GRA are the generic copies the menu makes for the viewers; there is no
// plain ROT, ROTF or ROTG among the working files, so a file of that name stays.
const std::array<const char*, 9> kWipePatterns = {"okel", "az*.*", "tot", "tot?", "gra", "gra?", "rot?", "rotf?", "rotg?"};

const std::vector<std::string> kSuitePrograms = {
    "okel",    "menu",     "input",    "output",     "symout",  "checks",   "shaper",    "drawdata",
    "machining", "envelope", "fill",   "rot",        "profiles", "groundprof", "intform", "machprint",
    "simboli", "profplot", "groundplot", "intplot", "toothplot", "printcal", "screencal"};

namespace {
// Goes through unsigned char so that bytes above 127 are valid arguments to tolower.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// DOS-style match: '*' any run; '?' exactly one character; "*.*" also matches a
// name without a dot.
bool match(const char* n, const char* p) {
  // Walks name and pattern together. The end of the pattern is a match only when the name has
  // ended too.
  for (;; ++n, ++p) {
    if (*p == '\0') return *n == '\0';
    if (*p == '*') {
      // A trailing "*.*" accepts whatever is left, so "az*.*" matches "az9e" without a dot as well
      // as "az9e.dat".
      if (p[1] == '.' && p[2] == '*' && p[3] == '\0') return true;
      // Tries every split, starting with an empty run, and matches the rest of the pattern against
      // each remaining tail.
      for (const char* k = n;; ++k) {
        if (match(k, p + 1)) return true;
        if (*k == '\0') return false;
      }
    }
    // '?' consumes exactly one character and never the end, so "gra?" matches "gra1" but not
    // "gra".
    if (*p == '?') {
      if (*n == '\0') return false;
      continue;
    }
    if (*n != *p) return false;
  }
}
}  // namespace

bool matchesWipePattern(const std::string& name, const std::string& pattern) {
  return match(lower(name).c_str(), lower(pattern).c_str());
}

std::vector<std::string> wipeWorkingFiles(const fs::path& dir) { return wipeWorkingFiles(dir, KeepOkel::kNo); }

std::vector<std::string> wipeWorkingFiles(const fs::path& dir, KeepOkel keep) {
  // An empty dir means the current directory, because iterating an empty path fails.
  const fs::path folder = dir.empty() ? fs::path(".") : dir;
  // symlink_status looks at a link itself, so a link is never followed and never counts as a
  // regular file. Any status error makes the entry not deletable.
  auto deletable = [](const fs::directory_entry& entry) {
    std::error_code ec;
    const auto st = fs::symlink_status(entry.path(), ec);
    if (ec || !fs::is_regular_file(st)) return false;
    constexpr auto exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const std::string name = entry.path().filename().string();
    return (st.permissions() & exec) == fs::perms::none && lower(name) != "codici" &&
           std::find(kSuitePrograms.begin(), kSuitePrograms.end(), name) == kSuitePrograms.end();
  };
  std::vector<std::string> deleted;
  for (const char* pattern : kWipePatterns) {
    // Only the "okel" pattern is skipped; every other pattern still runs.
    if (keep == KeepOkel::kYes && std::string(pattern) == "okel") continue;
    // Gather first, delete after: a directory is not changed under its iterator.
    std::vector<fs::path> victims;
    std::error_code ec;
    // An error opening or advancing the iterator silently ends the scan for this pattern. Failed
    // removals are ignored too, so only the names actually removed are returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (matchesWipePattern(it->path().filename().string(), pattern) && deletable(*it)) victims.push_back(it->path());
    }
    for (const auto& path : victims) {
      std::error_code rec;
      if (fs::remove(path, rec)) deleted.push_back(path.filename().string());
    }
  }
  return deleted;
}

}  // namespace okel
