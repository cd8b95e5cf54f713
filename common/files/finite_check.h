// Refusal of non-finite numbers before a file is written: walked over a field
// table in place of the writer, the check finds the first NaN or infinity, so
// that a failed computation never reaches a file as 0 or 1E+308.
#pragma once

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "common/files/records.h"

namespace okel {

class FiniteCheck {
 public:
  explicit FiniteCheck(std::string fileName) : name_(std::move(fileName)) {}
  void num(double v) {
    ++count_;
    if (!error_ && !std::isfinite(v)) {
      FileError e;
      e.file = name_;
      e.kind = FileError::Kind::Unwritable;
      e.valueIndex = count_;  // 1-based place of the field in the file
      e.token = std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
      error_ = e;
    }
  }
  void integer(int) { ++count_; }
  void text(const std::string&) { ++count_; }
  void endLine() {}
  const std::optional<FileError>& error() const { return error_; }

 private:
  std::string name_;
  int count_ = 0;
  std::optional<FileError> error_;
};

// Text of a record written through a field table (a function over the writer or
// the check), or the error naming the file and the place of a non-finite value.
template <class Fields>
Result<std::string> formatChecked(const std::string& fileName, Fields fields) {
  FiniteCheck check(fileName);
  fields(check);
  if (check.error()) return *check.error();
  RecordWriter out;
  fields(out);
  return out.str();
}

// Checks, formats and atomically writes a record to the file of dir named
// fileName without regard to letter case (an existing file keeps its spelling).
template <class Fields>
std::optional<FileError> writeChecked(const std::filesystem::path& dir, const std::string& fileName, Fields fields) {
  auto text = formatChecked(fileName, fields);
  if (!text) return text.error();
  return writeFileAtomic(findFileNoCase(dir, fileName), *text, fileName);
}

}  // namespace okel
