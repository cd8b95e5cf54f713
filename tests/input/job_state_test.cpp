// The job state of input: what the main screen enables and asks, the
// form-grinding checks, the voiding rules, loading a gear and the data for output.
#include "input/job_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input/build_text.h"
#include "input/main_review.h"

using namespace okel;
using namespace okel::input;

namespace {
// Builds a pair job with only the general step marked done (12/24 teeth, Mn 3, spur), the starting
// point that each test then changes.
JobState pairWithGeneralData() {
  JobState job;
  job.newGear();
  job.data.Z1 = 12, job.data.Z2 = 24, job.data.Mn = 3, job.data.beta = 0;
  job.steps.general = true;
  return job;
}
}  // namespace

// Checks that the main screen enables each command only once the steps before it are done, and
// lists the steps still to do.
TEST(MainReview, CommandsFollowTheSteps) {
  JobState job = pairWithGeneralData();
  MainView v = reviewMainScreen(job);
  EXPECT_TRUE(v.root1 && v.root2);
  EXPECT_FALSE(v.shift || v.tip1 || v.tip2 || v.output);
  EXPECT_EQ(v.todo, (std::vector<std::string>{"Da fare o ripetere:", "Piede e fianco dente pignone",
                                              "Piede e fianco dente ruota ", "Coeffic. di spostamento",
                                              "Testa dente pignone", "Testa dente ruota"}));

  // With only the wheel's root done the shift stays disabled.
  job.steps.root2 = true;
  EXPECT_FALSE(reviewMainScreen(job).shift);  // the pinion's root too
  // Tips marked done before the shift are cleared by the review itself, as the check on job.steps
  // below shows.
  job.steps.root1 = job.steps.tip1 = job.steps.tip2 = true;  // tips without shifts do not count
  v = reviewMainScreen(job);
  EXPECT_TRUE(v.shift);
  EXPECT_FALSE(v.tip1 || v.tip2 || v.output);
  EXPECT_FALSE(job.steps.tip1 || job.steps.tip2);

  // Every step done: all commands are on and the to-do list is empty, title included.
  job.steps.shift = job.steps.tip1 = job.steps.tip2 = true;
  v = reviewMainScreen(job);
  EXPECT_TRUE(v.tip1 && v.tip2 && v.output);
  EXPECT_TRUE(v.todo.empty());

  // A single gear never enables the pinion's commands and needs no pinion step.
  JobState single = pairWithGeneralData();
  // A single gear has no pinion (Z1 0), so its to-do lines drop the pinion and wheel suffixes.
  single.mode = kSingleGear;
  single.data.Z1 = 0;
  v = reviewMainScreen(single);
  EXPECT_FALSE(v.root1);
  EXPECT_TRUE(v.root2);
  EXPECT_EQ(v.todo, (std::vector<std::string>{"Da fare o ripetere:", "Piede e fianco dente",
                                              "Coeffic. di spostamento", "Testa dente"}));
  single.steps.root2 = single.steps.shift = single.steps.tip2 = true;
  v = reviewMainScreen(single);
  EXPECT_TRUE(v.output);
  EXPECT_FALSE(v.tip1);
}

TEST(MainReview, FormGrindingChecks) {
  // Beyond 30 deg of helix the form grinding is dropped with its steps.
  JobState job = pairWithGeneralData();
  // Six flags, one for the general data and one for each of the five steps in the to-do list.
  job.steps = {true, true, true, true, true, true};
  job.data.beta = 35;
  job.data.finish1 = kFormGrinding;
  MainView v = reviewMainScreen(job);
  EXPECT_EQ(v.notices, std::vector<std::string>{"Prevista rettifica pignone dal pieno:  Unev non l'analizza per ß > 30°."});
  EXPECT_EQ(job.data.finish1, kToolFinish);
  EXPECT_EQ(job.steps, (StepFlags{true, false, true, false, false, false}));

  // A shift below the minimum against undercut (z 12, Ha0 1.25, roA0 0.2: 0.4165
  // by hand) is not ground from the solid.
  for (double x1 : {0.3, 0.5}) {
    JobState j = pairWithGeneralData();
    j.steps = {true, true, true, true, true, true};
    j.data.alfaN = 20;
    j.data.finish1 = kFormGrinding;
    j.data.gear1.X = x1, j.data.gear1.Ha0Mn = 1.25, j.data.gear1.roA0Mn = 0.2;
    v = reviewMainScreen(j);
    // Only the shift below the minimum loses its step and gets the one notice.
    EXPECT_EQ(j.steps.shift, x1 > 0.42) << x1;
    EXPECT_EQ(v.notices.size(), x1 > 0.42 ? 0u : 1u);
    if (!v.notices.empty()) {
      EXPECT_EQ(v.notices[0], "  Correggere  X1  oppure piede pignone:  Unev non analizza la rettifica dal pieno.");
    }
  }
}

