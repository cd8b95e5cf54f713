// The cutting analysis of a machining run: the cut profile of the gear written
// to AZ9E and read back, and, for a gear that is only cut, the contact limit on
// the mate and the files GRA, AZ9G and RotG of the pass.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "common/engine/cross.h"
#include "common/engine/cut_profile.h"
#include "common/files/az9g.h"
#include "common/files/gra.h"
#include "common/files/rotg.h"
#include "machining/contact_limit.h"
#include "machining/job.h"

namespace okel::machining {

enum class CutOutcome {
  Done,
  NotAnalysable,   // the pinion-type cutter's fillet cannot be defined (cutter flag < 0)
  SeekFailed,      // the fillet does not meet the involute: AZ9E written with its failure flag
  ErrorCondition,  // the profile cannot be computed; nothing written
  FileFailed,      // AZ9E could not be written or read back
};

struct CutAnalysis {
  CutOutcome outcome = CutOutcome::ErrorCondition;
  CutProfile cut;
  ProfilePolar polar{};  // the cut profile as read back from AZ9E, with its tip corner
  std::optional<FileError> fileError;
  double Mn = 0;        // mm
  double Dpf0() const;  // mm
};

// The cut profile of the gear of the job; AZ9E written and read back when it
// could be computed. A fillet given as an arc without its radius or without the
// start of the involute (a form-machined gear) is an error condition.
CutAnalysis analyseCut(const std::filesystem::path& dir, const MachiningJob& job);

// Whether RotG1 and RotG2 are there for the rotation of the pair, the gear of
// the job counting as written when wrote is true.
std::pair<int, int> rotGFlags(const std::filesystem::path& dir, const MachiningJob& job, bool wrote);

// GRA of a gear whose pass has no finishing profile chosen: grinding kind 0,
// the tip data of the cutting record, rDpf the start of the cut involute.
GraFile cutGra(const MachiningJob& job, double rDpfMn, int resultsFlag, int profileCount, std::pair<int, int> rot);
// AZ9G of a cut gear: tip data, root flag, the new DaL values (mm, 0 unchanged),
// both tipState values and the RotG flags.
Az9gFile cutAz9g(const MachiningJob& job, const ContactLimit& limit, std::pair<int, int> rot);
// Carries a pass's contact limit and RotG flags into an AZ9G.
void setAz9gLimits(Az9gFile& f, const MachiningJob& job, const ContactLimit& limit, std::pair<int, int> rot);
// RotG of gear g of a pair: header, profile (cut, or cut and finishing joined
// at their crossing), tip land.
RotGFile makeRotG(const MachiningJob& job, const ProfilePolar& cut, const ProfilePolar* finishing,
                  const Crossing& crossing);

struct CutPass {
  CutAnalysis analysis;
  ContactLimit limit;
  std::optional<FileError> fileError;  // a file of the pass that could not be written
};

// The whole first pass of a gear that is only cut, from the loaded job to the
// files: the analysis, the contact limit applied to job.okel, RotG (pairs),
// GRA and AZ9G. OKEL and the hand-off record are left to the caller.
CutPass runCutPass(const std::filesystem::path& dir, MachiningJob& job);

}  // namespace okel::machining
