// RotG reader and writer: one field table.
#include "common/files/rotg.h"


namespace okel {

namespace {

// One field table serves both directions: IO is the RecordReader or the RecordWriter, and F is
// RotGFile or const RotGFile, so reading and writing keep the same order of fields. The order is
// the title and 19 values, then the point lines, then the last index. The endLine calls only shape
// the writer's lines.
template <class IO, class F>
void rotgFields(IO& io, F& f) {
  io.text(f.title), io.num(f.Aw), io.num(f.Mn), io.num(f.dw1), io.num(f.dw2);
  io.num(f.alfaN), io.num(f.alfaT), io.num(f.alfaTw), io.num(f.beta), io.num(f.betaB);
  io.num(f.db), io.num(f.d), io.num(f.s), io.num(f.z), io.num(f.x), io.num(f.Da), io.num(f.xf), io.num(f.psi);
  io.num(f.rollStart), io.num(f.rollEnd);
  io.endLine();
  profilePointFields(io, f.points, kRotPointLines);
  io.integer(f.lastIndex);
  io.endLine();
}

}  // namespace

std::string rotgFileName(int g) { return g == 1 ? "RotG1" : "RotG2"; }
std::string rotFileName(int g) { return g == 1 ? "ROT1" : "ROT2"; }

std::optional<FileError> writeRotG(const std::filesystem::path& dir, const std::string& fileName,
                                   const RotGFile& file) {
  // writeRecords passes the writer itself to writeFileAtomic, so a refused value leaves the old
  // file untouched.
  return writeRecords(dir, fileName, [&](auto& io) { rotgFields(io, file); });
}

Result<RotGFile> readRotG(const std::filesystem::path& dir, const std::string& fileName) {
  // The file is looked up without regard to case, while errors name it as the caller spelled it.
  return readRecords<RotGFile>(findFileNoCase(dir, fileName), fileName,
                               [](RecordReader& in, RotGFile& f) { rotgFields(in, f); });
}

}  // namespace okel
