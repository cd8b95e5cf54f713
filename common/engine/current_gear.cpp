// Current gear from OKEL and the cutting record.
#include "common/engine/current_gear.h"

#include "common/engine/tool.h"
#include "common/numtext.h"
#include "common/okel_gear.h"

namespace okel {

// The tool addendum and tip radius go into the working set, replacing the values currentGear took
// from OKEL. hMn is recomputed from the record by rackDepth, replacing the default currentGear
// set.
void CurrentGear::applyCuttingRecord(const Az9cRecord& c) {
  ws.Ha0Mn = c.Ha0Mn;
  ws.roA0Mn = c.rhoA0Mn;
  finishKind = c.finishKind;
  hMn = rackDepth(c);
}

CurrentGear currentGear(const OkelData& data, int g) {
  CurrentGear cg;
  cg.ws = gearWorkingSet(data, g);
  const GearBlock& b = data.gear(g);
  cg.DaL = b.DaL, cg.tipState = b.tipState, cg.Da = b.Da;
  cg.IbnMn = b.IbnMn, cg.U0Mn = b.U0Mn;
  // The finishing kind comes from the pair-level fields finish1 and finish2, not from the gear
  // block.
  cg.finishKind = g == 1 ? data.finish1 : data.finish2;
  cg.title = gearName(g, data.isPair(), cg.ws.s);
  // This default treats Xg0 as 0. Call applyCuttingRecord afterwards to get the record's depth.
  cg.hMn = b.Ha0Mn - b.roA0Mn;  // until a cutting record gives Xg0
  return cg;
}

CurrentGear s54900(const OkelData& data) { return currentGear(data, 1); }
CurrentGear s55000(const OkelData& data) { return currentGear(data, 2); }

Result<Az9cRecord> readCuttingRecord(const std::filesystem::path& dir, int g) {
  auto rec = readAz9c(dir, g);
  // Reader errors (missing, short or garbled file) pass through unchanged; only a record that was
  // read gets the checks below.
  if (!rec) return rec;
  // Places of Mn (L2.5) and z (L3.3) in the sequence of values.
  constexpr int kMnIndex = 13 + 5, kZIndex = 13 + 12 + 3;
  // Builds an out-of-range error naming the file of gear g, the value's position and its shortest
  // text form.
  auto refuse = [&](int index, double value) {
    FileError e;
    e.file = az9cFileName(g);
    e.kind = FileError::Kind::OutOfRange;
    e.valueIndex = index;
    e.token = shortestText(value);
    return e;
  };
  // The negated comparisons also refuse NaN for Mn and rbMn.
  if (!(rec->Mn > 0)) return refuse(kMnIndex, rec->Mn);
  if (!(rec->rbMn > 0)) return refuse(kMnIndex + 1, rec->rbMn);
  // Only a tooth count of exactly 0 is refused; a negative count passes.
  if (rec->z == 0) return refuse(kZIndex, rec->z);
  return rec;
}

}  // namespace okel
