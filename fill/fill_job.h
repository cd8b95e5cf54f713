// What fill examines: the gear of the first machining pass, its cut profile and
// its finishing profiles; the framing of the fillet region, the parts of a
// profile drawn, and the choice written back for the second pass. No Qt.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/files/az9e.h"
#include "common/files/az9f.h"
#include "common/files/gra.h"
#include "common/files/handoff.h"
#include "common/files/records.h"
#include "plots/viewer/plot_scale.h"

namespace okel::fill {

struct FillJob {
  HandoffFile handoff;
  int g = 1;        // 1 pinion, 2 wheel or single gear
  double mn = 0;    // normal module, mm
  double beta = 0;  // helix angle, degrees
  int finish = 0;   // finishing kind of the gear
  std::string title;
  GraFile gra;  // GRA1 or GRA2
  Az9eFile cut;

  bool helical() const { return beta != 0; }
  int profileCount() const { return gra.profileCount; }
};

// The gear of the state (gear 2 from 220 on) with its GRA and AZ9E; a GRA with
// no profiles is an error naming it.
Result<FillJob> loadFillJob(const std::filesystem::path& dir);
Result<Az9fFile> loadProfile(const std::filesystem::path& dir, const FillJob& job, int k);

// The framing of the fillet region (module units, y the radius): centred on
// (rf + r1) / 2 with h = 1.1 (r1 - rf) / (2 0.75), or on (r0 + r1) / 2 from the
// finishing profile's first radius r0 when it lies below the root; widened when
// the half width r sin(theta) of the cut point at r1 passes 0.8 2.93508 h. The
// space centre line stands at 0.75 of the half width right of the centre.
plots::Framing filletFraming(const FillJob& job, const Az9fFile* finishing);

// The parts of profile k drawn over the cut profile, polar, space reference:
// the finishing profile from its first point to the crossing, the cut profile
// up to its last point below the crossing (the final profile there), and the
// finished involute from the crossing on to r1. Without a crossing (indices 0,
// or the whole bottom ground) the finishing profile alone is final.
struct ProfileParts {
  std::vector<Polar> finishingToCrossing;
  std::vector<Polar> cutToCrossing;
  std::vector<Polar> finishingFromCrossing;
};
ProfileParts profileParts(const Az9eFile& cut, const Az9fFile& f);

// The arc of radius r from the centre line (theta 0) to theta in 10 equal steps.
std::vector<Polar> arcTo(double r, double theta);

// "0": GRA with profile k chosen, AZ9G of the gear with its title and the
// crossing of profile k, the record with state 212 or 222 and curGear the
// gear's machining status.
std::optional<FileError> writeChoice(const std::filesystem::path& dir, const FillJob& job, int k, const Az9fFile& f);

// Esc: the machining status of the gear of the record's state becomes 0, and the
// menu's state.
std::optional<FileError> writeRejection(const std::filesystem::path& dir);

}  // namespace okel::fill
