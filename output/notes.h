// The notes on the geometry that output shows after the calculation, as data:
// which notes apply, in order, with their texts; a screen lays them out.
#pragma once

#include <string>
#include <vector>

#include "common/files/okel.h"

namespace okel::output {

struct GeometryResult;

enum class NoteId {
  // pair
  UndercutPinion, UndercutWheel, NearBasePinion, NearBaseWheel,
  FalseContactPinion, PossibleFalseContactPinion, FalseContactWheel, PossibleFalseContactWheel,
  ThinTipPinion, ThinTipWheel,
  ContactRatioInsufficient, ContactRatioLow, TransverseContactRatioLow, OverlapVeryLow, OverlapLow,
  TipInterferencePinion, TipClearancePinion, TipInterferenceWheel, TipClearanceWheel, CheckTipClearancesShaper,
  // single gear
  Undercut, ThinTip, ThinTipHardening,
  // both
  FormMachinedPinion, FormMachinedWheel, SemitoppingWithoutToolData, Modifications,
};

struct Note {
  NoteId id;
  std::vector<std::string> lines;  // one line each on the page
};

struct NotesPage {
  std::string heading;      // "Note sulla geometria dell'ingranaggio:" / "... della dentatura:"
  std::vector<Note> notes;  // the notes of the pair or single-gear table, in order
  std::vector<Note> additions;  // form machining, semitopping, modifications
  // The page line by line: heading, the notes or "- nessuna nota", the additions.
  std::vector<std::string> lines() const;
  bool has(NoteId id) const;
};

inline constexpr const char* kNoNotes = "- nessuna nota";

// The notes of a computed geometry over the data it came from.
NotesPage geometryNotes(const GeometryResult& r, const OkelData& data);

// The note recommending a new printout after changes; added when modCount differs
// from outCount (the caller then sets outCount to modCount).
void addModificationNote(NotesPage& page, int modCount, int outCount, bool hasArchivePath);

}  // namespace okel::output
