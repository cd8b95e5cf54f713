// The job of the drawing data: the files read at start (hand-off record,
// CODICI, OKEL, the note files) and what the designer adds per gear: notes,
// tip-diameter and centre-distance deviations, the CAD code's name. Plain C++.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/check_table.h"
#include "common/files/handoff.h"
#include "common/files/notes.h"
#include "common/files/okel.h"

namespace okel::drawdata {

// Deviations of the tip diameter, mm; not given when the upper one was left empty.
struct TipTolerance {
  bool given = false;
  double upper = 0, lower = 0;
  std::string upperText;  // as typed
};

struct GearDrawing {
  GearNotes notes;
  TipTolerance tip;
  std::string codeName;  // the CAD code written last, empty when none
  std::string path;      // the text typed for it
};

struct DrawingJob {
  std::filesystem::path dir = ".";
  HandoffRecord record;
  std::string header;  // "Elaborazione n. ..." of CODICI and modCount
  OkelData data;
  CheckTable table;
  std::array<GearDrawing, 2> gears;         // pinion, wheel (or single gear)
  double centreUpper = 0, centreLower = 0;  // deviations of the centre distance, mm
  bool centreChanged = false;
  std::string lastName;                   // the last CAD name typed
  std::vector<std::string> noteProblems;  // note files present but unreadable

  bool pair() const { return data.isPair(); }
  GearDrawing& gear(int g) { return gears.at(static_cast<std::size_t>(g - 1)); }
  const GearDrawing& gear(int g) const { return gears.at(static_cast<std::size_t>(g - 1)); }
  bool centreToleranceGiven() const { return centreUpper != 0 || centreLower != 0; }
  // Finishing kind of gear g (3: form grinding from the solid).
  int finish(int g) const { return g == 1 ? data.finish1 : data.finish2; }
};

// Reads the record, CODICI (created when missing), OKEL and the note files (a
// missing one leaves the notes empty). On failure the error names the file.
std::optional<FileError> startDrawingJob(DrawingJob& job);

// The span analysis stored for gear g by the checks, with values that make
// sense (a broken table with the flag but no span counts as none).
bool spanStored(const DrawingJob& job, int g);
bool pinsStored(const DrawingJob& job, int g);
// Neither a span nor a pin measurement chosen for gear g (row g of columns 2 and 4 zero).
bool measurementsMissing(const DrawingJob& job, int g);
// A finishing operation follows the cut: Ibn and Ibn0 differ at 4 decimals.
bool finished(const OkelData& d, int g);

}  // namespace okel::drawdata
