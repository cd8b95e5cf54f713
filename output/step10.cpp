// Step 10: hob data and exchange files after the geometry.
#include "output/step10.h"

#include <array>

#include "output/exchange_files.h"
#include "output/hob_data.h"

namespace okel::output {

Step10Result runStep10(OkelData& data, const GeometryResult& r, int calcDoneAtStart, const std::filesystem::path& dir,
                       const std::string& header) {
  Step10Result out;
  // A failed geometry writes no file and changes no data.
  if (!r.ok()) return out;

  // Hob data first, so that TOT carries the data OKEL is written with.
  std::array<GearHobResult, 2> hob;
  for (int g : {1, 2}) {
    const GearGeometry& gg = r.gear(g);
    if (!gg.computed) continue;
    // The working set uses the gear's computed shift and the pair's alfaT, and its diameters are
    // derived again after that change.
    WorkingSet ws = gearWorkingSet(data, g, gg.x);
    ws.alfaT = r.alfaT;
    ws.deriveDiameters();
    GearHobResult& h = hob[static_cast<std::size_t>(g - 1)];
    h = computeHobData(data, ws);
    (g == 1 ? data.finish1 : data.finish2) = h.finishKind;
    (g == 1 ? data.u0Angle1 : data.u0Angle2) = 5;
    applyHobData(data, g, h.hob);
    if (!h.message.empty()) out.messages.push_back(h.message);
  }

  // Returns false once an error is stored, so each loop stops at the first failed file; written
  // keeps the files before it.
  auto record = [&out](const std::string& name, std::optional<FileError> e) {
    if (e)
      out.error = std::move(e);
    else
      out.written.push_back(name);
    return !out.error;
  };
  for (int g : {1, 2}) {
    if (!hasTotFile(r, g)) continue;
    if (!record(totFileName(g), writeTot(dir, totFileName(g), makeTot(data, r, g, header)))) return out;
  }
  // With calcDoneAtStart nonzero, only the TOT files are written.
  if (calcDoneAtStart != 0) return out;
  for (int g : {1, 2}) {
    if (!r.gear(g).computed) continue;
    // hob is read only for computed gears, which are the ones the first loop filled.
    const Az9cRecord c = makeAz9c(data, r, g, hob[static_cast<std::size_t>(g - 1)]);
    if (!record(az9cFileName(g), writeAz9c(dir, g, c))) return out;
  }
  return out;
}

}  // namespace okel::output
