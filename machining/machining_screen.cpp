// The machining program's start, screens, keys and hand-off.
#include "machining/machining_screen.h"

#include "common/files/codici.h"
#include "common/frame/keys.h"
#include "common/frame/program.h"
#include "machining/result_texts.h"

namespace okel::machining {

using frame::kKeyEnter;
using frame::kKeyEsc;
using frame::Place;

namespace {

// This fraction is also the label's height, so each label fills the band just above its box.
constexpr double kLabelAbove = 0.03;  // labels stand 0.03 of the height above their box
constexpr double kBoxHeight = 0.04;

// The name decides which member createBoxes stores the box in; the label text becomes a separate
// label control.
struct BoxSpec {
  const char* name;
  const char* label;
  double x, y, w;
};
// The boxes of the grinding and shaving dialogues, by fractions of the window.
constexpr BoxSpec kBoxes[] = {
    {"grinding1", "  alfa_nG  angolo di pressione della mola", 0.03, 0.06, 0.465},
    {"grinding2", "  ro_aG/Mn  raggio arrotond. spigolo testa mola", 0.505, 0.06, 0.465},
    {"shaver1", " ZS  numero di denti", 0.03, 0.18, 0.30666667},
    {"shaver2", "  \u00DFS  angolo d'elica di riferim.", 0.34666667, 0.18, 0.30666667},
    {"shaver3", " DaS  diametro di testa", 0.66333, 0.18, 0.30666667},
    {"shaver4", " XS  coeff. di spostamento", 0.03, 0.27, 0.30666667},
    {"shaver5", " ZwS  num. di denti per WnS", 0.34666667, 0.27, 0.30666667},
    {"shaver6", " WnS  scartamento su ZwS", 0.66333, 0.27, 0.30666667},
    {"profiles", kProfilesLabel, 0.03, 0.83, 0.30666667},
    {"distance1", "", 0.34666667, 0.83, 0.30666667},
    {"distance2", "", 0.66333, 0.83, 0.30666667},
};

}  // namespace

// Form and canvas are held by reference, so the program must outlive the screen.
MachiningScreen::MachiningScreen(frame::Program& program)
    : program_(program), form_(program.form()), canvas_(program.canvas()) {}

// Each spec adds a label and then a box tied to that label. Their indices are sorted into members
// by name, and every box whose name starts with "shaver" is collected in table order. The fillet
// box gets no label: it shows its own text and acts as a command.
void MachiningScreen::createBoxes() {
  for (const BoxSpec& b : kBoxes) {
    const int label = form_.addLabel(b.label, Place{b.x, b.y - kLabelAbove, b.w, kLabelAbove});
    const int box = form_.addBox(b.name, Place{b.x, b.y, b.w, kBoxHeight}, label);
    const std::string name = b.name;
    // rfind at position 0 is a prefix test.
    if (name.rfind("shaver", 0) == 0) shaverBoxes_.push_back(box), shaverLabels_.push_back(label);
    if (name == "grinding1") alfaBox_ = box, alfaLabel_ = label;
    if (name == "grinding2") roBox_ = box, roLabel_ = label;
    if (name == "profiles") profilesBox_ = box, profilesLabel_ = label;
    if (name == "distance1") distBox1_ = box, distLabel1_ = label;
    if (name == "distance2") distBox2_ = box, distLabel2_ = label;
  }
  filletBox_ = form_.addBox("verifica fillet", Place{0.75, 0.80, 0.15, kBoxHeight});
  form_.setBoxText(filletBox_, "    verifica fillet");
  form_.sLabNo();
}

// The handlers are attached before any file is read, so a start failure's Esc already reaches
// onKey. The steps run in order: hand-off record, state check, codici, OKEL, job, then the pass.
void MachiningScreen::start() {
  createBoxes();
  form_.setDispatcher([this](int key) { onKey(key); });
  form_.setBoxKeyHandler([this](int box, int key) { return onBoxKey(box, key); });
  form_.setBoxClickHandler([this](int box) { onBoxClick(box); });

  auto handoff = readHandoff();
  if (!handoff) return startFailure(kMissingFileTitle, handoff.error().message());
  record_ = handoff->record;
  if (!isMachiningState(record_.state))
    return startFailure("I dettagli di lavorazione non sono stati richiesti dal menu:",
                        "stato " + std::to_string(record_.state) + " nel file " + kHandoffFileName + ".");
  record_.curGear = 0;  // the result of this run, until it has one
  gearNo_ = gearOfState(record_.state);

  auto codici = readOrCreateCodici();
  if (!codici) return fileFailure(codici.error());
  auto okel = readOkel(okelPath());
  if (!okel) return fileFailure(okel.error());
  okel->roundCheckDeviations();
  // A single gear's result goes to mach2, matching s52000, which treats gear 2 whatever g.
  if (!okel->isPair()) gearNo_ = 2;
  auto job = s52000(".", std::move(*okel), gearNo_, elaborationHeader(codici->code, codici->number, record_.modCount));
  if (!job) return fileFailure(job.error());
  job_ = std::move(*job);
  sProc();
}

// States 212 and 222 come back from fill and run the second pass; the other machining states run
// the first.
void MachiningScreen::sProc() {
  if (isSecondPass(record_.state))
    secondPass();
  else
    firstPass();
}

// ---- screens ----

double MachiningScreen::lines(const std::vector<std::string>& text, double y, bool boldItalic) {
  frame::FontSpec f = canvas_.screenTextFont();
  f.bold = f.italic = boldItalic;
  canvas_.setFont(f);
  // An empty string prints nothing but still advances y one line height, so it leaves a blank
  // line; the returned y is just below the last line.
  for (const std::string& t : text) {
    if (!t.empty()) canvas_.printAt(0, y, t);
    y += canvas_.lineHeight();
  }
  canvas_.setFont(canvas_.screenTextFont());
  return y;
}

// Each line starts at x 0 and its pieces follow on from one another. Greek pieces are drawn a
// character at a time through sLq. y advances by the caller's step rather than the line height, so
// long pages can be squeezed.
double MachiningScreen::textLines(const std::vector<TextLine>& text, double y, double step) {
  const frame::FontSpec base = canvas_.screenTextFont();
  for (const TextLine& line : text) {
    canvas_.sLxy(0, y);
    for (const Piece& p : line) {
      frame::FontSpec f = base;
      f.bold = p.style == Piece::Bold || p.style == Piece::BoldItalic;
      f.italic = p.style == Piece::BoldItalic;
      canvas_.setFont(f);
      // The font is set before this test, so an empty piece only changes the current font.
      if (p.text.empty()) continue;
      if (p.style == Piece::Greek)
        for (char c : p.text) canvas_.sLq(c);
      else
        canvas_.print(p.text);
    }
    y += step;
  }
  canvas_.setFont(base);
  return y;
}

// Every page clears the labels and the shaver boxes' texts and prints the gear's title in bold at
// y 8 once a job is loaded. The text itself starts at y, which defaults to 20.
void MachiningScreen::page(const std::vector<std::string>& text, double y) {
  form_.sLabNo();
  for (int box : shaverBoxes_) form_.setBoxText(box, "");
  canvas_.sScalV();
  if (job_) {
    frame::FontSpec f = canvas_.screenTextFont();
    f.bold = true;
    canvas_.setFont(f);
    canvas_.printAt(0, 8, job_->gear.title);
    canvas_.setFont(canvas_.screenTextFont());
  }
  lines(text, y);
}

// Under StartFailed only Esc does anything, and it ends the program without writing the record.
void MachiningScreen::startFailure(const std::string& title, const std::string& why) {
  wait_ = Wait::StartFailed;
  page({title, why, "", "Esc per uscire."});
  program_.beep();
  form_.refresh();
  form_.focusKeyBox();
}

// curGear is stored now but written only when the next key reaches leaveToMenu; any key does.
void MachiningScreen::waitForMenu(const std::vector<std::string>& text, int curGear) {
  record_.curGear = curGear;
  wait_ = Wait::Menu;
  page(text);
  canvas_.keyPrompt();
  form_.refresh();
  form_.focusKeyBox();
}

// curGear 0 records that this run produced no result.
void MachiningScreen::fileFailure(const FileError& e) {
  program_.beep();
  waitForMenu({kMissingFileTitle, e.message()}, 0);
}

// The message goes at y 110, below the page. wait_ is left as it was, so the next key tries the
// same write again.
void MachiningScreen::showError(const std::string& message) {
  canvas_.printAt(0, 110, message);
  form_.refresh();
}

// ---- keys ----

void MachiningScreen::onKey(int key) {
  // Under Menu and Save any key leaves. Under Options the key is a choice. With no wait, only Esc
  // leaves.
  switch (wait_) {
    case Wait::StartFailed:
      if (key == kKeyEsc) program_.end();
      return;
    case Wait::Menu:
      return leaveToMenu();
    case Wait::Save:
      return saveAndLeave();
    case Wait::Options:
      return onOptionKey(key);
    case Wait::None:
      break;
  }
  if (key == kKeyEsc) return leaveToMenu();
}

// Keys in any other box go to the grinding handler. The fillet box reacts only to Enter and Esc,
// and every key is consumed.
bool MachiningScreen::onBoxKey(int box, int key) {
  if (box != filletBox_) return onGrindingBoxKey(box, key);
  if (key == kKeyEnter)
    toFill();
  else if (key == kKeyEsc)
    leaveToMenu();
  return true;  // the box is a command, not a place to type
}

// ---- leaving ----

void MachiningScreen::copyCurGear() { (gearNo_ == 2 ? record_.mach2 : record_.mach1) = record_.curGear; }

// Failure shows the error and returns false, so callers stop before starting the next program.
bool MachiningScreen::writeRecord() {
  if (auto err = writeHandoff(record_)) {
    showError(err->message());
    return false;
  }
  return true;
}

bool MachiningScreen::writeOkelBack() {
  if (auto err = writeOkel(okelPath(), job_->okel)) {
    showError(err->message());
    return false;
  }
  return true;
}

// The state is set to the menu and curGear copied into mach1 or mach2 before writing. OKEL is not
// written on this way out.
void MachiningScreen::leaveToMenu() {
  record_.state = state::kMenu;
  copyCurGear();
  if (!writeRecord()) return;
  if (auto r = program_.startNext("menu"); !r.ok) showError(r.message);
}

// When toOutput_ is set, the state is left as settleLimit set it and output is started instead of
// the menu. OKEL is written before the record, and a failure of either stops the hand-off.
void MachiningScreen::saveAndLeave() {
  if (!toOutput_) record_.state = state::kMenu;
  copyCurGear();
  if (!writeOkelBack() || !writeRecord()) return;
  if (auto r = program_.startNext(toOutput_ ? "output" : "menu"); !r.ok) showError(r.message);
}

// Ignored unless a job is loaded and the record is in a fill state; OKEL and the record are both
// written before fill is started.
void MachiningScreen::toFill() {
  if (!job_ || (record_.state != state::kFill1 && record_.state != state::kFill2)) return;
  if (!writeOkelBack() || !writeRecord()) return;
  if (auto r = program_.startNext("fill"); !r.ok) showError(r.message);
}

}  // namespace okel::machining
