// The simboli screen and its dispatcher.
#include "simboli/simboli_screen.h"

#include <QPushButton>

#include "common/frame/keys.h"

namespace okel::simboli {

namespace {
// The work area: (0,0)-(190,125) from the left edge -10.
constexpr frame::UserScale kWorkArea{-10, 0, 190, 125};
// These are the mnemonic letters marked with '&' in the first two button labels; dispatch compares
// the key against them after uppercasing.
constexpr int kItalian = 'T', kEnglish = 'N';
}  // namespace

SimboliScreen::SimboliScreen(frame::Program& program)
    : program_(program), form_(program.form()), canvas_(program.canvas()) {}

void SimboliScreen::start() {
  // The three buttons share one top and one height, each about a third of the width wide, placed
  // left to right.
  const double top = 0.08, w = 0.30666667, h = 0.05;
  italian_ = form_.addButton("definizioni in i&Taliano", {0.03, top, w, h});
  const int english = form_.addButton("definizioni in i&Nglese", {0.34666667, top, w, h});
  form_.addButton("Esc = menu", {0.66333, top, w, h}, frame::kKeyEsc);
  // Keys act on the first and the third command only: the second takes clicks.
  if (auto* b = form_.findChild<QPushButton*>("button" + QString::number(english))) b->setFocusPolicy(Qt::NoFocus);
  // The form passes every button press or key code to dispatch.
  form_.setDispatcher([this](int key) { dispatch(key); });

  // The notice uses the work-area scale and starts at x 0, y 40, moving down one line step per
  // row.
  canvas_.setScreenScale(kWorkArea);
  canvas_.sScalV();
  canvas_.sLxy(0, 40);
  canvas_.setLineStep(1);
  // The program folder is printed so the user can open the PDF files by hand.
  const std::string folder = frame::Program::binDir().string();
  for (const std::string& line : {
           std::string("Il programma cercherà l'elenco desiderato chiamando i file Simbital.pdf o Simbingl.pdf"),
           std::string("tramite il lettore di file PDF del sistema, lo stesso che apre le informazioni (Inform.pdf)."),
           std::string("Se nessun lettore di PDF è installato, occorre installarne uno."),
           std::string("I due file stanno nella cartella dei programmi: potete anche aprirli direttamente dalla"),
           "cartella " + folder + " .",
           std::string(),
           std::string("Attenzione:  se dopo i termini in italiano volete vedere quelli in inglese, o viceversa, uscite"),
           std::string("prima dal lettore PDF. Lo stesso dicasi se, tornati al menu, vorrete chiamare le informazioni."),
       }) {
    // An empty entry prints nothing, but sL0y still moves down, leaving a blank line.
    if (!line.empty()) canvas_.print(line);
    canvas_.sL0y();
  }
  form_.refresh();
  form_.focusButton(italian_);
}

void SimboliScreen::dispatch(int key) {
  // Esc leaves the program before anything is redrawn.
  if (key == frame::kKeyEsc) return program_.end();
  // Codes from 91 to 999 are shifted down by 32, so a lowercase 't' (116) matches 'T' (84).
  if (key > 90 && key < 1000) key -= 32;
  // The work area and form are redrawn before any document opens, which clears a previous error
  // message.
  canvas_.sScalV();
  form_.refresh();
  if (key == kItalian) open("Simbital.pdf");
  else if (key == kEnglish) open("Simbingl.pdf");
  // After every key, focus returns to the Italian button.
  form_.focusButton(italian_);
}

void SimboliScreen::open(const std::string& document) {
  const auto r = program_.openDocument(document);
  // When the document opens, nothing is written; on failure, the same y 40 as the notice is used
  // for the message.
  if (r.ok) return;
  // The document and the folder where it is expected, then why it did not open.
  canvas_.sLxy(0, 40);
  canvas_.print("  Il programma non apre automaticamente il file  " + document + "  della cartella dei programmi (" +
                frame::Program::binDir().string() + ").");
  canvas_.sL0y();
  canvas_.print("  " + r.message);
  form_.refresh();
}

}  // namespace okel::simboli
