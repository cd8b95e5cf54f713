// OKEL reader and writer: one field table, walked by the reader and the writer.
#include "common/files/okel.h"

#include <utility>

#include "common/gearmath.h"

namespace okel {

namespace {

// One line per gear: eleven numbers, two integers and two texts.
template <class IO, class G>
void gearBlockFields(IO& io, G& b) {
  io.num(b.X), io.num(b.DaL), io.num(b.Da), io.num(b.IbnMn), io.num(b.Ibn0Mn);
  io.num(b.Ha0Mn), io.num(b.roA0Mn), io.num(b.U0Mn), io.num(b.H0), io.num(b.tauN), io.num(b.Hpf0);
  io.integer(b.tipKind), io.integer(b.tipState);
  io.text(b.buildText), io.text(b.toolText);
  io.endLine();
}

// The 157 lines every writer writes. D is OkelData or const OkelData.
template <class IO, class D>
void okelFields(IO& io, D& d) {
  io.integer(d.kind), io.num(d.Z2), io.num(d.Z1), io.num(d.HarMn), io.num(d.Mn), io.num(d.alfaN);
  io.num(d.beta), io.num(d.alfaT), io.num(d.betaB), io.num(d.sign2), io.num(d.Bu), io.num(d.helixType);
  io.num(d.Dm1), io.integer(d.finish1), io.integer(d.finish2), io.num(d.u0Angle1), io.num(d.u0Angle2);
  io.num(d.Hf0Mn1), io.num(d.Hf0Mn2), io.num(d.rhoF0Mn1), io.num(d.rhoF0Mn2), io.num(d.Hr0Mn1), io.num(d.Hr0Mn2);
  io.num(d.Dsm0_1), io.num(d.Dsm0_2), io.num(d.Dpa1), io.num(d.Dpa2), io.num(d.SaN1), io.num(d.SaN2);
  io.num(d.SpaN1), io.num(d.SpaN2);
  io.endLine();

  // Gear 2 comes before gear 1 in the file.
  gearBlockFields(io, d.gear2);
  gearBlockFields(io, d.gear1);

  auto& p = d.pair;
  io.num(p.Aw), io.num(p.A), io.num(p.alfaTw), io.num(p.betaW), io.num(p.Xsum), io.num(p.K);
  io.num(p.dw1), io.num(p.dw2), io.num(p.epsA1), io.num(p.epsA2), io.num(p.epsAlfa), io.num(p.epsBeta);
  io.text(p.sigla), io.text(p.memo), io.text(p.archivePath);
  io.endLine();

  // Ten check rows of seven, 28 one-value result lines, the vod line, 15 one-value lines and 99
  // two-value lines. Together with the first four lines this makes 157.
  for (auto& row : d.checkTable) {
    for (auto& v : row) io.num(v);
    io.endLine();
  }
  for (auto& v : d.resultsBlock) io.num(v), io.endLine();
  for (auto& t : d.vodLine.texts) io.text(t);
  for (auto& i : d.vodLine.ints) io.integer(i);
  io.endLine();
  for (auto& v : d.block15) io.num(v), io.endLine();
  for (auto& row : d.block99) io.num(row[0]), io.num(row[1]), io.endLine();
}

// Output's tail: nine values on one line, then a line with a single integer.
template <class IO, class T>
void tailFields(IO& io, T& t) {
  io.num(t.zero), io.num(t.KsL1), io.num(t.KsL2), io.integer(t.rootFlag1), io.integer(t.rootFlag2);
  io.num(t.Dpf1), io.num(t.Dpf2), io.integer(t.device), io.text(t.header);
  io.endLine();
  io.integer(t.calcDoneAtStart);
  io.endLine();
}

}  // namespace

void OkelData::clearDerivedBlocks() {
  checkTable = {};
  vodLine = {};
  block15 = {};
  block99 = {};
}

void OkelData::clearVodData() {
  // Rows 91 and 92 are 1-based, so they are indices 90 and 91. Only column 1 is restored; column 2
  // of those rows is cleared with the rest.
  const auto keep1 = block99[kBlock99FellowsRow1 - 1][0];
  const auto keep2 = block99[kBlock99FellowsRow2 - 1][0];
  vodLine = VodLine{};
  block15 = {};
  block99 = {};
  block99[kBlock99FellowsRow1 - 1][0] = keep1;
  block99[kBlock99FellowsRow2 - 1][0] = keep2;
}

void OkelData::roundCheckDeviations() {
  // Only column 1 of the first eight of the ten rows is rounded; rows 9 and 10 and the other
  // columns keep full precision.
  for (int r = 0; r < 8; ++r) checkTable[static_cast<std::size_t>(r)][0] = fq4(checkTable[static_cast<std::size_t>(r)][0]);
}

Result<OkelData> parseOkel(const std::string& content, const std::string& displayName) {
  RecordReader in(displayName, content);
  OkelData d;
  okelFields(in, d);
  // The tail is read only when non-blank text remains after the 157 lines, so a file ending
  // exactly there leaves tail empty. A partial tail fails the whole parse, because the error check
  // comes afterwards.
  if (!in.failed() && !in.atEnd()) {
    OkelTail t;
    tailFields(in, t);
    d.tail = t;
  }
  if (in.failed()) return *in.error();
  return d;
}

Result<OkelData> readOkel(const std::filesystem::path& path) {
  auto content = readWholeFile(path, kOkelFileName);
  if (!content) return content.error();
  return parseOkel(*content, kOkelFileName);
}

namespace {
RecordWriter okelRecords(const OkelData& data) {
  OkelData d = data;
  // kind is derived on a copy, so a stale kind in data never reaches the file and the caller's
  // object stays unchanged. Z1 = 0 writes 2; any other Z1 writes 3.
  d.kind = d.Z1 == 0 ? 2 : 3;
  RecordWriter out;
  // as_const instantiates the table with const OkelData, so the writer only reads the fields.
  okelFields(out, std::as_const(d));
  if (d.tail) tailFields(out, std::as_const(*d.tail));
  return out;
}
}  // namespace

std::string formatOkel(const OkelData& data) { return okelRecords(data).str(); }

std::optional<FileError> writeOkel(const std::filesystem::path& path, const OkelData& data) {
  // A value the writer refused comes back as the error through writeFileAtomic's RecordWriter
  // overload, and nothing is written.
  return writeFileAtomic(path, okelRecords(data), kOkelFileName);
}

std::filesystem::path okelPath(const std::filesystem::path& dir) { return findFileNoCase(dir, kOkelFileName); }

}  // namespace okel
