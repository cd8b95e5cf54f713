// AZ9E reader and writer: one field table.
#include "common/files/az9e.h"


namespace okel {

namespace {

// 99 points through profilePointFields take 198 values. A closing line of 7 values follows, for
// the 205 of the file.
template <class IO, class F>
void az9eFields(IO& io, F& f) {
  profilePointFields(io, f.points, 99);
  io.num(f.rDpf0Mn), io.num(f.phiEnd), io.num(f.tau0), io.num(f.rfMn), io.num(f.r1Mn);
  io.integer(f.one), io.integer(f.failure);
  io.endLine();
}

}  // namespace

// Any g other than 1 gives AZ9E2.
std::string az9eFileName(int g) { return g == 1 ? "AZ9E1" : "AZ9E2"; }

std::optional<FileError> writeAz9e(const std::filesystem::path& dir, int g, const Az9eFile& file) {
  // The generic lambda lets writeRecords instantiate the same table that readAz9e uses for
  // reading.
  return writeRecords(dir, az9eFileName(g), [&](auto& io) { az9eFields(io, file); });
}

Result<Az9eFile> readAz9e(const std::filesystem::path& dir, int g) {
  const std::string name = az9eFileName(g);
  return readRecords<Az9eFile>(findFileNoCase(dir, name), name,
                               [](RecordReader& in, Az9eFile& f) { az9eFields(in, f); });
}

}  // namespace okel
