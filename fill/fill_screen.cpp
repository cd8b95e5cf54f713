// The fill screen: the opening page, the help, the keys, the choice and the rejection.
#include "fill/fill_screen.h"

#include "common/frame/keys.h"
#include "common/numtext.h"

namespace okel::fill {

// The viewer starts with no options of its own beyond the overrides of this class.
FillScreen::FillScreen(frame::Program& program) : Viewer(program, {}) {}

std::string FillScreen::load() {
  auto job = loadFillJob(".");
  // Any file that cannot be read ends the load with its title and message; an empty text means
  // success.
  if (!job) return std::string(kMissingFileTitle) + "\n" + job.error().message();
  job_ = *job;
  loaded_ = true;
  return {};
}

// The caption is the same on screen and on paper.
std::vector<std::string> FillScreen::captionLines(bool /*paper*/) const { return {"Indagine sul Fillet", job_.title}; }

// One line: the scale, the section of a helical gear and the profile drawn.
std::vector<std::string> FillScreen::scaleLines() const {
  std::string line = scaleText() + "         ";
  if (job_.helical()) line += sectionName();
  if (shown_ > 0) line += "         Profilo n. " + std::to_string(shown_);
  return {line};
}

std::vector<std::string> FillScreen::scaleExplanation() const {
  return {"La scala scelta automaticamente dal programma può essere modificata",
          "per qualunque motivo di opportunità, ad esempio per unificare", "le scale del pignone e della ruota."};
}

std::vector<plots::MemoItem> FillScreen::ownMemoItems() const {
  std::vector<plots::MemoItem> items = {{"S", "cala   "}, {"P", "romemoria   "}};
  if (job_.helical()) {
    items.push_back({"T", "rasversale    sez. "});
    items.push_back({"N", "ormale   "});
  }
  items.push_back({"M", "pa   ", "sta"});
  // The fillet key is offered only for a gear with a finishing kind other than 0.
  if (job_.finish != 0) items.push_back({"F", "illet     "});
  items.push_back({"0", "   -   Esc = rinuncia", "USCITA:  "});
  return items;
}

std::vector<std::string> FillScreen::helpLines() const {
  std::vector<std::string> lines = {
      "OPZIONI:   avuto il disegno, battere la lettera evidenziata (maiuscola o minuscola).",
      "-  variare  Scala:   s",
      "-  riga  di  Promemoria:   p   (prima battuta = No,  seconda = Sì)",
  };
  if (job_.helical()) {
    lines.push_back(plots::kTransverseSectionLine);
    lines.push_back(plots::kNormalSectionLine1);
    lines.push_back(plots::kNormalSectionLine2);
  }
  lines.push_back("-  per marcare il profilo finale nella stampa:   o   (prima battuta = Sì,  seconda = No)");
  lines.push_back("-  staMpa  su  carta  o  Acrobat®:   m");
  lines.push_back("");
  const int n = job_.profileCount();
  // With one profile the help asks only for key 1; with more it explains the choice among them.
  if (n == 1) {
    lines.push_back("Battere  1  per  avere  il  profilo.");
  } else {
    lines.push_back("Avvertenze per la scelta delle condizioni di rettifica:");
    lines.push_back("sono stati registrati " + std::to_string(n) + " diversi profili.");
    lines.push_back("Battere la cifra del profilo che si vuol esaminare, in qualunque ordine.");
    lines.push_back("Si ottiene il disegno delle condizioni di rettifica al piede.");
    lines.push_back("Avuto un profilo, per esaminarne un altro battere direttamente la cifra.");
  }
  lines.push_back(std::string("Battere   0   per terminare l'indagine grafica") +
                  (n == 1 ? "." : " scegliendo l'ultimo profilo esaminato."));
  lines.push_back("Battendo invece   Esc   si disapprova o comunque si rinuncia all'indagine.");
  return lines;
}

void FillScreen::drawOptions() {
  frame::Canvas& c = canvas();
  c.sLxy(0, 6);
  c.setLineStep(1);
  std::vector<std::string> lines;
  if (help_) {
    lines = helpLines();
  } else {
    lines = {job_.title,
             "",
             "Scala e coordinate del grafico:",
             "  -  il valore assegnato per la scala vale per la stampa su carta in A4",
             "  -  per gli stampati il programma indipendente printcal tara la scala",
             "  -  in video le coordinate si equilibrano chiamando il programma screencal",
             "",
             "Battete la cifra 1, o altra, del profilo, oppure battete H."};
  }
  for (const std::string& line : lines) {
    // Empty lines print nothing but still advance the line.
    if (!line.empty()) c.print(line);
    c.sL0y();
  }
  form().focusKeyBox();
}

// Both the opening page and the picture route their keys through profileKey; here its result is
// not used.
void FillScreen::optionKey(int code) { profileKey(code); }

bool FillScreen::pictureKey(int code) { return profileKey(code); }

bool FillScreen::profileKey(int code) {
  if (code == 'H') {
    help_ = true;
    showOptions();
    return true;
  }
  // 0 chooses only once a profile has been drawn; before that the key is taken and ignored.
  if (code == '0') {
    if (shown_ > 0) choose();
    return true;
  }
  // Digits above the profile count are taken without effect, so at most profiles 1 to 9 can be
  // picked.
  if (code >= '1' && code <= '9') {
    const int k = code - '0';
    if (k <= job_.profileCount()) showProfile(k);
    return true;
  }
  // Any other key is left to the viewer.
  return false;
}

void FillScreen::showProfile(int k) {
  auto f = loadProfile(".", job_, k);
  // A profile that cannot be read ends the screen through fail before finishing_ or shown_ change.
  if (!f) return fail({kMissingFileTitle, f.error().message()});
  finishing_ = *f;
  shown_ = k;
  help_ = false;
  // A scale typed with S stays for the next profiles.
  const double typed = autoN_ > 0 && viewState().n != autoN_ ? viewState().n : 0;
  restart();
  autoN_ = viewState().n;
  if (typed > 0) {
    viewState().n = typed;
    showPicture();
  }
}

// Before any profile is drawn, the framing is computed without a finishing profile.
plots::Framing FillScreen::framing() const { return filletFraming(job_, finishing_ ? &*finishing_ : nullptr); }

void FillScreen::choose() {
  // Reached only with shown_ above 0, so finishing_ holds the profile drawn last; the next program
  // starts only if all choice files were written.
  if (const auto err = writeChoice(".", job_, shown_, *finishing_)) return fail({err->message()});
  const auto started = program().startNext("machining");
  if (!started.ok) fail({started.message});
}

bool FillScreen::leave() {
  // The screen stays when the rejection cannot be written; otherwise the result is whether the
  // menu started.
  if (writeRejection(".")) return false;
  const auto started = program().startNext("menu");
  return started.ok;
}

}  // namespace okel::fill
