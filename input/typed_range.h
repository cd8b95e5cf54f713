// The bounds of every value typed into input: numbers below 10^6 (a length of a
// million millimetres is no gear) and at most 10 000 teeth. One check, made on
// Enter for every box whose screen calls it a number. Plain C++.
#pragma once

namespace okel::input {

enum class Typed {
  Text,    // a name, a switch, a command or a note: not checked
  Number,  // a length, an angle, a coefficient or a ratio
  Teeth,   // a number of teeth
};

inline constexpr double kTypedLimit = 1e6;     // |value| below this
inline constexpr double kTeethLimit = 10000;   // teeth up to this

// True when the typed value v may be taken by a box of the given kind.
bool typedInRange(double v, Typed kind);

// The refusal on the prompt line, in the style of the boxes' own ("ERRATO ...").
const char* typedOutOfRangeMessage(Typed kind);

}  // namespace okel::input
