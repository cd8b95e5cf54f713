// The profiles screen: start-up, commands, complementary data, control choices.
#include "profiles/profiles_screen.h"

#include <cmath>
#include <numbers>

#include "common/frame/keys.h"
#include "common/frame/program.h"
#include "common/gearmath.h"
#include "common/numtext.h"
#include "common/tooling/rack_coordinates.h"
#include "common/tooling/root_relief.h"
#include "common/tooling/semitopping_tool.h"
#include "common/tooling/tip_relief.h"
#include "common/tooling/tool_refusal.h"

namespace okel::profiles {

using frame::kKeyEnter;
using frame::kKeyEsc;
using frame::Place;

namespace {

// Commands have no hot keys: a click hands the dispatcher a code no key has.
constexpr int kCommandKey = 5001;
// The x of the value column, in the units of the canvas scale set by start.
constexpr double kValueX = 110;
constexpr double kTop = 30;
constexpr const char* kConfirm = "Battere  Invio  per conferma dei dati";
constexpr const char* kControlChoice =
    "      Dati:  1 Video, 2 Stampa          Coordinate:  3 Stampa          Grafici:  4";
constexpr const char* kPrintTitle =
    "PROFILES  DI  DENTATURA  E  D'UTENSILE    -    COMPLEMENTO  A  DATI  OKEL";

}  // namespace

// Only keeps the program's form and canvas; the controls are made in start.
ProfilesScreen::ProfilesScreen(frame::Program& program)
    : program_(program), form_(program.form()), canvas_(program.canvas()) {}

// Eight buttons in two rows of four: x = 0.02 + 0.245·(i mod 4), so i = 5 lands at x 0.265 and y
// 0.12. Button i sends kCommandKey + i, which onKey tells apart from real keys. The first two
// captions are left empty here.
void ProfilesScreen::createControls() {
  const char* captions[kCommandCount] = {"", "", "note", "Esc = uscita",
                                         "dati complementari", "spoglia di testa", "spoglia di piede", "controllo"};
  for (int i = 0; i < kCommandCount; ++i) {
    const double x = 0.02 + 0.245 * (i % 4);
    const double y = i < 4 ? 0.06 : 0.12;
    button_[i] = form_.addButton(captions[i], Place{x, y, 0.22, 0.045}, kCommandKey + i);
  }
  captionLabel_[0] = form_.addLabel("       Click: commuta", Place{0.02, 0.025, 0.22, 0.03});
  captionLabel_[1] = form_.addLabel("  Click: opz. lavorazione", Place{0.265, 0.025, 0.22, 0.03});
  boxLabel_ = form_.addLabel("", Place{0.02, 0.80, 0.9, 0.03});
  box_ = form_.addBox("input", Place{0.02, 0.84, 0.6, 0.045}, boxLabel_);
  form_.setDispatcher([this](int key) { onKey(key); });
  form_.setBoxKeyHandler([this](int box, int key) { return onBoxKey(box, key); });
  // A click on the background behaves as Enter, so it confirms and leaves report pages like a key.
  form_.setBackgroundClick([this] { onKey(kKeyEnter); });
  form_.setEndOnKeyAfterEsc([this] { program_.end(); });
}

void ProfilesScreen::start() {
  // The controls exist before loading, so a failed load can still show its page and end on Esc.
  createControls();
  canvas_.setScreenScale(frame::UserScale{-17.5, 0, 190, 125});
  auto job = loadProfilesJob();
  if (!job) return fail(job.error().message());
  job_ = std::move(*job);
  const OkelData& d = job_->okel;
  canvas_.setPair(d.isPair());
  canvas_.setHeaderLine(job_->heading());
  if (!d.pair.sigla.empty()) canvas_.setSiglaLines({d.pair.sigla});
  // Any message from a print job is shown in red at y 110 of the current page.
  program_.setPrintHook([this](const frame::PrintOutcome& r) {
    if (!r.message.empty()) message(r.message, 110);
  });
  // A single gear has only gears[2] loaded, so the start gear is 2; a pair starts on the pinion.
  g_ = d.isPair() ? 1 : 2;
  showCommands();
}

void ProfilesScreen::fail(const std::string& why) {
  // In the Failed stage only the end command and Esc act (see onCommand and onKey).
  stage_ = Stage::Failed;
  form_.sCommNo();
  canvas_.sScalV();
  program_.beep();
  canvas_.printAt(0, 30, why);
  canvas_.printAt(0, 40, "Esc = uscita dal programma.");
  form_.refresh();
  form_.focusKeyBox();
}

std::string ProfilesScreen::finishingText() const {
  // finishKind 0 is tool cutting, 2 shaving, and every other value grinding.
  const int kind = job_->gears[static_cast<std::size_t>(g_)].finishKind;
  if (kind == 0) return "taglio d'utensile";
  return kind == 2 ? "sbarbatura" : "rettifica";
}

void ProfilesScreen::page() {
  canvas_.sScalV();
  canvas_.setColor(frame::kBlack);
}

void ProfilesScreen::showCommands() {
  stage_ = Stage::Commands;
  page();
  const bool pair = job_->okel.isPair();
  // The switch button is enabled only for a pair, and the finishing button only when finishKind is
  // not 0. The finishing line is added when that gear's finishing view is on.
  form_.sCommSi(button_[kData]);
  form_.setLabelVisible(captionLabel_[0], true);
  form_.setLabelVisible(captionLabel_[1], true);
  form_.setButtonCaption(button_[kSwitch], pair ? (g_ == 1 ? "pignone 1" : "ruota 2 esterna") : "dentatura singola",
                         kCommandKey + kSwitch);
  form_.setButtonEnabled(button_[kSwitch], pair);
  form_.setButtonCaption(button_[kFinishing], finishingText(), kCommandKey + kFinishing);
  form_.setButtonEnabled(button_[kFinishing], gear().finishKind != 0);
  canvas_.printAt(0, kTop, gearName(job_->okel, g_) + "           -           Z =" + fVq(gear().ws.z));
  if (finishingView_[g_]) canvas_.printAt(0, kTop + 6, "Opzione di lavorazione:  " + finishingText());
  form_.refresh();
  form_.focusKeyBox();
}

void ProfilesScreen::message(const std::string& text, double y) {
  // The colour is put back to black at once, so later prints on the same page are not red; refresh
  // shows the message immediately.
  canvas_.setColor(frame::kRed);
  canvas_.printAt(0, y, text);
  canvas_.setColor(frame::kBlack);
  form_.refresh();
}

// ---- keys ----

void ProfilesScreen::onKey(int key) {
  // Button codes are checked before the key is upper-cased. Esc ends the program in every stage.
  // Once waitEnd_ is set, any key ends it.
  if (key >= kCommandKey && key < kCommandKey + kCommandCount) return onCommand(key - kCommandKey);
  if (key == kKeyEsc) return program_.end();
  key = frame::upperKey(key);
  if (waitEnd_) return program_.end();
  switch (stage_) {
    // In Confirm any key, not only Enter, confirms. confirming_ holds the stage that asked:
    // TipAlfa runs the tip relief, RootDy the root relief, and all others the complementary data.
    case Stage::Confirm:
      if (confirming_ == Stage::TipAlfa) return runTip();
      if (confirming_ == Stage::RootDy) return runRoot();
      return confirmData();
    case Stage::Control:
      return control(key);
    case Stage::Page:
    // Report and note pages return to the commands on any key.
    case Stage::Note:
      return showCommands();
    default:
      return;
  }
}

bool ProfilesScreen::onBoxKey(int box, int key) {
  // Keys of other boxes, and keys other than Enter and Esc, return false so the form handles them.
  // A first such key wipes a proposal or error text, so typing replaces it instead of appending.
  if (box != box_) return false;
  if (key == kKeyEsc) {
    program_.end();
    return true;
  }
  if (key != kKeyEnter) {
    if (proposal_) {
      proposal_ = false;
      form_.setBoxText(box_, "");
    }
    return false;
  }
  proposal_ = false;
  // Enter passes the box text to the accept step of the stage being asked. The box keeps the key
  // even when the stage has no step.
  switch (stage_) {
    case Stage::Option: acceptOption(); break;
    case Stage::Hf0: acceptHf0(); break;
    case Stage::Rho: acceptRho(); break;
    case Stage::U0: acceptU0(); break;
    case Stage::TipH: acceptTipH(); break;
    case Stage::TipAlfa: acceptTipAlfa(); break;
    case Stage::RootH: acceptRootH(); break;
    case Stage::RootAlfa: acceptRootAlfa(); break;
    case Stage::RootDy: acceptRootDy(); break;
    default: break;
  }
  return true;
}

void ProfilesScreen::onCommand(int c) {
  // Before a job is loaded, or after a failure, only the end command acts.
  if (!job_ || stage_ == Stage::Failed) {
    if (c == kEnd) program_.end();
    return;
  }
  if (waitEnd_) return program_.end();
  // Tip relief, root relief and control need the complementary data of the current gear to be
  // confirmed. Both reliefs are handled only with option 1 (a known hob).
  const bool confirmed = job_->toolDataConfirmed[static_cast<std::size_t>(g_)];
  switch (c) {
    case kSwitch: return switchGear();
    case kFinishing: return toggleFinishing();
    case kNote: return showNote();
    case kEnd: return program_.end();
    case kData:
      // With the finishing view on, the data command hands over to groundprof instead of asking
      // the data here.
      if (finishingView_[g_]) return startOther("groundprof", true);
      return openData();
    case kTip:
      if (!confirmed) return message("      Mancano i dati complementari!", 100);
      if (option_ == 1) return openTip();
      return message("La spoglia di testa per input di dentatura non è ancora disponibile.", 100);
    case kRoot:
      if (!confirmed) return message("      Mancano dati complementari!", 100);
      if (option_ == 1) return openRoot();
      return message("La spoglia di piede per input di dentatura non è ancora disponibile.", 100);
    case kControl:
      if (!confirmed) return message("      Mancano dati complementari!", 100);
      return openControl();
    default: return;
  }
}

// ---- commands ----

void ProfilesScreen::switchGear() {
  const OkelData& d = job_->okel;
  if (!d.isPair()) return;
  // On an internal pair the pinion does not switch; the key starts intform instead.
  if (d.isInternal() && g_ == 1) return startOther("intform", true);
  form_.setButtonEnabled(button_[kData], true);
  ++job_->counter;
  canvas_.setHeaderLine(job_->heading());
  // 3 - g alternates 1 and 2. The new gear is recomputed by s1200, and its relief data are cleared
  // unless the relief is in force with a non-zero angle.
  g_ = 3 - g_;
  tooling::ToolGear& t = gear();
  tooling::s1200(t);
  if (!t.tipRelief || t.alfaSpf0 == 0) tooling::clearTipRelief(t);
  if (!t.rootRelief || t.alfaSpa0 == 0) tooling::clearRootRelief(t);
  showCommands();
}

void ProfilesScreen::toggleFinishing() {
  // The counter rises even when the view cannot be turned on. Turning the view off is always
  // allowed; turning it on needs machining data for the gear.
  if (gear().finishKind == 0) return;
  form_.setButtonEnabled(button_[kData], true);
  ++job_->counter;
  canvas_.setHeaderLine(job_->heading());
  if (!finishingView_[g_] && !job_->machiningReady(g_)) {
    showCommands();
    const std::string kind = gear().finishKind == 2 ? "sbarbatura" : "rettifica";
    message("Per la ruota in questione l'analisi di " + kind + " non è possibile perché non sono", 100);
    const bool pair = job_->okel.isPair();
    message(std::string("stati stabiliti i dati di lavorazione. Battere Esc per tornare a Okel e provvedere") +
                (pair ? "" : "."),
            106);
    // The third line is only for a pair, where switching the gear is a way out; for a single gear
    // the line above ends with a full stop.
    if (pair) message("oppure commutare la ruota in esame.", 112);
    return;
  }
  finishingView_[g_] = !finishingView_[g_];
  showCommands();
}

void ProfilesScreen::showNote() {
  // The Note stage makes the next key return to the commands.
  form_.sCommNo();
  page();
  stage_ = Stage::Note;
  static const char* const kNote[] = {
      "Programma « profiles » per la definizione degli utensili.",
      "Per ingranaggi interni, il clik sulla prima casella accede istantaneamente al programma « intform ».",
      "Per denti esterni « profiles » serve a definire in modo esauriente i dati di creatore o dentiera-utensile,",
      "comprese le eventuali spoglie di profilo. Per utensili pre-sbarbatori o pre-rettificatori le spoglie di",
      "taglio, uniformando il sovrammetallo, predispongono le spoglie apportate nella lavorazione finale.",
      "Per questa si accede al programma « groundprof »: click sulle opzioni di lavorazione che seleziona",
      "sbarbatura o rettifica, seguito dal click sui dati complementari.",
      "Si può giostrare con tutta facilità fra i detti programmi e Okel mediante Invio e Esc.",
      "I dati di Okel restano inalterati, ma vi si aggiungono i dati complementari.",
      "Nell'uso di profiles, per rinunciare a una spoglia interromperne gli input e cliccare il controllo.",
      "Invio o click dopo ogni output di dati in video fa proseguire l'output generale.",
      "Se si commuta la dentatura in esame, i dati di taglio, i dati complementari e i dati di spoglia",
      "dell'altra ruota restano in memoria, finché si resta in profiles trattando i dati di utensile.",
      "Nel grafico dell'inviluppo di taglio compare il profilo di sbarbatura o rettifica, senza spoglie,",
      "da confrontare con l'andamento delle spoglie di taglio (zoomare se necessario).",
      "La definzione delle spoglie finali permetterà di sovrapporvi il grafico stampato da groundprof.",
      "Si legga il file « Prof_H » sulla gestione dei programmi per spoglie di profilo.",
  };
  double y = kTop;
  for (const char* l : kNote) {
    canvas_.printAt(0, y, l);
    y += canvas_.lineHeight();
  }
  form_.refresh();
  form_.focusKeyBox();
}

// ---- complementary data ----

void ProfilesScreen::askBox(const std::string& label, const std::string& proposal) {
  // A non-empty proposal sets proposal_, so the first non-Enter key in the box clears it (see
  // onBoxKey).
  form_.setLabelText(boxLabel_, label);
  form_.setLabelVisible(boxLabel_, true);
  form_.setBoxText(box_, proposal);
  form_.setBoxVisible(box_, true);
  proposal_ = !proposal.empty();
  form_.refresh();
  form_.focusBox(box_);
}

void ProfilesScreen::openData() {
  tooling::ToolGear& t = gear();
  form_.sCommNo();
  page();
  // Reviewing the complementary data clears any root relief of this gear before the option is
  // asked.
  if (t.rootRelief) {
    message("Causa riesame dati complementari, i dati di spoglia di piede sono azzerati.", 100);
    tooling::clearRootRelief(t);
  }
  stage_ = Stage::Option;
  askBox(" Opzione preliminare per gli input di spoglia:  1 se di un creatore già noto,  2 se di dentatura",
         fVq(option_));
}

void ProfilesScreen::acceptOption() {
  // fp reads the number. Any value other than 1 or 2 empties the box and the option is asked
  // again.
  std::string text = form_.boxText(box_);
  const double v = fp(text);
  if (v != 1 && v != 2) return form_.setBoxText(box_, "");
  option_ = static_cast<int>(v);
  // The finishing button stays disabled until showCommands enables it again.
  form_.setButtonEnabled(button_[kFinishing], false);
  tooling::ToolGear& t = gear();
  tooling::reopenComplementaryData(t);
  // The questions depend on toolForm. Form 0 asks Hf0, then the root radius. Forms 1 and 2 already
  // have tool data and only ask the root radius. Any other form is checked by sSemit and confirmed
  // at once, with no questions.
  switch (t.toolForm) {
    case 0: {
      stage_ = Stage::Hf0;
      // The old Hf0 is proposed when the gear was already confirmed or Hf0 is non-zero; otherwise
      // the box is empty.
      const bool known = job_->toolDataConfirmed[static_cast<std::size_t>(g_)] || t.Hf0Mn != 0;
      return askBox("Hf0/Mn  dedendum dell'utensile (click per correggere)", known ? fVq(fq12(t.Hf0Mn)) : "");
    }
    case 1:
    case 2: {
      page();
      message(std::string("Sono già stati assunti in Okel dati d'utensile per ") +
                  (t.toolForm == 1 ? "semitopping." : "topping."),
              kTop);
      message("Resta da stabilire il raggio di raccordo al piede dell'utensile.", kTop + 6);
      if (t.toolForm == 2) message("(Attenzione a non eccedere specie per alti Z.)", kTop + 12);
      stage_ = Stage::Rho;
      const std::string label = t.toolForm == 1 ? "ro_f0/Mn    Raggio di raccordo degli smussi al piede dell'utensile"
                                                : "ro_f0/Mn    Raggio di raccordo laterale al piede dell'utensile";
      return askBox(label, t.rhoF0sMn != 0 ? fVq(fq12(t.rhoF0sMn)) : "");
    }
    default: {
      const tooling::ToolRefusal r = tooling::sSemit(t);
      if (r != tooling::ToolRefusal::None) {
        showCommands();
        return message(tooling::refusalText(r), 100);
      }
      job_->toolDataConfirmed[static_cast<std::size_t>(g_)] = true;
      return showCommands();
    }
  }
}

void ProfilesScreen::acceptHf0() {
  tooling::ToolGear& t = gear();
  std::string text = form_.boxText(box_);
  t.Hf0Mn = fq12(fp(text));
  form_.setBoxText(box_, fVq(t.Hf0Mn));
  // Ch/Mn = Hf0/Mn − ((Da − d)/(2 Mn) − xg0). For example, Hf0/Mn 1.25, Da − d = 4.4 mm, Mn 2 and
  // xg0 0.1 give 1.25 − (1.1 − 0.1) = 0.25.
  t.ChMn = fq3(t.Hf0Mn - ((t.Da - t.ws.d) / (2 * t.ws.Mn) - t.xg0));
  message("Ch/Mn  gioco fra testa dente e piede utensile a fine taglio =" + fVq(t.ChMn), kTop + 6);
  stage_ = Stage::Rho;
  askBox("ro_f0/Mn  raggio arrotondamento piede utensile", t.rhoF0Mn != 0 ? fVq(fq12(t.rhoF0Mn)) : "");
}

void ProfilesScreen::acceptRho() {
  tooling::ToolGear& t = gear();
  std::string text = form_.boxText(box_);
  const double v = fq12(fp(text));
  // For form 0 the radius may not exceed fullRootRadius; a larger value leaves the stage at Rho
  // with the limit shown. A value exactly at the limit sets the full-radius flag.
  if (t.toolForm == 0) {
    const double max = tooling::fullRootRadius(t);
    if (v > max) {
      form_.setBoxText(box_, fVq(v) + "  Eccessivo! - Max. (senza spoglia di testa) = " + fVq(fq5(max)));
      return;
    }
    t.rhoF0Mn = v;
    t.fullRootRadius = v == max;
  } else {
    // The other forms refuse only negative radii and store the value in both rhoF0sMn and rhoF0Mn.
    if (v < 0) return form_.setBoxText(box_, "");
    t.rhoF0sMn = v;
    t.rhoF0Mn = v;
  }
  form_.setBoxText(box_, fVq(v));
  // The protuberance angle is asked only for form 0 with a non-zero U0; otherwise the data go
  // straight to confirmation.
  if (t.toolForm == 0 && t.U0Mn != 0) {
    stage_ = Stage::U0;
    return askBox("Angolo d'incidenza del tratto rettilineo al termine dell'arco di raggio ro_a0", fVq(fq5(t.u0Angle)));
  }
  askConfirmation();
}

// The protuberance flank must stay flatter than the main flank: at u0 = alfa_n
// the rack coordinates of its end are infinite, beyond it the segment is negative.
void ProfilesScreen::acceptU0() {
  tooling::ToolGear& t = gear();
  std::string text = form_.boxText(box_);
  const double v = fq5(fp(text));
  // The angle must satisfy 0 ≤ u0 < alfa_n. proposal_ is set so the next key clears the error
  // text.
  if (v < 0 || v >= t.ws.alfaN) {
    program_.beep();
    form_.setBoxText(box_, fVq(v) + ":  Errato!  Deve essere < alfa_n");
    proposal_ = true;
    return;
  }
  t.u0Angle = v;
  form_.setBoxText(box_, fVq(v));
  askConfirmation();
}

void ProfilesScreen::askConfirmation() {
  // The asking stage is saved before the stage becomes Confirm, for onKey to choose the run. The
  // key box takes focus so the confirming key reaches onKey and not the input box.
  confirming_ = stage_;
  message(kConfirm, 100);
  stage_ = Stage::Confirm;
  form_.focusKeyBox();
}

void ProfilesScreen::confirmData() {
  tooling::ToolGear& t = gear();
  // Form 0 needs no check here. Other forms must pass sSemit, and on refusal the confirmed flag is
  // not set here.
  if (t.toolForm != 0) {
    const tooling::ToolRefusal r = tooling::sSemit(t);
    if (r != tooling::ToolRefusal::None) {
      showCommands();
      return message(tooling::refusalText(r), 100);
    }
  }
  job_->toolDataConfirmed[static_cast<std::size_t>(g_)] = true;
  showCommands();
}

// ---- tip relief ----

void ProfilesScreen::openTip() {
  tooling::ToolGear& t = gear();
  // The relief stays off until runTip succeeds, so input left half done leaves no tip relief in
  // force.
  t.tipRelief = false;
  form_.sCommNo();
  page();
  stage_ = Stage::TipH;
  askBox(" Hspf0  Dedendum utensile a inizio spoglia /Mn  (Hspf0 < 0 se in addendum)",
         t.Hspf0Mn != 0 ? fVq(fq12(t.Hspf0Mn)) : "");
}

void ProfilesScreen::acceptTipH() {
  tooling::ToolGear& t = gear();
  std::string text = form_.boxText(box_);
  double v = fq12(fp(text));
  std::string shown = fVq(v);
  // A positive Hpf0 (the semitopping limit) bounds Hspf0: a larger value is refused and zeroed. A
  // value within 0.075 below it is accepted with a warning; for example, a limit of 1.0 and 0.95
  // gives a difference of 0.05.
  if (t.Hpf0Mn > 0 && v > t.Hpf0Mn) {
    form_.setBoxText(box_, shown + "  valore errato: limite di spoglia esterno a quello di semitopping!");
    t.Hspf0Mn = 0;
    proposal_ = true;
    return;
  }
  if (t.Hpf0Mn > 0 && t.Hpf0Mn - v < 0.075) shown += "  limite di spoglia prossimo a quello di semitopping!";
  t.Hspf0Mn = v;
  form_.setBoxText(box_, shown);
  message(" Hspf0 /Mn =" + fVq(v), kTop);
  stage_ = Stage::TipAlfa;
  askBox(" alfa_spf0  Angolo profilo utensile per spoglia ( > alfa_n !)", t.alfaSpf0 != 0 ? fVq(fq8(t.alfaSpf0)) : "");
}

void ProfilesScreen::acceptTipAlfa() {
  tooling::ToolGear& t = gear();
  std::string text = form_.boxText(box_);
  const double v = fq8(fp(text));
  // The relief angle must be strictly greater than alfa_n; an equal value is refused too.
  if (v <= t.ws.alfaN) {
    form_.setBoxText(box_, fVq(v) + ":  Errato!  Deve essere > alfa_n  -  Si può introdurre direttamente il valore corretto");
    proposal_ = true;
    return;
  }
  t.alfaSpf0 = v;
  form_.setBoxText(box_, fVq(v));
  askConfirmation();
}

void ProfilesScreen::runTip() {
  tooling::ToolGear& t = gear();
  // A refusal by sTesta clears the tip data and returns to the commands with its text. On success
  // the rack coordinates are recomputed with the relief in force.
  const tooling::ToolRefusal r = tooling::sTesta(t);
  if (r != tooling::ToolRefusal::None) {
    tooling::clearTipRelief(t);
    showCommands();
    return message(tooling::refusalText(r), 100);
  }
  t.tipRelief = true;
  t.rack = tooling::s1300(t);
  form_.sLabNo();
  page();
  stage_ = Stage::Page;
  canvas_.printAt(0, 6, "UTENSILE  PER  SPOGLIA  DI  TESTA  DELLA  DENTATURA");
  std::vector<ReportLine> l;
  l.push_back({'a', "spf0 =", degrees(t.alfaSpf0)});
  l.push_back({0, "Hspf0 =", mmMn(t.Hspf0Mn * t.ws.Mn, t.Hspf0Mn)});
  // A non-positive SpaN means the tool makes no relief on this gear, so the diameters are not
  // listed. S-aN0 is listed only for forms 0 and 2.
  if (t.SpaN <= 0) {
    l.push_back({0, "L'utensile non fa la spoglia sulla dentatura in questione.", ""});
  } else {
    l.push_back({0, "Inizio tratto di evolvente spogliato su  Dspa =" + fVq(fq3(t.Dspa)), ""});
    l.push_back({0, "SpaN =" + fVq(fq3(t.SpaN)) + ",  SpaT =" + fVq(fq3(t.SpaT)), ""});
    if (t.toolForm == 0 || t.toolForm == 2) l.push_back({0, "S-aN0 =" + fVq(fq3(t.SaN0)), ""});
  }
  drawLines(l, 16);
  form_.refresh();
  form_.focusKeyBox();
}

// ---- root relief ----

void ProfilesScreen::openRoot() {
  tooling::ToolGear& t = gear();
  // As for the tip, the root relief counts only after runRoot succeeds.
  t.rootRelief = false;
  form_.sCommNo();
  page();
  stage_ = Stage::RootH;
  askBox(" Hspa0  Addendum utensile a inizio spoglia /Mn  (Hspa0 < 0 se in dedendum)",
         t.Hspa0Mn != 0 ? fVq(fq12(t.Hspa0Mn)) : "");
}

void ProfilesScreen::acceptRootH() {
  tooling::ToolGear& t = gear();
  std::string text = form_.boxText(box_);
  // Hspa0 has no range check; its sign tells addendum from dedendum.
  t.Hspa0Mn = fq12(fp(text));
  form_.setBoxText(box_, fVq(t.Hspa0Mn));
  message(" Hspa0 /Mn =" + fVq(t.Hspa0Mn), kTop);
  stage_ = Stage::RootAlfa;
  askBox(" alfa_spa0  Angolo profilo utensile per spoglia ( < alfa_n !)", t.alfaSpa0 != 0 ? fVq(fq8(t.alfaSpa0)) : "");
}

void ProfilesScreen::acceptRootAlfa() {
  tooling::ToolGear& t = gear();
  std::string text = form_.boxText(box_);
  const double v = fq8(fp(text));
  // The root relief angle must be strictly below alfa_n.
  if (v >= t.ws.alfaN) {
    form_.setBoxText(box_, fVq(v) + ":  Errato!  Deve essere < alfa_n  -  Si può introdurre direttamente il valore corretto");
    proposal_ = true;
    return;
  }
  t.alfaSpa0 = v;
  form_.setBoxText(box_, fVq(v));
  message(" alfa_spa0 =" + fVq(v), kTop + 6);
  stage_ = Stage::RootDy;
  askBox(" Diametro particolare su cui indicare la spoglia (battere solo Invio per non darlo)",
         t.Dy[3] != 0 ? fVq(t.Dy[3]) : "");
}

void ProfilesScreen::acceptRootDy() {
  tooling::ToolGear& t = gear();
  std::string text = form_.boxText(box_);
  // Dy[3] is the optional fourth diameter. A value of zero or less (Enter alone) stores 0 and
  // clears its relief, so runRoot lists only three rows.
  const double v = fq8(fp(text));
  t.Dy[3] = v > 0 ? v : 0;
  if (v <= 0) t.SpyfN[3] = 0;
  form_.setBoxText(box_, v > 0 ? fVq(v) : "");
  askConfirmation();
}

void ProfilesScreen::runRoot() {
  tooling::ToolGear& t = gear();
  // sPiede works like sTesta: a refusal clears the root data and nothing is in force.
  const tooling::ToolRefusal r = tooling::sPiede(t);
  if (r != tooling::ToolRefusal::None) {
    tooling::clearRootRelief(t);
    showCommands();
    return message(tooling::refusalText(r), 100);
  }
  t.rootRelief = true;
  form_.sLabNo();
  page();
  stage_ = Stage::Page;
  canvas_.printAt(0, 6, "UTENSILE  PER  SPOGLIA  DI  PIEDE  DELLA  DENTATURA");
  std::vector<ReportLine> l;
  l.push_back({'a', "spa0 =", degrees(t.alfaSpa0)});
  l.push_back({0, "Hspa0 =", mmMn(t.Hspa0Mn * t.ws.Mn, t.Hspa0Mn)});
  if (t.Dpf0 != 0)
    l.push_back({0, "Diametro limite inferiore dell'evolvente spogliata   Dpf0 =" + fVq(fq2(t.Dpf0)), ""});
  l.push_back({0, "Diametro all'inizio superiore della spoglia d'evolvente   Dspf =" + fVq(fq2(t.Dspf)), ""});
  l.push_back({0, "Nell'ordine: Spoglie  SpyfN  e  SpyfT  in corrispondenza ai diametri:", ""});
  drawLines(l, 16);
  // The rows start six lines below 16, under the report lines above. Each row shows the normal and
  // transverse relief (from sSpyT) and the diameter at x 20, 60 and 100.
  double y = 16 + 6 * canvas_.lineHeight();
  for (int i = 0; i < 4; ++i) {
    // The fourth row appears only when a fourth diameter was given.
    if (i == 3 && t.Dy[3] == 0) break;
    const double D = t.Dy[static_cast<std::size_t>(i)];
    const double N = t.SpyfN[static_cast<std::size_t>(i)];
    if (N <= 0) {
      canvas_.printAt(0, y, "Non si ha spoglia sul diametro di " + fVq(fq2(D)) + " mm.");
    } else {
      canvas_.printAt(20, y, fVq(fq3(N)));
      canvas_.printAt(60, y, fVq(fq3(tooling::sSpyT(t, N, D))));
      canvas_.printAt(100, y, fVq(fq2(D)));
    }
    y += canvas_.lineHeight();
  }
  form_.refresh();
  form_.focusKeyBox();
}

// ---- control ----

void ProfilesScreen::openControl() {
  tooling::ToolGear& t = gear();
  // Relief data left by abandoned input are cleared here, and the rack is recomputed before any
  // output uses it.
  if (!t.tipRelief) tooling::clearTipRelief(t);
  if (!t.rootRelief) tooling::clearRootRelief(t);
  t.rack = tooling::s1300(t);
  form_.sCommNo();
  page();
  stage_ = Stage::Control;
  form_.setLabelText(boxLabel_, kControlChoice);
  form_.setLabelVisible(boxLabel_, true);
  form_.refresh();
  form_.focusKeyBox();
}

void ProfilesScreen::control(int key) {
  // Only keys 1 to 4 act; any other key leaves the choice shown.
  switch (key) {
    case '1': return showToolPage();
    case '2': return printData();
    case '3': return printCoordinates();
    case '4': return writeTotAndPlot();
    default: return;
  }
}

void ProfilesScreen::drawLines(const std::vector<ReportLine>& lines, double y) {
  for (const ReportLine& l : lines) {
    canvas_.sLxy(0, y);
    // A non-zero greek letter is printed before the label; the value, when present, goes in the
    // column at kValueX.
    if (l.greek) canvas_.sLq(l.greek);
    canvas_.print(l.label);
    if (!l.value.empty()) canvas_.printAt(kValueX, y, l.value);
    y += canvas_.lineHeight();
  }
}

void ProfilesScreen::showToolPage() {
  form_.sLabNo();
  page();
  // As a Page stage, the next key returns to the commands.
  stage_ = Stage::Page;
  canvas_.printAt(0, 6, kReportTitle);
  canvas_.line(0, 11, 170, 11);
  drawLines(toolPage(gear(), gearName(job_->okel, g_)), 16);
  form_.refresh();
  form_.focusKeyBox();
}

namespace {
// A caption of 90 characters or more is split after the first blank from character 70.
std::vector<std::string> captionLines(const std::string& s) {
  // For example, a caption of 100 characters with a blank at index 75 gives 76 characters (blank
  // included) and 24. With no blank from index 69 on, the cut falls after the first 90 characters.
  if (s.size() < 90) return {s};
  std::size_t cut = s.find(' ', 69);
  if (cut == std::string::npos) cut = 89;
  return {s.substr(0, cut + 1), s.substr(cut + 1)};
}
}  // namespace

void ProfilesScreen::printData() {
  canvas_.startSheet(frame::UserScale{0, 0, 190, 277}, frame::FontSpec{"Times New Roman", 12, false});
  double y = 10;
  canvas_.printAt(0, y, kPrintTitle);
  y += 7;
  canvas_.printAt(0, y, job_->heading());
  for (const std::string& l : captionLines(job_->okel.pair.sigla)) {
    y += 6;
    canvas_.printAt(0, y, l);
  }
  y += 10;
  for (const ReportLine& l : toolPage(gear(), gearName(job_->okel, g_))) {
    canvas_.sLxy(0, y);
    if (l.greek) canvas_.sLq(l.greek);
    canvas_.print(l.label);
    if (!l.value.empty()) canvas_.printAt(kValueX, y, l.value);
    y += 6;
  }
  canvas_.endDocument();
  program_.flushPrint();
  canvas_.setDevice(frame::Device::Screen);
  message("Stampa dei dati eseguita.", 100);
}

void ProfilesScreen::printCoordinates() {
  const tooling::ToolGear& t = gear();
  // Rack points are kept in module units and printed in mm (times Mn).
  const tooling::RackCoordinates& r = t.rack;
  const double mn = t.ws.Mn;
  canvas_.startSheet(frame::UserScale{0, 0, 190, 277}, frame::FontSpec{"Times New Roman", 12, false});
  double y = 10;
  canvas_.printAt(0, y, kPrintTitle);
  y += 7;
  canvas_.printAt(0, y, job_->heading());
  y += 4;
  canvas_.line(0, y, 180, y);
  y += 7;
  canvas_.printAt(0, y, gearName(job_->okel, g_) + "      Z =" + fVq(t.ws.z));
  y += 7;
  canvas_.printAt(0, y, "TAGLIENTE  DENTIERA:   COORDINATE  DEL  VANO");
  y += 6;
  canvas_.printAt(0, y, "Ascisse:  ±   per destra e sinistra.   Ordinate:  negative in addendum dentiera.");
  y += 8;
  canvas_.printAt(115, y, "x");
  canvas_.printAt(150, y, "y");
  const auto point = [&](const std::string& label, const tooling::RackPoint& p) {
    y += 6;
    canvas_.printAt(0, y, label);
    canvas_.printAt(100, y, fVq(fq8(p.x * mn)));
    canvas_.printAt(135, y, fVq(fq8(p.y * mn)));
  };
  const auto value = [&](const std::string& label, const std::string& v) {
    y += 6;
    canvas_.printAt(0, y, label);
    canvas_.printAt(100, y, v);
  };
  const auto rule = [&] {
    y += 2;
    canvas_.line(0, y, 180, y);
  };
  point("Mezzeria testa tagliente", r.tipMiddle);
  rule();
  point("Coordinate centro arco testa", r.tipArcCentre);
  point("Punto partenza arco testa", r.tipArcStart);
  value("Arco testa:   raggio", fVq(fq8(t.ws.roA0Mn * mn)));
  point("Punto finale arco testa", r.tipArcEnd);
  rule();
  point("Termine tratto rettilineo event. protuberanza", r.protuberanceEnd);
  point("Termine eventuale spoglia (per piede ruota)", r.rootReliefEnd);
  // The space ends lie at ±π Mn / 4, so their distance is π Mn / 2; for Mn 2, 3.14159265.
  value("Estremi vano su linea riferimento", "2 x =" + fVq(fq8(std::numbers::pi * mn / 2)));
  point("Inizio eventuale spoglia (per testa ruota)", r.tipReliefStart);
  point("Inizio eventuale semitopping", r.semitoppingStart);
  rule();
  point("Inizio arco piede dentiera", r.rootArcStart);
  // The root radius is chosen as in totOf: the semitopping radius for forms 1 and 2.
  const double rho = t.toolForm == 1 || t.toolForm == 2 ? t.rhoF0sMn : t.rhoF0Mn;
  value("Arco piede:   raggio", fVq(fq8(rho * mn)));
  point("Termine arco piede", r.rootArcEnd);
  point("Coordinate centro arco piede", r.rootArcCentre);
  rule();
  point("Mezzeria piede vano dentiera", r.rootMiddle);
  rule();
  canvas_.endDocument();
  program_.flushPrint();
  canvas_.setDevice(frame::Device::Screen);
  message("Stampa delle coordinate eseguita.", 100);
}

void ProfilesScreen::writeTotAndPlot() {
  // TOT must be written first: when writing fails, profplot is not started.
  if (auto err = writeTot(".", kTotFileName, totOf(*job_, g_), TotLayout::Tool)) return message(err->message(), 100);
  startOther("profplot", false);
}

void ProfilesScreen::startOther(const std::string& name, bool waitForEnd) {
  // The hand-off file is written before the start. Either failure shows a message and leaves the
  // screen as it is.
  if (auto err = writeHandoff(handoffForStart(*job_, g_))) return message(err->message(), 100);
  const auto r = program_.startViewer(name);
  if (!r.ok) return message(r.message, 100);
  // When waiting, the screen is cleared and waitEnd_ makes the next key or click end this program.
  if (!waitForEnd) return;
  form_.sCommNo();
  page();
  waitEnd_ = true;
  canvas_.printAt(0, 60, "             Battere Invio");
  form_.refresh();
  form_.focusKeyBox();
}

}  // namespace okel::profiles
