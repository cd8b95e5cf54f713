// The passes of a machining run: the first pass of a cut or finished gear, the
// second pass after fill, and the contact limit they end with.
#include <algorithm>
#include <cmath>

#include "common/files/az9e.h"
#include "common/files/az9f.h"
#include "common/files/az9g.h"
#include "common/files/gra.h"
#include "common/frame/program.h"
#include "machining/cut_pass.h"
#include "machining/form_grinding_texts.h"
#include "machining/grinding_pass.h"
#include "machining/machining_screen.h"
#include "machining/result_texts.h"
#include "machining/step_margin.h"

namespace okel::machining {

// A negative cutterFlag cannot be analysed. A gear with negative ws.s and neither a cutter nor an
// arc flag needs a cutter. Kinds 1 and 3 go to the grinding dialogues, where option 0 means the
// options are still to be asked. Kind 2 goes to shaving. Any other kind runs the cut pass here.
void MachiningScreen::firstPass() {
  MachiningJob& job = *job_;
  if (job.record.cutterFlag < 0) return waitForMenu(notAnalysableLines(), 0);
  if (job.gear.ws.s < 0 && job.record.cutterFlag == 0 && job.record.arcFlag == 0)
    return waitForMenu({kInternalNeedsCutter}, 0);
  const int kind = job.gear.finishKind;
  if (kind == 1 || kind == 3) {
    if (setting_.option == 0) return grindingOptions();
    if (setting_.option == 1) return generatingScreen();
    return formScreen();
  }
  if (kind == 2) return startShaving();

  CutPass pass = runCutPass(".", job);
  const CutAnalysis& a = pass.analysis;
  if (cutFailed(a)) return;
  page(dpf0Lines(a.Dpf0(), job.record.rootFlag));
  // dpf0Lines gives one line, or two with root flag 1 or 2; skipping one line more leaves a blank
  // line. For example, with rootFlag 0: 20 + 2 line heights.
  double y = 20 + canvas_.lineHeight() * (job.record.rootFlag != 0 ? 3 : 2);
  y = lines({dataReadyLine(job.g, job.pair())}, y) + canvas_.lineHeight();
  showLimit(pass.limit, y);
  settleLimit(pass.limit);
  // The limit is shown and settled first; a file error then goes to the menu with curGear reset to
  // 0 by waitForMenu.
  if (pass.fileError) return fileFailure(*pass.fileError);
  wait_ = Wait::Save;
  canvas_.keyPrompt();
  form_.refresh();
  form_.focusKeyBox();
}

// Only Done returns false. SeekFailed records curGear -1 and the other failures record 0;
// FileFailed goes straight to fileFailure, without the new-cutter line.
bool MachiningScreen::cutFailed(const CutAnalysis& a) {
  const MachiningJob& job = *job_;
  const bool shaved = job.gear.finishKind == 2;
  std::vector<std::string> text;
  int curGear = 0;
  switch (a.outcome) {
    case CutOutcome::Done:
      return false;
    case CutOutcome::NotAnalysable:
      text = notAnalysableLines();
      break;
    case CutOutcome::SeekFailed:
      text = seekFailedLines(job.gear.U0Mn != 0, job.record.Xg0,
                             job.gear.ws.s > 0 && job.record.cutterFlag == 0 && job.record.arcFlag == 0);
      curGear = -1;
      break;
    case CutOutcome::ErrorCondition:
      text = errorConditionLines(job.gear.finishKind != 0);
      break;
    case CutOutcome::FileFailed:
      fileFailure(*a.fileError);
      return true;
  }
  // A shaved gear can be tried with another cutter.
  if (shaved) text.push_back(kNewCutterLine);
  waitForMenu(text, curGear);
  return true;
}

// Printed only for a limited contact, in bold italic, with y moved below the lines.
void MachiningScreen::showLimit(const ContactLimit& limit, double& y) {
  if (limit.limited) y = lines(contactLimitLines(job_->g, limit.Dca), y, true);
}

// An unlimited contact gives curGear 1. A limited one sends the run to output, with state
// calculate and curGear 3 for gear 1 or 4 for gear 2. modCount is raised only while it equals
// outCount, so repeated runs before output raise it once.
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

// GRA, AZ9G and the gear's AZ9E must all load; AZ9F is read only when GRA names a profile file.
// Any failure goes to the menu with curGear 0.
void MachiningScreen::secondPass() {
  MachiningJob& job = *job_;
  const Az9cRecord& c = job.record;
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
  // The setting as fill leaves it; grinding kind 10 is the fillet defined in the transverse section.
  setting_ = settingOfFiles(*gra, *az9g, c.beta);
  const int kind = job.gear.finishKind;
  const double Mn = c.Mn;
  // The file keeps radii per module; for example Mn 2 and rDpf0Mn 10 give Dpf0 = 40 mm.
  const double Dpf0 = 2 * Mn * az9e->rDpf0Mn;
  // Kind 1 with setting kind 0 is generating grinding; kind 3, or kind 1 with any other setting
  // kind, is form grinding.
  const bool generating = kind == 1 && setting_.kind == 0;
  const bool formGround = kind == 3 || (kind == 1 && setting_.kind != 0);
  const bool protuberance = job.gear.U0Mn != 0;
  const bool external = job.gear.ws.s > 0;

  std::vector<TextLine> text;
  if (kind != 3)
    for (const std::string& l : dpf0Lines(Dpf0, c.rootFlag)) text.push_back(plain(l));
  // Where the usable finished involute begins: the chosen profile's, else the setting's.
  double DpfMm = 2 * Mn * (az9f && az9f->rDpfMn > 0 ? az9f->rDpfMn : gra->rDpfMn > 0 ? gra->rDpfMn : az9e->rDpf0Mn);
  double tipThickness = 0, rtMn = 0;
  if ((generating || kind == 2) && az9f) {
    const std::string word = kind == 2 ? "sbarbatura" : "rettifica";
    const int k = gra->chosenProfile;
    // The setting's radius for the chosen profile 1 to kMaxGroundProfiles is used when it is
    // non-zero; otherwise the profile file's first point's radius is used.
    rtMn = generating && k >= 1 && k <= kMaxGroundProfiles && setting_.rtMn[k - 1] != 0 ? setting_.rtMn[k - 1]
                                                                                        : az9f->points[0].r;
    const ProfilePolar fin =
        profileOfFile(az9f->points, tipCorner(c.z, c.raMn, c.tipArcMn, az9f->points[kSampledPoints - 1]));
    // The step check is made only when ws.s is positive and rtMn lies above rfMn.
    if (external && rtMn > c.rfMn) {
      StepCheckInput in{word, generating && setting_.zeroDegree(), protuberance, job.pair()};
      // Only a pair has a mate to measure against; a single gear keeps atRisk false and no margin.
      if (job.pair()) {
        const StepMargin m = stepMargin(mateCorner(job.okel, job.g, c), fin, az9f->rIntMn, az9f->thetaInt, az9f->m,
                                        az9f->rDpfMn, Mn, in.zeroDegree);
        in.atRisk = m.atRisk, in.margin = m.margin, in.DpaMm = m.DpaMm;
      }
      text.push_back({});
      for (auto& l : stepCheckLines(in)) text.push_back(std::move(l));
    }
    text.push_back({});
    FinishedStart start =
        finishedStartLines(word, az9f->rDpfMn, az9f->rIntMn, Mn, az9f->underFinishing != 0, c.rootFlag, protuberance);
    for (auto& l : start.lines) text.push_back(std::move(l));
    // The finished start replaces the Dpf picked above, and it is the value handed to the contact
    // limit.
    DpfMm = start.DpfMm;
    if (generating) {
      WheelRack w;
      w.betaG = az9g->betaG, w.alfaTG = az9g->alfaTG, w.rwGMn = az9g->rwGMn, w.MnG = az9g->MnG, w.xG = az9g->xG;
      // Tip thickness is computed only for generating grinding; elsewhere it stays 0, which passes
      // the finite check below.
      tipThickness = oneFlankTipThickness(c, w, setting_.alfaNG, rtMn);
      text.push_back({});
      for (auto& l : wheelDataLines({setting_.alfaNG, setting_.roAGMn, rtMn, c.rfMn, Mn, tipThickness}))
        text.push_back(std::move(l));
    }
  } else if (formGround && az9f) {
    text.push_back({});
    FormResultText in;
    in.finishKind = kind, in.option = setting_.option, in.undercut = c.rootFlag == 1;
    in.rGMn = gra->rGMn, in.rfMn = c.rfMn, in.rDpfMn = gra->rDpfMn, in.Mn = Mn;
    in.ro = gra->roMn, in.ellMn = gra->straightMn, in.deviation = gra->deviation;
    in.roIndicative = gra->roIndicative != 0, in.iOption = gra->iOption;
    for (auto& l : formResultLines(in)) text.push_back(std::move(l));
    DpfMm = 2 * Mn * gra->rDpfMn;
  }
  const ContactLimit limit = contactLimit(job.okel, job.g, c.rootFlag, DpfMm);
  // Any non-finite value stops the pass before OKEL or any file is changed.
  if (!std::isfinite(limit.Dca) || !std::isfinite(Dpf0) || !std::isfinite(DpfMm) || !std::isfinite(tipThickness))
    return waitForMenu(errorConditionLines(true), 0);

  // Many lines close up so that the page holds them.
  const double step = std::min(canvas_.lineHeight(), 96.0 / static_cast<double>(text.size() + 3));
  // waitForMenu comes first because its page clears the screen; the lines are drawn afterwards,
  // over it. OKEL and the files are left unwritten.
  if (limit.limited && formGround && c.rootFlag == 1) {
    // Nothing is stored: any key back to the menu.
    waitForMenu({}, 0);
    double y = textLines(text, 20, step) + step;
    for (const std::string& l : formGroundUndercutLines(gra->deviation)) {
      textLines({{Piece{l, Piece::BoldItalic}}}, y, step);
      y += step;
    }
    form_.refresh();
    return;
  }
  // The limit goes into OKEL, and VOD data is cleared when limited, before settleLimit decides
  // state and curGear.
  applyContactLimit(job.okel, job.g, limit);
  if (limit.limited) clearVodData(job.okel);
  page({});
  double y = textLines(text, 20, step) + step;
  if (limit.limited)
    for (const std::string& l : contactLimitLines(job.g, limit.Dca)) {
      textLines({{Piece{l, Piece::BoldItalic}}}, y, step);
      y += step;
    }
  settleLimit(limit);

  const auto rot = rotGFlags(".", job, true);
  GraFile g = *gra;
  // The results flag and the two RotG flags go into the gear's GRA; the same flags also feed the
  // AZ9G limits below.
  g.resultsFlag = 1;
  g.rotG1Written = rot.first, g.rotG2Written = rot.second;
  std::optional<FileError> err = writeGra(".", graFileName(job.g), g);
  // RotG is written only for a pair and only after GRA was written. It is built from the cut
  // profile, plus the finished profile and crossing when AZ9F exists.
  if (!err && job.pair()) {
    const ProfilePolar cut = profileOfFile(az9e->points, tipCorner(c.z, c.raMn, c.tipArcMn, az9e->points[98]));
    Crossing crossing;
    std::optional<ProfilePolar> fin;
    if (az9f) {
      fin = profileOfFile(az9f->points, tipCorner(c.z, c.raMn, c.tipArcMn, az9f->points[98]));
      // The crossing counts as found only when both j and m are positive.
      crossing.found = az9f->j > 0 && az9f->m > 0;
      crossing.rInt = az9f->rIntMn, crossing.thetaInt = az9f->thetaInt, crossing.j = az9f->j, crossing.m = az9f->m;
    }
    err = writeRotG(".", rotgFileName(job.g), makeRotG(job, cut, fin ? &*fin : nullptr, crossing));
  }
  Az9gFile s = *az9g;
  setAz9gLimits(s, job, limit, rot);
  // Generating grinding stores the tip thickness and rtMn as the first finish radius; form
  // grinding stores GRA's rGMn instead.
  if (generating && az9f) {
    s.tipThicknessLimit = tipThickness;
    s.rFirstFinishMn = rtMn;
    s.rIntMn = az9f->rIntMn, s.thetaInt = az9f->thetaInt;
  } else if (formGround && az9f) {
    s.rFirstFinishMn = gra->rGMn;
    s.rIntMn = az9f->rIntMn, s.thetaInt = az9f->thetaInt;
  }
  // AZ9G is skipped once an earlier write has failed, and the first error goes to fileFailure
  // after the limit was already settled.
  if (!err) err = writeAz9g(".", az9gFileName(job.g), s);
  if (err) return fileFailure(*err);
  // The next key writes OKEL and the record, then starts output or the menu.
  wait_ = Wait::Save;
  canvas_.keyPrompt();
  form_.refresh();
  form_.focusKeyBox();
}

}  // namespace okel::machining
