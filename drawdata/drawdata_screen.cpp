// The drawdata program's screen: start, commands with the help page, the keys
// and clicks of every screen.
#include "drawdata/drawdata_screen.h"

#include <algorithm>
#include <cmath>

#include "common/frame/keys.h"
#include "common/gearmath.h"

namespace okel::drawdata {

using frame::kKeyEnter;
using frame::kKeyEsc;

namespace {
constexpr int kBackslash = 92;  // works as Esc
constexpr int kMenuKey = 'M';   // the small Menu button
constexpr double kHeadY = 5;

// Printed by helpPage in this order, after its first line, on every commands page.
const char* const kHelpLines[] = {
    "Il codice per il CAD è generato, per ogni ruota, in due file equivalenti «nome.txt» e «nome.wri».",
    "L'utente sceglie il «nome», precedendolo eventualmente con nome disco e directory.",
    "Il codice è citato nella stampa, se è già stato scritto.",
    "I file .txt si possono leggere con doppio click, oppure da NotePad ossia Blocco Note,",
    "i file .wri idem con doppio click, o da Write ossia WordPad.",
    "Per automatizzarne l'impiego, a  seconda del software di supporto per il CAD, può darsi occorra",
    "rimaneggiarli, cosa agevole se si lavora sui file .wri, risalvandoli quali .txt se il software lo richiede.",
    "Sono disponibili altre versioni standard dei file, oppure questi si possono personalizzare.",
    "Oltre ai codici completi, si possono salvare le sole note nei file Fnote1.txt e Fnote2.txt.",
    "Scopo: in un impiego preliminare, scrivere le sole note costanti, che verranno riproposte.",
};
}  // namespace

DrawdataScreen::DrawdataScreen(frame::Program& program)
    : program_(program), form_(program.form()), canvas_(program.canvas()) {}

void DrawdataScreen::layout() {
  const char* captions[kCommandCount] = {"&1 - pignone", "&2 - ruota",        "&Codice per il CAD",
                                         "&Stampa",      "Esc = menu gener.", "Menu"};
  // Index i of captions, keys and places belongs to the same button, in the order of the Command
  // enum, so button_[kCad] is the CAD button.
  const int keys[kCommandCount] = {'1', '2', 'C', 'S', kKeyEsc, kMenuKey};
  const frame::Place places[kCommandCount] = {{0.03, 0.03, 0.15, 0.05}, {0.19, 0.03, 0.15, 0.05},
                                              {0.35, 0.03, 0.20, 0.05}, {0.56, 0.03, 0.15, 0.05},
                                              {0.72, 0.03, 0.18, 0.05}, {0.91, 0.03, 0.06, 0.035}};
  for (int i = 0; i < kCommandCount; ++i)
    button_[static_cast<std::size_t>(i)] = form_.addButton(captions[i], places[i], keys[i]);
  // The seven label and box pairs are shared by notes and tolerances. Each pair sits 0.09 of the
  // form below the last, so pair 6 starts at 0.24 + 0.54 = 0.78.
  for (std::size_t i = 0; i < 7; ++i) {
    const double top = 0.24 + 0.09 * static_cast<double>(i);
    label_[i] = form_.addLabel("", {0.10, top, 0.80, 0.035});
    box_[i] = form_.addBox("nota" + std::to_string(i + 1), {0.10, top + 0.035, 0.82, 0.035}, label_[i]);
  }
  separatorLabel_ =
      form_.addLabel("Separatore decimale (farvi click se si vuol commutare):", {0.10, 0.30, 0.80, 0.035});
  separatorBox_ = form_.addBox("separatore", {0.10, 0.335, 0.15, 0.035}, separatorLabel_);
  nameLabel_ = form_.addLabel("[disco:] [\\directory\\] Nome file = Codice per il CAD, senza suffisso:",
                              {0.10, 0.40, 0.80, 0.035});
  nameBox_ = form_.addBox("nomeCad", {0.10, 0.435, 0.82, 0.035}, nameLabel_);
  saveLabel_ = form_.addLabel("", {0.10, 0.52, 0.80, 0.035});
  saveBox_ = form_.addBox("salvaNote", {0.10, 0.555, 0.10, 0.035}, saveLabel_);
  form_.sCommNo();
  form_.setDispatcher([this](int key) { onKey(key); });
  form_.setBoxKeyHandler([this](int box, int code) { return onBoxKey(box, code); });
  form_.setBoxClickHandler([this](int box) { onBoxClick(box); });
  // On the failure and virtual-gear notices a background click does nothing; only keys end the
  // program there.
  form_.setBackgroundClick([this] {
    if (mode_ != Mode::Failed && mode_ != Mode::Virtual) showCommands();
  });
  // The printing outcome waits in pending_ until the next commands page shows it.
  program_.setPrintHook([this](const frame::PrintOutcome& r) { pending_ = r.message; });
}

// layout must come first, because the notices and the commands page both use its controls. A file
// error stops the start at failureNotice.
void DrawdataScreen::start() {
  layout();
  canvas_.sScalV();
  if (auto err = startDrawingJob(job_)) return failureNotice(err->message());
  // Problems with unreadable note files are joined with two spaces into one pending message.
  for (const auto& p : job_.noteProblems) pending_ += (pending_.empty() ? "" : "  ") + p;
  const OkelData& d = job_.data;
  // When either tooth count differs between the 0- and 5-decimal values, the gears are virtual.
  // The program then stops at the notice and shows no commands.
  if (fq0(d.Z1) != fq5(d.Z1) || fq0(d.Z2) != fq5(d.Z2)) return virtualNotice();
  // A single gear is handled as gear 2 and is selected at once, since there is no pinion.
  if (!job_.pair()) gear_ = 2;
  showCommands();
}

// In Failed mode onKey ends the program only on Esc (or backslash).
void DrawdataScreen::failureNotice(const std::string& why) {
  mode_ = Mode::Failed;
  form_.sCommNo();
  program_.beep();
  canvas_.sScalV();
  const frame::FontSpec font = canvas_.screenTextFont();
  frame::Page& page = canvas_.screenPage();
  page.text(0, 30, "Il programma va avviato dal menu di Okel, a calcolo eseguito.", font, frame::kRed);
  page.text(0, 36, kMissingFileTitle, font);
  page.text(0, 42, why, font);
  page.text(0, 54, "Esc = uscita dal programma.", font);
  form_.refresh();
  form_.focusKeyBox();
}

// In Virtual mode any key ends the program.
void DrawdataScreen::virtualNotice() {
  mode_ = Mode::Virtual;
  form_.sCommNo();
  canvas_.sScalV();
  canvas_.setColor(frame::kRed);
  canvas_.printAt(0, 30, "Si tratta di ruote virtuali!");
  canvas_.setColor(frame::kBlack);
  canvas_.printAt(0, 36, "Non avrebbero senso i dati geometrici per il disegno.");
  canvas_.keyPrompt();
  form_.refresh();
  form_.focusKeyBox();
}

void DrawdataScreen::hideInput() { form_.sCommNo(); }

// The Pinion button is enabled only for a pair. The CAD button is disabled when the selected gear
// is form-ground from the solid. Focus goes to Pinion (or Wheel for a single gear) while nothing
// is selected, otherwise to Print.
void DrawdataScreen::showCommands() {
  mode_ = Mode::Commands;
  hideInput();
  canvas_.sScalV();
  helpPage();
  for (int i = 0; i < kCommandCount; ++i) form_.setButtonVisible(button_[static_cast<std::size_t>(i)], true);
  form_.setButtonEnabled(button_[kPinion], job_.pair());
  form_.setButtonEnabled(button_[kCad], cadAllowed());
  form_.refresh();
  form_.focusButton(button_[gear_ == 0 ? (job_.pair() ? kPinion : kWheel) : kPrint]);
}

// Lines start at y 14 and step down by kLineHeight. Blocks are parted by 2 extra units.
void DrawdataScreen::helpPage() {
  double y = 14;
  auto line = [&](const std::string& t) {
    canvas_.printAt(0, y, t);
    y += frame::kLineHeight;
  };
  if (job_.pair())
    line("Selezionare 1 o 2, quindi Codice o Stampa.");
  else
    line("Il programma interpreta la «Ruota singola» quale ruota 2.  Agire su 2 per avviare il programma.");
  for (const char* t : kHelpLines) line(t);
  y += 2;
  if (gear_ != 0) {
    if (job_.centreChanged) line("La tolleranza sull'interasse è stata modificata.  Rifatti codici e stampe?");
    if (job_.pair()) line(gear_ == 1 ? "Selezionato:  Pignone 1" : "Selezionata:  Ruota 2");
    if (job_.finish(gear_) == kFormGrinding) line("Prevista rettifica dal pieno, scrittura dei codici non abilitata.");
  }
  const bool pinion = job_.pair() && measurementsMissing(job_, 1);
  const bool wheel = measurementsMissing(job_, 2);
  if (pinion || wheel) {
    y += 2;
    line("ATTENZIONE: i dati di scartamento e misura tra rulli sono presenti");
    line("solo se calcolati nei controlli di Okel dopo assegnazione delle tolleranze.");
    if (pinion) line("  Sono assenti per il pignone.");
    if (wheel) line("  Sono assenti per la ruota.");
  }
  // The pending message is printed once and then cleared, so each message shows on a single
  // commands page.
  if (!pending_.empty()) {
    y += 2;
    canvas_.setColor(frame::kRed);
    line(pending_);
    canvas_.setColor(frame::kBlack);
    pending_.clear();
  }
}

// The job header goes at kHeadY and the given lines start one and a half line heights lower. The
// input controls are hidden first; each dialogue shows its own afterwards.
void DrawdataScreen::showScreenHead(const std::vector<std::string>& lines) {
  hideInput();
  canvas_.sScalV();
  canvas_.printAt(0, kHeadY, job_.header);
  double y = kHeadY + 1.5 * frame::kLineHeight;
  for (const auto& t : lines) {
    canvas_.printAt(0, y, t);
    y += frame::kLineHeight;
  }
  form_.setButtonVisible(button_[kMenu], true);
  form_.setKeyCode(kMenuKey);  // a click on the background shows the commands again
}

// Letters are upper-cased and backslash counts as Esc. In the input modes only Esc or M (back to
// the commands) is handled here; only Commands mode reaches the second switch.
void DrawdataScreen::onKey(int key) {
  key = frame::upperKey(key);
  if (key == kBackslash) key = kKeyEsc;
  switch (mode_) {
    case Mode::Failed:
      if (key == kKeyEsc) program_.end();
      return;
    case Mode::Virtual:
      program_.end();
      return;
    case Mode::Commands:
      break;
    default:
      if (key == kKeyEsc || key == kMenuKey) showCommands();
      return;
  }
  switch (key) {
    case '1':
      // Ignored for a single gear, which has no pinion.
      if (job_.pair()) selectGear(1);
      return;
    case '2':
      selectGear(2);
      return;
    case 'C':
      if (gear_ == 0) {
        pending_ = "Selezionare una ruota!";
        return showCommands();
      }
      // For a form-ground gear 'C' does nothing, matching the disabled button.
      if (cadAllowed()) showCad();
      return;
    case 'S':
      if (gear_ == 0) {
        pending_ = "Selezionare una ruota!";
        return showCommands();
      }
      return print();
    case kKeyEsc:
      canvas_.endDocument();
      program_.end();
      return;
    case kMenuKey:
      showCommands();
      return;
    default:
      return;
  }
}

// A true return consumes the key. False lets the box take a typed character, which happens only
// for keys other than Enter and Esc.
bool DrawdataScreen::onBoxKey(int box, int code) {
  code = frame::upperKey(code);
  if (mode_ == Mode::SaveNotes) {
    // The box holds "Sì", but the answer is the key pressed, not the box's text.
    if (code == kKeyEnter)
      saveNotes();
    else
      showCommands();
    return true;
  }
  if (box == separatorBox_) {  // clicked, never typed into
    if (code == kKeyEsc) showCommands();
    return true;
  }
  if (code == kKeyEsc) {
    showCommands();
    return true;
  }
  if (code != kKeyEnter) return false;
  if (mode_ == Mode::Cad && box == nameBox_) {
    writeCode();
    return true;
  }
  // In Tolerances mode Enter is taken only in boxes up to the one being asked, so later entries
  // cannot be filled early.
  for (int i = 0; i < 7; ++i) {
    if (box != box_[static_cast<std::size_t>(i)]) continue;
    if (mode_ == Mode::Notes) storeNote(i);
    if (mode_ == Mode::Tolerances && i <= entry_) enterTolerance(i);
    return true;
  }
  // Enter in any other box is swallowed.
  return true;
}

// A click on the separator in Cad mode switches between point and comma and relabels the box. In
// Tolerances mode a click can move the entry back to an earlier box, never forward.
void DrawdataScreen::onBoxClick(int box) {
  if (mode_ == Mode::Cad && box == separatorBox_) {
    cadStyle_ = cadStyle_ == ValueStyle::CadPoint ? ValueStyle::CadComma : ValueStyle::CadPoint;
    form_.setBoxText(separatorBox_, cadStyle_ == ValueStyle::CadPoint ? "punto" : "virgola");
    return;
  }
  for (int i = 0; i < 7; ++i) {
    if (box != box_[static_cast<std::size_t>(i)]) continue;
    if (mode_ == Mode::Notes) noteSlot_ = i;
    if (mode_ == Mode::Tolerances && i < entry_) entry_ = i;
  }
}

}  // namespace okel::drawdata
