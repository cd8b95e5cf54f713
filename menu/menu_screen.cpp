// The main menu: layout, refresh, enabling and the start of every command.
#include "menu/menu_screen.h"

#include <map>

#include "common/frame/keys.h"
#include "menu/gear_files.h"

namespace okel::menu {

using frame::kKeyEsc;
using frame::Place;

namespace {
// This value is stored in previousKey_ in place of a key, so the next Input or Apri can tell that
// the previous step was the confirmation request; repeatCommand_ records which of the two commands
// asked.
constexpr int kRepeatMark = 499;  // previous key of a command waiting for its repeat

struct CommandSpec {
  Command id;
  const char* caption;
  Place place;
  int hotKey = 0;
};

// The map is built once, on first use. Keys are matched in upper case because onKey upper-cases
// them before act looks them up.
const std::map<int, Command>& keyCommands() {
  static const std::map<int, Command> m = {
      {'I', kInput},     {'M', kModifiche}, {'C', kCalcolo},    {'B', kSimbolico},  {'T', kControlli},
      {'D', kDisegno},   {'F', kFellows},   {'O', kSimboli},    {'S', kSalva},      {'A', kApri},
      {'N', kInformazioni}, {'E', kScelta}, {'U', kMultistadi}, {'P', kPlanetari},  {'V', kRilievi},
      {'1', kDettagli1}, {'2', kDettagli2}, {'3', kStampa3},    {'4', kStampa4},    {'5', kCoordinate5},
      {'6', kCoordinate6}, {'7', kGrafico7}, {'8', kGrafico8},  {'9', kProfili9},   {'0', kProfili0},
      {'R', kRotazione}, {kKeyEsc, kEsc}};
  return m;
}

const std::string kRule(150, '_');
}  // namespace

MenuScreen::MenuScreen(frame::Program& program)
    : program_(program), form_(program.form()), canvas_(program.canvas()) {}

void MenuScreen::layout() {
  // The first and third values of a place act as left edge and width. Columns start 0.19 apart and
  // are 0.18 wide, so the fifth ends at 0.79 + 0.18 = 0.97, leaving the same 0.03 margin as on the
  // left. The quarters step 0.2375 with width 0.2275, which leaves 0.01 gaps.
  const double row[] = {0.03, 0.22, 0.41, 0.60, 0.79};
  const double quarter[] = {0.03, 0.2675, 0.505, 0.7425};
  const double h = 0.05;
  const CommandSpec specs[] = {
      {kInput, "&Input", {row[0], 0.10, 0.18, h}},
      {kModifiche, "&Modifiche", {row[1], 0.10, 0.18, h}},
      {kCalcolo, "&Calcolo e output", {row[2], 0.10, 0.18, h}},
      {kSimbolico, "output sim&Bolico", {row[3], 0.10, 0.18, h}},
      {kControlli, "con&Trolli", {row[4], 0.10, 0.18, h}},
      {kDisegno, "dati per &Disegno", {row[0], 0.16, 0.18, h}},
      {kFellows, "taglio di &Fellows", {row[1], 0.16, 0.18, h}},
      {kSimboli, "simb&Oli", {row[2], 0.16, 0.18, h}},
      {kSalva, "&Salva file", {row[3], 0.16, 0.18, h}},
      {kApri, "&Apri file", {row[4], 0.16, 0.18, h}},
      {kInformazioni, "i&Nformazioni", {row[0], 0.25, 0.18, h}},
      {kScelta, "sc&Elta dimens.", {row[1], 0.25, 0.18, h}},
      {kMultistadi, "m&Ultistadi, verif.", {row[2], 0.25, 0.18, h}},
      {kPlanetari, "&Planetari", {row[3], 0.25, 0.18, h}},
      {kRilievi, "rilie&Vi", {row[4], 0.25, 0.18, h}},
      {kDettagli1, "&1  dettagli lavorazione pignone", {0.03, 0.41, 0.465, h}},
      {kDettagli2, "&2  dettagli lavorazione ruota", {0.505, 0.41, 0.465, h}},
      {kStampa3, " &3  stampa pignone", {quarter[0], 0.47, 0.2275, h}},
      {kStampa4, " &4  stampa ruota", {quarter[1], 0.47, 0.2275, h}},
      {kCoordinate5, " &5  coordinate pignone", {quarter[2], 0.47, 0.2275, h}},
      {kCoordinate6, " &6  coordinate ruota", {quarter[3], 0.47, 0.2275, h}},
      {kGrafico7, "&7", {quarter[0], 0.56, 0.2275, h}},
      {kGrafico8, "&8", {quarter[1], 0.56, 0.2275, h}},
      {kEsc, "Esc = uscita", {0.82, 0.56, 0.15, 0.11}, kKeyEsc},
      {kProfili9, " &9  profili pignone", {quarter[0], 0.62, 0.2275, h}},
      {kProfili0, " &0  profili ruota", {quarter[1], 0.62, 0.2275, h}},
      {kRotazione, "&Rotazione", {quarter[2], 0.62, 0.2275, h}},
  };
  // Each Command from kInput to kEsc has exactly one spec, so every index that refresh walks
  // through holds a real button.
  for (const auto& s : specs) button_[s.id] = form_.addButton(s.caption, s.place, s.hotKey);

  // Screens wider than 1000 get the larger title font, sized from the canvas base font plus 2.
  const bool wide = canvas_.screenWidth() > 1000;
  const frame::FontSpec titleFont =
      wide ? frame::FontSpec{"Times New Roman", static_cast<double>(canvas_.baseFont() + 2), false}
           : frame::FontSpec{"Ms Sans Serif", 7.8, true};
  const int title1 =
      form_.addLabel("O K E L  -  Geometria e funzionalità in accordo con le condizioni di taglio", {0.03, 0.04, 0.94, 0.04});
  form_.setLabelStyle(title1, titleFont, frame::kRed);
  form_.addLabel(kRule, {0.03, 0.31, 0.94, 0.03});
  const int title2 = form_.addLabel(
      "                                U N E V  -  Dettagli di lavorazione e grafici", {0.03, 0.355, 0.94, 0.04});
  form_.setLabelStyle(title2, titleFont, frame::kRed);
  form_.addLabel("Grafici", {0.55, 0.56, 0.20, 0.04});
  form_.addLabel(kRule, {0.03, 0.68, 0.94, 0.03});
  form_.addLabel("Avvisi", {0.03, 0.72, 0.30, 0.03});
  const double lines[] = {0.75, 0.78, 0.81};
  for (int i = 0; i < 3; ++i) messageLine_[static_cast<std::size_t>(i)] = form_.addLabel("", {0.03, lines[i], 0.94, 0.03});

  // The archive dialog's prompts, hidden until «Salva file».
  SaveDialog::Controls save{};
  const double prompts[] = {0.12, 0.21, 0.30};
  for (int i = 0; i < 3; ++i) {
    save.label[i] = form_.addLabel("", {0.10, prompts[i], 0.80, 0.03});
    // Each prompt sits 0.09 below the previous one, and its box sits 0.03 under its label.
    save.box[i] = form_.addBox("archivio" + std::to_string(i + 1), {0.10, prompts[i] + 0.03, 0.80, 0.03}, save.label[i]);
    form_.setLabelVisible(save.label[i], false);
    form_.setBoxVisible(save.box[i], false);
  }
  // The dialog reports through the menu's message lines. When it ends it calls refresh with no
  // key, which makes the hidden buttons visible again, and then returns focus to the key box.
  save_.emplace(
      program_, save, [this](const std::string& m) { message(m); },
      [this] {
        refresh(0);
        form_.focusKeyBox();
      });
  // Box keys and clicks go to the dialog, which ignores them unless it is active.
  form_.setBoxKeyHandler([this](int box, int code) { return save_->onBoxKey(box, code); });
  form_.setBoxClickHandler([this](int box) { save_->onBoxClick(box); });

  // The scale runs 0 to 100 each way, and workArea writes its lines at heights 86 and 89.5 in
  // these units.
  canvas_.screenPage().setScale({0, 0, 100, 100});
  form_.setDispatcher([this](int key) { onKey(key); });
}

void MenuScreen::start() {
  // layout must run first, because refresh writes to the buttons and message labels that it
  // creates.
  layout();
  refresh(0);
  // A file in trouble is the first thing to read; the greeting only when all is well.
  if (shownMessage_.empty()) message("E' indifferente usare il mouse o battere i tasti messi in evidenza nei comandi.");
  form_.focusKeyBox();
}

void MenuScreen::message(const std::string& l1, const std::string& l2, const std::string& l3) {
  // Kept as the concatenation, so it is empty only when all three lines are empty; start and
  // refresh test it so the first message shown is not overwritten.
  shownMessage_ = l1 + l2 + l3;
  form_.setLabelText(messageLine_[0], l1);
  form_.setLabelText(messageLine_[1], l2);
  form_.setLabelText(messageLine_[2], l3);
}

void MenuScreen::workArea(const std::string& l1, const std::string& l2) {
  frame::Page& page = canvas_.screenPage();
  // Clears the whole screen page before writing, so any earlier work-area text is removed.
  page.clear();
  const frame::FontSpec font = canvas_.screenTextFont();
  page.text(0, 86, l1, font);
  if (!l2.empty()) page.text(0, 89.5, l2, font);
  form_.refresh();
}

void MenuScreen::refresh(int key) {
  // Every key rereads the hand-off record, OKEL and the gear files, so changes made by the
  // programs the menu started are seen before the key acts.
  message("");
  gearWithoutRecord_ = false;
  if (auto r = readHandoff()) {
    record_ = r->record;
  } else {
    record_ = HandoffRecord{};
    if (readOkel(okelPath())) {
      // The record is lost but OKEL still holds a gear: no single key may
      // delete it, so the menu is in the middle of a job, not at its start.
      gearWithoutRecord_ = true;
      record_.state = state::kMenu;
      message(r.error().message(), "L'ingranaggio in OKEL resta: l'uscita e un nuovo ingranaggio chiedono conferma.");
    } else {
      message(r.error().message(), "Avviare il lavoro dal programma okel.");
    }
  }
  applyMenuStateRules(record_);

  facts_ = MenuFacts{};
  facts_.record = record_;
  okel_.reset();
  // The gear is read only when the record reports a calculation. If OKEL then fails, only the
  // facts lose calcDone: the view disables the gear commands, while record_ keeps its value for
  // the repeat check in act.
  if (record_.calcDone != 0) {
    if (auto o = readOkel(okelPath())) {
      okel_ = *o;
      facts_.gearLoaded = true;
      facts_.Z1 = o->Z1;
      facts_.sign2 = o->sign2;
      facts_.finish1 = o->finish1;
      facts_.finish2 = o->finish2;
      // A Z1 that is not above 0 makes gear 2 the default gear in use.
      gearInUse_ = o->Z1 > 0 ? 1 : 2;
    } else {
      // No gear to work on after all: only the commands that need none.
      facts_.record.calcDone = 0;
      message(o.error().message());
    }
  }
  for (int g : {1, 2}) {
    if (g == 1 && facts_.gearLoaded && facts_.Z1 == 0) continue;  // a single gear has no pinion
    // r.facts is stored whether or not r.error is set. Only the first error is shown, and only if
    // no earlier message is on screen.
    GearFactsRead r = readGearFacts(".", g);
    facts_.gear[static_cast<std::size_t>(g)] = r.facts;
    if (r.error && shownMessage_.empty()) message(r.error->message());
  }
  view_ = menuView(facts_);

  form_.setButtonCaption(button_[kGrafico7], view_.caption7);
  form_.setButtonCaption(button_[kGrafico8], view_.caption8);
  // Every button is made visible again here, which undoes the hiding done by the archive dialog.
  for (int c = 0; c < kCommandCount; ++c) {
    form_.setButtonVisible(button_[c], true);
    form_.setButtonEnabled(button_[c], view_.enabled[c]);
  }
  // Example: a single wheel (Z1 0) with calcDone 1 and key '5'. The pinion commands were disabled
  // by menuView, so this reminds the user that the even digits start UNEV.
  if (facts_.gearLoaded && facts_.Z1 == 0 && isOddDigitKey(key) && record_.calcDone == 1)
    message("Ricordare: per ruota singola UNEV è attivato dalle cifre pari !",
            "- Battere direttamente un comando disponibile.");
}

void MenuScreen::onKey(int key) {
  key = frame::upperKey(key);
  // refresh runs before act so the command sees the current record. refresh also clears the
  // message lines, so any message on screen afterwards comes from act.
  refresh(key);
  act(key);
}

void MenuScreen::act(int key) {
  const auto it = keyCommands().find(key);
  // Unmapped keys return here before previousKey_ changes, so they neither confirm nor cancel a
  // pending Esc or repeat.
  if (it == keyCommands().end()) return;
  const Command cmd = it->second;

  if (cmd == kEsc) {
    // At job start one Esc is enough. Otherwise the first Esc beeps, asks in the work area and
    // marks previousKey_, and only an Esc immediately after it exits.
    if (record_.state == state::kJobStart || previousKey_ == kKeyEsc) {
      exitJob();
      return;
    }
    program_.beep();
    workArea("                    PER  CONFERMARE  L'USCITA  RIPETETE   ESC");
    previousKey_ = kKeyEsc;
    return;
  }
  // The previous key is saved before it is overwritten, because the repeat check below needs it.
  const int previous = previousKey_;
  previousKey_ = key;
  // Clearing the page removes the Esc confirmation prompt, so any mapped key cancels it.
  canvas_.screenPage().clear();
  form_.refresh();

  // Tested before the enabling check, because this same case disables key 2 in menuView.
  if (cmd == kDettagli2 && view_.fellowsNoticeFor2) {
    message("Dentatura interna: per attivare UNEV, battere prima  F  o far click su taglio di Fellows.");
    return;
  }
  // A disabled command does nothing, but it has already replaced previousKey_.
  if (!view_.enabled[cmd]) return;

  // A new gear over the one in memory needs the command twice.
  const bool gearInMemory = record_.calcDone == 1 || gearWithoutRecord_;
  // Example: 'I' with a gear in memory beeps and stores 499 and 'I'. A second 'I' then passes; an
  // 'A' instead asks again, this time for 'A'.
  if ((cmd == kInput || cmd == kApri) && gearInMemory && !(previous == kRepeatMark && repeatCommand_ == key)) {
    program_.beep();
    message("Se veramente volete trattare un ingranaggio diverso", "da quello in memoria, ripetete il comando.");
    previousKey_ = kRepeatMark;
    repeatCommand_ = key;
    return;
  }
  // Any command that gets past the check drops a pending repeat.
  repeatCommand_ = 0;

  switch (cmd) {
    case kInput:
    case kApri: {
      const char* program = cmd == kInput ? "input" : "output";
      // Availability is checked before the working files are wiped, so a missing program leaves
      // the job as it was.
      if (!available(program)) return;
      wipeWorkingFiles();
      forgetGear();
      record_.state = cmd == kInput ? state::kNewGear : state::kOpenArchive;
      record_.calcDone = 0;
      handOver(program);
      return;
    }
    case kModifiche:
      if (!available("input")) return;
      forgetGear();
      record_.state = state::kChanges;
      record_.calcDone = 0;
      handOver("input");
      return;
    // Unlike Input, Apri and Modifiche, the calculation keeps the gear and its machining values.
    case kCalcolo:
    case kSimbolico:
      if (!available("output")) return;
      record_.state = cmd == kCalcolo ? state::kCalculate : state::kCalculateSymbolic;
      handOver("output");
      return;
    case kControlli:
      if (available("checks")) handOver("checks");
      return;
    case kFellows:
      if (available("shaper")) handOver("shaper");
      return;
    case kDisegno:
      startViewer("drawdata");
      return;
    case kSimboli:
      startViewer("simboli", false);
      return;
    case kInformazioni:
      openInformation();
      return;
    case kSalva:
      save_->begin();
      return;
    case kDettagli1:
    case kDettagli2: {
      if (!available("machining")) return;
      const int g = cmd == kDettagli1 ? 1 : 2;
      gearInUse_ = g;
      record_.state = g == 1 ? state::kMachining1 : state::kMachining2;
      (g == 1 ? record_.mach1 : record_.mach2) = 0;
      handOver("machining");
      return;
    }
    case kStampa3:
    case kStampa4: {
      const int g = cmd == kStampa3 ? 1 : 2;
      const std::string n = std::to_string(g);
      if (!available("machprint")) return;
      gearInUse_ = g;
      // A gear with a negative cutter flag skips both the machining check and the file copies.
      const bool cutterless = facts_.gear[static_cast<std::size_t>(g)].cutterFlag < 0;
      const int mach = g == 1 ? record_.mach1 : record_.mach2;
      if (!cutterless) {
        // When mach is below 1 the key returns silently, with no message.
        if (mach < 1) return;
        if (!copies({{g == 1 ? "GRA1" : "GRA2", "GRA"}, {g == 1 ? "AZ9G1" : "AZ9G2", "AZ9G"}})) return;
      }
      record_.state = g == 1 ? state::kMachPrint1 : state::kMachPrint2;
      startViewer("machprint");
      return;
    }
    case kCoordinate5:
    case kCoordinate6: {
      const int g = cmd == kCoordinate5 ? 1 : 2;
      if (!available("envelope")) return;
      gearInUse_ = g;
      // The profile choice, the writeAzr9 call and the AZ9G copy can each stop the command with a
      // message; the state is set only after all three succeed.
      auto profile = chosenProfileFile(".", g);
      if (!profile) {
        message(profile.error().message());
        return;
      }
      if (auto err = writeAzr9(".", g, *profile)) {
        message(err->message());
        return;
      }
      if (!copies({{g == 1 ? "AZ9G1" : "AZ9G2", "AZ9G"}})) return;
      record_.state = g == 1 ? state::kEnvelope1 : state::kEnvelope2;
      startViewer("envelope");
      return;
    }
    case kGrafico7:
      // The comma operator sets gearInUse_ to 1 just before the viewer starts, so the record it
      // writes names gear 1.
      if (available("profplot") && copies({{"TOT1", "TOT"}})) gearInUse_ = 1, startViewer("profplot");
      return;
    case kGrafico8:
      gearInUse_ = 2;
      // For an internal wheel (negative sign2), key 8 starts the rotation viewer on the ROTF
      // files; otherwise it starts the profile plot on TOT2.
      if (facts_.sign2 < 0) {
        if (available("rot") && copies({{"ROTF1", "ROT1"}, {"ROTF2", "ROT2"}})) startViewer("rot");
      } else if (available("profplot") && copies({{"TOT2", "TOT"}})) {
        startViewer("profplot");
      }
      return;
    case kProfili9:
    case kProfili0: {
      const int g = cmd == kProfili9 ? 1 : 2;
      gearInUse_ = g;
      if (available("toothplot") && copies({{g == 1 ? "GRA1" : "GRA2", "GRA"}})) startViewer("toothplot");
      return;
    }
    case kRotazione:
      // Same viewer as the internal wheel's key 8, but fed the ROTG files.
      if (available("rot") && copies({{"ROTG1", "ROT1"}, {"ROTG2", "ROT2"}})) startViewer("rot");
      return;
    default:
      return;
  }
}

bool MenuScreen::available(const std::string& program) {
  // With noChain set, every program counts as available and no file is checked.
  if (program_.noChain()) return true;
  const auto exe = frame::Program::binDir() / program;
  std::error_code ec;
  if (std::filesystem::exists(exe, ec)) return true;
  message("Il programma \"" + program + "\" non è disponibile in questa installazione.",
          "- Battere direttamente un comando disponibile.");
  return false;
}

bool MenuScreen::copies(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  // Stops at the first failing copy; any copies made before it stay in place.
  for (const auto& [from, to] : pairs) {
    if (auto err = copySelection(".", from, to)) {
      message(err->message(), "I dettagli di lavorazione vanno rifatti.");
      return false;
    }
  }
  return true;
}

bool MenuScreen::writeRecord() {
  // curGear takes the machining value of the gear in use, which is 0 for a gear just sent to
  // machining.
  record_.curGear = gearInUse_ == 1 ? record_.mach1 : record_.mach2;
  if (auto err = writeHandoff(record_)) {
    message(err->message());
    return false;
  }
  return true;
}

void MenuScreen::handOver(const std::string& program) {
  // If the record cannot be written, the program is not started.
  if (!writeRecord()) return;
  const auto r = program_.startNext(program);
  if (!r.ok) message(r.message);
}

void MenuScreen::startViewer(const std::string& program, bool writeTheRecord) {
  if (!available(program)) return;
  // Simboli passes false, so its viewer starts without the record being written.
  if (writeTheRecord && !writeRecord()) return;
  const auto r = program_.startViewer(program);
  if (!r.ok) message(r.message);
}

void MenuScreen::forgetGear() {
  // Only the in-memory OKEL copy loses its tag, memo and path; the OKEL file itself is not
  // rewritten here.
  if (okel_) okel_->pair.sigla.clear(), okel_->pair.memo.clear(), okel_->pair.archivePath.clear();
  facts_.gear = {};
  record_.mach1 = record_.mach2 = 0;
}

void MenuScreen::exitJob() {
  wipeWorkingFiles();
  program_.end();
}

void MenuScreen::openInformation() {
  const auto r = program_.openDocument("Inform.pdf");
  if (r.ok) return;
  // On failure the work area names the program folder, where a PDF reader is expected.
  workArea("  Il programma non trova automaticamente il file  Inform.pdf.  Occorre un lettore di file PDF",
           "  nella cartella dei programmi (" + frame::Program::binDir().string() + "). " + r.message);
}

}  // namespace okel::menu
