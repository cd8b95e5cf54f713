// CODICI: the installation's settings (printer and screen calibration, the
// elaboration numbering). Every value is carried; each writer changes only its own.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "common/files/records.h"

namespace okel {

inline constexpr const char* kCodiciFileName = "CODICI";

struct Codici {
  // line 1: carried unchanged
  std::array<double, 5> line1Reals{};
  std::array<std::string, 2> line1Texts;
  std::array<int, 4> line1Ints{};
  // line 2
  int line2Int1 = 0;
  std::array<double, 2> line2Reals{};
  double printerShortSide = 180;  // measured side of the printer test rectangle, mm
  double printerLongSide = 250;
  double line2Value6 = 105;       // carried (the plot programs use 105 in its place)
  double line2Value7 = 0;
  int line2Int8 = 0;
  double line2Value9 = 0;
  // line 3
  double screenFactor = 1;  // abscissa factor of the screen drawings
  std::string code = "AA";  // elaboration code, two capital letters
  int number = 0;           // elaboration number, 1 to 99

  // The next job's code and number: 1..99 under one code, then the code advances
  // (AZ99 -> BA1, ZZ99 -> AA1); a code that is not two capital letters restarts at AA1.
  void advanceNumbering();
  // The printer's user scale: calibrated only when both sides measure within 0.8..1.2
  // of their nominal 180 x 250 mm, else 203.4 x 272.9.
  double printerScaleWidth() const;
  double printerScaleHeight() const;
  // The screen factor, 1 when the stored one is not positive.
  double screenScale() const;
};

// "Elaborazione n. " + code + " /" + number + " ." + modCount, numbers with their
// leading blank: "Elaborazione n. AB / 6 . 1".
std::string elaborationHeader(const std::string& code, int number, int modCount);

Result<Codici> readCodici(const std::filesystem::path& dir = ".");
std::optional<FileError> writeCodici(const Codici& c, const std::filesystem::path& dir = ".");
// Reads CODICI; when it does not exist, creates it with neutral values first.
// Fails (without writing) when it exists but cannot be read.
Result<Codici> readOrCreateCodici(const std::filesystem::path& dir = ".");
// Reads, advances the numbering and writes back (a new job).
Result<Codici> advanceCodiciNumbering(const std::filesystem::path& dir = ".");

}  // namespace okel
