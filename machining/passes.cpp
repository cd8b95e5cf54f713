// The passes of a machining run: the first pass of a cut or finished gear, the
// second pass after fill, and the contact limit they end with.
#include <cmath>

#include "common/files/az9e.h"
#include "common/files/az9f.h"
#include "common/files/az9g.h"
#include "common/files/gra.h"
#include "common/frame/program.h"
#include "machining/cut_pass.h"
#include "machining/machining_screen.h"
#include "machining/result_texts.h"

namespace okel::machining {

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

}  // namespace okel::machining
