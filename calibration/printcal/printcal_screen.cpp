// The printcal screen and its keys.
#include "calibration/printcal/printcal_screen.h"

#include "calibration/calibration_page.h"
#include "calibration/printcal/printer_sides.h"
#include "calibration/printcal/test_sheet.h"
#include "common/files/codici.h"
#include "common/frame/keys.h"
#include "common/numtext.h"

namespace okel::calibration {

namespace {
// The list is built once, on the first call, and kept; its empty entries become blank lines.
const std::vector<std::string>& instructions() {
  static const std::vector<std::string> lines = {
      "printcal ha lo scopo di tarare la scala per ottenere una corrispondenza esatta",
      "tra le misure dei disegni in millimetri e quelle stampate dalla stampante predefinita.",
      "",
      "Accendere la stampante predefinita e battere Invio. Si ottiene la stampa",
      "di un rettangolo con istruzioni per la taratura.",
      "Misurati i due lati del rettangolo, introdurli nelle caselle che compariranno:",
      "il rettangolo sarà ristampato con la nuova scala per controllo.",
      "",
      "Taratura attraverso un file PDF: se non è configurata alcuna stampante, il foglio diventa",
      "un file PDF nella cartella  stampe  della cartella di lavoro",
      "(o nella cartella indicata dalla variabile d'ambiente OKEL_PRINT_DIR).",
      "Stampare il PDF sulla stampante reale, misurare i lati e introdurre i dati misurati;",
      "stampare poi sulla stessa stampante reale il secondo PDF, per controllo.",
      "",
      "SI CONSIGLIA di salvare il file Codici anche con altro nome riferito alla stampante,",
      "per ripristinarlo quando si torna a quella stampante dopo averne usata un'altra.",
      "",
      "Battere  Esc  per uscire senza modifiche.",
  };
  return lines;
}
}  // namespace

PrintcalScreen::PrintcalScreen(frame::Program& program)
    : program_(program), form_(program.form()), canvas_(program.canvas()) {}

void PrintcalScreen::start() {
  // Each label is created before its box and passed to it; the four ids returned are the ones that
  // boxKey, boxClick and the take methods compare against.
  shortLabel_ = form_.addLabel(" Lato corto misurato in mm", {0.1, 0.40, 0.8, 0.04});
  shortBox_ = form_.addBox("latoCorto", {0.1, 0.43, 0.8, 0.03}, shortLabel_);
  longLabel_ = form_.addLabel(" Lato lungo misurato in mm", {0.1, 0.49, 0.8, 0.04});
  longBox_ = form_.addBox("latoLungo", {0.1, 0.52, 0.8, 0.03}, longLabel_);
  // Form keys go to dispatch, box keys to boxKey and box clicks to boxClick; the print hook keeps
  // the last print's message and whether it succeeded.
  form_.setDispatcher([this](int key) { dispatch(key); });
  form_.setBoxKeyHandler([this](int box, int code) { return boxKey(box, code); });
  form_.setBoxClickHandler([this](int box) { boxClick(box); });
  program_.setPrintHook([this](const frame::PrintOutcome& r) {
    printNote_ = r.message;
    printed_ = r.ok;
  });
  form_.sLabNo();

  const auto codici = readOrCreateCodici();
  // A CODICI that cannot be read or created leaves the screen in the Failed stage, so only Esc
  // works from then on.
  if (!codici) return fail(codici.error().message());
  showInstructions();
}

void PrintcalScreen::showInstructions() {
  startCalibrationPage(canvas_);
  frame::FontSpec bold = canvas_.screenTextFont();
  bold.bold = true;
  writeLines(canvas_, 10, instructions(), bold);
  form_.refresh();
  form_.focusKeyBox();
}

void PrintcalScreen::fail(const std::string& message) {
  stop({message, "La taratura non è stata registrata. Battere  Esc  per uscire."});
}

void PrintcalScreen::stop(const std::vector<std::string>& lines) {
  // In the Failed stage dispatch ignores every key but Esc, so no sheet can be printed again.
  stage_ = Stage::Failed;
  form_.sLabNo();
  startCalibrationPage(canvas_);
  writeLines(canvas_, 40, lines, canvas_.screenTextFont());
  form_.refresh();
  form_.focusKeyBox();
}

void PrintcalScreen::dispatch(int key) {
  // Esc ends the program from any stage; any other key, not only Enter, prints the first sheet
  // while the instructions are shown.
  if (key == frame::kKeyEsc) return program_.end();
  if (stage_ != Stage::Instructions) return;
  askSides();
}

void PrintcalScreen::askSides() {
  // The first sheet uses the nominal sides, which sheetScale turns into 203.4 x 272.9.
  printTestSheet(canvas_, kNominalShortSide, kNominalLongSide);
  program_.flushPrint();  // the sheet is out: the screen says where
  stage_ = Stage::Sides;
  shortSide_.reset();
  drawSidesPage("");
  for (int id : {shortLabel_, longLabel_}) form_.setLabelVisible(id, true);
  for (int id : {shortBox_, longBox_}) form_.setBoxText(id, ""), form_.setBoxVisible(id, true);
  form_.focusBox(shortBox_);
}

void PrintcalScreen::drawSidesPage(const std::string& message) {
  startCalibrationPage(canvas_);
  const frame::FontSpec font = canvas_.screenTextFont();
  std::vector<std::string> lines = {"Fatti gli input, il rettangolo sarà ristampato per controllo."};
  if (!printNote_.empty()) lines.push_back(printNote_);
  writeLines(canvas_, 85, lines, font);
  // The message goes in red, two and a half lines below the first line, clear of the print note;
  // later text returns to black.
  if (!message.empty()) {
    canvas_.setColor(frame::kRed);
    writeLines(canvas_, 85 + 2.5 * kCalibrationLine, {message}, font);
    canvas_.setColor(frame::kBlack);
  }
  form_.refresh();
}

// Returns true when the key is consumed: Esc ends the program and Enter takes the box's value; any
// other key returns false.
bool PrintcalScreen::boxKey(int box, int code) {
  if (code == frame::kKeyEsc) {
    program_.end();
    return true;
  }
  if (code != frame::kKeyEnter) return false;
  if (box == shortBox_) takeShortSide();
  else if (box == longBox_) takeLongSide();
  return true;
}

void PrintcalScreen::boxClick(int box) {
  // Clicking the short box during side entry empties it and drops the accepted value, so the long
  // side is refused until the short one is confirmed again.
  if (box != shortBox_ || stage_ != Stage::Sides) return;
  form_.setBoxText(shortBox_, "");
  shortSide_.reset();
}

void PrintcalScreen::takeShortSide() {
  const SideReading side = readSide(form_.boxText(shortBox_), kNominalShortSide, "corto");
  // A refused short side empties its box and drops any earlier short value, then shows the reason
  // and keeps the focus there.
  if (!side.ok) {
    form_.setBoxText(shortBox_, "");
    shortSide_.reset();
    drawSidesPage(side.message);
    form_.focusBox(shortBox_);
    return;
  }
  shortSide_ = side.value;
  // The box is rewritten in the fVq format, so it shows the number as it was read.
  form_.setBoxText(shortBox_, fVq(side.value));
  drawSidesPage("");
  form_.focusBox(longBox_);
}

void PrintcalScreen::takeLongSide() {
  if (!shortSide_) {
    drawSidesPage("Introdurre prima il lato corto misurato e battere Invio.");
    form_.focusBox(shortBox_);
    return;
  }
  const SideReading side = readSide(form_.boxText(longBox_), kNominalLongSide, "lungo");
  if (!side.ok) {
    form_.setBoxText(longBox_, "");
    drawSidesPage(side.message);
    form_.focusBox(longBox_);
    return;
  }
  form_.setBoxText(longBox_, fVq(side.value));
  // Read again just before writing: only the two sides change.
  auto codici = readOrCreateCodici();
  if (!codici) return fail(codici.error().message());
  codici->printerShortSide = *shortSide_;
  codici->printerLongSide = side.value;
  // A failed write stops here, before any check sheet is printed.
  if (auto err = writeCodici(*codici)) return fail(err->message());
  // The check sheet uses the measured sides, so its rectangle should now come out 180 x 250 mm on
  // the same printer.
  printTestSheet(canvas_, *shortSide_, side.value);
  program_.flushPrint();
  // printed_ is the outcome the print hook last recorded. When the sheet got out, the program ends
  // at once.
  if (printed_) return program_.end();
  // The sides are stored; the check sheet could not be printed: say so before ending.
  stop({printNote_, "I lati misurati sono registrati in CODICI. Battere  Esc  per uscire."});
}

}  // namespace okel::calibration
