// The values of a gear's drawing table, the forty records of its CAD code and
// the two code files "nome.txt" and "nome.wri"; the checks of the typed name.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "common/files/records.h"
#include "drawdata/drawing_job.h"
#include "drawdata/value_text.h"

namespace okel::drawdata {

// The values of gear g, each rounded as the table shows it. Lengths in mm,
// angles in degrees.
struct GearValues {
  double z = 0, zMate = 0;
  double Aw = 0, awUpper = 0, awLower = 0;
  double dw = 0, Dcf = 0, DcfL = 0;  // Dcf 99999: not defined
  double Mn = 0, alfaN = 0, beta = 0, betaB = 0;
  double x = 0, d = 0, db = 0, Da = 0;
  bool tipGiven = false;
  double daUpper = 0, daLower = 0;
  double Df = 0, H = 0, Ha0Mn = 0, roA0Mn = 0, U0Mn = 0, Us = 0;
  bool finished = false;  // Ibn and Ibn0 differ at 4 decimals
  bool span = false;      // a span analysis is stored
  double Zw = 0, Wn = 0, cutWnUpper = 0, cutWnLower = 0, WnUpper = 0, WnLower = 0, Bw = 0;
  bool pins = false;  // a pin analysis is stored
  double phi = 0, M = 0, cutMUpper = 0, cutMLower = 0, MUpper = 0, MLower = 0;
};
GearValues gearValues(const DrawingJob& job, int g);

struct DrawingRecord {
  std::string key, value;
};
inline constexpr int kRecordCount = 40;
// The forty key/value records of the CAD code (" Z =" ... " scost_M_i ="), with
// " -" and " -" where an analysis is not stored or no finishing follows the cut.
std::array<DrawingRecord, kRecordCount> drawingRecords(const GearValues& v, ValueStyle style);

// The code name: the file-name part of the typed path, every folder and a drive
// letter dropped ("c:\cad\pezzo", "../cad/pezzo" and "pezzo" all give "pezzo").
std::string cadCodeName(const std::string& typed);

struct CadNameCheck {
  enum class Verdict { Ok, Empty, Suffix, Quote, NoName, Reserved };
  Verdict verdict = Verdict::Ok;
  std::string message;  // for the screen; empty for Ok and Empty
};
// Empty: nothing typed. Suffix: a "." in the file-name part ("Senza suffisso!").
// Quote: a double quote. NoName: a path ending in a folder. Reserved: the code
// files would replace or be wiped with the working files of the working folder.
CadNameCheck checkCadName(const std::string& typed, const std::filesystem::path& workDir = ".");

// The code file's content: " Codice = " + name, the forty records, the notes.
RecordWriter cadCodeContent(const GearValues& v, const GearNotes& notes, const std::string& codeName, ValueStyle style);

// The two files of the typed path (relative to workDir unless absolute), each
// written atomically; when the second cannot be written the first is put back
// as it was, so that no code is left half-written.
std::optional<FileError> writeCadCode(const std::string& typed, const RecordWriter& content,
                                      const std::filesystem::path& workDir = ".");

}  // namespace okel::drawdata