// Load-capacity data make the first review show a two-line notice; reviewing the same job again
// shows none.
TEST(MainReview, LoadCapacityNoticeOncePerRun) {
  JobState job = pairWithGeneralData();
  job.data.block99[89][1] = 2e8;
  EXPECT_EQ(reviewMainScreen(job).vod.size(), 2u);
  EXPECT_TRUE(reviewMainScreen(job).vod.empty());
}

TEST(JobState, VoidingRules) {
  JobState job = pairWithGeneralData();
  job.steps = {true, true, true, true, true, true};
  job.data.gear1.Da = 40, job.data.gear1.DaL = 39.5, job.data.Dpa1 = 39.5;
  job.data.gear2.tipState = 2, job.data.gear2.Da = 80, job.data.gear2.DaL = 79;
  // A change to the pinion's root voids that root and both tips but keeps the shift. The pinion's
  // Da differs from DaL, so it goes, and Dpa1 with it; the wheel's tipState 2 clears its Da as
  // well.
  job.voidAfterChange(Screen::Root, 1);
  EXPECT_TRUE(job.changed);
  EXPECT_EQ(job.steps, (StepFlags{true, false, true, true, false, false}));
  EXPECT_EQ(job.data.gear1.Da, 0);  // limited contact: the tip goes with the root
  EXPECT_EQ(job.data.Dpa1, 0);
  EXPECT_EQ(job.data.gear2.Da, 0);  // a limit imposed by machining goes too
  EXPECT_EQ(job.data.gear2.tipState, 0);

  job = pairWithGeneralData();
  job.steps = {true, true, true, true, true, true};
  job.data.gear1.Da = job.data.gear1.DaL = 40;
  // A change to the wheel's root leaves the pinion's Da, which equals DaL, as it was.
  job.voidAfterChange(Screen::Root, 2);
  EXPECT_EQ(job.data.gear1.Da, 40);  // plain tip of the mate stays
  EXPECT_EQ(job.steps, (StepFlags{true, true, false, true, true, true}));

  // A change to the general data voids every step after it.
  job.voidAfterChange(Screen::General);
  EXPECT_EQ(job.steps, (StepFlags{true, false, false, false, false, false}));
}

// Checks what load() derives from an OkelData: the mode, the step flags, the ratio, Us, KsL, the
// marker and the split build text.
TEST(JobState, LoadRecoversWhatOkelDoesNotHold) {
  OkelData d;
  d.Z1 = 20, d.Z2 = 41, d.Mn = 4, d.alfaN = 20, d.beta = 0, d.HarMn = 1;
  d.gear1.X = 0.1, d.gear1.DaL = 88, d.gear1.Da = 88.8, d.gear1.IbnMn = 0.02, d.gear1.Ibn0Mn = -0.08;
  d.gear1.Ha0Mn = 1.25, d.gear1.buildText = "- Profilo II e rettifica                        nota";
  d.gear2.Ha0Mn = fp3(4), d.gear2.IbnMn = d.gear2.Ibn0Mn = 0.02, d.gear2.buildText = "- Profilo III e finitura di utensile";
  JobState job;
  job.load(d);
  EXPECT_EQ(job.mode, kPairAwGiven);
  EXPECT_EQ(job.steps, (StepFlags{true, true, true, true, true, true}));
  // U = Z2 / Z1 = 41 / 20.
  EXPECT_DOUBLE_EQ(job.U, 2.05);
  EXPECT_DOUBLE_EQ(job.extras[1].Us, 0.2);  // (0.02 + 0.08) * 4 / 2
  EXPECT_EQ(job.extras[2].Us, 0);
  // KsL = 1 + x + (d - DaL) / (2 Mn) with d = 80
  EXPECT_NEAR(job.extras[1].KsL, 1 + 0.1 + (80 - 88) / 8.0, 1e-12);
  // The marker comes from Ha0Mn: 1.25 gives 2 and fp3(4) gives 3, as BuildText checks below.
  EXPECT_EQ(job.extras[1].dinMarker, 2);
  EXPECT_EQ(job.extras[2].dinMarker, 3);
  // The stored text is split into summary and note, and the padding between them is dropped.
  EXPECT_EQ(job.extras[1].build.summary, "- Profilo II e rettifica");
  EXPECT_EQ(job.extras[1].build.note, "nota");
  EXPECT_EQ(job.extras[2].build.note, "");

  // Without a pinion the loaded job becomes a single gear.
  d.Z1 = 0;
  job.load(d);
  EXPECT_EQ(job.mode, kSingleGear);
  EXPECT_EQ(job.U, 0);  // no pinion: no ratio
}

