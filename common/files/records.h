// Comma-separated records: values read in sequence regardless of line breaks,
// texts between double quotes, numbers with a point; atomic file replacement and
// the error value every reader returns.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace okel {

// What went wrong with a file, shown to the user as one Italian sentence.
struct FileError {
  enum class Kind {
    Missing, Unreadable, EndedEarly, NotANumber, OutOfRange, Unwritable,
    TooLarge,          // far larger than any file of the suite (OKEL is under 10 kB)
    ValueNotWritable,  // a value the writer refused: its text would not read back
  };
  std::string file;   // the name as the user knows it ("OKEL", "CODICI", ...)
  Kind kind = Kind::Missing;
  int valueIndex = 0;  // 1-based position of the offending value
  int line = 0;        // its line, where the writer knows it
  std::string token;   // the offending text
  std::string message() const;
  // The file is not there, cannot be opened or is far too large: nothing in it was read.
  bool missingOrUnreadable() const {
    return kind == Kind::Missing || kind == Kind::Unreadable || kind == Kind::TooLarge;
  }
};

// The first line of a program that cannot start because a file it needs is
// missing or cannot be read (the second line is the error's message).
inline constexpr const char* kMissingFileTitle = "File di lavoro mancante o illeggibile:";

// A value read from a file, or the reason it could not be.
template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(FileError error) : error_(std::move(error)) {}
  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  const FileError& error() const { return error_; }

 private:
  std::optional<T> value_;
  FileError error_;
};

// Reads values one after the other. The first failure is kept and every later
// read is a no-op, so a field table can be walked to the end and checked once.
class RecordReader {
 public:
  RecordReader(std::string fileName, std::string content);

  void num(double& v);
  void integer(int& v);  // a 16-bit integer of the old files; a fraction is rounded
  void text(std::string& v);
  void endLine() {}  // line breaks carry no meaning for a reader

  bool failed() const { return error_.has_value(); }
  const std::optional<FileError>& error() const { return error_; }
  // True when no value is left (blanks and line breaks aside).
  bool atEnd();
  int valuesRead() const { return count_; }

 private:
  // The next raw value; false (and an EndedEarly error) when none is left.
  bool next(std::string& token, bool& quoted);
  void fail(FileError::Kind kind, const std::string& token);

  std::string name_;
  std::string data_;
  std::size_t pos_ = 0;
  bool lineStart_ = true;
  int count_ = 0;
  std::optional<FileError> error_;
};

// Writes values the suite's way: comma-separated, texts quoted, numbers in their
// shortest text with a point, integers without one, one record per line.
// A value the reader would refuse (not finite, a text past the largest double,
// an integer beyond 16 bits) is kept as the writer's error, and the file is
// then not written at all (writeFileAtomic with the writer).
class RecordWriter {
 public:
  void num(double v);
  void integer(int v);
  void text(const std::string& v);
  void endLine();
  // The text as written so far, refused values included: for tests and for
  // formats embedded in others. A file is written by passing the writer itself
  // to writeFileAtomic, never its str(), so that the check applies.
  const std::string& str() const { return out_; }
  // The first refused value, its place counted as the reader counts it (the
  // file's name is filled in by writeFileAtomic).
  const std::optional<FileError>& error() const { return error_; }

 private:
  void separate();
  void refuse(const std::string& token);
  std::string out_;
  bool lineStart_ = true;
  int count_ = 0;
  int line_ = 1;
  std::optional<FileError> error_;
};

// The file in dir whose name equals name without regard to letter case (the exact
// name first); dir/name when there is none.
std::filesystem::path findFileNoCase(const std::filesystem::path& dir, const std::string& name);

// The largest file the suite reads: no file it writes comes near (OKEL is under
// 10 kB), and the menu reads its files before every key.
inline constexpr std::uintmax_t kMaxFileSize = 1u << 20;

// Reads a whole file; a larger one than kMaxFileSize is an error.
Result<std::string> readWholeFile(const std::filesystem::path& path, const std::string& displayName);

// Replaces path with content atomically: a temporary file in the same folder,
// flushed to disk, then renamed over the old one. On failure the old file stays.
// For text as it was read (a copy of a file); records go through the overload
// below. Temporary files of earlier writes of path whose program was killed are
// removed first.
std::optional<FileError> writeFileAtomic(const std::filesystem::path& path, const std::string& content,
                                         const std::string& displayName);
// The same for the records of a writer; a refused value writes nothing and
// gives the error with the file's name.
std::optional<FileError> writeFileAtomic(const std::filesystem::path& path, const RecordWriter& records,
                                         const std::string& displayName);

// Writes the records of a field table (a function template over the writer) to
// the file of dir named fileName without regard to letter case: an existing file
// keeps its spelling; a refused value writes nothing.
template <class Fields>
std::optional<FileError> writeRecords(const std::filesystem::path& dir, const std::string& fileName, Fields fields) {
  RecordWriter out;
  fields(out);
  return writeFileAtomic(findFileNoCase(dir, fileName), out, fileName);
}

// Walks a field table (a function template over the reader or writer) to read a
// whole file; fails when the file is missing, short or garbled.
template <class T, class Fields>
Result<T> readRecords(const std::filesystem::path& path, const std::string& displayName, Fields fields) {
  auto content = readWholeFile(path, displayName);
  if (!content) return content.error();
  RecordReader in(displayName, std::move(*content));
  T value{};
  fields(in, value);
  if (in.failed()) return *in.error();
  return value;
}

}  // namespace okel
