// What the approval of a cutter writes: the gear's cutting record grown to 60
// values, for an internal gear its cut profile (AZ9E2) and the profiles of
// cutter and gear in their cutting engagement (ROTF1, ROTF2), and the changes
// to the gear's data in OKEL. Computed whole before anything is written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/files/az9c.h"
#include "common/files/az9e.h"
#include "common/files/okel.h"
#include "common/files/profile_points.h"
#include "common/files/rotg.h"
#include "shaper/analysis.h"

namespace okel::shaper {

// "ROTF1" (the cutter) or "ROTF2" (the gear).
std::string rotfFileName(int k);

// The cutting record of the approved cutter: the record output wrote with
// the items of the cutter changed, and the twelve values of the cutter.
Az9cRecord approvedRecord(const Az9cRecord& old, const ShaperGear& gear, const Analysis& a);

// The cutter's tooth in tooth reference (per module): fillet and involute cut
// by a sharp rack of addendum Ha0 at e0 (99 points), then 21 points of its tip
// rounding from the tangency to the tip circle. Empty when it cannot be sampled.
std::vector<Polar> cutterProfile(const Analysis& a);

// Roll angles (degrees) of the start and end of the cutting contact for the
// cutter (k = 1) or the gear (k = 2), as for the rotation of a pair with the
// cutting pressure angle in place of the working one.
std::pair<double, double> cuttingRollAngles(const ShaperGear& gear, const Analysis& a, int k);

struct ApprovalFiles {
  Az9cRecord record;
  std::optional<Az9eFile> az9e;           // internal gear with flag 1
  std::optional<RotGFile> rotf1, rotf2;   // the same, when the cutter's fillet could be made
  bool cutterFilletFailed = false;        // "Il programma non è in grado di elaborare il fillet dell'utensile."
  std::string refusal;                    // why the approval cannot be done (empty: it can)
};

// Everything the approval of gear g writes. title is the job title of the
// rotation files.
ApprovalFiles approvalFiles(const ShaperGear& gear, const Az9cRecord& old, const Analysis& a,
                            const std::string& title);

// Writes the files of an approval: the profiles first, the cutting record last.
std::optional<FileError> writeApprovalFiles(const std::filesystem::path& dir, int g, const ApprovalFiles& files);

// ROTF1 and ROTF2 deleted (a new cutter for an internal gear).
void removeRotf(const std::filesystem::path& dir);

// The gear's data in OKEL once its cutter is approved: addendum and tip
// rounding of the cutter, semitopping start as DaL, no protuberance nor hob
// head data, tip kind from the record, the pinion-cutter mark in block99, the
// load-capacity data cleared when the protuberance goes, an empty vodLine.
void applyApproval(OkelData& data, int g, const Az9cRecord& old, const Az9cRecord& record, const Analysis& a);

}  // namespace okel::shaper
