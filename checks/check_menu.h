// The menu of the checks: its commands with captions, hot keys and the check
// each starts, the rules that enable them, and the help page. Plain C++.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace okel::checks {

// The checks by number: 1 tolerances, 2 span, 3 pins or balls, 4 chordal
// thickness, 5 and 6 conjugation, 7 pitches, 8 tip interference, 9 different
// centre distance; 0 is the menu.
enum CheckNumber {
  kMenu = 0,
  kTolerances,
  kSpan,
  kPins,
  kThickness,
  kFromDiameter,
  kFromContactRatio,
  kPitches,
  kTipInterference,
  kCentreDistance
};

struct CheckCommand {
  const char* caption;  // with the '&' before the hot key
  int key;              // the key code
  int check;            // the check it starts; 0 for Help and Esc
};

inline constexpr int kCommandCount = 11;
inline constexpr int kHelpCommand = 9, kEscCommand = 10;
const std::array<CheckCommand, kCommandCount>& checkCommands();

struct MenuFacts {
  bool pair = false;         // two gears (not a single gear)
  bool virtualPair = false;  // numbers of teeth not whole: conjugation only
  bool internalPair = false;
};

// A virtual pair allows only the conjugation checks; a single gear has no
// conjugation and no different centre distance; tip interference needs an
// internal pair. Help and Esc always.
std::array<bool, kCommandCount> enabledCommands(const MenuFacts& f);

// The help page: paragraphs, drawn with a rule between them.
const std::vector<std::vector<std::string>>& menuHelpParagraphs();

}  // namespace okel::checks
