// The machining summary of a gear (the first 48 characters of its buildText)
// and the user's construction note that follows it.
#pragma once

#include <string>

namespace okel::input {

inline constexpr std::size_t kSummaryWidth = 48;

// DIN 3972 marker of a tool addendum: 0 arbitrary, 1, 2, 3 for profiles I, II, III.
int dinMarker(double Ha0Mn, double Mn);

// "- Profilo II e rettifica", "- Profilo arbitrario e finitura di utensile", ...;
// for form grinding from solid "- Ha0 simulato per rettifica dal pieno".
std::string machiningSummary(int dinMarker, int finish);

struct BuildText {
  std::string summary;  // without the padding blanks
  std::string note;
};
// Splits a stored buildText: the summary in characters 1-48, the note from 49 on.
BuildText splitBuildText(const std::string& text);
// The summary padded with blanks to 48 characters, then the note.
std::string composeBuildText(const BuildText& parts);

}  // namespace okel::input
