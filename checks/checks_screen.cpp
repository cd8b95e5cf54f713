// The checks program's screen: start, menu, help page, side boxes, printouts
// and hand-overs.
#include "checks/checks_screen.h"

#include "checks/centre_distance_check.h"
#include "checks/check_gear.h"
#include "checks/chordal_check.h"
#include "checks/conjugation_check.h"
#include "checks/pin_check.h"
#include "checks/pitch_check.h"
#include "checks/span_check.h"
#include "checks/tip_interference_check.h"
#include "checks/tolerance_check.h"
#include "common/frame/keys.h"
#include "output/sigla.h"

namespace okel::checks {

using frame::kKeyEnter;
using frame::kKeyEsc;

namespace {
// Only the menu maps this key to Esc; inside a check it goes on to the check.
constexpr int kBackslash = 92;  // works as Esc
const std::string kRuleOfUnderscores(64, '_');

// Turns a caption such as "&Passi" into "Passi" for the message of a check that is not available.
std::string withoutAmpersand(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '&') out += c;
  return out;
}

// Only non-empty halves are kept, so the result has zero, one or two lines.
std::vector<std::string> siglaLines(const std::string& sigla) {
  const auto s = output::splitSigla(sigla);
  std::vector<std::string> lines;
  if (!s.first.empty()) lines.push_back(s.first);
  if (!s.second.empty()) lines.push_back(s.second);
  return lines;
}
}  // namespace

ChecksScreen::ChecksScreen(frame::Program& program)
    : program_(program), form_(program.form()), canvas_(program.canvas()) {}

ChecksScreen::~ChecksScreen() = default;

void ChecksScreen::layout() {
  // Thickness checks in the first row, conjugation and the pair's checks in the
  // second, help and the way back in the third.
  const frame::Place places[kCommandCount] = {
      {0.03, 0.10, 0.18, 0.05}, {0.22, 0.10, 0.18, 0.05}, {0.41, 0.10, 0.18, 0.05}, {0.60, 0.10, 0.18, 0.05},
      {0.03, 0.26, 0.18, 0.05}, {0.22, 0.26, 0.37, 0.05}, {0.79, 0.10, 0.18, 0.05}, {0.60, 0.26, 0.18, 0.05},
      {0.79, 0.26, 0.18, 0.05}, {0.03, 0.40, 0.18, 0.05}, {0.79, 0.40, 0.18, 0.05}};
  const auto& commands = checkCommands();
  for (int i = 0; i < kCommandCount; ++i) {
    const auto& c = commands[static_cast<std::size_t>(i)];
    // Button ids are stored by command index, so showMenu can enable each with enabled_ at the
    // same index.
    button_[static_cast<std::size_t>(i)] = form_.addButton(c.caption, places[i], c.key);
  }
  const char* sideLabels[] = {"Click per commutare:", "Click per prenot. stampa:", "Click:", "Click per il ritorno:"};
  const char* sideNames[] = {"commuta", "stampa", "help", "ritorno"};
  // The four side boxes follow the order switch, print, help, return; the indices kSwitch, kPrint,
  // kHelp and kReturn pick them out in the handlers.
  for (int i = 0; i < 4; ++i) {
    const double top = 0.50 + 0.10 * i;
    sideLabel_[static_cast<std::size_t>(i)] = form_.addLabel(sideLabels[i], {0.80, top, 0.18, 0.04});
    sideBox_[static_cast<std::size_t>(i)] =
        form_.addBox(sideNames[i], {0.80, top + 0.04, 0.17, 0.035}, sideLabel_[static_cast<std::size_t>(i)]);
  }
  form_.sCommNo();
  form_.setDispatcher([this](int key) { onKey(key); });
  form_.setBoxKeyHandler([this](int box, int code) { return onBoxKey(box, code); });
  form_.setBoxClickHandler([this](int box) { onBoxClick(box); });
  form_.setBackgroundClick([this] { onBackgroundClick(); });
  // A printing outcome only becomes the pending message, shown once by the next menu.
  program_.setPrintHook([this](const frame::PrintOutcome& r) { state_.pending = r.message; });
}

