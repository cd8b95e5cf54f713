// Per-gear files as the menu sees them.
#include "menu/gear_files.h"

#include <vector>

#include "common/gearmath.h"

namespace okel::menu {

namespace fs = std::filesystem;

namespace {
// The first n values of a file as texts (numbers as written).
Result<std::vector<std::string>> firstValues(const fs::path& dir, const std::string& name, int n) {
  auto content = readWholeFile(findFileNoCase(dir, name), name);
  if (!content) return content.error();
  RecordReader in(name, *content);
  std::vector<std::string> values(static_cast<std::size_t>(n));
  for (auto& v : values) in.text(v);
  if (in.failed()) return *in.error();
  return values;
}

double number(const std::string& s) { return fpValue(s); }
}  // namespace

GearFacts readGearFacts(const fs::path& dir, int gear) {
  GearFacts g;
  const std::string n = std::to_string(gear);
  if (auto az9c = firstValues(dir, "AZ9C" + n, 20)) {
    g.cutterFlag = number((*az9c)[11]);
    g.arcFlag = number((*az9c)[19]);
  }
  // GRA: line 1 has 9 values, line 2 three; line 3 starts with the grinding kind
  // and has the profile option seventh.
  if (auto gra = firstValues(dir, "GRA" + n, 19)) {
    g.hasGrinding = true;
    g.grindingKind = static_cast<int>(number((*gra)[12]));
    g.profileOption = static_cast<int>(number((*gra)[18]));
  }
  return g;
}

Result<std::string> chosenProfileFile(const fs::path& dir, int gear) {
  auto gra = firstValues(dir, "GRA" + std::to_string(gear), 7);
  if (!gra) return gra.error();
  return (*gra)[6];
}

std::optional<FileError> copySelection(const fs::path& dir, const std::string& from, const std::string& to) {
  // Writing back what was read keeps values, order and line grouping alike.
  auto content = readWholeFile(findFileNoCase(dir, from), from);
  if (!content) return content.error();
  return writeFileAtomic(findFileNoCase(dir, to), *content, to);
}

std::optional<FileError> writeAzr9(const fs::path& dir, int gear, const std::string& profileFile) {
  RecordWriter out;
  out.num(gear);
  out.text(profileFile);
  out.endLine();
  return writeFileAtomic(findFileNoCase(dir, "AZR9"), out, "AZR9");
}

}  // namespace okel::menu
