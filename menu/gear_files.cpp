// Per-gear files as the menu sees them.
#include "menu/gear_files.h"

#include <vector>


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

// The 16-bit integers at the given 1-based places (ascending) of a file, read
// through the record reader's checked conversion; the values between are skipped.
Result<std::vector<int>> integersAt(const fs::path& dir, const std::string& name, std::initializer_list<int> places) {
  auto content = readWholeFile(findFileNoCase(dir, name), name);
  if (!content) return content.error();
  RecordReader in(name, *content);
  std::vector<int> values;
  std::string skipped;
  int at = 1;
  for (int place : places) {
    for (; at < place; ++at) in.text(skipped);
    values.push_back(0);
    in.integer(values.back());
    ++at;
  }
  if (in.failed()) return *in.error();
  return values;
}

// A missing file is no trouble here (its gear has no such data yet); any other
// failure is.
void keepTrouble(std::optional<FileError>& trouble, const FileError& e) {
  if (!trouble && e.kind != FileError::Kind::Missing) trouble = e;
}
}  // namespace

GearFactsRead readGearFacts(const fs::path& dir, int gear) {
  GearFactsRead r;
  GearFacts& g = r.facts;
  const std::string n = std::to_string(gear);
  // AZ9C: the cutter flag is value 12, the arc flag value 20.
  if (auto az9c = integersAt(dir, "AZ9C" + n, {12, 20})) {
    g.cutterFlag = (*az9c)[0];
    g.arcFlag = (*az9c)[1];
  } else {
    keepTrouble(r.error, az9c.error());
  }
  // GRA: line 1 has 9 values, line 2 three; line 3 starts with the grinding kind
  // and has the profile option seventh.
  if (auto gra = integersAt(dir, "GRA" + n, {13, 19})) {
    g.hasGrinding = true;
    g.grindingKind = (*gra)[0];
    g.profileOption = (*gra)[1];
  } else {
    keepTrouble(r.error, gra.error());
  }
  return r;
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
