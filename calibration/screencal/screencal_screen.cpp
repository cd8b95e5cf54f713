// The screencal screen and its keys.
#include "calibration/screencal/screencal_screen.h"

#include "calibration/calibration_page.h"
#include "common/files/codici.h"
#include "common/frame/keys.h"

namespace okel::calibration {

namespace {
const std::vector<std::string>& instructions() {
  static const std::vector<std::string> lines = {
      "NEI PROGRAMMI GRAFICI UNEV e derivati il valore della scala in video serve",
      "a controllare l'inquadratura e vale per la scala effettiva in stampa.",
      "In default la scala corrisponde al foglio A4 di 210x297 mm.",
      "             OCCORRE  PERO'  EQUILIBRARE  LE  COORDINATE.",
      "Per la stampa provvede a tararle il programma printcal.",
      "La taratura si è resa necessaria anche in video a causa del differenziarsi",
      "del rapporto  base / altezza  degli schermi. Provvede il presente programma.",
      "Per equilibrare le coordinate in video:",
      "        insistere sul tasto « - » per restringere le ascisse, sul tasto « + » per ampliarle,",
      "        osservando i segmenti di scala. La taratura resterà valida per tutti i grafici.",
      "Battere  Esc  per uscire convalidando la messa a punto",
      "oppure  « R »  [« r »]  per ripristinare il formato di default.",
  };
  return lines;
}
}  // namespace

ScreencalScreen::ScreencalScreen(frame::Program& program)
    : program_(program), form_(program.form()), canvas_(program.canvas()) {}

void ScreencalScreen::start() {
  // The dispatcher is installed before CODICI is read, so that after a read failure Esc still
  // reaches dispatch and can end the program.
  form_.setDispatcher([this](int key) { dispatch(key); });
  const auto codici = readOrCreateCodici();
  // On a read error the factor stays at its default and is never drawn; the failure page waits for
  // Esc.
  if (!codici) return fail(codici.error().message());
  // The stored value is rounded to thousandths and clamped here, so every later step of "-" or "+"
  // moves exactly 0.001.
  factor_ = ScreenFactor(codici->screenFactor);
  draw();
}

void ScreencalScreen::draw() {
  startCalibrationPage(canvas_);
  writeLines(canvas_, 20, instructions(), canvas_.screenTextFont());
  // The vertical and the horizontal segment of 200 units with their end ticks,
  // on the drawing's own scale (308.2 x factor wide), placed on the page.
  const double pts[][2] = {{6.5, 24}, {5, 24}, {5, 224}, {205, 224}, {205, 222.5}};
  const frame::UserScale& page = kCalibrationPage;
  frame::Page& p = canvas_.screenPage();
  // The four lines join the five points in turn: the tick at the top, the vertical segment from 24
  // to 224, the horizontal one from 5 to 205, and the end tick. Only the horizontal extent follows
  // the factor, which is what lets the user compare the two.
  for (int i = 0; i < 4; ++i) {
    const PagePoint a = segmentPoint(pts[i][0], pts[i][1], factor_.value(), page.left, page.width, page.height);
    const PagePoint b = segmentPoint(pts[i + 1][0], pts[i + 1][1], factor_.value(), page.left, page.width, page.height);
    p.line(a.x, a.y, b.x, b.y, frame::kBlack, 2);
  }
  form_.refresh();
  form_.focusKeyBox();
}

void ScreencalScreen::dispatch(int key) {
  // Codes 91 to 999 drop by 32, so lowercase 'r' (114) becomes 'R' (82); Esc, '-' and '+' are
  // below 91 and stay as they are, and codes from 1000 up are untouched.
  if (key > 90 && key < 1000) key -= 32;
  if (failed_) {
    if (key == frame::kKeyEsc) program_.end();
    return;
  }
  switch (key) {
    case '-':
      // A step that would leave the 500 to 3000 range changes nothing and returns false, so the
      // page is not redrawn.
      if (factor_.narrower()) draw();
      return;
    case '+':
      if (factor_.wider()) draw();
      return;
    case 'R':
      // R does not redraw: the neutral factor 1 is written to CODICI at once and the program ends.
      factor_.reset();
      return storeAndEnd();
    case frame::kKeyEsc: return storeAndEnd();
    default: return;
  }
}

void ScreencalScreen::storeAndEnd() {
  // Read again just before writing: only the factor changes.
  auto codici = readOrCreateCodici();
  if (!codici) return fail(codici.error().message());
  // value() is milli_ divided by 1000, so the stored factor has at most three decimals.
  codici->screenFactor = factor_.value();
  // After a failed write failed_ is set, so only Esc is handled from then on and it ends without
  // another write.
  if (auto err = writeCodici(*codici)) return fail(err->message());
  program_.end();
}

void ScreencalScreen::fail(const std::string& message) {
  failed_ = true;
  // The failure page replaces the segments; dispatch ignores "-", "+" and R once failed_ is set,
  // so they are not drawn again.
  startCalibrationPage(canvas_);
  writeLines(canvas_, 40, {message, "La taratura non è stata registrata. Battere  Esc  per uscire."},
             canvas_.screenTextFont());
  form_.refresh();
  form_.focusKeyBox();
}

}  // namespace okel::calibration
