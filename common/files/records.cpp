// Comma-separated record reader and writer, case-blind file lookup, atomic writes.
#include "common/files/records.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/numtext.h"

namespace okel {

namespace fs = std::filesystem;

// The message is in Italian and chosen by kind. The text after the switch covers a kind outside
// the enumerators.
std::string FileError::message() const {
  const std::string f = "Il file \"" + file + "\"";
  switch (kind) {
    case Kind::Missing: return f + " non esiste.";
    case Kind::Unreadable: return f + " non si può leggere.";
    case Kind::EndedEarly:
      return f + " è incompleto: finisce prima del valore " + std::to_string(valueIndex) + ".";
    case Kind::NotANumber:
      return f + " è danneggiato: il valore " + std::to_string(valueIndex) + " (\"" + token + "\") non è un numero.";
    case Kind::OutOfRange:
      return f + " è danneggiato: il valore " + std::to_string(valueIndex) + " (\"" + token + "\") è fuori campo.";
    case Kind::TooLarge: return f + " è danneggiato: è troppo grande (oltre 1 MB).";
    case Kind::Unwritable: return f + " non si può scrivere.";
    case Kind::ValueNotWritable:
      return f + " non è stato scritto: il valore " + std::to_string(valueIndex) + " (riga " + std::to_string(line) +
             ", \"" + token + "\") non si potrebbe rileggere.";
  }
  return f + " non è valido.";
}

RecordReader::RecordReader(std::string fileName, std::string content)
    : name_(std::move(fileName)), data_(std::move(content)) {}

// Only the first failure is kept, so later calls do nothing and the error names the earliest bad
// value. A token longer than 40 characters is cut to 40 plus "...".
void RecordReader::fail(FileError::Kind kind, const std::string& token) {
  if (error_) return;
  FileError e;
  e.file = name_;
  e.kind = kind;
  e.valueIndex = count_;
  e.token = token.size() > 40 ? token.substr(0, 40) + "..." : token;
  error_ = e;
}

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isBreak(char c) { return c == '\n' || c == '\r'; }
}  // namespace

// Looks ahead without moving pos_. Trailing blanks, line breaks and the byte 0x1A count as the
// end.
bool RecordReader::atEnd() {
  std::size_t p = pos_;
  while (p < data_.size() && (isBlank(data_[p]) || isBreak(data_[p]) || data_[p] == '\x1a')) ++p;
  return p >= data_.size();
}

// count_ grows before the scan, so an error's valueIndex is the 1-based place, over the whole
// file, of the value being read.
bool RecordReader::next(std::string& token, bool& quoted) {
  if (error_) return false;
  ++count_;
  // At the start of a line, blank lines are skipped; after a comma an empty
  // value stands for itself.
  while (pos_ < data_.size() && (isBlank(data_[pos_]) || (lineStart_ && isBreak(data_[pos_])))) ++pos_;
  // Data ending, or the byte 0x1A appearing, before a value means the file ended early.
  if (pos_ >= data_.size() || data_[pos_] == '\x1a') {
    fail(FileError::Kind::EndedEarly, "");
    return false;
  }
  token.clear();
  quoted = data_[pos_] == '"';
  if (quoted) {
    // A quoted text runs to the next double quote, even across line breaks, and an unclosed quote
    // takes the rest of the file. Anything between the closing quote and the separator is dropped:
    // "ab"xy,1 reads ab and then 1.
    const std::size_t close = data_.find('"', pos_ + 1);
    const std::size_t end = close == std::string::npos ? data_.size() : close;
    token = data_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = close == std::string::npos ? end : close + 1;
    while (pos_ < data_.size() && !isBreak(data_[pos_]) && data_[pos_] != ',') ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < data_.size() && !isBreak(data_[pos_]) && data_[pos_] != ',') ++pos_;
    // Leading blanks were already skipped, so only the trailing ones are trimmed next.
    token = data_.substr(start, pos_ - start);
    while (!token.empty() && isBlank(token.back())) token.pop_back();
  }
  // Consume the separator: one comma, or one line break (CR LF counts as one).
  lineStart_ = true;
  // After a comma lineStart_ stays false, so a break that follows is not skipped and reads as an
  // empty value. "1,,2" reads 1, an empty value and 2.
  if (pos_ < data_.size() && data_[pos_] == ',') {
    ++pos_;
    lineStart_ = false;
  } else if (pos_ < data_.size() && data_[pos_] == '\r') {
    ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  } else if (pos_ < data_.size() && data_[pos_] == '\n') {
    ++pos_;
  }
  return true;
}

