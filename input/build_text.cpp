// buildText: DIN marker, machining summary, split and composition.
#include "input/build_text.h"

#include "common/files/okel.h"
#include "common/gearmath.h"

namespace okel::input {

// The tool addendum, after fq4, is compared first with the two profile constants and only then
// with fp3 of the module; a module that is not positive never gives 3.
int dinMarker(double Ha0Mn, double Mn) {
  const double h = fq4(Ha0Mn);
  if (h == fq4(kProfileIHa0Mn)) return 1;
  if (h == fq4(kProfileIIHa0Mn)) return 2;
  if (Mn > 0 && h == fp3(Mn)) return 3;
  return 0;
}

std::string machiningSummary(int marker, int finish) {
  // Form grinding gives its own summary whatever the marker.
  if (finish == kFormGrinding) return "- Ha0 simulato per rettifica dal pieno";
  static const char* const profile[] = {"- Profilo arbitrario e ", "- Profilo I e ", "- Profilo II e ",
                                        "- Profilo III e "};
  const char* word = finish == kGrinding ? "rettifica" : finish == kShaving ? "sbarbatura" : "finitura di utensile";
  // A marker outside 0 to 3 reads as an arbitrary profile.
  return std::string(profile[marker >= 0 && marker <= 3 ? marker : 0]) + word;
}

BuildText splitBuildText(const std::string& text) {
  BuildText parts;
  parts.summary = text.substr(0, std::min(text.size(), kSummaryWidth));
  // Trailing blanks are trimmed; a summary of blanks only becomes empty, since npos + 1 wraps to
  // 0.
  parts.summary.erase(parts.summary.find_last_not_of(' ') + 1);
  if (text.size() > kSummaryWidth) parts.note = text.substr(kSummaryWidth);
  return parts;
}

std::string composeBuildText(const BuildText& parts) {
  std::string s = parts.summary.substr(0, std::min(parts.summary.size(), kSummaryWidth));
  // The summary is cut or padded to exactly kSummaryWidth, so splitBuildText finds the note at the
  // same place and gets the same trimmed summary back.
  s.resize(kSummaryWidth, ' ');
  return s + parts.note;
}

}  // namespace okel::input