// Checks that dataForOutput sets the kind, keeps or clears the load-capacity data and pads the
// build texts.
TEST(JobState, DataForOutput) {
  JobState job = pairWithGeneralData();
  job.data.block99[89][1] = 2e8, job.data.checkTable[0][0] = 0.1;
  job.extras[1].build = {"- Profilo II e rettifica", std::string(40, 'n')};
  job.extras[2].build = {"- Profilo I e sbarbatura", ""};
  OkelData d = job.dataForOutput();
  EXPECT_EQ(d.kind, 3);
  EXPECT_EQ(d.block99[89][1], 2e8);  // nothing changed: load-capacity data kept
  // A 48-character summary field plus the 40-character note gives 88; the wheel's empty note
  // leaves 48.
  EXPECT_EQ(d.gear1.buildText.size(), 88u);
  EXPECT_EQ(d.gear1.buildText.substr(0, 48), "- Profilo II e rettifica" + std::string(24, ' '));
  EXPECT_EQ(d.gear2.buildText.size(), 48u);

  // Once the job is changed, output clears the load-capacity and check tables. As a single gear it
  // also gets kind 2 and a zeroed pinion with no finish.
  job.changed = true;
  job.mode = kSingleGear;
  job.data.gear1.X = 0.3, job.data.finish1 = kGrinding;
  d = job.dataForOutput();
  EXPECT_EQ(d.kind, 2);
  EXPECT_EQ(d.Z1, 0);
  EXPECT_EQ(d.gear1.X, 0);
  EXPECT_EQ(d.gear1.buildText, "");
  EXPECT_EQ(d.finish1, 0);
  EXPECT_EQ(d.block99[89][1], 0);
  EXPECT_EQ(d.checkTable[0][0], 0);

  // finiteForOutput refuses data that hold a NaN, here in the pair's K.
  EXPECT_TRUE(finiteForOutput(d));
  d.pair.K = std::nan("");
  EXPECT_FALSE(finiteForOutput(d));
}

TEST(BuildText, SummaryMarkerAndSplit) {
  // Ha0/Mn 1.1667 maps to marker 1, 1.25 to 2 and 1.3492 to 3; 1.3 matches none and gives 0.
  EXPECT_EQ(dinMarker(1.1667, 4), 1);
  EXPECT_EQ(dinMarker(1.25, 4), 2);
  EXPECT_EQ(dinMarker(fp3(4), 4), 3);  // 1.25 + 0.25 / 4^(2/3) = 1.3492
  EXPECT_EQ(dinMarker(1.3, 4), 0);
  EXPECT_EQ(machiningSummary(2, kGrinding), "- Profilo II e rettifica");
  EXPECT_EQ(machiningSummary(0, kToolFinish), "- Profilo arbitrario e finitura di utensile");
  EXPECT_EQ(machiningSummary(3, kShaving), "- Profilo III e sbarbatura");
  // Form grinding replaces the profile wording whatever the profile number.
  EXPECT_EQ(machiningSummary(2, kFormGrinding), "- Ha0 simulato per rettifica dal pieno");
  const std::string note(40, 'x');
  // The summary is padded to 48 characters before the note, so a 40-character note gives 88.
  const std::string text = composeBuildText({"- Profilo I e rettifica", note});
  EXPECT_EQ(text.size(), 88u);
  const BuildText back = splitBuildText(text);
  EXPECT_EQ(back.summary, "- Profilo I e rettifica");
  EXPECT_EQ(back.note, note);
  // A text holding only the summary splits to an empty note.
  EXPECT_EQ(splitBuildText("- Profilo I e rettifica").note, "");
}
