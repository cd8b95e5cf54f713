// AZ9G reader and writer: one field table.
#include "common/files/az9g.h"


namespace okel {

namespace {

// Line one holds the title text and 7 numbers, 8 values in all. Line two holds 14 values, line
// three 8 and line four 6. The nine wheel tip radii follow one per line. Reading and writing both
// run this order, so adding a field here changes the file layout for every AZ9G variant.
template <class IO, class F>
void az9gFields(IO& io, F& f) {
  io.text(f.title), io.num(f.raMn), io.integer(f.rootFlag), io.num(f.landMn), io.integer(f.underShaving);
  io.num(f.rIntMn), io.num(f.thetaInt), io.num(f.tipThicknessLimit);
  io.endLine();
  io.num(f.alfaWShaving), io.num(f.rFirstFinishMn), io.num(f.alfaNG), io.num(f.roAGMn), io.num(f.alfaTG);
  io.num(f.rwGMn), io.num(f.xG), io.num(f.MnG), io.num(f.alfaTG2), io.num(f.betaG);
  io.num(f.shaverRwMn), io.num(f.shaverRaMn), io.num(f.shaverPsiA), io.num(f.shaverZ0);
  io.endLine();
  io.num(f.shaverTipHelix), io.num(f.gearRwShavingMn), io.num(f.newDaL1), io.num(f.newDaL2);
  io.integer(f.tipState1), io.integer(f.tipState2), io.integer(f.rotG1Written), io.integer(f.rotG2Written);
  io.endLine();
  io.num(f.betaS), io.num(f.ZS), io.num(f.XS), io.num(f.DaS), io.num(f.KsS), io.num(f.HaSMn);
  io.endLine();
  // endLine sits inside the loop, so each radius ends its own line; moving it out would put all
  // nine on one line.
  for (auto& r : f.wheelTipRadiusMn) {
    io.num(r);
    io.endLine();
  }
}

}  // namespace

// Any g other than 1 gives AZ9G2. The plain AZ9G name comes only from kAz9gFileName.
std::string az9gFileName(int g) { return g == 1 ? "AZ9G1" : "AZ9G2"; }

std::optional<FileError> writeAz9g(const std::filesystem::path& dir, const std::string& fileName,
                                   const Az9gFile& file) {
  // The name is passed through, so AZ9G1, AZ9G2 and AZ9G share one writer.
  return writeRecords(dir, fileName, [&](auto& io) { az9gFields(io, file); });
}

Result<Az9gFile> readAz9g(const std::filesystem::path& dir, const std::string& fileName) {
  return readRecords<Az9gFile>(findFileNoCase(dir, fileName), fileName,
                               [](RecordReader& in, Az9gFile& f) { az9gFields(in, f); });
}

}  // namespace okel
