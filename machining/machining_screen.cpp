// The machining program's start, passes, screens and hand-off.
#include "machining/machining_screen.h"

#include <cmath>

#include "common/files/az9e.h"
#include "common/files/az9f.h"
#include "common/files/az9g.h"
#include "common/files/codici.h"
#include "common/files/gra.h"
#include "common/frame/keys.h"
#include "common/frame/program.h"
#include "machining/cut_pass.h"
#include "machining/result_texts.h"

namespace okel::machining {

using frame::kKeyEnter;
using frame::kKeyEsc;
using frame::Place;

namespace {

constexpr double kLabelAbove = 0.03;  // labels stand 0.03 of the height above their box
constexpr double kBoxHeight = 0.04;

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
    {"profiles", "  Quanti profili vedere? (max.9)", 0.03, 0.83, 0.30666667},
    {"distance1", "", 0.34666667, 0.83, 0.30666667},
    {"distance2", "", 0.66333, 0.83, 0.30666667},
};

}  // namespace

MachiningScreen::MachiningScreen(frame::Program& program)
    : program_(program), form_(program.form()), canvas_(program.canvas()) {}

void MachiningScreen::createBoxes() {
  for (const BoxSpec& b : kBoxes) {
    const int label = form_.addLabel(b.label, Place{b.x, b.y - kLabelAbove, b.w, kLabelAbove});
    const int box = form_.addBox(b.name, Place{b.x, b.y, b.w, kBoxHeight}, label);
    if (std::string(b.name).rfind("shaver", 0) == 0) shaverBoxes_.push_back(box);
  }
  filletBox_ = form_.addBox("verifica fillet", Place{0.75, 0.80, 0.15, kBoxHeight});
  form_.setBoxText(filletBox_, "    verifica fillet");
  form_.sLabNo();
}

void MachiningScreen::start() {
  createBoxes();
  form_.setDispatcher([this](int key) { onKey(key); });
  form_.setBoxKeyHandler([this](int box, int key) { return onBoxKey(box, key); });
  form_.setBoxClickHandler([this](int box) {
    if (box == filletBox_) toFill();
  });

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
  if (!okel->isPair()) gearNo_ = 2;
  auto job = s52000(".", std::move(*okel), gearNo_, elaborationHeader(codici->code, codici->number, record_.modCount));
  if (!job) return fileFailure(job.error());
  job_ = std::move(*job);
  sProc();
}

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
  for (const std::string& t : text) {
    canvas_.printAt(0, y, t);
    y += canvas_.lineHeight();
  }
  canvas_.setFont(canvas_.screenTextFont());
  return y;
}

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

void MachiningScreen::startFailure(const std::string& title, const std::string& why) {
  wait_ = Wait::StartFailed;
  page({title, why, "", "Esc per uscire."});
  program_.beep();
  form_.refresh();
  form_.focusKeyBox();
}

void MachiningScreen::waitForMenu(const std::vector<std::string>& text, int curGear) {
  record_.curGear = curGear;
  wait_ = Wait::Menu;
  page(text);
  canvas_.keyPrompt();
  form_.refresh();
  form_.focusKeyBox();
}

void MachiningScreen::fileFailure(const FileError& e) {
  program_.beep();
  waitForMenu({kMissingFileTitle, e.message()}, 0);
}

void MachiningScreen::showError(const std::string& message) {
  canvas_.printAt(0, 110, message);
  form_.refresh();
}

// ---- the passes ----

void MachiningScreen::firstPass() {
  MachiningJob& job = *job_;
  if (job.record.cutterFlag < 0) return waitForMenu(notAnalysableLines(), 0);
  if (job.gear.ws.s < 0 && job.record.cutterFlag == 0 && job.record.arcFlag == 0)
    return waitForMenu({kInternalNeedsCutter}, 0);
  if (job.gear.finishKind != 0) return finishedFirstPass();

  CutPass pass = runCutPass(".", job);
  const CutAnalysis& a = pass.analysis;
  switch (a.outcome) {
    case CutOutcome::Done:
      break;
    case CutOutcome::NotAnalysable:
      return waitForMenu(notAnalysableLines(), 0);
    case CutOutcome::SeekFailed:
      return waitForMenu(seekFailedLines(job.gear.U0Mn != 0, job.record.Xg0,
                                         job.gear.ws.s > 0 && job.record.cutterFlag == 0 && job.record.arcFlag == 0),
                         -1);
    case CutOutcome::ErrorCondition:
      return waitForMenu(errorConditionLines(false), 0);
    case CutOutcome::FileFailed:
      return fileFailure(*a.fileError);
  }
  page(dpf0Lines(a.Dpf0(), job.record.rootFlag));
  double y = 20 + canvas_.lineHeight() * (job.record.rootFlag != 0 ? 3 : 2);
  y = lines({dataReadyLine(job.g, job.pair())}, y) + canvas_.lineHeight();
  showLimit(pass.limit, y);
  settleLimit(pass.limit);
  if (pass.fileError) return fileFailure(*pass.fileError);
  wait_ = Wait::Save;
  canvas_.keyPrompt();
  form_.refresh();
  form_.focusKeyBox();
}