void ChecksScreen::start() {
  // The layout comes first so that the form exists even when the start fails and the failure
  // notice is drawn.
  layout();
  canvas_.sScalV();
  // On failure no check is created; failed_ then lets onKey accept only Esc, and a background
  // click does nothing.
  if (auto err = startCheckJob(job_)) return failureNotice(err->message());

  const OkelData& d = job_.data;
  canvas_.setPair(d.isPair());
  canvas_.setHeaderLine(job_.header + "    -    Controlli");
  canvas_.setSiglaLines(siglaLines(d.pair.sigla));
  canvas_.setPrintTop(-5);
  canvas_.setBreakY(255);
  // A single gear is gear 2, the pinion being gear 1 of a pair only.
  state_.gear = d.isPair() ? 1 : 2;
  enabled_ = enabledCommands({d.isPair(), job_.virtualPair, job_.internalPair()});

  // Every check gets a copy of this context; its references point into this screen, and toMenu
  // brings the check back through backToMenu.
  const CheckContext ctx{program_, form_, canvas_, job_, state_, [this] { backToMenu(); }};
  checks_[kTolerances] = std::make_unique<ToleranceCheck>(ctx);
  checks_[kSpan] = std::make_unique<SpanCheck>(ctx);
  checks_[kPins] = std::make_unique<PinCheck>(ctx);
  checks_[kThickness] = std::make_unique<ChordalCheck>(ctx);
  checks_[kFromDiameter] = std::make_unique<ConjugationCheck>(ctx, false);
  checks_[kFromContactRatio] = std::make_unique<ConjugationCheck>(ctx, true);
  checks_[kPitches] = std::make_unique<PitchCheck>(ctx);
  checks_[kTipInterference] = std::make_unique<TipInterferenceCheck>(ctx);
  checks_[kCentreDistance] = std::make_unique<CentreDistanceCheck>(ctx);
  showMenu();
}

void ChecksScreen::failureNotice(const std::string& why) {
  failed_ = true;
  form_.sCommNo();
  program_.beep();
  canvas_.sScalV();
  const frame::FontSpec font = canvas_.screenTextFont();
  frame::Page& page = canvas_.screenPage();
  page.text(0, 30, "Un dato d'ingresso è decisamente fuori campo:", font, frame::kRed);
  page.text(0, 36, why, font);
  page.text(0, 48, "Esc = uscita dal programma.", font);
  form_.refresh();
  form_.focusKeyBox();
}

Check* ChecksScreen::current() {
  // Check number 0 is the menu and has no object, so in the menu this returns null.
  if (state_.check <= 0 || state_.check >= static_cast<int>(checks_.size())) return nullptr;
  return checks_[static_cast<std::size_t>(state_.check)].get();
}

void ChecksScreen::showMenu() {
  helpShown_ = false;
  // These resets are what the return to the menu means for the shared state.
  state_.check = 0;
  state_.step = 0;
  state_.booked = false;
  state_.localHelp = false;
  form_.sLabNo();
  canvas_.sScalV();

  canvas_.setColor(frame::kRed);
  canvas_.printAt(0, 5, "Controlli diretti o indiretti di spessore");
  canvas_.printAt(0, 6.5, kRuleOfUnderscores);
  canvas_.printAt(0, 25, "Controlli di coniugazione");
  canvas_.printAt(0, 26.5, kRuleOfUnderscores);
  canvas_.setColor(frame::kBlack);

  const CheckTable& t = job_.table;
  auto status = [&](int g) {
    return t.tolerancesAssigned(g) ? "Tolleranze di spessore assegnate" : "Tolleranze di spessore non assegnate";
  };
  // A pair shows the tolerance status of both gears; a single gear only that of gear 2.
  if (job_.pair()) {
    canvas_.printAt(0, 64, std::string(status(1)) + " per il pignone.");
    canvas_.printAt(0, 69, std::string(status(2)) + " per la ruota.");
  } else {
    canvas_.printAt(0, 64, std::string(status(2)) + ".");
  }
  if (!state_.pending.empty()) {
    // The pending message is shown once, then cleared.
    canvas_.printAt(0, 78, state_.pending);
    state_.pending.clear();
  }

  for (int i = 0; i < kCommandCount; ++i) {
    const int b = button_[static_cast<std::size_t>(i)];
    form_.setButtonVisible(b, true);
    // Every button is shown, each enabled by the rule at its own command index.
    form_.setButtonEnabled(b, enabled_[static_cast<std::size_t>(i)]);
  }
  form_.refresh();
  form_.focusButton(button_[kHelpCommand]);
  form_.setKeyCode('H');  // a click on the background works as H
}

