// The check table of the thickness checks.
#include "common/check_table.h"

#include <stdexcept>
#include <utility>

namespace okel {

// Copies the seven stored columns of each of the ten rows. Column 8 (pin contact) is not in the
// stored form, so it keeps the zero of the cells_ initializer.
CheckTable::CheckTable(const Stored& stored) {
  for (std::size_t r = 0; r < 10; ++r)
    for (std::size_t c = 0; c < 7; ++c) cells_[r][c] = stored[r][c];
}

CheckTable::Stored CheckTable::stored() const {
  Stored s{};
  // Copies columns 1 to 7 only; column 8 is left out of the stored form.
  for (std::size_t r = 0; r < 10; ++r)
    for (std::size_t c = 0; c < 7; ++c) s[r][c] = cells_[r][c];
  return s;
}

namespace {
// Maps a 1-based gear and column to 0-based array indices, with the gear as the row offset. For
// example, gear 2, kCutFirst (4), column 3 gives row 5, column 2.
std::pair<std::size_t, std::size_t> cell(int gear, CheckRow row, int column) {
  // Both overloads of at(), and so every other method, go through this check. A gear other than 1
  // or 2, or a column outside 1 to 8, throws.
  if (gear < 1 || gear > 2 || column < 1 || column > 8) throw std::out_of_range("check table");
  return {static_cast<std::size_t>(gear - 1 + row), static_cast<std::size_t>(column - 1)};
}
}  // namespace

double& CheckTable::at(int gear, CheckRow row, int column) {
  const auto [r, c] = cell(gear, row, column);
  return cells_[r][c];
}

double CheckTable::at(int gear, CheckRow row, int column) const {
  const auto [r, c] = cell(gear, row, column);
  return cells_[r][c];
}

bool CheckTable::tolerancesAssigned(int gear) const {
  // Only the Ibn/Mn column of the two final-deviation rows is looked at; the cutting rows do not
  // count.
  return at(gear, kFinalFirst, kColIbnMn) != 0 || at(gear, kFinalSecond, kColIbnMn) != 0;
}

// Zeroes the stored-flag row and column 8 as well, so all analyses of the gear read as not stored
// afterwards.
void CheckTable::clearGear(int gear) {
  for (CheckRow row : {kFinalFirst, kFinalSecond, kCutFirst, kCutSecond, kStoredFlags})
    for (int c = 1; c <= 8; ++c) at(gear, row, c) = 0;
}

}  // namespace okel
