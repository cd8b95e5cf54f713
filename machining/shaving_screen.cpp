// The shaving dialogue of machining: the cutter's boxes (teeth, helix, tip
// diameter, shift or the span it is found from), the analysis of the cutter
// against the gear and the first pass of the shaved gear that ends in fill.
#include <cmath>

#include "common/frame/keys.h"
#include "common/frame/program.h"
#include "common/gearmath.h"
#include "common/numtext.h"
#include "machining/machining_screen.h"
#include "machining/result_texts.h"
#include "machining/shaving_pass.h"

namespace okel::machining {

using frame::kKeyEnter;
using frame::kKeyEsc;

namespace {

// Three title lines drawn from y 4 at the line height; the results start below the boxes at
// kShavingResultsY.
constexpr const char* kShavingTitle[] = {
    "SBARBATURA.  Dati dell'utensile.  Click su una casella in caso di modifiche.",
    "Se il coefficiente di spostamento di dentatura  XS  dell'utensile non \u00E8 noto, si rilevi",
    "lo scartamento  WnS  su un numero di denti  ZwS  tale che i piattelli tocchino sui fianchi."};
constexpr const char* kXsPrompt = "  (battere Invio se ignoto)";
constexpr double kShavingResultsY = 36;  // first line under the cutter's boxes

// The cutter's boxes in their order.
enum ShaverBox { kZS, kBetaS, kDaS, kXS, kZwS, kWnS };

}  // namespace

// Redraws the title and the boxes and prints text from kShavingResultsY; only line boldLine_ is
// bold italic, and only when boldItalicFrom1 is set.
void MachiningScreen::shavingScreen(const std::vector<std::string>& text, bool boldItalicFrom1) {
  form_.sLabNo();
  canvas_.sScalV();
  double y = 4;
  for (const char* l : kShavingTitle) {
    canvas_.printAt(0, y, l);
    y += canvas_.lineHeight();
  }
  for (int i = 0; i < static_cast<int>(shaverBoxes_.size()); ++i) {
    // The boxes before kZwS (ZS, betaS, DaS, XS) always show; ZwS and WnS show only in span mode.
    form_.setBoxVisible(shaverBoxes_[i], i < kZwS || shaverSpan_);
    form_.setLabelVisible(shaverLabels_[i], i < kZwS || shaverSpan_);
  }
  y = kShavingResultsY;
  for (std::size_t i = 0; i < text.size(); ++i) y = lines({text[i]}, y, boldItalicFrom1 && i == boldLine_);
  form_.refresh();
}

void MachiningScreen::startShaving() {
  shaver_ = {};
  shaverSpan_ = false;
  for (int box : shaverBoxes_) form_.setBoxText(box, "");
  shavingScreen({});
  form_.focusBox(shaverBoxes_[kZS]);
}

// Clears the clicked box and every box after it in their order, because each later value rests on
// the earlier ones; clicking XS restores its prompt.
void MachiningScreen::onShaverBoxClick(int box) {
  bool after = false;
  for (std::size_t i = 0; i < shaverBoxes_.size(); ++i) {
    if (shaverBoxes_[i] == box) after = true;
    if (after) form_.setBoxText(shaverBoxes_[i], "");
  }
  if (box == shaverBoxes_[kXS]) form_.setBoxText(box, kXsPrompt);
  // A click on ZwS or WnS keeps span mode, but a click on one of the first four boxes leaves it.
  if (box == shaverBoxes_[kZS] || box == shaverBoxes_[kBetaS] || box == shaverBoxes_[kDaS] ||
      box == shaverBoxes_[kXS])
    shaverSpan_ = false;
  // Another cutter: fill waits until it has been analysed.
  form_.setBoxVisible(filletBox_, false);
  // The gear's state goes back to machining until the new cutter is analysed.
  record_.state = job_->g == 1 ? state::kMachining1 : state::kMachining2;
  shavingScreen({});
  form_.focusBox(box);
}

void MachiningScreen::shaverRefused() {
  program_.beep();
  shavingScreen(shaverFailureLines());
  form_.focusBox(shaverBoxes_[kZS]);
}

// Returns true when the key is handled here and false for keys other than Enter and Esc, except in
// the XS box while it shows the prompt.
bool MachiningScreen::onShaverBoxKey(int box, int key) {
  const int xs = shaverBoxes_[kXS];
  if (key == kKeyEsc) {
    leaveToMenu();
    return true;
  }
  const std::string text = form_.boxText(box);
  if (box == xs && text == kXsPrompt && key != kKeyEnter) {
    // Any key but Enter replaces the prompt and XS is typed.
    if (key < 32 || key > 126) return true;
    form_.setBoxText(box, std::string(1, static_cast<char>(key)));
    return true;
  }
  if (key != kKeyEnter) return false;
  // Enter on the untouched prompt means XS is unknown and switches to span mode, with ZwS focused.
  if (box == xs && text == kXsPrompt) {
    shaverSpan_ = true;
    form_.setBoxText(xs, "");
    shavingScreen({});
    form_.focusBox(shaverBoxes_[kZwS]);
    return true;
  }
  const auto v = typedNumber(text);
  if (!v) return shaverRefused(), true;
  if (box == shaverBoxes_[kZS]) {
    // Rounds half up, so 72.5 gives 73; the later boxes are cleared before the check, so a refused
    // ZS also leaves them empty.
    shaver_.ZS = std::floor(*v + 0.5);
    for (std::size_t i = 1; i < shaverBoxes_.size(); ++i) form_.setBoxText(shaverBoxes_[i], "");
    shaverSpan_ = false;
    if (!(shaver_.ZS >= 1)) return shaverRefused(), true;
    form_.setBoxText(box, shortestText(shaver_.ZS));
    shavingScreen({});
    form_.focusBox(shaverBoxes_[kBetaS]);
  } else if (box == shaverBoxes_[kBetaS]) {
    if (!(std::fabs(*v) < 90)) return shaverRefused(), true;
    shaver_.betaS = *v;
    form_.focusBox(shaverBoxes_[kDaS]);
  } else if (box == shaverBoxes_[kDaS]) {
    if (!(*v > 0)) return shaverRefused(), true;
    shaver_.DaS = *v;
    // An accepted DaS puts the prompt in XS, which offers both ways of giving the shift.
    form_.setBoxText(xs, kXsPrompt);
    form_.focusBox(xs);
  } else if (box == xs) {
    // A typed XS runs the analysis at once, and the span boxes are not used.
    shaver_.XS = *v;
    runShaving();
  } else if (box == shaverBoxes_[kZwS]) {
    if (!(*v >= 1)) return shaverRefused(), true;
    shaverZw_ = std::floor(*v + 0.5);
    form_.setBoxText(box, shortestText(shaverZw_));
    form_.focusBox(shaverBoxes_[kWnS]);
  } else if (box == shaverBoxes_[kWnS]) {
    const MachiningJob& job = *job_;
    // The shift is found from the ZS and betaS already entered and is shown to three decimals, and
    // the analysis then runs as if it had been typed.
    const double x = shaverShiftFromSpan(job.record.Mn, job.okel.alfaN, shaver_.ZS, shaver_.betaS, shaverZw_, *v);
    if (!std::isfinite(x)) return shaverRefused(), true;
    shaver_.XS = x;
    form_.setBoxText(xs, fVq(fq3(x)));
    runShaving();
  }
  return true;
}

// A to F of the cutter; then the files of the first pass and the way to fill.
void MachiningScreen::runShaving() {
  MachiningJob& job = *job_;
  const Az9cRecord& c = job.record;
  // A failed engagement, with ok false, gives the refusal before any line is built.
  const ShavingEngagement e = shavingEngagement(c, job.okel.alfaN, job.okel.HarMn, shaver_);
  if (!e.ok) return shaverRefused();
  std::vector<std::string> text = shaverAddendumLines(e);
  text.push_back("");
  // Points at the first bottom line, just after the three addendum lines and the blank (index 4);
  // when the tip scrapes it is set beyond any index, so no refusal line is bold.
  boldLine_ = e.scrapes() ? text.size() + 99 : text.size();
  for (auto& l : shaverBottomLines(e, c.Mn)) text.push_back(l);
  // A scraping cutter stops here, before the limit lines and before any file is written.
  if (e.scrapes()) {
    program_.beep();
    shavingScreen(text, true);
    form_.focusBox(shaverBoxes_[kZS]);
    return;
  }
  text.push_back("");
  for (auto& l : shavedLimitLines(e, c.rootFlag)) text.push_back(l);
  if (e.noGraphics) {
    text.push_back("");
    for (auto& l : noGraphicsLines()) text.push_back(l);
    // With no graphics the results are shown, the current gear is reset and no file is written.
    record_.curGear = 0;
    shavingScreen(text, true);
    form_.focusBox(shaverBoxes_[kZS]);
    return;
  }
  // The files of the pass are written to the current directory.
  const ShavingPass p = runShavingPass(".", job, shaver_, e);
  // Returns without redrawing when cutFailed reports the cut analysis.
  if (cutFailed(p.analysis)) return;
  if (p.fileError) return fileFailure(*p.fileError);
  if (p.profileFailed) {
    text.push_back("");
    for (auto& l : errorConditionLines(true)) text.push_back(l);
    text.push_back(kNewCutterLine);
    program_.beep();
    shavingScreen(text, true);
    form_.focusBox(shaverBoxes_[kZS]);
    return;
  }
  // Success only: the state moves to fill, the prompt is printed at y 100 and the fillet box is
  // shown and focused as the way into fill.
  record_.state = job.g == 1 ? state::kFill1 : state::kFill2;
  shavingScreen(text, true);
  canvas_.printAt(0, 100, kShavingPrompt);
  form_.setBoxVisible(filletBox_, true);
  form_.refresh();
  form_.focusBox(filletBox_);
}

}  // namespace okel::machining
