// Archive copies: layout, concealment, name checks.
#include "common/files/archive.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "common/files/handoff.h"
#include "common/gearmath.h"
#include "common/numtext.h"

namespace okel {

namespace fs = std::filesystem;

double archiveKey(int secondsOfDay) { return secondsOfDay < 300 ? 43219 : secondsOfDay; }

namespace {

// Reversible concealment: the teeth first (they feed the others), then the
// module, which feeds the centre distance. k lies between 300 and 86400.
struct Concealed {
  double Aw, Mn, alfaN, beta, Z1, Z2;
};

Concealed conceal(const OkelData& d, double k) {
  const double q = k / 1000;
  Concealed c;
  c.Z2 = d.Z2 * q + 13;
  c.Z1 = d.Z1 * q + 29;
  c.Mn = d.Mn * (1 + q * q) / (1 + fsn(d.Z2) * fsn(d.Z2));
  c.alfaN = d.alfaN * q / 2 + 2 + fcs(d.Z1);
  c.beta = d.beta * q / 0.7 + 3 * (2 + fsn(d.Z1 + d.Z2));
  c.Aw = d.pair.Aw * (1 + q / 3.6) + d.Mn;
  return c;
}

void reveal(const Concealed& c, double k, OkelData& d) {
  const double q = k / 1000;
  d.Z2 = (c.Z2 - 13) / q;
  d.Z1 = (c.Z1 - 29) / q;
  // Tooth numbers are whole: drop the rounding noise of the division.
  d.Z2 = std::fabs(d.Z2 - fq0(d.Z2)) < 1e-6 ? fq0(d.Z2) : d.Z2;
  d.Z1 = std::fabs(d.Z1 - fq0(d.Z1)) < 1e-6 ? fq0(d.Z1) : d.Z1;
  d.Mn = c.Mn * (1 + fsn(d.Z2) * fsn(d.Z2)) / (1 + q * q);
  d.alfaN = (c.alfaN - 2 - fcs(d.Z1)) * 2 / q;
  d.beta = (c.beta - 3 * (2 + fsn(d.Z1 + d.Z2))) * 0.7 / q;
  d.pair.Aw = (c.Aw - d.Mn) / (1 + q / 3.6);
}

// The groups every copy has, in order. D is OkelData (reading) or const (writing);
// C the concealed values.
template <class IO, class D, class C>
void mandatoryFields(IO& io, D& d, C& c, int& pairFlag) {
  io.integer(pairFlag), io.num(c.Aw), io.num(d.Bu), io.num(d.helixType), io.num(d.HarMn), io.num(c.Mn);
  io.num(c.alfaN), io.num(c.beta), io.num(c.Z1), io.num(d.gear1.X), io.num(d.gear1.DaL), io.num(d.gear1.Da);
  io.num(c.Z2), io.num(d.gear2.X), io.num(d.gear2.DaL), io.num(d.gear2.Da);
  io.endLine();
  for (auto* g : {&d.gear1, &d.gear2}) io.num(g->IbnMn), io.num(g->Ibn0Mn), io.num(g->Ha0Mn), io.num(g->roA0Mn), io.num(g->U0Mn);
  io.num(d.sign2);
  io.endLine();
  io.num(d.gear1.H0), io.num(d.gear2.H0), io.num(d.gear1.tauN), io.num(d.gear2.tauN), io.num(d.gear1.Hpf0);
  io.num(d.gear2.Hpf0), io.integer(d.vodLine.ints[0]), io.integer(d.vodLine.ints[1]);
  io.endLine();
  for (auto& v : d.block15) io.num(v), io.endLine();
  for (auto& row : d.block99) io.num(row[0]), io.num(row[1]), io.endLine();
  io.text(d.pair.memo), io.text(d.pair.sigla);
  for (auto& t : d.vodLine.texts) io.text(t);
  io.text(d.gear1.buildText), io.text(d.gear2.buildText);
  io.endLine();
}

std::string upperFile(std::string s) {
  // Only f, i, l, e are taken as capitals: the example copies are FILE1 to FILE3.
  for (char& c : s)
    if (c == 'f' || c == 'i' || c == 'l' || c == 'e') c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The file-name part of a typed path: after the last separator, or after the
// first ':' when there is none.
bool isExample(const std::string& typed) {
  if (typed.size() < 5) return false;
  const std::string tail = upperFile(typed.substr(typed.size() - 5));
  return tail == "FILE1" || tail == "FILE2" || tail == "FILE3";
}

}  // namespace

namespace {
RecordWriter archiveRecords(const OkelData& data) {
  const double k = data.block99[0][0];
  Concealed c = conceal(data, k);
  int pairFlag = data.Z1 != 0 ? 1 : 3;
  RecordWriter out;
  mandatoryFields(out, data, c, pairFlag);
  out.num(0), out.num(0), out.integer(data.gear1.tipState), out.integer(data.gear2.tipState);
  out.endLine();
  for (const auto& row : data.checkTable) {
    for (double v : row) out.num(v);
    out.endLine();
  }
  out.integer(data.gear1.tipKind), out.integer(data.gear2.tipKind);
  out.endLine();
  return out;
}
}  // namespace

std::string formatArchive(const OkelData& data) { return archiveRecords(data).str(); }

ArchiveTarget archiveTarget(const fs::path& path) {
  std::error_code ec;
  const auto st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return ArchiveTarget::New;
  // A file without any write permission is kept as read-only even where the
  // user could override it.
  constexpr auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if (!fs::is_regular_file(st) || (st.permissions() & anyWrite) == fs::perms::none || ::access(path.c_str(), W_OK) != 0)
    return ArchiveTarget::NotWritable;
  return ArchiveTarget::Existing;
}

std::optional<FileError> writeArchive(const fs::path& path, const OkelData& data, const std::string& typedPath) {
  if (archiveTarget(path) == ArchiveTarget::NotWritable) {
    FileError e;
    e.file = typedPath;
    e.kind = FileError::Kind::Unwritable;
    return e;
  }
  return writeFileAtomic(path, archiveRecords(data), typedPath);
}

Result<OkelData> parseArchive(const std::string& content, const std::string& displayName) {
  RecordReader in(displayName, content);
  OkelData d;
  Concealed c{};
  int pairFlag = 0;
  mandatoryFields(in, d, c, pairFlag);
  if (in.failed()) return *in.error();
  const double k = d.block99[0][0];
  if (!(k >= 300 && k <= 86400)) {
    FileError e;
    e.file = displayName;
    e.kind = FileError::Kind::OutOfRange;
    e.valueIndex = 16 + 11 + 8 + 15 + 1;  // after A1, A2, A3 and block15: the key
    e.token = std::to_string(k);
    return e;
  }
  reveal(c, k, d);
  // A damaged copy can reveal a value past the largest double: the copy's error,
  // named in the order of revealing (the teeth feed the others).
  const std::pair<double, int> revealed[] = {{d.Z2, 13}, {d.Z1, 9}, {d.Mn, 6}, {d.alfaN, 7}, {d.beta, 8}, {d.pair.Aw, 2}};
  for (const auto& [value, index] : revealed) {
    if (std::isfinite(value)) continue;
    FileError e;
    e.file = displayName;
    e.kind = FileError::Kind::OutOfRange;
    e.valueIndex = index;
    e.token = shortestText(value);
    return e;
  }
  if (pairFlag == 3) d.Z1 = 0;
  d.Dm1 = d.block15[4];

  // Optional groups of newer copies. Older ones end after the tip line, whose
  // first two values then are the tip kinds: 16-bit integers, checked as read.
  d.gear1.tipState = d.gear2.tipState = 1;
  if (!in.atEnd()) {
    in.integer(d.gear1.tipKind), in.integer(d.gear2.tipKind), in.integer(d.gear1.tipState), in.integer(d.gear2.tipState);
    if (!in.atEnd()) {
      for (auto& row : d.checkTable)
        for (auto& v : row) in.num(v);
    }
    if (!in.failed() && !in.atEnd()) in.integer(d.gear1.tipKind), in.integer(d.gear2.tipKind);
    if (in.failed()) return *in.error();
  }
  d.kind = d.Z1 == 0 ? 2 : 3;
  d.alfaT = fat(ftn(d.alfaN) / fcs(d.beta));
  d.pair.Xsum = d.gear2.X + d.sign2 * d.gear1.X;
  return d;
}

std::string fileNameOf(const std::string& typed) {
  const auto sep = typed.find_last_of("\\/");
  if (sep != std::string::npos) return typed.substr(sep + 1);
  const auto colon = typed.find(':');
  return colon == std::string::npos ? typed : typed.substr(colon + 1);
}

fs::path archiveFilePath(const std::string& typed) {
  std::string p = typed;
  std::replace(p.begin(), p.end(), '\\', '/');
  return fs::path(p);
}

Result<OkelData> readArchive(const fs::path& path, const std::string& typedPath) {
  auto content = readWholeFile(path, typedPath);
  if (!content) return content.error();
  return parseArchive(*content, typedPath);
}

ArchiveNameCheck checkArchiveName(const std::string& typed, const fs::path& workDir) {
  ArchiveNameCheck r;
  if (typed.find('"') != std::string::npos) {
    r.verdict = ArchiveNameCheck::Verdict::Quote;
    r.message = " Percorso e NOME del file   -   NIENTE VIRGOLETTE !";
    return r;
  }
  const std::string name = fileNameOf(typed);
  const auto dot = name.find('.');
  const std::string base = name.substr(0, dot);
  const std::string suffix = dot == std::string::npos ? "" : name.substr(dot + 1);
  std::string tooLong;
  if (base.size() > 30) tooLong = "             NOME DEL FILE MOLTO LUNGO !  Accorciare";
  if (suffix.size() > 3) tooLong = "   -   SUFFISSO DEL FILE TROPPO LUNGO !" + tooLong;
  if (!tooLong.empty()) {
    r.verdict = ArchiveNameCheck::Verdict::TooLong;
    r.message = tooLong;
    return r;
  }
  if (isExample(typed)) {
    r.verdict = ArchiveNameCheck::Verdict::Example;
    r.message = "  Vietato ri-registrare uno dei file di esempio con lo stesso nome!";
    return r;
  }
  // A copy named like a working file of this folder would be overwritten or
  // wiped at the end of the job.
  const fs::path target = archiveFilePath(typed);
  std::error_code ec;
  const fs::path resolved = target.is_absolute() ? target : workDir / target;
  const fs::path folder = fs::weakly_canonical(fs::absolute(resolved, ec).parent_path(), ec);
  const fs::path work = fs::weakly_canonical(fs::absolute(workDir, ec), ec);
  const std::string file = target.filename().string();
  bool reserved = false;
  for (const char* pattern : kWipePatterns) reserved = reserved || matchesWipePattern(file, pattern);
  for (const char* fixed : {"CODICI", kHandoffFileName, kOkelFileName}) reserved = reserved || matchesWipePattern(file, fixed);
  if (reserved && folder == work) {
    r.verdict = ArchiveNameCheck::Verdict::WorkingFile;
    r.message = "  Nome riservato ai file di lavoro nella cartella corrente: scegliere un altro nome!";
  }
  return r;
}

std::string keptArchivePath(const std::string& typed) { return isExample(typed) ? std::string() : typed; }

}  // namespace okel
