// The shaper program's start, boxes, keys, analysis screen, printout and hand-off.
#include "shaper/shaper_screen.h"

#include <cmath>

#include "common/engine/current_gear.h"
#include "common/frame/keys.h"
#include "common/frame/program.h"
#include "common/numtext.h"
#include "shaper/approval.h"

namespace okel::shaper {

using frame::kKeyEnter;
using frame::kKeyEsc;
using frame::Place;

namespace {

constexpr double kValueX = 130;  // the value column, screen and paper
constexpr double kTop = 16;      // first line under the title
// Heights are window fractions, like the BoxSpec places; each label sits kLabelHeight above its
// box.
constexpr double kBoxHeight = 0.04;
constexpr double kLabelHeight = 0.03;

// createBoxes reads kBoxSpecs by index i as the Box value, so the table must stay in the order of
// the Box enum, kGear to kApproval.
struct BoxSpec {
  const char* name;
  const char* label;
  double x, y, w;
};
// The lower band: the tip input or the approval on the first row, the side
// boxes on the second, the cutter on the third (fractions of the window).
constexpr BoxSpec kBoxSpecs[] = {
    {"commuta", "Click per commutare:", 0.02, 0.82, 0.20},
    {"stampa", "Click prenotaz. stampa:", 0.24, 0.82, 0.16},
    {"help", "Click:", 0.42, 0.82, 0.12},
    {"conclusione", "Click di conclusione:", 0.56, 0.82, 0.22},
    {"Ha0", "Click e input per modif.:", 0.02, 0.92, 0.18},
    {"Z0", "Input  Z0  (o click):", 0.22, 0.92, 0.14},
    {"X0", "Input  X0  (o click):", 0.38, 0.92, 0.14},
    {"testa", "Click o Invio testa utens.:", 0.54, 0.92, 0.24},
    {"input", "", 0.02, 0.73, 0.40},
    {"approvazione", "", 0.02, 0.73, 0.76},
};

// This must match the Ha0 spec label, since acceptHa0 and showBoxes put it back after typing.
constexpr const char* kHa0Label = "Click e input per modif.:";
constexpr const char* kHa0Typing = "Input  Ha0/Mn :";
constexpr const char* kEndText = "Ricalcolo  -->  Okel";

}  // namespace

// Only the references are stored; the boxes are made in start.
ShaperScreen::ShaperScreen(frame::Program& program)
    : program_(program), form_(program.form()), canvas_(program.canvas()) {}

void ShaperScreen::createBoxes() {
  for (int i = 0; i < kBoxCount; ++i) {
    const BoxSpec& b = kBoxSpecs[i];
    // kInput's label is widened by 0.5 for the rounding and chamfer prompts. kInput, kApproval and
    // advancedBox_ share one place, and the stage decides which of them is visible.
    label_[i] = form_.addLabel(b.label, Place{b.x, b.y - kLabelHeight, b.w + (i == kInput ? 0.5 : 0), kLabelHeight});
    box_[i] = form_.addBox(b.name, Place{b.x, b.y, b.w, kBoxHeight}, label_[i]);
  }
  advancedBox_ = form_.addBox("procedure avanzate", Place{0.02, 0.73, 0.40, kBoxHeight});
  form_.sCommNo();
  // The handlers capture this, so the screen must outlive the form's dispatch.
  form_.setDispatcher([this](int key) { onKey(key); });
  form_.setBoxKeyHandler([this](int box, int key) { return onBoxKey(box, key); });
  form_.setBoxClickHandler([this](int box) { onBoxClick(box); });
}

void ShaperScreen::start() {
  createBoxes();
  // The boxes and handlers exist before loading, so that on a failed load Esc still reaches onKey.
  auto job = loadShaperJob();
  if (!job) return failure(job.error().message());
  job_ = std::move(*job);
  const OkelData& d = job_->okel;
  canvas_.setPair(d.isPair());
  canvas_.setHeaderLine(job_->header + "    -    Taglio di utensile-pignone");
  if (!d.pair.sigla.empty()) canvas_.setSiglaLines({d.pair.sigla});
  program_.setPrintHook([this](const frame::PrintOutcome& r) {
    if (!r.message.empty()) message(r.message);
  });
  // loadGear has already shown the failure or a message.
  if (!loadGear(firstGear(d))) return;
  restart(true);
}

bool ShaperScreen::loadGear(int g) {
  auto rec = readCuttingRecord(".", g);
  if (!rec) {
    // At the start nothing can be done; on a switch the gear in hand stays.
    if (job_ && stage_ != Stage::Failed && record_.z != 0) {
      // record_.z != 0 is taken to mean that a gear is already in hand, so only then does a read
      // error leave the current gear in place.
      message(rec.error().message());
    } else {
      failure(rec.error().message());
    }
    return false;
  }
  // g_, record_ and gear_ change only after a successful read.
  g_ = g;
  record_ = *rec;
  gear_ = shaperGear(job_->okel, g, record_);
  return true;
}

// An Ha0/Mn changed for this gear wins over the cutting record's value.
double ShaperScreen::Ha0Mn() const { return ha0_[g_] ? *ha0_[g_] : record_.Ha0Mn; }

// ---- screens ----

void ShaperScreen::page() {
  form_.sLabNo();
  canvas_.sScalV();
  frame::FontSpec f = canvas_.screenTextFont();
  f.bold = true;
  canvas_.setFont(f);
  canvas_.printAt(0, 8, "Taglio di utensile-pignone tipo Fellows:   " + gear_.title);
  canvas_.setFont(canvas_.screenTextFont());
  // Messages start at y = 80 and climb one line each; see message.
  messageY_ = 80;
}

void ShaperScreen::showBoxes() {
  const bool pair = job_->okel.isPair();
  for (int i : {kGear, kPrint, kHelp, kEnd, kHa0, kZ0, kX0, kTip}) {
    form_.setLabelVisible(label_[i], true);
    form_.setBoxVisible(box_[i], true);
  }
  // The blank label on a single gear goes with switchGear ignoring that gear.
  form_.setLabelText(label_[kGear], pair ? "Click per commutare:" : "");
  form_.setBoxText(box_[kGear], gear_.title);
  form_.setBoxText(box_[kPrint], booked_ ? "Stampa prenotata" : "");
  form_.setBoxText(box_[kHelp], stage_ == Stage::Help || stage_ == Stage::AdvancedHelp ? "Riavvio" : "Help");
  form_.setBoxText(box_[kEnd], kEndText);
  form_.setLabelText(label_[kHa0], editingHa0_ ? kHa0Typing : kHa0Label);
  // While Ha0 is being edited, the box keeps what is being typed.
  if (!editingHa0_) form_.setBoxText(box_[kHa0], "Ha0/Mn =" + fVq(Ha0Mn()));
  form_.setBoxText(box_[kTip], tipText(in_.tip));
}

void ShaperScreen::restart(bool notes) {
  stage_ = Stage::Cutter;
  editingHa0_ = false;
  // The tip kind and its inputs go back to their defaults; only Ha0/Mn is carried over.
  in_ = CutterInput{};
  in_.Ha0Mn = Ha0Mn();
  page();
  if (notes) {
    double y = kTop;
    for (const std::string& line : openingNotes(job_->okel)) {
      canvas_.printAt(0, y, line);
      y += canvas_.lineHeight();
    }
  }
  showBoxes();
  form_.setBoxText(box_[kZ0], "");
  form_.setBoxText(box_[kX0], "");
  form_.refresh();
  form_.focusBox(box_[kZ0]);
}

double ShaperScreen::drawLines(const std::vector<ResultLine>& lines, double y) {
  for (const ResultLine& l : lines) {
    // Lines not meant for the screen are skipped here but still printed by printAnalysis.
    if (!l.screen) continue;
    canvas_.sLxy(0, y);
    if (l.greek) canvas_.sLq(l.greek);
    canvas_.print(l.label);
    if (!l.value.empty()) canvas_.printAt(kValueX, y, l.value);
    y += canvas_.lineHeight();
  }
  return y;
}

void ShaperScreen::message(const std::string& text, char greek) {
  canvas_.setColor(frame::kRed);
  canvas_.sLxy(0, messageY_);
  if (greek) canvas_.sLq(greek);
  canvas_.print(text);
  canvas_.setColor(frame::kBlack);
  // Each message goes one line above the last, so several messages stack upward from messageY_.
  messageY_ -= canvas_.lineHeight();
  form_.refresh();
}

void ShaperScreen::refuse(int box, const std::string& why) {
  program_.beep();
  message(why);
  // The box is cleared and refocused so the value is typed again.
  form_.setBoxText(box_[box], "");
  form_.focusBox(box_[box]);
}

void ShaperScreen::failure(const std::string& why) {
  stage_ = Stage::Failed;
  form_.sLabNo();
  canvas_.sScalV();
  program_.beep();
  canvas_.printAt(0, 30, "Il taglio con utensile-pignone non può iniziare:");
  canvas_.printAt(0, 36, why);
  canvas_.printAt(0, 48, "Esc = uscita dal programma.");
  form_.refresh();
  // The key box gets focus so that Esc reaches onKey and ends the program.
  form_.focusKeyBox();
}

std::optional<double> ShaperScreen::number(int box) const { return typedNumber(form_.boxText(box_[box])); }

// ---- keys ----

void ShaperScreen::onKey(int key) {
  key = frame::upperKey(key);
  // Only the failure and help stages act on form-level keys; every other stage ignores them.
  switch (stage_) {
    case Stage::Failed:
      if (key == kKeyEsc) program_.end();
      return;
    case Stage::Help:
    case Stage::AdvancedHelp:
      if (key == kKeyEnter) toggleHelp();
      return;
    default:
      break;
  }
}

bool ShaperScreen::onBoxKey(int box, int key) {
  key = frame::upperKey(key);
  // advancedBox_ is not in box_, so it is handled before the search.
  if (box == advancedBox_) {
    if (key == kKeyEnter) showAdvancedHelp();
    return true;
  }
  int which = -1;
  for (int i = 0; i < kBoxCount; ++i)
    if (box_[i] == box) which = i;
  switch (which) {
    case kGear:
      switchGear();
      return true;
    case kPrint:
      if (key == kKeyEnter) toggleBooking();
      return true;
    case kHelp:
      if (key == kKeyEnter) toggleHelp();
      return true;
    case kEnd:
      if (key == kKeyEnter) leave();
      return true;
    case kHa0:
      // Keys in the Ha0 box are swallowed unless it is being edited.
      if (!editingHa0_) return true;
      if (key == kKeyEnter) acceptHa0();
      // Only Enter is reported as handled by the entry boxes.
      return key == kKeyEnter;
    case kZ0:
      if (key == kKeyEnter) acceptZ0();
      return key == kKeyEnter;
    case kX0:
      if (key == kKeyEnter) acceptX0();
      return key == kKeyEnter;
    case kTip:
      if (key == kKeyEnter) startAnalysis();
      return true;
    case kInput:
      if (key == kKeyEnter) acceptTipInput();
      return key == kKeyEnter;
    case kApproval:
      // The approval box takes the digits 1, 2 or 3: approve, a new cutter, or back to the tip
      // choice.
      if (key == '1') approve();
      if (key == '2') newCutter();
      if (key == '3') backToTip();
      return true;
  }
  return false;
}

void ShaperScreen::onBoxClick(int box) {
  // On the failure screen only Esc matters, so every click is ignored.
  if (stage_ == Stage::Failed) return;
  if (box == advancedBox_) return showAdvancedHelp();
  if (box == box_[kGear]) return switchGear();
  if (box == box_[kPrint]) return toggleBooking();
  if (box == box_[kHelp]) return toggleHelp();
  if (box == box_[kEnd]) return leave();
  // Side boxes still work on the help pages; the cutter boxes do not.
  if (stage_ == Stage::Help || stage_ == Stage::AdvancedHelp) return;
  if (box == box_[kHa0]) return editHa0();
  if (box == box_[kTip]) return cycleTip();
  // A click on an entry box only moves the focus; the value is taken on Enter.
  for (int i : {kZ0, kX0, kInput, kApproval})
    if (box == box_[i]) form_.focusBox(box);
}

// ---- the cutter ----

void ShaperScreen::editHa0() {
  editingHa0_ = true;
  form_.setLabelText(label_[kHa0], kHa0Typing);
  form_.setBoxText(box_[kHa0], "");
  form_.focusBox(box_[kHa0]);
}

void ShaperScreen::acceptHa0() {
  const auto v = number(kHa0);
  // !(*v > 0) also rejects NaN.
  if (!v || !(*v > 0)) return refuse(kHa0, "Ha0/Mn deve essere un numero maggiore di 0.");
  editingHa0_ = false;
  // Only a real change is recorded, and only then are the gear's OKEL data cleared by changeHa0.
  if (*v != Ha0Mn()) {
    ha0_[g_] = *v;
    changeHa0(job_->okel, g_);
  }
  in_.Ha0Mn = Ha0Mn();
  form_.setLabelText(label_[kHa0], kHa0Label);
  form_.setBoxText(box_[kHa0], "Ha0/Mn =" + fVq(Ha0Mn()));
  form_.focusBox(box_[kZ0]);
}

void ShaperScreen::acceptZ0() {
  const auto v = number(kZ0);
  if (!v) return refuse(kZ0, "Z0 deve essere un numero intero di denti.");
  // Rounded to the nearest integer: 19.6 gives 20 and 19.4 gives 19.
  const double Z0 = std::floor(*v + 0.5);
  // Written as !(Z0 >= 1) so that NaN is refused along with 0 and negatives.
  if (!(Z0 >= 1)) return refuse(kZ0, "Z0 deve essere almeno 1.");
  // Example: an internal gear of z = 60 (s = -1) with Z0 = 60 gives a zero tooth sum, the divisor
  // in cuttingEngagement.
  if (gear_.ws.z + gear_.ws.s * Z0 == 0) return refuse(kZ0, "Utensile e dentatura interna con lo stesso numero di denti: impossibile.");
  in_.Z0 = Z0;
  form_.setBoxText(box_[kZ0], fVq(Z0));
  form_.focusBox(box_[kX0]);
}

void ShaperScreen::acceptX0() {
  const auto v = number(kX0);
  if (!v) return refuse(kX0, "X0 deve essere un numero.");
  in_.X0 = *v;
  // Zero is shown as a plain "0".
  form_.setBoxText(box_[kX0], *v == 0 ? "0" : fVq(*v));
  form_.focusBox(box_[kTip]);
}

void ShaperScreen::cycleTip() {
  // The tip kinds cycle Sharp, Rounded, Chamfered, then back to Sharp.
  in_.tip = in_.tip == TipKind::Sharp ? TipKind::Rounded
                                      : (in_.tip == TipKind::Rounded ? TipKind::Chamfered : TipKind::Sharp);
  form_.setBoxText(box_[kTip], tipText(in_.tip));
  form_.focusBox(box_[kTip]);
}

void ShaperScreen::startAnalysis() {
  if (stage_ == Stage::Failed || stage_ == Stage::Help || stage_ == Stage::AdvancedHelp) return;
  // Both boxes as they stand now: a value typed without Enter counts too.
  const auto z0 = number(kZ0);
  if (!z0) return refuse(kZ0, "Manca Z0.");
  // The rounded value is written back and run through acceptZ0. in_.Z0 equals it only if acceptZ0
  // took it, so a refused value stops here.
  form_.setBoxText(box_[kZ0], fVq(std::floor(*z0 + 0.5)));
  acceptZ0();
  if (in_.Z0 != std::floor(*z0 + 0.5)) return;
  const auto x0 = number(kX0);
  if (!x0) return refuse(kX0, "Manca X0.");
  // X0 is taken as typed, without acceptX0's echo in the box.
  in_.X0 = *x0;
  in_.Ha0Mn = Ha0Mn();
  if (gear_.internal()) removeRotf(".");  // they belong to the cutter before
  page();
  showBoxes();
  form_.setBoxText(box_[kInput], "");
  // A sharp tip needs no further input.
  if (in_.tip == TipKind::Sharp) return runAnalysis();
  stage_ = Stage::TipInput;
  if (in_.tip == TipKind::Rounded) {
    // The largest rounding is taken for the cutter built from the current inputs. If it fails, the
    // screen goes back to the Cutter stage before any prompt is shown.
    const RoundingMax m = roundingMax(s55300(gear_.ws, in_.Z0, in_.X0, in_.Ha0Mn));
    if (!m.ok) {
      stage_ = Stage::Cutter;
      message(kImpossible);
      return form_.focusBox(box_[kZ0]);
    }
    form_.setLabelText(label_[kInput], roundingPrompt(m.rhoMaxMn));
  } else {
    form_.setLabelText(label_[kInput], kChamferPrompt);
  }
  form_.setLabelVisible(label_[kInput], true);
  form_.setBoxVisible(box_[kInput], true);
  form_.refresh();
  form_.focusBox(box_[kInput]);
}

void ShaperScreen::acceptTipInput() {
  // After refuse clears the box, a second Enter on the empty box does nothing.
  if (form_.boxText(box_[kInput]).find_first_not_of(' ') == std::string::npos) return;  // Enter after a message
  const auto v = number(kInput);
  if (!v || *v < 0)
    return refuse(kInput, in_.tip == TipKind::Chamfered ? "La lunghezza dello smusso deve essere un numero non negativo."
                                                         : "Il raggio deve essere un numero non negativo.");
  (in_.tip == TipKind::Chamfered ? in_.Lc : in_.rho0Mn) = *v;
  runAnalysis();
}

void ShaperScreen::runAnalysis() {
  analysis_ = analyseCutter(gear_, in_);
  const Analysis& a = analysis_;
  page();
  showBoxes();
  const bool tipInput = in_.tip != TipKind::Sharp;
  if (tipInput) {
    form_.setLabelVisible(label_[kInput], true);
    form_.setBoxVisible(box_[kInput], true);
  }
  // Result lines are drawn for every outcome except bad input and an impossible cutter.
  if (a.outcome != Outcome::BadInput && a.outcome != Outcome::Impossible)
    drawLines(analysisLines(a, gear_, in_), kTop);
  switch (a.outcome) {
    case Outcome::Done:
      stage_ = Stage::Approval;
      form_.setBoxText(box_[kApproval], approvalText(in_.tip));
      form_.setBoxVisible(box_[kApproval], true);
      form_.setLabelVisible(label_[kInput], false);
      form_.setBoxVisible(box_[kInput], false);
      form_.refresh();
      return form_.focusBox(box_[kApproval]);
    case Outcome::ChamferTooLong:
      // A chamfer or rounding failure keeps the TipInput stage with the box cleared for a new
      // value.
      message(kChamferTooLong);
      form_.setBoxText(box_[kInput], "");
      return form_.focusBox(box_[kInput]);
    case Outcome::RoundingImpossible:
      message(kRoundingImpossible, 'r');
      form_.setBoxText(box_[kInput], "");
      return form_.focusBox(box_[kInput]);
    case Outcome::Dpf0Failed:
      // These outcomes break out of the switch to the Cutter stage below.
      message(kNoDpf0);
      break;
    case Outcome::BadInput:
    case Outcome::Impossible:
      message(kImpossible);
      break;
  }
  stage_ = Stage::Cutter;
  form_.refresh();
  form_.focusBox(box_[kZ0]);
}

void ShaperScreen::approve() {
  if (stage_ != Stage::Approval) return;
  const Analysis& a = analysis_;
  // The record as it is now: the approval refused, and nothing written, when
  // it cannot be read or the gear's profile cannot be made.
  auto old = readCuttingRecord(".", g_);
  if (!old) return message(old.error().message());
  const ApprovalFiles files = approvalFiles(gear_, *old, a, job_->header);
  if (!files.refusal.empty()) return message(files.refusal);
  // The files are written before approveCutter changes the job, so a write error leaves the job as
  // it was.
  if (auto err = writeApprovalFiles(".", g_, files)) return message(err->message());
  approveCutter(*job_, g_, *old, files.record, a);
  // record_ becomes the new record, so the next approval of this gear starts from it.
  record_ = files.record;
  stage_ = Stage::Approved;
  form_.setBoxVisible(box_[kApproval], false);
  if (a.cutterFlag < 0) {
    message(kNotAnalysable);
    if (gear_.internal()) message(kAdvancedHint);
  }
  if (files.cutterFilletFailed) message(kNoCutterFillet);
  // A booked printout is made only once the approval has gone through.
  if (booked_) printAnalysis();
  form_.refresh();
  form_.focusBox(box_[kEnd]);
}

void ShaperScreen::newCutter() {
  // A new cutter is accepted only while awaiting approval; restart clears Z0 and X0.
  if (stage_ == Stage::Approval) restart(false);
}

void ShaperScreen::backToTip() {
  if (stage_ != Stage::Approval) return;
  stage_ = Stage::Cutter;
  form_.setBoxVisible(box_[kApproval], false);
  form_.focusBox(box_[kTip]);
}

// ---- side boxes ----

void ShaperScreen::switchGear() {
  if (!job_->okel.isPair()) return;
  const int other = 3 - g_;
  // If the other gear's record cannot be read, the current gear stays and no restart happens.
  if (!loadGear(other)) return;
  restart(false);
}

void ShaperScreen::toggleBooking() {
  if (!booked_) {
    booked_ = true;
    form_.setBoxText(box_[kPrint], "Stampa prenotata");
    return;
  }
  booked_ = false;
  // The second click closes the document and sends it out.
  canvas_.endDocument();
  program_.flushPrint();
  form_.setBoxText(box_[kPrint], "");
}

void ShaperScreen::toggleHelp() {
  // A click on the help box while help is shown returns to a fresh cutter page without the opening
  // notes.
  if (stage_ == Stage::Help || stage_ == Stage::AdvancedHelp) return restart(false);
  stage_ = Stage::Help;
  page();
  double y = kTop;
  for (const std::string& line : helpLines(job_->okel.alfaN)) {
    canvas_.printAt(0, y, line);
    y += canvas_.lineHeight();
  }
  showBoxes();
  // The advanced box takes the place of the input and approval boxes, which the help page does not
  // show.
  form_.setBoxText(advancedBox_, " Click qui per Help su procedure avanzate");
  form_.setBoxVisible(advancedBox_, true);
  form_.refresh();
  form_.focusBox(box_[kHelp]);
}

void ShaperScreen::showAdvancedHelp() {
  stage_ = Stage::AdvancedHelp;
  page();
  double y = kTop;
  for (const std::string& line : advancedHelpLines()) {
    canvas_.printAt(0, y, line);
    y += canvas_.lineHeight();
  }
  showBoxes();
  form_.refresh();
  form_.focusBox(box_[kHelp]);
}

void ShaperScreen::leave() {
  // job_ is empty only when the load failed, and then there is nothing to write.
  if (!job_) return;
  canvas_.endDocument();
  program_.flushPrint();
  // On a write error the screen stays and output is not started.
  if (auto err = writeJob(*job_)) return message(err->message());
  if (auto r = program_.startNext("output"); !r.ok) message(r.message);
}

// ---- printout ----

void ShaperScreen::printAnalysis() {
  // The first printout opens the report; later ones continue it on the printer device.
  if (!canvas_.printoutOpen()) {
    canvas_.startReport();
    canvas_.sPagS();
  } else {
    canvas_.setDevice(frame::Device::Printer);
    canvas_.sL0y();
  }
  canvas_.setLineStep(1);
  canvas_.print(gear_.title);
  canvas_.sL0y();
  for (const ResultLine& l : analysisLines(analysis_, gear_, in_)) {
    // A heading line gets an extra line above it.
    if (l.heading) canvas_.sL0y();
    const double y = canvas_.y();
    if (l.greek) canvas_.sLq(l.greek);
    canvas_.print(l.label);
    if (!l.value.empty()) canvas_.printAt(kValueX, y, l.value);
    canvas_.sL0y();
  }
  // Drawing goes back to the screen for the calls that follow.
  canvas_.setDevice(frame::Device::Screen);
}

}  // namespace okel::shaper
