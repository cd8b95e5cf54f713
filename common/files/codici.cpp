// CODICI reader and writer, elaboration numbering and calibration rules.
#include "common/files/codici.h"

namespace okel {

namespace fs = std::filesystem;

namespace {
// Three lines. The sizes of line1Reals, line1Texts, line1Ints and line2Reals decide how many
// values the first two lines hold. The third line is the screen factor, the elaboration code and
// its number.
template <class IO, class C>
void codiciFields(IO& io, C& c) {
  for (auto& v : c.line1Reals) io.num(v);
  for (auto& t : c.line1Texts) io.text(t);
  for (auto& i : c.line1Ints) io.integer(i);
  io.endLine();
  io.integer(c.line2Int1);
  for (auto& v : c.line2Reals) io.num(v);
  io.num(c.printerShortSide), io.num(c.printerLongSide), io.num(c.line2Value6), io.num(c.line2Value7);
  io.integer(c.line2Int8), io.num(c.line2Value9);
  io.endLine();
  io.num(c.screenFactor), io.text(c.code), io.integer(c.number);
  io.endLine();
}

// Only the ASCII capitals A to Z count; lower case or accented letters fail.
bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Accepts a measurement within 20 percent of nominal. 200/180 is about 1.11 and passes; 230/180 is
// about 1.28 and fails.
bool ratioAccepted(double measured, double nominal) {
  const double r = measured / nominal;
  return r >= 0.8 && r <= 1.2;
}
}  // namespace

// Codes run from AA to ZZ, each with numbers 1 to 99. A code that is not two capitals restarts at
// AA 1. For AZ at 99 the result is BA 1, and ZZ at 99 wraps to AA 1.
void Codici::advanceNumbering() {
  if (code.size() != 2 || !isCapital(code[0]) || !isCapital(code[1])) {
    code = "AA";
    number = 1;
    return;
  }
  if (number > 98) {
    number = 1;
    if (code == "ZZ") {
      code = "AA";
    } else if (code[1] == 'Z') {
      ++code[0];
      code[1] = 'A';
    } else {
      ++code[1];
    }
  } else {
    // Negative numbers restart at 1, 0 becomes 1 and 98 becomes 99.
    number = number < 0 ? 1 : number + 1;
  }
}

// Scales only when both sides pass; otherwise the default 203.4 is used. A short side of 190 with
// a long side of 260 gives 203.4 * 190 / 180, about 214.7.
double Codici::printerScaleWidth() const {
  const bool ok = ratioAccepted(printerShortSide, 180) && ratioAccepted(printerLongSide, 250);
  return ok ? 203.4 * printerShortSide / 180 : 203.4;
}

double Codici::printerScaleHeight() const {
  const bool ok = ratioAccepted(printerShortSide, 180) && ratioAccepted(printerLongSide, 250);
  return ok ? 272.9 * printerLongSide / 250 : 272.9;
}

// A zero or negative factor gives 1.
double Codici::screenScale() const { return screenFactor > 0 ? screenFactor : 1; }

// basicStr puts a space before a non-negative number. Code AB, number 5 and modCount 0 give
// "Elaborazione n. AB / 5 . 0".
std::string elaborationHeader(const std::string& code, int number, int modCount) {
  auto basicStr = [](int n) { return (n >= 0 ? " " : "") + std::to_string(n); };
  return "Elaborazione n. " + code + " /" + basicStr(number) + " ." + basicStr(modCount);
}

Result<Codici> readCodici(const fs::path& dir) {
  return readRecords<Codici>(findFileNoCase(dir, kCodiciFileName), kCodiciFileName,
                             [](RecordReader& in, Codici& c) { codiciFields(in, c); });
}

std::optional<FileError> writeCodici(const Codici& c, const fs::path& dir) {
  RecordWriter out;
  codiciFields(out, c);
  return writeFileAtomic(findFileNoCase(dir, kCodiciFileName), out, kCodiciFileName);
}

Result<Codici> readOrCreateCodici(const fs::path& dir) {
  auto c = readCodici(dir);
  // Any error other than a missing file is passed back unchanged. Only a missing CODICI creates a
  // fresh record with two blank texts, and it is written before being returned.
  if (c || c.error().kind != FileError::Kind::Missing) return c;
  Codici fresh;
  fresh.line1Texts = {" ", " "};
  if (auto err = writeCodici(fresh, dir)) return *err;
  return fresh;
}

Result<Codici> advanceCodiciNumbering(const fs::path& dir) {
  auto c = readOrCreateCodici(dir);
  if (!c) return c;
  c->advanceNumbering();
  // If the write fails, the error is returned instead of the advanced record, so the caller never
  // uses a number not stored on disk.
  if (auto err = writeCodici(*c, dir)) return *err;
  return c;
}

}  // namespace okel
