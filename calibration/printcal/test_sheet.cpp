// The printer test sheet.
#include "calibration/printcal/test_sheet.h"

#include <string>
#include <vector>

#include "calibration/printcal/printer_sides.h"

namespace okel::calibration {

namespace {
// Lines from x = 40 on the printer, step lines apart.
void sheetLines(frame::Canvas& c, const std::vector<std::string>& lines, double step) {
  // The first line prints at the current y; each later line first advances by step, and then x is
  // set back to 40.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) c.setLineStep(step), c.sL0y();
    c.sLxy(40, c.y());
    c.print(lines[i]);
  }
}
}  // namespace

void printTestSheet(frame::Canvas& c, double shortSide, double longSide) {
  const SheetScale s = sheetScale(shortSide, longSide);
  // The sheet's user extent comes from the measured sides, so the same drawing coordinates land at
  // corrected millimetres on paper.
  c.startSheet({0, 0, s.width, s.height}, {"Times New Roman", 12, false});
  // The rectangle of 180 x 250 units, one pen stroke round.
  const double corners[][2] = {{12, 15}, {192, 15}, {192, 265}, {12, 265}, {12, 15}};
  // Four segments join the five corners; the last corner repeats the first, which closes the 180 x
  // 250 rectangle.
  for (int i = 0; i < 4; ++i) c.line(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1]);

  c.sLxy(40, 100);
  sheetLines(c,
             {"Misurate accuratamente i lati del rettangolo.",
              "Dopo la taratura, dovranno risultare esattamente 180x250 mm.",
              "Con ciò il foglio virtuale equivale al foglio reale di 210x297 mm,",
              "e la scala scelta per i grafici si troverà rispettata in stampa.",
              "La taratura resta valida finché non si cambia la stampante predefinita."},
             1.2);
  // The 2.5 step applies only to the move onto the second block's first line; sheetLines then sets
  // 1.2 again.
  c.setLineStep(2.5);
  c.sL0y();
  sheetLines(c,
             {"Se un lato del rettangolo è fuori foglio, può essere a causa di un input",
              "errato: ripetete semplicemente la procedura richiamando printcal.",
              "Se il problema persiste, significa che la stampante ha un «settaggio» singolare.",
              "Provate per tentativi, introducendo valori via via più alti per il lato lungo."},
             1.2);
  // This only closes the document; printcal calls flushPrint right after it.
  c.endDocument();
}

}  // namespace okel::calibration
