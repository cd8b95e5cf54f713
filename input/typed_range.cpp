// The bounds of typed values.
#include "input/typed_range.h"

#include <cmath>

namespace okel::input {

bool typedInRange(double v, Typed kind) {
  if (kind == Typed::Text) return true;
  // The negated comparison refuses NaN and infinities as well as any |v| of 1e6 or more.
  if (!(std::fabs(v) < kTypedLimit)) return false;
  // 10000 teeth is still accepted; 10000.5 is not.
  return kind != Typed::Teeth || v <= kTeethLimit;
}

const char* typedOutOfRangeMessage(Typed kind) {
  return kind == Typed::Teeth ? "      ERRATO   numero di denti oltre 10000 !" : "      ERRATO   valore fuori campo !";
}

}  // namespace okel::input