void MachiningScreen::showLimit(const ContactLimit& limit, double& y) {
  if (limit.limited) y = lines(contactLimitLines(job_->g, limit.Dca), y, true);
}

void MachiningScreen::settleLimit(const ContactLimit& limit) {
  if (!limit.limited) {
    record_.curGear = 1;
    return;
  }
  toOutput_ = true;
  record_.state = state::kCalculate;
  record_.curGear = job_->g == 1 ? 3 : 4;
  if (record_.modCount == record_.outCount) ++record_.modCount;
}

// A ground or shaved gear: the cut profile, then the finishing analysis (not in
// this version: a notice where it would show its work), GRA and AZ9G of the
// first pass and the hand-over to fill.
void MachiningScreen::finishedFirstPass() {
  MachiningJob& job = *job_;
  const int kind = job.gear.finishKind;
  const CutAnalysis a = analyseCut(".", job);
  switch (a.outcome) {
    case CutOutcome::Done:
      break;
    case CutOutcome::NotAnalysable:
      return waitForMenu(notAnalysableLines(), 0);
    case CutOutcome::SeekFailed: {
      auto text = seekFailedLines(job.gear.U0Mn != 0, job.record.Xg0,
                                  job.gear.ws.s > 0 && job.record.cutterFlag == 0 && job.record.arcFlag == 0);
      if (kind == 2) text.push_back(kNewCutterLine);
      return waitForMenu(text, -1);
    }
    case CutOutcome::ErrorCondition: {
      auto text = errorConditionLines(true);
      if (kind == 2) text.push_back(kNewCutterLine);
      return waitForMenu(text, 0);
    }
    case CutOutcome::FileFailed:
      return fileFailure(*a.fileError);
  }
  const auto rot = rotGFlags(".", job, false);
  const GraFile gra = cutGra(job, a.cut.rDpf0Mn, 0, kind == 2 ? 1 : 0, rot);
  std::optional<FileError> err = writeGra(".", graFileName(job.g), gra);
  if (!err) err = writeAz9g(".", az9gFileName(job.g), cutAz9g(job, {}, rot));
  if (err) return fileFailure(*err);
  record_.state = job.g == 1 ? state::kFill1 : state::kFill2;

  std::vector<std::string> text;
  if (kind != 3) text = dpf0Lines(a.Dpf0(), job.record.rootFlag);
  text.push_back("");
  text.push_back(finishingNotice(kind));
  page(text);
  if (kind == 2) {
    canvas_.printAt(0, 100, kShavingPrompt);
    form_.setBoxVisible(filletBox_, true);
    form_.refresh();
    form_.focusBox(filletBox_);
    return;
  }
  wait_ = Wait::Fill;
  canvas_.keyPrompt("Battere un tasto per l'indagine sul fillet, Esc per tornare al menu.");
  form_.refresh();
  form_.focusKeyBox();
}

