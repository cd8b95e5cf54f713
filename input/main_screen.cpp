// The main screen of input: commands by the step flags, notices, choices, Esc.
#include "input/main_screen.h"

#include "common/frame/keys.h"
#include "input/input_program.h"
#include "input/screen_text.h"

namespace okel::input {

namespace {
const char* const kResetNotice = "Se veramente volete cancellare i dati dell'ingranaggio in memoria, ripetete il comando.";
}  // namespace

// Every caption change of a switch passes its click code again, so the button keeps its code. Only
// the gear-2 commands drop "ruota" for a single gear.
void MainScreen::captions() {
  InputWindow& w = app_.window();
  frame::Form& f = w.form();
  const JobState& job = app_.job();
  const bool pair = job.isPair();
  f.setButtonCaption(w.command(kCmdPairSingle), pair ? "Coppia,  Click per commutare" : "Ruota singola,  Click commuta",
                     kClickPairSingle);
  f.setButtonCaption(w.command(kCmdExternalInternal),
                     job.isInternal() ? "D. interni,  Click per commutare" : "D. esterni,  Click per commutare",
                     kClickExternalInternal);
  f.setButtonCaption(w.command(kCmdHelix),
                     job.data.helixType == 2 ? "D. bielicoidali, Click commuta" : "D. diritti o monoelic. - Click ...",
                     kClickHelix);
  f.setButtonCaption(w.command(kCmdRoot2), pair ? "p&Iede e fianco dente, ruota" : "p&Iede e fianco dente");
  f.setButtonCaption(w.command(kCmdShift), pair ? "coeff. di spostamento  &X1 , X2" : "coeff. di spostamento  &X");
  f.setButtonCaption(w.command(kCmdTip2), pair ? "t&Esta dente, ruota" : "t&Esta dente");
}

void MainScreen::show() {
  InputWindow& w = app_.window();
  frame::Form& f = w.form();
  // The window is cleared before the main commands are shown, so cells of a step screen do not
  // stay on.
  w.clear();
  app_.canvas().sScalV();
  app_.canvas().screenPage().setScale({-10, 0, 190, 125});
  captions();
  w.showMainCommands();

  // view_ is kept for onKey, so keys enable exactly the commands shown as enabled.
  view_ = reviewMainScreen(app_.job());
  f.setButtonEnabled(w.command(kCmdRoot1), view_.root1);
  f.setButtonEnabled(w.command(kCmdRoot2), view_.root2);
  f.setButtonEnabled(w.command(kCmdShift), view_.shift);
  f.setButtonEnabled(w.command(kCmdTip1), view_.tip1);
  f.setButtonEnabled(w.command(kCmdTip2), view_.tip2);
  f.setButtonEnabled(w.command(kCmdOutput), view_.output);

  // Notices come first, then the to-do list, from y 45 down, each line kPitch lower. The
  // load-capacity notice starts at 95 and the start message at 106, above the notices at 115.
  double y = 45;
  for (const auto& lines : {view_.notices, view_.todo}) {
    for (const auto& line : lines) {
      app_.text(0, y, line);
      y += kPitch;
    }
  }
  y = 95;
  for (const auto& line : view_.vod) {
    app_.text(0, y, line);
    y += kPitch;
  }
  if (!app_.startMessage().empty()) app_.text(0, 106, app_.startMessage());
  f.focusKeyBox();
}

void MainScreen::notYetAvailable() {
  app_.notice("Questa fase non è ancora disponibile in questa versione del programma.");
}

void MainScreen::toggle(int key) {
  // Unless the job is new, a switch needs the same click twice. The data are reset before the
  // choice changes, so the new choice starts with empty data.
  if (!app_.confirmed(key, kResetNotice)) return;
  app_.resetData();
  JobState& job = app_.job();
  // Switching to a pair always gives kPairAwGiven, the mode that resetData also keeps.
  if (key == kClickPairSingle) job.mode = job.isPair() ? kSingleGear : kPairAwGiven;
  if (key == kClickExternalInternal) job.data.sign2 = -job.data.sign2;
  if (key == kClickHelix) job.data.helixType = job.data.helixType == 2 ? 1 : 2;
  app_.showMain();
  // The warning is drawn after showMain, which has redrawn the screen, and the refresh shows it at
  // once.
  if (key == kClickPairSingle && !job.isPair()) {
    app_.text(0, 65, "ATTENZIONE: di qualunque tipo sia la dentatura presa singolarmente in esame,");
    app_.text(0, 65 + kPitch, "il programma la interpreta quale «ruota 2».");
    app_.text(0, 65 + 2 * kPitch, "Pertanto in UNEV sono attivi i comandi di cifra pari, 2, 4 ecc.");
    app_.form().refresh();
  }
}

void MainScreen::onKey(int key) {
  // A disabled command does nothing. An enabled command whose screen is not registered gets the
  // not-yet-available notice.
  auto open = [this](bool enabled, Screen s, int gear) {
    if (enabled && !app_.showScreen(s, gear)) notYetAvailable();
  };
  switch (key) {
    case kClickPairSingle:
    case kClickExternalInternal:
    case kClickHelix:
      toggle(key);
      return;
    case 'D':
      // General data are always open, whatever the step flags.
      app_.showScreen(Screen::General);
      return;
    case 'P':
      open(view_.root1, Screen::Root, 1);
      return;
    case 'I':
      open(view_.root2, Screen::Root, 2);
      return;
    case 'X':
      open(view_.shift, Screen::Shift, 0);
      return;
    case 'T':
      open(view_.tip1, Screen::Tip, 1);
      return;
    case 'E':
      open(view_.tip2, Screen::Tip, 2);
      return;
    case 'C':
      // C does nothing until every step that output needs is done.
      if (view_.output) app_.handOver();
      return;
    case frame::kKeyEsc:
      // Esc ends the job at once in a new job, otherwise on the second Esc in a row; ending wipes
      // the working files.
      if (app_.confirmed(frame::kKeyEsc, "                    PER  CONFERMARE  L'USCITA  RIPETETE   ESC")) app_.endJob();
      return;
    default:
      return;
  }
}

}  // namespace okel::input
