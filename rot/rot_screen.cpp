// The rot screen: pages, keys and the picture of the pair.
#include "rot/rot_screen.h"

#include <cmath>

#include "common/frame/keys.h"
#include "common/gearmath.h"
#include "common/numtext.h"
#include "rot/rot_picture.h"

namespace okel::rot {

namespace {
// Every centre distance on screen is shown with this three-decimal rounding.
std::string mm3(double v) { return fVq(fq3(v)); }
}  // namespace

// The three buttons are added once and shown only on the distance pages; their marked letters N, T
// and B are the keys distanceKey handles.
RotScreen::RotScreen(frame::Program& program)
    : Viewer(program, {.keypad = false, .narrowerPrintNote = true, .programKeysFirst = true}) {
  normalButton_ = form().addButton("&Normale", {0.15, 0.86, 0.2, 0.05});
  headButton_ = form().addButton("&Testa a testa", {0.40, 0.86, 0.2, 0.05});
  arbitraryButton_ = form().addButton("ar&Bitraria", {0.65, 0.86, 0.2, 0.05});
}

// Reads from the working directory and returns any message unchanged. On success A starts at A0
// with gear 1 driving; with a cutter variable_ is set at once, so v and l work without a distance
// choice.
std::string RotScreen::load() {
  if (std::string e = loadRotPair(".", pair_); !e.empty()) return e;
  st_.A = pair_.A0;
  startAngles(pair_, 1, st_);
  variable_ = pair_.cutter();
  // With a shaper cutter the centre-distance options come first.
  page_ = pair_.cutter() ? Page::Distance : Page::Start;
  // Before the start a click on the page asks for the help page.
  form().setBackgroundClick([this] {
    if (!started_) openPage(Page::Help);
  });
  form().setKeyCode(11);
  return {};
}

plots::Framing RotScreen::framing() const { return rotFraming(pair_, codici().screenScale()); }

// The current distance survives only once a distance option has set variable_; otherwise A goes
// back to A0. Rotations, k, p and drive go back to their defaults, the line width to 4, and
// started_ stops background clicks from opening help.
void RotScreen::resetPicture() {
  started_ = true;
  const double A = variable_ ? st_.A : pair_.A0;
  st_ = RotState{};
  st_.A = A;
  startAngles(pair_, 1, st_);
  width_ = 4;
  page_ = pair_.cutter() ? Page::Distance : Page::Start;
}

void RotScreen::drawPicture(plots::Plot& plot) { drawPair(plot, pair_, st_, {circles_, width_}); }

// On screen a title line comes first; the sheet uses the gear line as its first and the distance
// line as its last. A gets a prime once it differs from A0 by more than 1e-9 mm, the same
// tolerance that hides the pitch circles.
std::vector<std::string> RotScreen::captionLines(bool paper) const {
  std::string gear = std::string("INGRANAGGIO ") + (pair_.internal() ? "INTERNO" : "ESTERNO");
  if (pair_.helical()) gear += "  -     Sezione trasversale. ";
  const bool given = std::abs(st_.A - pair_.A0) < 1e-9;
  std::vector<std::string> lines = {gear};
  if (!paper) lines.insert(lines.begin(), "U N E V  -  Ingranamento e Rotazione");
  lines.push_back((given ? "     A = " : "     A' = ") + mm3(st_.A) + " mm");
  return lines;
}

bool RotScreen::drawSheetTexts(frame::Page& page, const plots::PrinterSheet& sheet) {
  // The gear and its section at the top; the scale, its bar and the centre distance at the foot.
  const frame::FontSpec font = sheetFont();
  const double x = sheet.left + 5, bottom = sheet.top + sheet.height;
  const std::vector<std::string> lines = captionLines(true);
  page.text(x, sheet.top + 5, lines.front(), font);
  page.text(x, bottom - 22, "Scala  " + fVq(state().n) + "/ 1   " + lines.back(), font);
  plots::scaleBar(page, x + 5, bottom - 8, state().n);
  return true;
}

// Key 5 toggles scaleShown_.
std::vector<std::string> RotScreen::scaleLines() const {
  if (!scaleShown_) return {};
  return {scaleText()};
}

std::vector<std::string> RotScreen::scaleExplanation() const {
  return {"Normalmente la scala si muta agendo sui tasti di cifra dispari.",
          "L'input diretto permette anche scale con decimali e può convenire, ad es.:",
          "per confronto con disegni già esistenti;",
          "quando, per grandi moduli, scala 1/1 sia troppo piccola e 2/1 troppo grande, ecc."};
}

// The texts continue their key letter, as "A" then "vvio" for Avvio, so the list order is the
// reading order of the reminder.
std::vector<plots::MemoItem> RotScreen::ownMemoItems() const {
  return {{"A", "vvio    "},
          {"I", "nversione    "},
          {"S", "cala    sta"},
          {"M", ""},
          {"H", "elp    "},
          {"P", "romemoria  -  ROTAZIONE: "},
          {"+", " avanti ("},
          {"*", " rapida),  "},
          {"-", " indietro ("},
          {"/", " rapida)"},
          {"1", " in meno, ", " ZOOM: "},
          {"3", " rapido; "},
          {"7", " in più, "},
          {"9", " rapido - VEDERE: "},
          {"2", " basso, "},
          {"8", " alto, "},
          {"4", " sin., "},
          {"6", " de., "},
          {"5", " scala (Sì o No) - USCITA: "},
          {"Esc", ""}};
}

// The page is set before showOptions so the redraw uses it.
void RotScreen::openPage(Page page) {
  page_ = page;
  showOptions();
}

// Each string advances one line step from y0; empty strings print nothing but still advance,
// giving blank lines.
void RotScreen::drawLines(const std::vector<std::string>& lines, double y0) {
  frame::Canvas& c = canvas();
  c.sLxy(0, y0);
  c.setLineStep(1);
  for (const std::string& line : lines) {
    if (!line.empty()) c.print(line);
    c.sL0y();
  }
}

// Distance and Arbitrary share one text, chosen by whether gear 1 is a cutter; only these pages
// make the three buttons visible. Every page returns focus to the key box.
void RotScreen::drawOptions() {
  switch (page_) {
    case Page::Start:
      drawLines({"U N E V  -  Ingranamento e Rotazione", "", "SCALA  E  COORDINATE  DEL GRAFICO",
                 "Per il video le coordinate si equilibrano col programma indipendente screencal.",
                 "A seconda del monitor i denti laterali possono apparire alquanto deformati, ma",
                 "permettono ugualmente di esaminare che non vi siano falsi contatti.",
                 "Il valore assegnato per la scala vale per la successiva stampa su carta in A4.",
                 "Gli stampati, ad alta risoluzione, hanno coordinate esattamente equilibrate",
                 "se tarate mediante il programma indipendente printcal.", "",
                 "             Battete  A  o  Invio  per  avviare  il  programma",
                 "oppure  battete  H,  o  fate  click  in  alto,  per  informazioni  di  gestione"},
                6);
      form().setKeyCode(11);
      break;
    case Page::Help:
      drawLines({"U N E V  -  Ingranamento e Rotazione:  comandi", "",
                 "- per l'Avvio o il ripristino del disegno iniziale:   a   oppure tasto Invio",
                 "- per ruotare in avanti:   +   (rapido:   * ),   indietro:   -   (rapido:   / )",
                 "- per l'Inversione della ruota motrice:   i",
                 "- passo di rotazione e di spostamento più grande:   u,   più piccolo:   r",
                 "- scala:   1   in meno,   3   rapido;   7   in più,   9   rapido;   s   scala battuta",
                 "- per vedere:   2   in basso,   8   in alto,   4   a sinistra,   6   a destra",
                 "- indicazione della scala:   5   (Sì o No)",
                 "Cerchi, e cerchiatura o marcatura di punti:    c     (prima  battuta = No,    seconda = Sì)",
                 "- linee fini:   f,   grosse:   o   (a  oppure  Invio  ripristina)",
                 "- riga di Promemoria:   p   (prima battuta = No,  seconda = Sì)", "- staMpa su carta A4:   m",
                 "- Dettagli:   d", "- per dentature interne:   x  y   per variare l'interasse,   poi   v   e   l",
                 "- uscita:   Esc   oppure   \\",
                 "(ATTENZIONE:  forti spostamenti o rotazioni con forti scale possono svuotare il video.", "",
                 "Battete  A  o  Invio  per  avviare  il  programma"},
                4);
      break;
    case Page::Details:
      drawLines({"Dettagli", "", "- ogni battuta di   +   o   -   ruota ciascuna dentatura di k/100 del proprio passo,",
                 "  ogni battuta di   *   o   /   di k/10 (k = " + fVq(st_.k) + ", mutato con  u  e  r );",
                 "- le dentature sono disegnate dai profili reali del taglio e della finitura",
                 "  (raccordi, smussi di testa, spoglie);",
                 "- i cerchi primitivi di lavoro sono tratteggiati, solo all'interasse dato;",
                 "- la retta d'azione unisce i punti di tangenza sui cerchi di base;",
                 "- spostamento della vista per battuta:   " + fVq(fs4(st_.p)) + "   (moduli)", "",
                 "Battete  A  o  Invio  per  tornare  al  disegno"},
                6);
      break;
    case Page::Distance:
    case Page::Arbitrary: {
      std::vector<std::string> lines;
      if (pair_.cutter())
        lines = {"Il programma è lo stesso che esamina la rotazione delle dentature,",
                 "ma in questo caso è impiegato per analizzare la posizione reciproca",
                 "tra il dente reale dell'utensile-pignone e quello che sarà il profilo finale",
                 "della dentatura interna (lo sarà se non si avrà il problema che segue).",
                 "Se il numero di denti dell'utensile è troppo prossimo a quello",
                 "della dentatura interna, può accadere, generalmente a medio addentramento,",
                 "che la testa dell'utensile smozzichi quella della dentatura, asportando",
                 "metallo in una zona che dovrebbe rimanere integra."};
      else
        lines = {"Avete battuto la sequenza   x  y   che attiva la possibilità",
                 "di variare la distanza fra le dentature.",
                 "Ciò permette:",
                 "- per piccole variazioni, di esaminare una variazione di gioco",
                 "   conseguente ad es. alle tolleranze sull'interasse;",
                 "- per forte variazione, di verificare la possibilità di montaggio radiale."};
      lines.push_back("");
      lines.push_back("A seconda della vostra opzione, l'interasse sarà:");
      // Both offered distances are printed so the user sees the range the Arbitrary page will
      // accept.
      lines.push_back(mm3(pair_.A0) + "mm   interasse " + (pair_.cutter() ? "a fine taglio" : "dato"));
      lines.push_back(fVq(headToHead(pair_)) + "mm   interasse per dentature circa testa a testa");
      lines.push_back("-  oppure un valore arbitrario di vostra scelta.");
      lines.push_back("Successivamente potete ottenere piccoli spostamenti radiali battendo:");
      lines.push_back("   V    per aVvicinamento");
      lines.push_back("   L    per aLlontanamento   delle dentature.");
      lines.push_back("");
      lines.push_back("Click  o  lettera  evidenziata  per  la  posizione  delle  dentature");
      lines.push_back(std::string("(Se  in  seguito  volete  modificare  questa  opzione,  ") +
                      (pair_.cutter() ? "battete  Invio)" : "ribattete  x y )"));
      // The typed text is echoed with an underscore as cursor, followed by the warning left by a
      // rejected entry.
      if (page_ == Page::Arbitrary) {
        lines.push_back("");
        lines.push_back("Introdurre l'interasse,   intermedio tra  " + mm3(pair_.A0) + "  e  " +
                        fVq(headToHead(pair_)) + " :   " + typed_ + "_");
        if (!warning_.empty()) lines.push_back(warning_);
      }
      drawLines(lines, 4);
      form().setButtonVisible(normalButton_, true);
      form().setButtonVisible(headButton_, true);
      form().setButtonVisible(arbitraryButton_, true);
      break;
    }
  }
  form().focusKeyBox();
}

// Start and Help share keys, but H opens help only from Start; A or Enter restarts and backslash
// ends the program. Details returns to the starting page of the pair and redraws the picture.
void RotScreen::optionKey(int code) {
  switch (page_) {
    case Page::Start:
    case Page::Help:
      if (code == 'H' && page_ == Page::Start) return openPage(Page::Help);
      if (code == 'A' || code == frame::kKeyEnter) return restart();
      if (code == '\\') return program().end();
      return;
    case Page::Details:
      if (code == 'A' || code == frame::kKeyEnter) {
        page_ = pair_.cutter() ? Page::Distance : Page::Start;
        return showPicture();
      }
      return;
    case Page::Distance:
      return distanceKey(code);
    case Page::Arbitrary:
      return arbitraryKey(code);
  }
}

// N keeps A0 and T takes the head-to-head distance; B clears the typed text and warning before
// typed entry. Other keys except backslash are ignored.
void RotScreen::distanceKey(int code) {
  if (code == 'N') return setDistance(pair_.A0);
  if (code == 'T') return setDistance(headToHead(pair_));
  if (code == 'B') {
    typed_.clear();
    warning_.clear();
    return openPage(Page::Arbitrary);
  }
  if (code == '\\') program().end();
}

// Every path except an accepted value or N, T and B redraws this page, so each key shows at once.
void RotScreen::arbitraryKey(int code) {
  if (code == frame::kKeyBackspace) {
    if (!typed_.empty()) typed_.pop_back();
  } else if (code == frame::kKeyEnter) {
    std::string text = typed_;
    const double a = fp(text);
    // min and max make the check independent of which end is smaller: A0 = 50 and mn = 2 give
    // head-to-head 46, so 46 to 50 is accepted within 1e-9.
    const double lo = std::min(pair_.A0, headToHead(pair_)), hi = std::max(pair_.A0, headToHead(pair_));
    if (std::isfinite(a) && a > 0 && a >= lo - 1e-9 && a <= hi + 1e-9) return setDistance(a);
    program().beep();
    // A rejected value beeps, clears the typed text and leaves the warning for the redraw.
    warning_ = "Valore non accettabile: l'interasse deve essere tra " + mm3(lo) + " e " + mm3(hi) + ".";
    typed_.clear();
  } else if ((code >= '0' && code <= '9') || code == '.' || code == ',' || code == '-') {
    typed_.push_back(static_cast<char>(code));
  } else if (code == 'N' || code == 'T' || code == 'B') {
    return distanceKey(code);
  }
  openPage(Page::Arbitrary);
}

// Choosing a distance enables v and l. Before the first start it restarts, and resetPicture keeps
// this A because variable_ is now set.
void RotScreen::setDistance(double A) {
  variable_ = true;
  st_.A = A;
  page_ = pair_.cutter() ? Page::Distance : Page::Start;
  if (!started_) return restart();
  showPicture();
}

// The scale drops by 1 only from 2 up and by 5 only above 5, so it stays at least 1: from 6 key 3
// gives 1, from 5 it does nothing. Panning moves by p module units.
bool RotScreen::keypadKey(int code) {
  plots::ViewState& v = viewState();
  switch (code) {
    case '1':
      if (v.n >= 2) v.n -= 1;
      break;
    case '3':
      if (v.n > 5) v.n -= 5;
      break;
    case '7':
      v.n += 1;
      break;
    case '9':
      v.n += 5;
      break;
    case '2':
      v.dy -= st_.p;
      break;
    case '8':
      v.dy += st_.p;
      break;
    case '4':
      v.dx -= st_.p;
      break;
    case '6':
      v.dx += st_.p;
      break;
    default:
      return false;
  }
  showPicture();
  return true;
}

// X arms a two-key sequence and a second X disarms it; Y right after X opens the distance page
// only for an internal pair without a cutter. Any other key clears the arming and is then handled
// normally, as is a Y without X.
bool RotScreen::pictureKey(int code) {
  if (code != 'Y') {
    const bool wasX = xTyped_;
    xTyped_ = false;
    if (code == 'X') {
      xTyped_ = !wasX;
      return true;
    }
  } else if (xTyped_) {
    xTyped_ = false;
    if (pair_.internal() && !pair_.cutter()) openPage(Page::Distance);
    return true;
  }
  if (keypadKey(code)) return true;
  switch (code) {
    case '+':
    case '-':
    case '*':
    case '/': {
      // With k = 1, + and - turn 0.01 of a pitch, * and / 0.1.
      const double step = (code == '+' || code == '-') ? st_.k / 100 : st_.k / 10;
      turn(pair_, st_, (code == '+' || code == '*') ? step : -step);
      break;
    }
    case 'I':
      // Inversion restarts the angles from the other gear's roll angles instead of continuing from
      // the current rotation.
      startAngles(pair_, -st_.drive, st_);
      break;
    case 'U':
      // U multiplies k and p by 5 only while p is below 0.3: from 0.2 p becomes 1.0 once, then U
      // stops; R has no lower limit.
      if (st_.p < 0.3) st_.k *= 5, st_.p *= 5;
      break;
    case 'R':
      st_.k /= 5, st_.p /= 5;
      break;
    case 'C':
      circles_ = !circles_;
      break;
    case 'F':
      width_ = 3;
      break;
    case 'O':
      width_ = 5;
      break;
    case 'H':
      openPage(Page::Help);
      return true;
    case 'D':
      openPage(Page::Details);
      return true;
    case 'V':
    case 'L':
      // Until a distance option sets variable_, V and L are taken without change or redraw.
      if (!variable_) return true;
      if (code == 'V')
        approach(pair_, st_);
      else
        withdraw(pair_, st_);
      break;
    case '\\':
      program().end();
      return true;
    case '5':
      scaleShown_ = !scaleShown_;
      break;
    default:
      // Unhandled keys return false without redrawing.
      return false;
  }
  showPicture();
  return true;
}

}  // namespace okel::rot
