// The grinding dialogues of machining: the options for a ground gear, the
// generating-grinding screen with the wheel's angle and rounding, the
// orientation table or the 0-degree wheel's limit, the profile inputs, and the
// first pass of the ground gear that ends in fill.
#include <cctype>
#include <cmath>
#include <optional>
#include <utility>

#include "common/frame/keys.h"
#include "common/frame/program.h"
#include "common/gearmath.h"
#include "common/numtext.h"
#include "machining/grinding_pass.h"
#include "machining/machining_screen.h"
#include "machining/result_texts.h"

namespace okel::machining {

using frame::kKeyEnter;
using frame::kKeyEsc;

// A typed number: a sign, digit, point or comma first and at least one digit;
// anything else is no number.
std::optional<double> typedNumber(std::string text) {
  // Leading blanks and tabs are skipped. An empty or all-blank text is no number.
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return std::nullopt;
  const char c = text[i];
  if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == ','))
    return std::nullopt;
  // Rejects texts such as "-" or "." that have no digit anywhere.
  if (text.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  const double v = fp(text);
  // A parse giving NaN or infinity is refused too.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

namespace {

constexpr double kTableY = 24;  // top of the orientation table on the generating screen

}  // namespace

// ---- options ----

void MachiningScreen::grindingOptions() {
  const MachiningJob& job = *job_;
  const int kind = job.gear.finishKind;
  setting_ = {};
  // Form grinding from the solid starts with iOption 2, so a later "I" cannot lower it to 1.
  setting_.iOption = kind == 3 ? 2 : 0;
  page(grindingOptionLines(kind, job.record.beta, job.pair()));
  wait_ = Wait::Options;
  form_.refresh();
  form_.focusKeyBox();
}

void MachiningScreen::onOptionKey(int key) {
  const MachiningJob& job = *job_;
  const int kind = job.gear.finishKind;
  const bool helical = job.record.beta != 0;
  if (key == kKeyEsc) return leaveToMenu();
  // Above 30 degrees of helix, unless the gear is form-ground from the solid, any key but Esc
  // chooses generating grinding.
  if (job.record.beta > 30 && kind != 3) {
    setting_.option = 1;
  } else if (key == 'I') {
    // "I" only marks the option and keeps the dialogue waiting for the grinding choice.
    if (setting_.iOption != 2) setting_.iOption = 1;
    return;
  } else if (key == '1') {
    if (kind == 3) return program_.beep();  // form grinding from the solid only
    setting_.option = 1;
  } else if (key == '2' || (key == '3' && !helical)) {
    setting_.option = 2;
  } else if (key == '3') {
    setting_.option = 3;
  } else {
    return;
  }
  wait_ = Wait::None;
  if (setting_.option == 1) {
    setting_.iOption = 0;
    setting_.kind = 0;
    // A generating wheel starts with the gear's own normal pressure angle, which wheelRack turns
    // into the gear's own rack.
    setting_.alfaNG = job.okel.alfaN;
    return sProc();
  }
  // Option 3 becomes kind 10 (transverse fillet), and option 2 becomes kind 1 (form being
  // entered).
  setting_.kind = setting_.option == 3 ? 10 : 1;
  sProc();
}

// ---- generating grinding ----

void MachiningScreen::generatingScreen() {
  const MachiningJob& job = *job_;
  const Az9cRecord& c = job.record;
  // The wheel's boxes stand at the top, where other screens have the gear's title.
  form_.sLabNo();
  canvas_.sScalV();
  lines({kGeneratingTitle}, 17);
  form_.setBoxText(alfaBox_, fVq(setting_.alfaNG) + kClickIfDifferent);
  form_.setBoxText(roBox_, setting_.zeroDegree()  ? kRoAGZeroDegree
                           : setting_.roAGMn == 0 ? kRoAGDefault
                                                  : fVq(setting_.roAGMn) + kClickIfDifferent);
  form_.setBoxVisible(alfaBox_, true);
  form_.setBoxVisible(roBox_, true);
  double y = kTableY;
  // Only wheels other than 0 degrees get the orientation table, printed in two columns at x 0 and
  // 70.
  if (!setting_.zeroDegree()) {
    const WheelRack w = wheelRack(c, job.okel.alfaN, setting_.alfaNG);
    const OrientationText t = orientationText(orientationTable(c, w, setting_.alfaNG, setting_.roAGMn), c.Mn);
    y = lines({t.heading[0]}, y);
    canvas_.printAt(0, y, t.heading[1]);
    canvas_.printAt(70, y, t.heading[2]);
    y += canvas_.lineHeight();
    for (const auto& [left, right] : t.rows) {
      canvas_.printAt(0, y, left);
      canvas_.printAt(70, y, right);
      y += canvas_.lineHeight();
    }
  } else if (const double m0 = zeroDegreeMinDistance(c); m0 > 0) {
    textLines(zeroDegreeLines(m0), y, canvas_.lineHeight());
  }
  showProfileInputs();
}

void MachiningScreen::showProfileInputs() {
  // Redrawing always empties the profile count and hides both distance boxes, so earlier inputs
  // must be entered again.
  form_.setLabelText(profilesLabel_, setting_.zeroDegree() ? kProfilesLabelZeroDegree : kProfilesLabel);
  form_.setBoxText(profilesBox_, "");
  form_.setBoxVisible(profilesBox_, true);
  form_.setBoxVisible(distBox1_, false);
  form_.setBoxVisible(distBox2_, false);
  form_.refresh();
  form_.focusBox(profilesBox_);
}

void MachiningScreen::clearProfileInputs() {
  form_.setBoxText(profilesBox_, "");
  form_.setBoxText(distBox1_, "");
  form_.setBoxText(distBox2_, "");
  form_.setBoxVisible(distBox1_, false);
  form_.setBoxVisible(distBox2_, false);
}

void MachiningScreen::showDistanceInputs() {
  // A single profile needs one distance, so the second box is hidden.
  form_.setLabelText(distLabel1_, setting_.n == 1 ? kOneDistanceLabel : kMinDistanceLabel);
  form_.setBoxText(distBox1_, "");
  form_.setBoxText(distBox2_, "");
  form_.setBoxVisible(distBox1_, true);
  if (setting_.n > 1) {
    form_.setLabelText(distLabel2_, kMaxDistanceLabel);
    form_.setBoxVisible(distBox2_, true);
  } else {
    form_.setBoxVisible(distBox2_, false);
  }
  form_.refresh();
  form_.focusBox(distBox1_);
}

void MachiningScreen::refuse(int box) {
  program_.beep();
  form_.setBoxText(box, "");
  form_.focusBox(box);
}

// Dispatch order matters: the fillet box always leads to fill, shaving comes before form grinding,
// and only option 1 reaches the generating boxes.
void MachiningScreen::onBoxClick(int box) {
  if (box == filletBox_) return toFill();
  if (job_ && job_->gear.finishKind == 2) return onShaverBoxClick(box);
  if (job_ && (setting_.option == 2 || setting_.option == 3)) return onFormBoxClick(box);
  if (!job_ || setting_.option != 1) return;
  // The wheel's angle or rounding invalidates the profile inputs, so they are cleared with it. A
  // 0-degree wheel's rounding box does not react.
  if (box == alfaBox_ || (box == roBox_ && !setting_.zeroDegree())) {
    form_.setBoxText(box, "");
    clearProfileInputs();
  } else if (box == profilesBox_) {
    clearProfileInputs();
  } else if (box == distBox1_ || box == distBox2_) {
    form_.setBoxText(box, "");
  }
}

bool MachiningScreen::onGrindingBoxKey(int box, int key) {
  if (job_ && job_->gear.finishKind == 2) return onShaverBoxKey(box, key);
  if (job_ && (setting_.option == 2 || setting_.option == 3)) return onFormBoxKey(box, key);
  if (!job_ || setting_.option != 1) return false;
  if (key == kKeyEsc) {
    leaveToMenu();
    return true;
  }
  if (key != kKeyEnter) return false;
  const MachiningJob& job = *job_;
  const Az9cRecord& c = job.record;
  const std::string text = form_.boxText(box);
  if (box == alfaBox_ || box == roBox_) {
    // The box still showing its value and note takes it as it is.
    if (text.find(" - ") != std::string::npos) {
      generatingScreen();
      return true;
    }
    const auto v = typedNumber(text);
    if (box == alfaBox_) {
      if (!v || !admissibleAlfaNG(c, job.okel.alfaN, *v)) return refuse(box), true;
      setting_.alfaNG = *v;
      // A 0-degree wheel has no rounding, so any earlier value is dropped.
      if (setting_.zeroDegree()) setting_.roAGMn = 0;
    } else if (!setting_.zeroDegree()) {
      if (!v || *v < 0) return refuse(box), true;
      setting_.roAGMn = *v;
    }
    generatingScreen();
    return true;
  }
  if (box == profilesBox_) {
    const auto v = typedNumber(text);
    // The count must be a whole number from 1 to 9. For example, 2.5 or 10 is refused.
    if (!v || *v < 1 || *v >= 10 || *v != std::floor(*v)) return refuse(box), true;
    setting_.n = static_cast<int>(*v);
    showDistanceInputs();
    return true;
  }
  if (box == distBox1_ || box == distBox2_) {
    const auto v = typedNumber(text);
    // Only a 0-degree wheel has a lower limit on the distance.
    if (!v || (setting_.zeroDegree() && *v < zeroDegreeMinDistance(c))) return refuse(box), true;
    if (box == distBox1_) {
      // Setting both ends lets a single profile use one distance. With more profiles, the pass
      // waits for the second box.
      setting_.minMm = setting_.maxMm = *v;
      if (setting_.n > 1) {
        form_.focusBox(distBox2_);
        return true;
      }
    } else {
      setting_.maxMm = *v;
      // The order of entry does not matter. For example, 0.3 then 0.1 gives min 0.1 and max 0.3.
      if (setting_.maxMm < setting_.minMm) std::swap(setting_.minMm, setting_.maxMm);
    }
    runGrinding();
    return true;
  }
  return false;
}

// The cut profile, the ground profiles and their files; then on to fill.
void MachiningScreen::runGrinding() {
  MachiningJob& job = *job_;
  setting_.rtMn = wheelTipRadii(job.record.rfMn, job.record.Mn, setting_.n, setting_.minMm, setting_.maxMm);
  // The pass reads and writes its files in the current directory.
  const GrindingPass p = runGrindingPass(".", job, setting_);
  if (cutFailed(p.analysis)) return;
  // A cut failure has already been dealt with by cutFailed. A profile failure goes back to the
  // menu with the error lines.
  if (p.profileFailed) return waitForMenu(errorConditionLines(true), 0);
  if (p.fileError) return fileFailure(*p.fileError);
  // The fill state depends on which gear of the pair is being machined.
  record_.state = job.g == 1 ? state::kFill1 : state::kFill2;
  toFill();
}

}  // namespace okel::machining
