// AZ9C reader and writer: one field table.
#include "common/files/az9c.h"

namespace okel {

namespace {

// The single field order shared by reading and writing. IO is a RecordWriter with a const record
// or a RecordReader with a mutable one, so both directions run the same calls and the layout
// cannot drift. There are four lines of 13, 12, 14 and 9 values, which makes 48. A pinion-type
// cutter adds a fifth line of 12 values, giving 60.
template <class IO, class R>
void az9cFields(IO& io, R& c) {
  io.num(c.Ha0Mn), io.num(c.Xg0), io.num(c.rhoA0Mn), io.integer(c.rootFlag), io.num(c.alfaT), io.num(c.beta);
  io.num(c.phiFilletEnd), io.num(c.rDpf0Mn), io.num(c.psiC), io.num(c.tau0), io.num(c.rfMn);
  io.integer(c.cutterFlag), io.integer(c.finishKind);
  io.endLine();
  io.num(c.rSm0Mn), io.num(c.rDaLMn), io.num(c.rhoFMn), io.num(c.psiF), io.num(c.Mn), io.num(c.rbMn);
  io.integer(c.arcFlag), io.num(c.rMn), io.num(c.eMn), io.num(c.rw0Mn), io.num(c.R0Mn), io.num(c.z0);
  io.endLine();
  io.num(c.betaT), io.num(c.rwMn), io.num(c.z), io.num(c.s), io.num(c.phiArcEnd), io.integer(c.rackDepthFlag);
  io.num(c.raMn), io.num(c.xf), io.num(c.X0), io.num(c.cutterTipRadiusMn), io.num(c.cutterBaseRadiusMn);
  io.num(c.cutterUsefulTipRadiusMn), io.num(c.hRho), io.num(c.cutterRefRadiusMn);
  io.endLine();
  io.num(c.chamferAngle), io.num(c.tipArcMn), io.num(c.SaN), io.num(c.SpaN), io.num(c.C0);
  io.num(c.hf), io.num(c.hc), io.num(c.hfLength), io.num(c.hcLength);
  io.endLine();
  // When reading, cutterFlag was already filled on line one, so the fifth line is read only for a
  // pinion-type cutter. Writing skips it under the same test, and a rack-type or arc record ends
  // after 48 values.
  if (c.cutterFlag == 0) return;
  io.integer(c.chamferFlag), io.num(c.cutterTipThickness), io.num(c.cutterEffectiveTipThickness);
  io.num(c.cuttingCentreDistance), io.num(c.D0a), io.num(c.mateTipClearance);
  io.num(c.chamferTangentialLength), io.num(c.chamferRadialDepth), io.integer(c.cutterUndercutFlag);
  io.num(c.cutterFormDiameter), io.num(c.limitTipDiameter), io.num(c.limitTipDiameterBase);
  io.endLine();
}

}  // namespace

// Any g other than 1, such as 0 or 3, gives AZ9C2.
std::string az9cFileName(int g) { return g == 1 ? "AZ9C1" : "AZ9C2"; }

namespace {
RecordWriter az9cRecords(const Az9cRecord& record) {
  RecordWriter out;
  az9cFields(out, record);
  return out;
}
}  // namespace

// Produces the text alone, without touching the disk.
std::string formatAz9c(const Az9cRecord& record) { return az9cRecords(record).str(); }

std::optional<FileError> writeAz9c(const std::filesystem::path& dir, int g, const Az9cRecord& record) {
  const std::string name = az9cFileName(g);
  // The target path comes from findFileNoCase over dir and the name. The bare name is passed as
  // the name shown in any error.
  return writeFileAtomic(findFileNoCase(dir, name), az9cRecords(record), name);
}

Result<Az9cRecord> readAz9c(const std::filesystem::path& dir, int g) {
  const std::string name = az9cFileName(g);
  // The lambda runs the same field table on the reader and fills a fresh record.
  return readRecords<Az9cRecord>(findFileNoCase(dir, name), name,
                                 [](RecordReader& in, Az9cRecord& c) { az9cFields(in, c); });
}

}  // namespace okel