void RecordReader::num(double& v) {
  std::string token;
  bool quoted = false;
  if (!next(token, quoted)) return;
  // An empty unquoted value reads as 0. An empty quoted "" fails as not a number.
  if (token.empty() && !quoted) {
    v = 0;
    return;
  }
  const char* first = token.data();
  const char* last = token.data() + token.size();
  // A leading '+' is skipped because from_chars rejects one: "+1.5" reads 1.5.
  if (!quoted && first != last && *first == '+') ++first;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // Rejects quoted values and trailing garbage ("1.5x"). It also rejects out-of-range text, and
  // "inf" or "nan", which from_chars would otherwise accept.
  if (quoted || ec != std::errc() || ptr != last || !std::isfinite(value)) {
    fail(FileError::Kind::NotANumber, token);
    return;
  }
  v = value;
}

void RecordReader::integer(int& v) {
  double value = 0;
  num(value);
  if (error_) return;
  // Rounds half up: 2.5 gives 3 and -2.5 gives -2. The range is 16-bit signed, so 32767.4 reads
  // 32767 while 32767.5 fails as OutOfRange.
  const double r = std::floor(value + 0.5);
  if (r < -32768 || r > 32767) {
    fail(FileError::Kind::OutOfRange, shortestText(value));
    return;
  }
  v = static_cast<int>(r);
}

void RecordReader::text(std::string& v) {
  std::string token;
  bool quoted = false;
  if (!next(token, quoted)) return;
  v = token;  // an unquoted value (the zeros some programs write) is taken as it stands
}

namespace {
// True when the reader takes text back as a finite number (the shortest text of
// a value within 15 digits of the largest double rounds past it).
bool readsBack(const std::string& text) {
  double back = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
  return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(back);
}
}  // namespace

// A comma goes before every value except the first on a line. count_ numbers values over the whole
// file, 1-based like the reader's.
void RecordWriter::separate() {
  if (!lineStart_) out_ += ',';
  lineStart_ = false;
  ++count_;
}

// Only the first refusal is kept. The text is still built, and the caller learns of the refusal
// through error().
void RecordWriter::refuse(const std::string& token) {
  if (error_) return;
  FileError e;
  e.kind = FileError::Kind::ValueNotWritable;
  e.valueIndex = count_;
  e.line = line_;
  e.token = token;
  error_ = e;
}

void RecordWriter::num(double v) {
  separate();
  // A non-finite value is written as 0 but refused, so the file is not written through the
  // RecordWriter overload below.
  if (!std::isfinite(v)) {
    refuse(std::isnan(v) ? "nan" : v > 0 ? "inf" : "-inf");
    out_ += '0';
    return;
  }
  const std::string text = shortestText(v);
  // A value whose text would not read back as finite is refused, even though the text is still
  // appended.
  if (!readsBack(text)) refuse(text);
  out_ += text;
}

void RecordWriter::integer(int v) {
  separate();
  // The limits are the reader's 16-bit range, so every integer written here reads back.
  if (v < -32768 || v > 32767) refuse(std::to_string(v));
  out_ += std::to_string(v);
}

void RecordWriter::text(const std::string& v) {
  separate();
  // A text never holds a double quote or a line break: they would end it early.
  std::string clean = v;
  // Example: say "5" becomes say '5'. A break becomes a blank, so the text stays on one line.
  std::replace(clean.begin(), clean.end(), '"', '\'');
  std::replace(clean.begin(), clean.end(), '\n', ' ');
  std::replace(clean.begin(), clean.end(), '\r', ' ');
  out_ += '"' + clean + '"';
}

