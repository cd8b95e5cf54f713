// AZ9F reader and writer: one field table.
#include "common/files/az9f.h"


namespace okel {

namespace {

// After the 99 points comes one closing line of 7 values: the crossing radius and angle, its two
// indices, the limit radius, the fillet end and the flag.
template <class IO, class F>
void az9fFields(IO& io, F& f) {
  profilePointFields(io, f.points, 99);
  io.num(f.rIntMn), io.num(f.thetaInt), io.integer(f.j), io.integer(f.m);
  io.num(f.rDpfMn), io.num(f.phiEnd), io.integer(f.underFinishing);
  io.endLine();
}

}  // namespace

// For g = 2 and k = 3 the number is 2 + 4 = 6, giving AZ9F6. k is not range-checked, so g = 1 and
// k = 10 give AZ9F19.
std::string az9fFileName(int g, int k) { return "AZ9F" + std::to_string(g + 2 * (k - 1)); }

std::optional<FileError> writeAz9f(const std::filesystem::path& dir, const std::string& fileName,
                                   const Az9fFile& file) {
  // fileName is used as given, so a caller may pass a name it obtained elsewhere instead of one
  // from az9fFileName.
  return writeRecords(dir, fileName, [&](auto& io) { az9fFields(io, file); });
}

Result<Az9fFile> readAz9f(const std::filesystem::path& dir, const std::string& fileName) {
  return readRecords<Az9fFile>(findFileNoCase(dir, fileName), fileName,
                               [](RecordReader& in, Az9fFile& f) { az9fFields(in, f); });
}

}  // namespace okel
