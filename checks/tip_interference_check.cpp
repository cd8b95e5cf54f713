// The tip interference table on the screen and in the printout.
#include "checks/tip_interference_check.h"

#include <cstdio>

#include "checks/tip_interference.h"

namespace okel::checks {

namespace {
const char* const kHeading = "Interferenza di testa tra pignone e dentatura interna";
// Columns where the right-aligned Dy2 and space texts end, shared by the heading and every row.
constexpr std::size_t kDyColumn = 11, kSpaceColumn = 29;

// Two decimals with a decimal comma; a mark where the circles do not meet.
std::string hundredths(double v) {
  char buf[64];
  // The == 0 test replaces a negative zero from fq2 with 0.0, so "-0,00" is never printed.
  std::snprintf(buf, sizeof buf, "%.2f", fq2(v) == 0 ? 0.0 : fq2(v));
  std::string s(buf);
  for (char& ch : s)
    if (ch == '.') ch = ',';
  return s;
}

// Pads only when the text would end before the column. When it would end exactly at the column or
// beyond, a single space is added instead, so the text ends one column further out or later.
// Example: empty line and "Dy2" at column 11 gives 8 spaces then "Dy2".
void endAt(std::string& line, std::size_t column, const std::string& text) {
  if (line.size() + text.size() < column)
    line.append(column - line.size() - text.size(), ' ');
  else
    line += ' ';
  line += text;
}

// Sets the step before sL0y; callers pass 1 for text lines, 0.5 after the help and 1.5 after a
// heading.
void next(frame::Canvas& c, double step = 1) {
  c.setLineStep(step);
  c.sL0y();
}

const std::vector<std::string>& notSignificant() {
  static const std::vector<std::string> lines = {
      "La verifica non viene effettuata in quanto non significativa,",
      "perché è in memoria un limite di testa per coniugazione.",
      "In sostituzione, la non interferenza si può verificare graficamente",
      "nella sezione Unev in rotazione, in grande scala.",
      "In alternativa si possono ripristinare provvisoriamentei limiti DaL ",
      "di ogni dentatura in sé.",
  };
  return lines;
}
}  // namespace

std::string tipTableHeading() {
  std::string line;
  endAt(line, kDyColumn, "Dy2");
  endAt(line, kSpaceColumn, "spazio");
  return line;
}

std::string tipTableRow(double Dy2, bool ok, double space) {
  std::string line;
  endAt(line, kDyColumn, hundredths(Dy2));
  endAt(line, kSpaceColumn, ok ? hundredths(space) : "***");
  return line;
}

const std::vector<std::string>& TipInterferenceCheck::localHelp() const {
  static const std::vector<std::string> lines = {
      "La tabella indica lo spazio intercorrente fra il punto al limite della",
      "evolvente in testa al dente del pignone, diametro DaL1, e i punti del profilo",
      "del dente interno per i diametri Dy2 indicati, a partire da Dy2 = DaL2.",
      "Se uno o più spazi iniziali risultano negativi, il progetto è da scartare",
      "per interferenza fuori dalla corretta zona d'ingranamento.",
  };
  return lines;
}

void TipInterferenceCheck::enter(bool) {
  // Step 0 always: this check has no dialogue, and fromMenu is ignored.
  ctx_.state.step = 0;
  redraw();
}

void TipInterferenceCheck::lines(frame::Canvas& c, bool withHelp) const {
  const OkelData& d = ctx_.job.data;
  // Both tipState values must be 1; otherwise only the explanation is printed, without the help or
  // the table, on the screen and on paper alike.
  if (d.gear1.tipState != 1 || d.gear2.tipState != 1) {
    for (const auto& line : notSignificant()) {
      c.printAt(0, c.y(), line);
      next(c);
    }
    return;
  }
  // Only printSection passes true, so the help goes on paper, while the screen shows it through
  // localHelp.
  if (withHelp) {
    for (const auto& line : localHelp()) {
      c.printAt(0, c.y(), line);
      next(c);
    }
    next(c, 0.5);
  }
  c.printAt(0, c.y(), tipTableHeading());
  next(c, 1.5);
  // The rows are recomputed from the job data on every redraw and print; none are stored in the
  // check table.
  for (const TipSpace& row : tipSpaces(tipInterferenceData(d))) {
    // A row whose circles do not meet (ok false) shows "***" in place of the space.
    c.printAt(0, c.y(), tipTableRow(row.Dy2, row.ok, row.space));
    next(c);
  }
}

void TipInterferenceCheck::redraw() {
  frame::Canvas& c = ctx_.canvas;
  startCheckPage(c, kHeading);
  // The heading is drawn by startCheckPage; the table starts at y 40 below it.
  c.sLxy(0, 40);
  lines(c, false);
  ctx_.form.refresh();
}

void TipInterferenceCheck::printSection(frame::Canvas& c) {
  next(c);
  c.printAt(0, c.y(), kHeading);
  next(c, 1.5);
  lines(c, true);
  // Closing rule from x -3 to 157, the same as the one that ends the tolerance section.
  c.line(-3, c.y(), 157, c.y());
}

}  // namespace okel::checks
