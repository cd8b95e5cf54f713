// GRA reader and writer: one field table.
#include "common/files/gra.h"


namespace okel {

namespace {

// One table serves both directions. With a RecordReader and a mutable GraFile the calls fill the
// fields; with a writer or check and a const GraFile they emit them. The call order is the file
// layout: three lines of 9, 3 and 8 values.
template <class IO, class F>
void graFields(IO& io, F& f) {
  io.num(f.g), io.text(f.title), io.num(f.rMn), io.num(f.alfaNG), io.num(f.raMn), io.num(f.landMn);
  io.text(f.profileFile), io.integer(f.resultsFlag), io.integer(f.profileCount);
  io.endLine();
  io.integer(f.chosenProfile), io.integer(f.rotG1Written), io.integer(f.rotG2Written);
  io.endLine();
  io.integer(f.grindingKind), io.num(f.roMn), io.num(f.rDpfMn), io.num(f.rGMn), io.num(f.straightMn);
  io.num(f.deviation), io.integer(f.iOption), io.integer(f.roIndicative);
  io.endLine();
}

}  // namespace

// Any g other than 1, including 0 or 3, gives "GRA2".
std::string graFileName(int g) { return g == 1 ? "GRA1" : "GRA2"; }

std::optional<FileError> writeGra(const std::filesystem::path& dir, const std::string& fileName, const GraFile& gra) {
  return writeRecords(dir, fileName, [&](auto& io) { graFields(io, gra); });
}

Result<GraFile> readGra(const std::filesystem::path& dir, const std::string& fileName) {
  return readRecords<GraFile>(findFileNoCase(dir, fileName), fileName,
                              [](RecordReader& in, GraFile& f) { graFields(in, f); });
}

}  // namespace okel
