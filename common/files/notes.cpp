// The note files of the drawing data.
#include "common/files/notes.h"

namespace okel {

namespace {
template <class Io, class Notes>
void noteFields(Io& io, Notes& notes) {
  // Each note is one quoted text on its own line. The reader needs all fourteen, otherwise it
  // reports EndedEarly.
  for (auto& n : notes) {
    io.text(n);
    io.endLine();
  }
}
}  // namespace

// The number is used as given: gear 3 gives "Fnote3.txt", since nothing limits it to 1 or 2.
std::string noteFileName(int gear) { return "Fnote" + std::to_string(gear) + ".txt"; }

Result<GearNotes> readNotes(int gear, const std::filesystem::path& dir) {
  const std::string name = noteFileName(gear);
  return readRecords<GearNotes>(findFileNoCase(dir, name), name,
                                [](RecordReader& in, GearNotes& notes) { noteFields(in, notes); });
}

std::optional<FileError> writeNotes(int gear, const GearNotes& notes, const std::filesystem::path& dir) {
  GearNotes copy = notes;
  return writeRecords(dir, noteFileName(gear), [&](RecordWriter& out) { noteFields(out, copy); });
}

}  // namespace okel
