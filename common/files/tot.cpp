// TOT reader and writer: one field table, with the line breaks of either layout.
#include "common/files/tot.h"

namespace okel {

namespace {

// Passes values to the reader or writer and ends a line after the counts where
// the layout breaks.
template <class IO>
struct Grouped {
  // The reader or writer that every value is passed on to.
  IO& io;
  TotLayout layout;
  // The number of values passed so far, 1-based once brk has run.
  int count = 0;
  // Line breaks come after counts 12 and 24 for PerGear (lines of 12, 12, 8) and after 3, 18 and
  // 24 for Tool (lines of 3, 15, 6, 8). Count 32 ends the last line in both layouts. For example,
  // count 18 breaks only in Tool.
  void brk() {
    ++count;
    const bool perGear = count == 12 || count == 24;
    const bool tool = count == 3 || count == 18 || count == 24;
    if (count == 32 || (layout == TotLayout::PerGear ? perGear : tool)) io.endLine();
  }
  template <class T>
  void num(T& v) {
    io.num(v);
    brk();
  }
  template <class T>
  void integer(T& v) {
    io.integer(v);
    brk();
  }
  template <class T>
  void text(T& v) {
    io.text(v);
    brk();
  }
};

template <class IO, class T>
void totFields(Grouped<IO>& io, T& t) {
  io.text(t.header), io.text(t.sigla), io.text(t.gearName);
  io.num(t.Mn), io.num(t.alfaN), io.num(t.beta), io.num(t.betaB), io.num(t.alfaT);
  io.num(t.z), io.num(t.d), io.num(t.db), io.integer(t.finishKind);
  io.num(t.IbnMn), io.num(t.Ibn0Mn), io.num(t.x), io.num(t.Da), io.num(t.DaTopping), io.num(t.DaL);
  io.num(t.Ha0Mn), io.num(t.Hf0Mn), io.num(t.roA0Mn), io.num(t.U0Mn), io.num(t.u0Angle), io.num(t.rhoF0Mn);
  io.integer(t.toolForm), io.num(t.tauN), io.num(t.Hpf0Mn), io.num(t.rootArcY1);
  io.num(t.Hspa0Mn), io.num(t.alfaSpa0), io.num(t.Hspf0Mn), io.num(t.alfaSpf0);
}

}  // namespace

std::string totFileName(int g) { return g == 1 ? "TOT1" : "TOT2"; }

namespace {
// The writer is returned whole, so a refused value travels with it as its error.
RecordWriter totRecords(const TotFile& tot, TotLayout layout) {
  RecordWriter out;
  Grouped<RecordWriter> g{out, layout};
  totFields(g, tot);
  return out;
}
}  // namespace

// Gives the text even when a value was refused, because str() skips the writer's check.
std::string formatTot(const TotFile& tot, TotLayout layout) { return totRecords(tot, layout).str(); }

std::optional<FileError> writeTot(const std::filesystem::path& dir, const std::string& fileName, const TotFile& tot,
                                  TotLayout layout) {
  return writeFileAtomic(findFileNoCase(dir, fileName), totRecords(tot, layout), fileName);
}

Result<TotFile> readTot(const std::filesystem::path& dir, const std::string& fileName) {
  return readRecords<TotFile>(findFileNoCase(dir, fileName), fileName, [](RecordReader& in, TotFile& t) {
    // The layout does not matter here, since the reader's endLine does nothing; PerGear only
    // satisfies Grouped.
    Grouped<RecordReader> g{in, TotLayout::PerGear};
    totFields(g, t);
  });
}

}  // namespace okel