void RecordWriter::endLine() {
  out_ += '\n';
  lineStart_ = true;
  ++line_;
}

// The exact name is tried first. Otherwise the first case-blind match in iteration order is
// returned. With no match the exact path is returned, so a writer creates the file with the
// spelling given.
fs::path findFileNoCase(const fs::path& dir, const std::string& name) {
  const fs::path exact = dir / name;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  const std::string wanted = lower(name);
  // An empty dir means the current directory, but the returned path is still built on dir as
  // given.
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (lower(it->path().filename().string()) == wanted) return dir / it->path().filename();
  }
  return exact;
}

// The checks run in order: missing, not a regular file or size unreadable, larger than
// kMaxFileSize, then open and read. The read is binary, so CR bytes reach the reader unchanged.
Result<std::string> readWholeFile(const fs::path& path, const std::string& displayName) {
  FileError e;
  e.file = displayName;
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (ec || !fs::exists(status)) {
    e.kind = FileError::Kind::Missing;
    return e;
  }
  // file_size is asked only of a regular file; any other type reports Unreadable.
  const std::uintmax_t size = fs::is_regular_file(status) ? fs::file_size(path, ec) : 0;
  if (!fs::is_regular_file(status) || ec) {
    e.kind = FileError::Kind::Unreadable;
    return e;
  }
  if (size > kMaxFileSize) {
    e.kind = FileError::Kind::TooLarge;
    return e;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    e.kind = FileError::Kind::Unreadable;
    return e;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) {
    e.kind = FileError::Kind::Unreadable;
    return e;
  }
  return ss.str();
}

namespace {
// Removes the temporary files that earlier writes of the same file left behind
// when their program was killed: ".NAME.tmp" and the id of a process that is gone.
void removeStaleTemporaries(const fs::path& dir, const std::string& fileName) {
  // Uses the same naming as writeFileAtomic's temporary: "." plus the name plus ".tmp" plus a
  // process id.
  const std::string prefix = "." + fileName + ".tmp";
  std::vector<fs::path> stale;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string id = name.substr(prefix.size());
    // The suffix must be 1 to 9 digits, so stol cannot overflow.
    if (id.size() > 9 || !std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); })) continue;
    const auto pid = static_cast<pid_t>(std::stol(id));
    // A temporary is stale only when it is not this process's and kill with signal 0 reports
    // ESRCH. Any other error, such as EPERM, keeps the file.
    if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) stale.push_back(it->path());
  }
  // Failed removals are ignored.
  for (const auto& p : stale) fs::remove(p, ec);
}
}  // namespace

std::optional<FileError> writeFileAtomic(const fs::path& path, const std::string& content,
                                         const std::string& displayName) {
  FileError e;
  e.file = displayName;
  e.kind = FileError::Kind::Unwritable;
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  removeStaleTemporaries(dir, path.filename().string());
  // The temporary sits in the target's directory, so the rename stays on one filesystem. The pid
  // suffix stops two processes writing the same file from sharing one temporary.
  const fs::path tmp = dir / ("." + path.filename().string() + ".tmp" + std::to_string(::getpid()));
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return e;
  std::size_t done = 0;
  bool ok = true;
  while (done < content.size()) {
    // write may store fewer bytes than asked, so the loop continues. A return of 0 or less stops
    // the loop as a failure.
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // fsync runs before the rename, so the content is on disk before the name points at it. close is
  // called and checked even after an earlier failure.
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  // rename replaces an existing target in one step. On any failure the temporary is unlinked and
  // the old file stays as it was.
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return e;
  }
  return std::nullopt;
}

std::optional<FileError> writeFileAtomic(const fs::path& path, const RecordWriter& records,
                                         const std::string& displayName) {
  // A writer that refused a value returns its error with the file name filled in. Nothing is
  // written, not even the temporary.
  if (records.error()) {
    FileError e = *records.error();
    e.file = displayName;
    return e;
  }
  return writeFileAtomic(path, records.str(), displayName);
}

}  // namespace okel