void MachiningScreen::secondPass() {
  MachiningJob& job = *job_;
  auto gra = readGra(".", kGraFileName);
  if (!gra) return fileFailure(gra.error());
  auto az9g = readAz9g(".", kAz9gFileName);
  if (!az9g) return fileFailure(az9g.error());
  auto az9e = readAz9e(".", job.g);
  if (!az9e) return fileFailure(az9e.error());
  std::optional<Az9fFile> az9f;
  if (!gra->profileFile.empty()) {
    auto f = readAz9f(".", gra->profileFile);
    if (!f) return fileFailure(f.error());
    az9f = *f;
  }
  const int kind = job.gear.finishKind;
  const double Mn = job.record.Mn;
  const double Dpf0 = 2 * Mn * az9e->rDpf0Mn;
  // Where the usable finished involute begins: the chosen profile's, else the setting's.
  double rDpf = az9f && az9f->rDpfMn > 0 ? az9f->rDpfMn : gra->rDpfMn > 0 ? gra->rDpfMn : az9e->rDpf0Mn;
  const ContactLimit limit = contactLimit(job.okel, job.g, job.record.rootFlag, 2 * Mn * rDpf);
  if (!std::isfinite(limit.Dca) || !std::isfinite(Dpf0)) return waitForMenu(errorConditionLines(true), 0);

  std::vector<std::string> text;
  if (kind != 3) text = dpf0Lines(Dpf0, job.record.rootFlag);
  text.push_back("");
  text.push_back(finishingNotice(kind));
  double y = 20 + canvas_.lineHeight() * (static_cast<double>(text.size()) + 1);
  if (limit.limited && kind == 3) {
    // Nothing is stored: any key back to the menu.
    waitForMenu(text, 0);
    lines(formGroundUndercutLines(gra->deviation), y, true);
    form_.refresh();
    return;
  }
  applyContactLimit(job.okel, job.g, limit);
  if (limit.limited) clearVodData(job.okel);
  page(text);
  showLimit(limit, y);
  settleLimit(limit);

  const auto rot = rotGFlags(".", job, true);
  GraFile g = *gra;
  g.resultsFlag = 1;
  g.rotG1Written = rot.first, g.rotG2Written = rot.second;
  std::optional<FileError> err = writeGra(".", graFileName(job.g), g);
  if (!err && job.pair()) {
    const ProfilePolar cut =
        profileOfFile(az9e->points, tipCorner(job.record.z, job.record.raMn, job.record.tipArcMn, az9e->points[98]));
    Crossing crossing;
    std::optional<ProfilePolar> fin;
    if (az9f) {
      fin =
          profileOfFile(az9f->points, tipCorner(job.record.z, job.record.raMn, job.record.tipArcMn, az9f->points[98]));
      crossing.found = az9f->j > 0 && az9f->m > 0;
      crossing.rInt = az9f->rIntMn, crossing.thetaInt = az9f->thetaInt, crossing.j = az9f->j, crossing.m = az9f->m;
    }
    err = writeRotG(".", rotgFileName(job.g), makeRotG(job, cut, fin ? &*fin : nullptr, crossing));
  }
  Az9gFile s = *az9g;
  setAz9gLimits(s, job, limit, rot);
  if (!err) err = writeAz9g(".", az9gFileName(job.g), s);
  if (err) return fileFailure(*err);
  wait_ = Wait::Save;
  canvas_.keyPrompt();
  form_.refresh();
  form_.focusKeyBox();
}

// ---- keys ----

void MachiningScreen::onKey(int key) {
  switch (wait_) {
    case Wait::StartFailed:
      if (key == kKeyEsc) program_.end();
      return;
    case Wait::Menu:
      return leaveToMenu();
    case Wait::Save:
      return saveAndLeave();
    case Wait::Fill:
      if (key == kKeyEsc) return leaveToMenu();
      return toFill();
    case Wait::None:
      break;
  }
  if (key == kKeyEsc) return leaveToMenu();
}

bool MachiningScreen::onBoxKey(int box, int key) {
  if (box != filletBox_) return false;
  if (key == kKeyEnter)
    toFill();
  else if (key == kKeyEsc)
    leaveToMenu();
  return true;  // the box is a command, not a place to type
}

// ---- leaving ----

void MachiningScreen::copyCurGear() { (gearNo_ == 2 ? record_.mach2 : record_.mach1) = record_.curGear; }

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

void MachiningScreen::leaveToMenu() {
  record_.state = state::kMenu;
  copyCurGear();
  if (!writeRecord()) return;
  if (auto r = program_.startNext("menu"); !r.ok) showError(r.message);
}

void MachiningScreen::saveAndLeave() {
  if (!toOutput_) record_.state = state::kMenu;
  copyCurGear();
  if (!writeOkelBack() || !writeRecord()) return;
  if (auto r = program_.startNext(toOutput_ ? "output" : "menu"); !r.ok) showError(r.message);
}

void MachiningScreen::toFill() {
  if (!job_ || (record_.state != state::kFill1 && record_.state != state::kFill2)) return;
  if (!writeOkelBack() || !writeRecord()) return;
  if (auto r = program_.startNext("fill"); !r.ok) showError(r.message);
}

}  // namespace okel::machining