void ChecksScreen::showHelp() {
  helpShown_ = true;
  form_.sCommNo();
  canvas_.sScalV();
  // The page starts at y 6; each line adds one line height, and between paragraphs a rule is drawn
  // one unit below and y moves down 3.
  double y = 6;
  bool firstParagraph = true;
  for (const auto& paragraph : menuHelpParagraphs()) {
    if (!firstParagraph) {
      canvas_.line(-3, y + 1, 157, y + 1);
      y += 3;
    }
    firstParagraph = false;
    for (const auto& line : paragraph) {
      canvas_.printAt(0, y, line);
      y += frame::kLineHeight;
    }
  }
  canvas_.keyPrompt();
  form_.refresh();
  form_.focusKeyBox();
  form_.setKeyCode('H');
}

void ChecksScreen::enterCheck(int check) {
  // Refused here as well as by the disabled button, with the reason left for the menu.
  if (check == kCentreDistance && job_.virtualPair) {
    state_.pending = "Dentature virtuali! Subroutine per interasse diverso non applicabile.";
    return showMenu();
  }
  Check* c = checks_[static_cast<std::size_t>(check)].get();
  // An empty slot gets a message built from the matching command's caption, and the menu comes
  // back.
  if (!c) {
    for (const auto& cmd : checkCommands())
      if (cmd.check == check)
        state_.pending = "Il controllo «" + withoutAmpersand(cmd.caption) + "» non è ancora disponibile.";
    return showMenu();
  }
  state_.check = check;
  state_.step = 0;
  state_.booked = false;
  state_.localHelp = false;
  // Each entry from the menu starts on the pinion of a pair, or on gear 2 of a single gear.
  state_.gear = job_.pair() ? 1 : 2;
  form_.sCommNo();
  showSideBoxes();
  c->enter(true);
}

void ChecksScreen::showSideBoxes() {
  for (int i = 0; i < 4; ++i) {
    form_.setLabelVisible(sideLabel_[static_cast<std::size_t>(i)], true);
    form_.setBoxVisible(sideBox_[static_cast<std::size_t>(i)], true);
  }
  form_.setBoxText(sideBox_[kSwitch], gearName(job_.data, state_.gear));
  form_.setBoxEnabled(sideBox_[kSwitch], job_.pair());
  form_.setBoxText(sideBox_[kPrint], state_.booked ? "Stampa prenotata" : "");
  form_.setBoxText(sideBox_[kHelp], state_.localHelp ? "Riavvio" : "Help locale");
  form_.setBoxText(sideBox_[kReturn], "Menu di Controlli");
}

void ChecksScreen::switchGear() {
  Check* c = current();
  // Only a pair inside a check can switch; in the menu or with a single gear nothing happens.
  if (!c || !job_.pair()) return;
  c->leaveGear();
  // 3 minus the gear turns 1 into 2 and 2 into 1, after the check has left the old gear.
  state_.gear = 3 - state_.gear;
  state_.localHelp = false;
  showSideBoxes();
  c->enter(false);
}

void ChecksScreen::book() {
  Check* c = current();
  if (!c) return;
  state_.booked = true;
  form_.setBoxText(sideBox_[kPrint], "Stampa prenotata");
  // While local help is shown the work area is not redrawn, so the help stays on screen.
  if (!state_.localHelp) c->redraw();
  // The first booking opens the report; later ones only turn the device to the printer, so each
  // booking adds another section to the same printout.
  if (!canvas_.printoutOpen()) {
    canvas_.startReport();
    canvas_.sPagS();
  } else {
    canvas_.setDevice(frame::Device::Printer);
  }
  c->printSection(canvas_);
  // The device goes back to the screen after every section, so later drawing does not reach the
  // printer.
  canvas_.setDevice(frame::Device::Screen);
}

void ChecksScreen::showLocalHelp() {
  Check* c = current();
  if (!c) return;
  state_.localHelp = true;
  // The check's prompts are hidden so that its boxes do not cover the help text.
  c->hidePrompts();
  form_.setBoxText(sideBox_[kHelp], "Riavvio");
  canvas_.sScalV();
  double y = 8;
  for (const auto& line : c->localHelp()) {
    canvas_.printAt(0, y, line);
    y += frame::kLineHeight;
  }
  form_.refresh();
}

// Leaving local help enters the check again from the start for the same gear, not from the menu.
void ChecksScreen::restart() {
  Check* c = current();
  if (!c) return;
  state_.localHelp = false;
  form_.setBoxText(sideBox_[kHelp], "Help locale");
  c->enter(false);
}

void ChecksScreen::backToMenu() {
  if (Check* c = current()) c->leaveGear();
  showMenu();
}

