// The main screen's review of the steps.
#include "input/main_review.h"

#include "input/root_flank.h"

namespace okel::input {

namespace {
// Form grinding from the solid is not analysed for helix angles above 30 deg.
void formGrindingHelix(JobState& job, MainView& v) {
  const bool pair = job.isPair();
  // The pinion is checked only for a pair. Above 30 degrees its finish becomes tool finishing, and
  // root1, shift and both tips are voided.
  if (pair && job.data.finish1 == kFormGrinding && job.data.beta > 30) {
    v.notices.push_back("Prevista rettifica pignone dal pieno:  Unev non l'analizza per ß > 30°.");
    job.data.finish1 = kToolFinish;
    job.steps.root1 = job.steps.shift = job.steps.tip1 = job.steps.tip2 = false;
  }
  // Gear 2 is always checked, whether wheel or single gear, and voids root2 in place of root1.
  if (job.data.finish2 == kFormGrinding && job.data.beta > 30) {
    v.notices.push_back("Prevista rettifica ruota dal pieno:  Unev non l'analizza per ß > 30°.");
    job.data.finish2 = kToolFinish;
    job.steps.root2 = job.steps.shift = job.steps.tip1 = job.steps.tip2 = false;
  }
}

// Form grinding from the solid needs a shift above the minimum against undercut.
void formGrindingShift(JobState& job, MainView& v) {
  // Without a shift step there is nothing to void. Each form-ground gear whose x lies below the
  // minimum against undercut voids the shift and adds its own notice.
  if (!job.steps.shift) return;
  for (int g = job.isPair() ? 1 : 2; g <= 2; ++g) {
    const int finish = g == 1 ? job.data.finish1 : job.data.finish2;
    if (finish != kFormGrinding) continue;
    const WorkingSet ws = job.workingSet(g);
    if (ws.x < minimumShift(ws.fnh())) {
      job.steps.shift = false;
      v.notices.push_back(g == 1 ? "  Correggere  X1  oppure piede pignone:  Unev non analizza la rettifica dal pieno."
                                 : "  Correggere  X2  oppure piede ruota:  Unev non analizza la rettifica dal pieno.");
    }
  }
}
}  // namespace

MainView reviewMainScreen(JobState& job) {
  MainView v;
  v.pair = job.isPair();
  formGrindingHelix(job, v);
  formGrindingShift(job, v);

  StepFlags& s = job.steps;
  // Clearing the tips here, and not only disabling them, puts them on the to-do list and keeps
  // readyForOutput false.
  if (!s.shift) s.tip1 = s.tip2 = false;  // tips rest on the shifts
  std::vector<std::string> missing;
  if (v.pair && !s.root1) missing.push_back("Piede e fianco dente pignone");
  // The "ruota" suffix is added only for a pair; a single gear is just the tooth root.
  if (!s.root2) missing.push_back(std::string("Piede e fianco dente") + (v.pair ? " ruota " : ""));
  if (!s.shift) missing.push_back("Coeffic. di spostamento");
  if (v.pair && !s.tip1) missing.push_back("Testa dente pignone");
  if (!s.tip2) missing.push_back(std::string("Testa dente") + (v.pair ? " ruota" : ""));
  if (!missing.empty()) {
    v.todo.push_back("Da fare o ripetere:");
    v.todo.insert(v.todo.end(), missing.begin(), missing.end());
  }

  // Enabling follows the step chain. Example, single gear with general and root2 done: root2 and
  // shift are enabled, while root1 and tip1 never are.
  v.root1 = s.general && v.pair;
  v.root2 = s.general;
  v.shift = s.general && s.root2 && (!v.pair || s.root1);
  v.tip1 = s.shift && v.pair;
  v.tip2 = s.shift;
  v.output = job.readyForOutput();

  // The notice is given on the first review that finds the value above the threshold.
  // vodNoticeShown then stays true, even across resetData, so later reviews leave vod empty.
  if (!job.vodNoticeShown && job.data.block99[89][1] > 1e8) {
    job.vodNoticeShown = true;
    v.vod = {"Sono presenti dati Vod. In caso di modifiche geometriche saranno cancellati.",
             "Se non volete perderli definitivamente, potrete salvare un file con nome diverso."};
  }
  return v;
}

}  // namespace okel::input
