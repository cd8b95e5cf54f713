// The launcher's title screen.
#include "okel/title_screen.h"

namespace okel::launcher {

using frame::Color;

void showTitleScreen(frame::Program& program) {
  frame::Form& form = program.form();
  frame::Canvas& canvas = program.canvas();
  const bool wide = canvas.screenWidth() > 1000;
  const struct {
    double top;
    const char* text;
  } panels[] = {
      {0.27, "O  K E L  -  U  N  E  V      Ingranaggi  paralleli"},
      {0.511, "Progetto geometrico o verifica. Lavorazioni."},
      {0.56, "Indicazione tolleranze.   Dati per il disegno."},
      {0.609, "Grafici e rotazione dei profili reali dei denti."},
  };
  for (const auto& p : panels) {
    // Read against the page's width of 210 units, 0.17143 × 210 = 36 and 0.65714 × 210 = 138, so
    // each panel line runs from 36 to 174, inside the blue field's 31 to 179.
    const int id = form.addLabel(p.text, {0.17143, p.top, 0.65714, 0.05051});
    form.setLabelStyle(id, {"Arial", wide ? 18.0 : 13.8, true}, {255, 255, 255}, Color{0, 0, 200});
  }

  frame::Page& page = canvas.screenPage();
  page.clear();
  page.setScale({0, 0, 210, 148.5});
  page.setBackground({0, 0, 0});
  // The outer frame keeps a 10-unit margin on the 210 by 148.5 scale: 200 = 210 − 10 and 138.5 =
  // 148.5 − 10.
  page.box(10, 10, 200, 138.5, {150, 255, 255}, 2);
  page.fill(31, 35, 179, 113.5, {0, 0, 200});
  page.box(31, 35, 179, 113.5, {255, 240, 0}, 2);
  // The rule at 60 lies at 60 / 148.5 ≈ 0.40 of the height, between the title label at 0.27 and
  // the three lines that start at 0.511.
  page.line(31, 60, 179, 60, {255, 240, 0}, 2);
  form.refresh();
  form.focusKeyBox();
}

}  // namespace okel::launcher
