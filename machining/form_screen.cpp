// The form-grinding dialogue of machining: the wheel's distance from the cut
// bottom and its rounding with their admissible range, or on an undercut gear
// the straight segment and its deviation; then the first pass that ends in fill.
#include <cmath>

#include "common/frame/keys.h"
#include "common/frame/program.h"
#include "common/gearmath.h"
#include "machining/form_grinding_texts.h"
#include "machining/form_pass.h"
#include "machining/machining_screen.h"
#include "machining/result_texts.h"

namespace okel::machining {

using frame::kKeyEnter;
using frame::kKeyEsc;

namespace {
constexpr double kFormTextY = 24;  // below the boxes at the top
}  // namespace

bool MachiningScreen::formUndercut() const { return job_ && job_->record.rootFlag == 1; }

void MachiningScreen::formScreen() {
  const MachiningJob& job = *job_;
  // The cut profile first: its failures end the run before any question, and
  // its involute start places the wheel of an undercut or helical gear.
  const CutAnalysis a = analyseCut(".", job);
  if (cutFailed(a)) return;
  form_.sLabNo();
  canvas_.sScalV();
  lines({kFormTitle}, 17);
  const bool undercut = formUndercut();
  form_.setLabelText(alfaLabel_, undercut ? kFormSegmentLabel : kFormDistanceLabel);
  form_.setLabelText(roLabel_, undercut ? kFormDeviationLabel : setting_.option == 3 ? kFormRoFtLabel : kFormRoAGLabel);
  form_.setBoxVisible(alfaBox_, true);
  form_.setBoxVisible(roBox_, true);
  formIn_ = {};
  formIn_.alfaN = job.okel.alfaN, formIn_.betaB = job.okel.betaB;
  formIn_.option = setting_.option;
  formIn_.undercut = undercut;
  formIn_.rDpf0Mn = a.cut.rDpf0Mn;
  formRangeShown_ = false;
  form_.setBoxText(alfaBox_, "");
  form_.setBoxText(roBox_, "");
  if (undercut) textLines(formUndercutLines(), kFormTextY, canvas_.lineHeight());
  form_.refresh();
  form_.focusBox(alfaBox_);
}

void MachiningScreen::formRedraw(const std::vector<TextLine>& text) {
  const std::string a = form_.boxText(alfaBox_), r = form_.boxText(roBox_);
  form_.sLabNo();
  canvas_.sScalV();
  lines({kFormTitle}, 17);
  form_.setBoxText(alfaBox_, a);
  form_.setBoxText(roBox_, r);
  form_.setBoxVisible(alfaBox_, true);
  form_.setBoxVisible(roBox_, true);
  textLines(text, kFormTextY, canvas_.lineHeight());
  form_.refresh();
}

void MachiningScreen::onFormBoxClick(int box) {
  if (box == alfaBox_ || box == roBox_) form_.setBoxText(box, "");
}

bool MachiningScreen::onFormBoxKey(int box, int key) {
  if (box != alfaBox_ && box != roBox_) return false;
  if (key == kKeyEsc) {
    leaveToMenu();
    return true;
  }
  if (key != kKeyEnter) return false;
  const Az9cRecord& c = job_->record;
  const auto v = typedNumber(form_.boxText(box));
  if (box == alfaBox_) {
    if (!v || (formIn_.undercut && *v < 0)) return refuse(box), true;
    if (formIn_.undercut) {
      formIn_.ellMn = *v;
      formRedraw(formWarningLines(setting_.option));
    } else {
      formIn_.rGMn = c.rfMn + *v / c.Mn;
      formRange_ = formRangeOf(c, formIn_);
      formRangeShown_ = true;
      const RoRange& r = formRange_.range;
      formRedraw(formRangeLines({r.exists(), r.roMax, r.roMin, formRange_.DpfMaxMm, formRange_.DbMm,
                                 throughVirtualGear(c, setting_.option), job_->gear.U0Mn != 0 && c.rootFlag == 2}));
    }
    form_.setBoxText(roBox_, "");
    form_.focusBox(roBox_);
    return true;
  }
  if (formIn_.undercut) {
    if (!v || *v > 7) return refuse(box), true;
    formIn_.dev = *v;
  } else {
    // Without a range only Esc or a new distance act.
    if (!formRangeShown_ || !formRange_.range.exists()) return program_.beep(), true;
    if (!v || *v < 0 || *v < formRange_.range.roMin || *v > formRange_.range.roMax) return refuse(box), true;
    formIn_.ro = *v;
  }
  setting_.n = 1;
  setting_.kind = 2;
  runFormGrinding();
  return true;
}

void MachiningScreen::runFormGrinding() {
  MachiningJob& job = *job_;
  const FormPass p = runFormPass(".", job, setting_, formIn_);
  if (cutFailed(p.analysis)) return;
  if (p.wheel.fault != SegmentFault::None) {
    std::vector<TextLine> text;
    for (const std::string& l : formSegmentFaultLines(formIn_.dev, p.wheel.fault == SegmentFault::NoRounding))
      text.push_back(plain(l));
    formRedraw(text);
    refuse(roBox_);
    return;
  }
  if (p.profileFailed) return waitForMenu(errorConditionLines(true), 0);
  if (p.fileError) return fileFailure(*p.fileError);
  record_.state = job.g == 1 ? state::kFill1 : state::kFill2;
  toFill();
}

}  // namespace okel::machining
