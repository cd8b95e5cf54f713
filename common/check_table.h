// The check table of the thickness checks as the checks work on it: the seven
// columns stored in OKEL, an eighth (contact diameter of the pins) kept in memory
// only, the rows of each gear and its "tolerances assigned" flag.
#pragma once

#include <array>

namespace okel {

// Rows of gear g are g, g+2, g+4, g+6, g+8 (odd rows pinion, even rows wheel).
enum CheckRow {
  kFinalFirst = 0,   // final first deviation
  kFinalSecond = 2,  // final second deviation
  kCutFirst = 4,     // cutting first deviation
  kCutSecond = 6,    // cutting second deviation
  kStoredFlags = 8,  // 1 in a column when that analysis is stored
};

// Columns (1-based as in the file).
enum CheckColumn {
  kColIbnMn = 1,  // deviation as Ibn/Mn (Ibn0/Mn for the cutting rows)
  kColSpan = 2,   // span: Zw, Wn, Bw, Dw
  kColDeviationMm = 3,
  kColPins = 4,  // pin or ball diameter, nominal M
  kColPinDeviation = 5,
  kColChord = 6,  // DysN, S-yN
  kColChordDeviation = 7,
  kColPinContact = 8,  // contact diameter of the pins, in memory only
};

class CheckTable {
 public:
  using Stored = std::array<std::array<double, 7>, 10>;

  CheckTable() = default;
  explicit CheckTable(const Stored& stored);
  // The seven stored columns, as OKEL holds them.
  Stored stored() const;

  // The value of gear g (1 or 2), row g + row, column 1..8.
  double& at(int gear, CheckRow row, int column);
  double at(int gear, CheckRow row, int column) const;

  // Column 1, row g or g+2 not 0.
  bool tolerancesAssigned(int gear) const;
  // Rows g to g+8 of all eight columns to 0.
  void clearGear(int gear);

 private:
  std::array<std::array<double, 8>, 10> cells_{};
};

}  // namespace okel