void ChecksScreen::onKey(int key) {
  key = frame::upperKey(key);
  // The previous key is read before lastKey is overwritten, and the new one is kept even while
  // failed or on the help page, for the X then Y and X then Z sequences.
  const int previous = state_.lastKey;
  state_.lastKey = key;
  if (failed_) {
    if (key == kKeyEsc) program_.end();
    return;
  }
  // On the help page any key only returns to the menu; the key itself is dropped.
  if (helpShown_) return showMenu();  // the next key returns to the menu
  if (Check* c = current()) {
    // Inside a check Esc always goes back to the menu, and Enter restarts only while local help is
    // shown.
    if (key == kKeyEsc) return backToMenu();
    if (state_.localHelp && key == kKeyEnter) return restart();
    return c->onKey(key);
  }
  menuKey(key, previous);
}

void ChecksScreen::menuKey(int key, int previous) {
  // The sequences are looked at only in the menu; the X itself matches no command and is ignored.
  if (previous == 'X' && key == 'Y') return startProfiles();
  if (previous == 'X' && key == 'Z') return machiningKey();
  if (key == kBackslash) key = kKeyEsc;
  const auto& commands = checkCommands();
  for (int i = 0; i < kCommandCount; ++i) {
    const auto& cmd = commands[static_cast<std::size_t>(i)];
    if (cmd.key != key) continue;
    // A disabled command stops the search, so the key does nothing.
    if (!enabled_[static_cast<std::size_t>(i)]) return;
    if (i == kHelpCommand) return showHelp();
    if (i == kEscCommand) return leave();
    return enterCheck(cmd.check);
  }
}

bool ChecksScreen::onBoxKey(int box, int code) {
  code = frame::upperKey(code);
  Check* c = current();
  // With no check shown the key is not taken, so the form handles it itself.
  if (!c) return false;
  if (code == kKeyEsc) {
    backToMenu();
    return true;
  }
  for (int i = 0; i < 4; ++i) {
    if (box != sideBox_[static_cast<std::size_t>(i)]) continue;
    // The side boxes are clicked, not typed into: Enter acts, other keys go to the check.
    if (code == kKeyEnter) {
      if (i == kSwitch)
        switchGear();
      else if (i == kPrint)
        book();
      else if (i == kHelp)
        state_.localHelp ? restart() : showLocalHelp();
      else
        backToMenu();
    } else {
      c->onKey(code);
    }
    return true;
  }
  // Any box that is not a side box belongs to the check.
  return c->onBoxKey(box, code);
}

void ChecksScreen::onBoxClick(int box) {
  if (!current()) return;
  if (box == sideBox_[kSwitch]) {
    // The switch box acts only while enabled, which is only for a pair.
    if (form_.boxEnabled(box)) switchGear();
  } else if (box == sideBox_[kPrint]) {
    book();
  } else if (box == sideBox_[kHelp]) {
    state_.localHelp ? restart() : showLocalHelp();
  } else if (box == sideBox_[kReturn]) {
    backToMenu();
  } else {
    current()->onBoxClick(box);
  }
}

void ChecksScreen::onBackgroundClick() {
  if (failed_) return;
  if (helpShown_) return showMenu();
  // Inside a check a background click does nothing; in the menu it opens the help page.
  if (state_.check == 0) showHelp();
}

void ChecksScreen::startProfiles() {
  // A single internal gear is refused before anything is written.
  if (!job_.pair() && job_.data.isInternal()) {
    state_.pending = "La correzione del profilo non è prevista per una ruota singola interna.";
    return showMenu();
  }
  // The record is written before the viewer starts, and on failure the viewer is not started.
  if (auto err = writeCheckRecord(job_)) {
    state_.pending = err->message();
    return showMenu();
  }
  const auto r = program_.startViewer("profiles");
  if (!r.ok) {
    state_.pending = r.message;
    showMenu();
  }
}

void ChecksScreen::machiningKey() {
  // Only the record is written; the machining details are not started from here.
  if (auto err = writeCheckRecord(job_))
    state_.pending = err->message();
  else
    state_.pending = "I dettagli di lavorazione si avviano dal menu di Okel.";
  showMenu();
}

void ChecksScreen::leave() {
  // The printout is closed before the files are written, so the return to the menu always ends it.
  canvas_.endDocument();
  if (auto err = writeCheckJob(job_)) {
    state_.pending = err->message();
    return showMenu();
  }
  // Only when both files are written is the menu program started; a failure at either point leaves
  // this menu with the message.
  const auto r = program_.startNext("menu");
  if (!r.ok) {
    state_.pending = r.message;
    showMenu();
  }
}

}  // namespace okel::checks
