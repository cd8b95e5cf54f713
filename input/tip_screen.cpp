// The tip screen of input: switches, Ks/Da/KsL/DaL boxes, hob prompts, the hob
// computations and the check of the tip with its messages.
#include "input/tip_screen.h"

#include <cmath>

#include "common/frame/keys.h"
#include "common/gearmath.h"
#include "common/numtext.h"
#include "input/input_program.h"
#include "input/screen_text.h"
#include "output/hob_tip.h"

namespace okel::input {

namespace {
// Prefix of the diameters proposed from Ks or KsL; enterMode also appends it to the Da text when
// only topping is done.
const char* const kProposed = " proposto";

}  // namespace

// Recomputed from the job at each call, so it always reflects the current data of gear g_.
WorkingSet TipScreen::ws() const { return app_.job().workingSet(g_); }
bool TipScreen::internal() const { return g_ == 2 && app_.job().isInternal(); }
// Reads finish1 or finish2 according to the screen's gear.
bool TipScreen::formGrinding() const {
  const OkelData& d = app_.job().data;
  return (g_ == 1 ? d.finish1 : d.finish2) == kFormGrinding;
}

std::string TipScreen::boxText(int cell) const { return app_.form().boxText(app_.window().cellBox(cell)); }

// Written text is no longer a proposal, so the cell's offer flag is cleared.
void TipScreen::setBox(int cell, const std::string& text) {
  app_.form().setBoxText(app_.window().cellBox(cell), text);
  proposal_[static_cast<std::size_t>(cell)] = false;
}

// The prompt box is hidden after each hob prompt, so it is shown again before it takes the focus.
void TipScreen::focus(int cell) {
  InputWindow& w = app_.window();
  if (cell == kPromptCell) w.form().setBoxVisible(w.cellBox(kPromptCell), true);
  w.form().focusBox(w.cellBox(cell));
}

// Resets y_ to 40, the line cursor of line() and valueAt(), so check messages start below the
// header whether or not the legend is drawn.
void TipScreen::workArea(bool withLegend) {
  frame::Canvas& c = app_.canvas();
  c.sScalV();
  c.screenPage().setScale({-10, 0, 190, 125});
  app_.text(0, 2, kHeader);
  y_ = 40;
  if (withLegend) legend();
}

void TipScreen::legend() {
  double y = 40;
  app_.text(0, y, "Il coefficiente di ribassamento di testa  Ks  risponde alla formula:");
  y += 1.25 * kPitch;
  app_.text(8, y, "Da  =  Mn Z / cosß  ±  2 Mn (Har/Mn ± X - Ks)");
  y += kPitch;
  app_.text(0, y, "(Nei « ± »,  segno « - » per dent. interna.  Per il segno di  X  v. comando «simboli».)");
  y += 1.5 * kPitch;
  for (const char* s : {"L'input di Ks, comunemente uguale o prossimo a zero, serve a guidare la scelta del",
                        "diametro di testa. Un Invio a vuoto su Ks provoca la richiesta dell'input diretto di Da.",
                        "Il diametro al limite del contatto, DaL, può essere diverso dal diametro di testa, Da,",
                        "per motivi di costruzione della dentatura (ad es. semitopping) o a causa della",
                        "dentatura coniugata, se questa è esterna e ha sottotaglio o sottorettifica o anche se",
                        "è tagliata con ampia protuberanza. In questi casi, le verifiche Unev ne daranno avviso.",
                        "e i valori di  DaL  e  KsL  saranno assunti dal programma con avvertenza relativa."}) {
    app_.text(0, y, s);
    y += kPitch;
  }
  // The closing note in a smaller bold font: the base size on a screen wider than
  // 1000 pixels, else 7.2 points; its lines spaced for that font.
  frame::Canvas& c = app_.canvas();
  const frame::FontSpec normal = c.font();
  frame::FontSpec small = normal;
  small.size = c.screenWidth() > 1000 ? c.baseFont() : 7.2;
  small.bold = true;
  c.setFont(small);
  // The line spacing is scaled with the font size; for example, normal size 10 and small size 7.2
  // give 4.5 × 0.72 = 3.24.
  const double pitch = kPitch * small.size / normal.size;
  for (const char* s : {"In casi anomali, ad es. a volte per pompe a ingranaggi, può accadere che il corretto ingranamento",
                        "sia permesso appunto dal sottotaglio della dentatura coniugata. Può essere necessario imporre",
                        "una limitazione di contatto, introducendo in prima istanza un  DaL  fittizio per evitare un veto da",
                        "impossibilità di coniugazione tra evolventi. DaL sarà quindi sostituito dai controlli Unev."}) {
    app_.text(0, y, s);
    y += pitch;
  }
  c.setFont(normal);
}

// y_ advances before writing, so line(0, …) writes on the current line and line(1.5, …) leaves an
// extra half line.
void TipScreen::line(double step, const std::string& text) {
  y_ += step * kPitch;
  app_.text(0, y_, text);
}

// Writes at the current y_ without advancing it, so a value sits on the same line as the text
// printed just before.
void TipScreen::valueAt(double x, const std::string& text) { app_.text(x, y_, text); }

void TipScreen::greekValueAt(double x, char greek, const std::string& text) { app_.greekText(x, y_, greek, text); }

void TipScreen::drawSwitches() {
  InputWindow& w = app_.window();
  frame::Form& f = w.form();
  const JobState& job = app_.job();
  w.showCell(kGear, job.isPair() ? "  Click per commutare" : "", job.gearName(g_));
  // The hob switch is disabled for an internal gear and hidden for form grinding.
  w.showCell(kHob, "  Semitopping o topping:", internal() ? "" : hob_ ? "   Sì dati creatore" : "   No dati creatore");
  f.setBoxEnabled(w.cellBox(kHob), !internal());
  if (formGrinding()) w.hideCell(kHob);
  std::string kindText;
  // kind_ holds the semitopping and topping bits: 0 none, 1 semitopping, 2 topping only, and any
  // other value both.
  switch (kind_) {
    case 0: kindText = "   nessuno"; break;
    case 1: kindText = hob_ && !internal() ? "  solo semitopping" : "  semitopping"; break;
    case 2: kindText = "  solo topping"; break;
    default: kindText = "  semitopping e topping"; break;
  }
  w.showCell(kKind, "  Tipo di (semi)topping", kindText);
  w.showCell(kLimit, "  Limitazione di contatto", limit_ ? "  Sì" : "  No");
  // The mode line appears only after Da is entered with the hob switch on; its suffixes tell what
  // follows from the mode and the switches.
  if (modeShown_) {
    std::string mode = mode_ == 1 ? "  Dati di creatore definiti da quelli voluti di dentatura"
                                  : "  I dati del creatore sono già noti";
    if (mode_ == 1 && limit_) mode += "  -  in particolare da DaL";
    if (mode_ == 2 && limit_) mode += " - DaL ne consegue";
    if (mode_ == 2 && (kind_ & kToppingBit)) mode += " - Da può essere alterato";
    w.showCell(kMode, "   INVIO  (far prima click se si vuol commutare:  dati creatore noti o da definire)", mode, 3);
  } else {
    w.hideCell(kMode);
  }
}

void TipScreen::drawValues(bool done) {
  InputWindow& w = app_.window();
  const WorkingSet s = ws();
  w.showCell(kKs, " Ks  coeff. ribass. testa", "");
  w.showCell(kDa, "  «Da»  diametro di testa", "");
  w.showCell(kKsL, " KsL al limite di contatto", "");
  w.showCell(kDaL, " DaL diam. lim. di contatto", "");
  if (done) {
    // With the limit switch on, the tip boxes show Da_; otherwise they show DaL_; Ks and KsL are
    // computed from the diameters with fk.
    const double Da = limit_ ? Da_ : DaL_;
    setBox(kKs, num(fq5(s.fk(Da))));
    setBox(kDa, num(fq3(Da)));
    setBox(kKsL, num(fq5(s.fk(DaL_))));
    setBox(kDaL, num(fq3(DaL_)));
  }
  w.showCell(kControllo, "", kControlloText);
}

void TipScreen::show() {
  JobState& job = app_.job();
  // Gear 1 is used only for a pair; a single gear is always gear 2.
  g_ = app_.screenGear() == 1 && job.isPair() ? 1 : 2;
  const GearBlock& b = job.data.gear(g_);
  const bool done = job.steps.tip(g_);
  // The hob data come from OKEL: a hob with a form sets the switch and mode 2.
  const int form = output::toolForm(b.H0, b.Hpf0);
  hob_ = form != 0 && !internal() && !formGrinding();
  mode_ = hob_ ? 2 : 1;
  kind_ = b.tipKind;
  H0_ = b.H0, Hpf0_ = b.Hpf0, tauN_ = b.tauN;
  Da_ = b.Da, DaL_ = b.DaL;
  // The limit switch starts on when semitopping is set or when the stored Da and DaL differ after
  // fq3.
  limit_ = (kind_ & kSemitoppingBit) || fq3(b.Da) != fq3(b.DaL);
  daEntered_ = dalEntered_ = done;
  modeShown_ = false;
  ask_ = Ask::None;
  proposal_ = {};
  // An unfinished tip step starts from nothing: the stored tip data are cleared and every diameter
  // and coefficient is zeroed.
  if (!done) {
    job.clearTipData(g_);
    Da_ = DaL_ = Ks_ = KsL_ = 0;
  }

  InputWindow& w = app_.window();
  w.clear();
  w.showMenuButton();
  workArea(true);
  drawSwitches();
  drawValues(done);
  focus(done ? kControllo : kKs);
}

void TipScreen::voidTip() {
  JobState& job = app_.job();
  job.voidAfterChange(Screen::Tip, g_);
}

void TipScreen::refuse(int cell, const std::string& reason, double y) {
  // An empty reason only moves the focus; otherwise the work area is redrawn without the legend
  // and the reason is written at height y.
  if (!reason.empty()) {
    workArea(false);
    app_.text(0, y, reason);
    app_.form().refresh();
  }
  focus(cell);
}

// The box is emptied before the message, so the next Enter asks for a new diameter.
void TipScreen::refuseBelowBase(int cell) {
  app_.program().beep();
  setBox(cell, "");
  refuse(cell, "Diametro non ammesso:  deve superare il diametro di base  Db =" + num(fq3(ws().db)) + " mm.");
}

bool TipScreen::onBoxKey(int cell, int code) {
  if (cell == kPromptCell) {
    if (code == frame::kKeyEnter) {
      enterPrompt();
      return true;
    }
    // On the prompt line Esc is swallowed and other keys go into the box.
    return code == frame::kKeyEsc;
  }
  // Unlike the switches, keys for cells outside the grid are passed on.
  if (cell < 0 || cell >= kGridCells) return false;
  // The switches answer clicks only; «Controllo» and the mode take Enter.
  if (cell == kGear || cell == kHob || cell == kKind || cell == kLimit) return true;
  // Any key on the mode line clears the limit, so it must be entered again under the current mode.
  if (cell == kMode) {
    // Any key: the limit of contact is asked again.
    setBox(kKsL, "");
    setBox(kDaL, "");
    dalEntered_ = false;
    if (code == frame::kKeyEnter) enterMode();
    return true;
  }
  if (code == frame::kKeyEnter) {
    enter(cell);
    return true;
  }
  if (code == frame::kKeyEsc || cell == kControllo) return true;
  // The first key typed over a proposal clears it, and the key then lands in the empty box.
  if (proposal_[static_cast<std::size_t>(cell)]) setBox(cell, "");
  return false;
}

void TipScreen::enter(int cell) {
  switch (cell) {
    case kKs: return enterKs();
    case kDa: return enterDa();
    case kKsL: return enterKsL();
    case kDaL: return enterDaL();
    case kControllo: return controllo();
    default: return;
  }
}

void TipScreen::enterKs() {
  // Editing a finished tip voids it first, together with everything that rests on it.
  if (app_.job().steps.tip(g_)) voidTip();
  std::string text = boxText(kKs);
  // An empty Ks box means Ks = 0.
  Ks_ = blank(text) ? 0 : fp(text);
  setBox(kKs, num(Ks_));
  const WorkingSet s = ws();
  // The proposed Da follows from Ks and the shift coefficient x of the working set; the proposal
  // flag is set after setBox, which clears it.
  Da_ = s.fnd(Ks_, s.x);
  daEntered_ = false;
  setBox(kDa, kProposed + num(fq3(Da_)));
  proposal_[kDa] = true;
  focus(kDa);
}

void TipScreen::enterDa() {
  if (app_.job().steps.tip(g_)) voidTip();
  const WorkingSet s = ws();
  double Da = Da_;
  // A proposal still on offer is accepted as Da_; otherwise the typed text is parsed, and an empty
  // box keeps the focus.
  if (!proposal_[kDa]) {
    std::string text = boxText(kDa);
    if (blank(text)) return focus(kDa);
    Da = fp(text);
  }
  switch (checkTipDiameter(app_.job(), g_, Da)) {
    case TipRefusal::InsideBase:
      return refuseBelowBase(kDa);
    // A pointed tooth only prints a warning and beeps; the focus and Da_ stay as they were.
    case TipRefusal::Pointed:
      workArea(false);
      app_.program().beep();
      app_.text(0, 50, "DENTE  A  PUNTA !");
      app_.text(0, 50 + 1.5 * kPitch, "Click e correggere.");
      app_.form().refresh();
      return;
    default:
      break;
  }
  Da_ = Da;
  daEntered_ = true;
  setBox(kDa, num(fq3(Da_)));
  Ks_ = s.fk(Da_);
  setBox(kKs, num(fq5(Ks_)));
  // With the hob switch on, the mode line is shown in mode 1 and focused, and the limit is cleared
  // to be entered under that mode.
  if (hob_) {
    mode_ = 1;
    modeShown_ = true;
    drawSwitches();
    setBox(kKsL, "");
    setBox(kDaL, "");
    dalEntered_ = false;
    return focus(kMode);
  }
  if (limit_) return focus(kKsL);
  // Without a limit the contact limit equals the tip, so DaL and KsL are set at once.
  DaL_ = Da_;
  KsL_ = s.fk(DaL_);
  dalEntered_ = true;
  setBox(kKsL, num(fq5(KsL_)));
  setBox(kDaL, num(fq3(DaL_)));
  focus(kControllo);
}

void TipScreen::enterKsL() {
  if (app_.job().steps.tip(g_)) voidTip();
  std::string text = boxText(kKsL);
  // An empty KsL box means KsL = 0; DaL is then proposed from it, in the same way as Da from Ks.
  KsL_ = blank(text) ? 0 : fp(text);
  setBox(kKsL, num(KsL_));
  const WorkingSet s = ws();
  DaL_ = s.fnd(KsL_, s.x);
  dalEntered_ = false;
  setBox(kDaL, kProposed + num(fq3(DaL_)));
  proposal_[kDaL] = true;
  focus(kDaL);
}

void TipScreen::enterDaL() {
  if (app_.job().steps.tip(g_)) voidTip();
  double DaL = DaL_;
  if (!proposal_[kDaL]) {
    std::string text = boxText(kDaL);
    if (blank(text)) return focus(kDaL);
    DaL = fp(text);
  }
  // A limit needs a tip diameter, so the focus goes back to Ks when Da is not yet entered.
  if (!daEntered_) return focus(kKs);
  const WorkingSet s = ws();
  // The boxes show the new value before it is checked, so a refused DaL stays visible; only a
  // diameter inside the base circle also empties the box.
  setBox(kDaL, num(fq3(DaL)));
  setBox(kKsL, num(fq5(s.fk(DaL))));
  switch (checkLimitDiameter(app_.job(), g_, Da_, DaL)) {
    case TipRefusal::EqualToTip: return refuse(kDaL, "Non intendiamo prendere  DaL = Da !");
    case TipRefusal::AboveExternal: return refuse(kDaL, "Non può essere  DaL > Da  per dentatura esterna!");
    case TipRefusal::BelowInternal: return refuse(kDaL, "Non può essere  DaL < Da  per dentatura interna!");
    case TipRefusal::InsideBase: return refuseBelowBase(kDaL);
    default: break;
  }
  DaL_ = DaL;
  KsL_ = s.fk(DaL_);
  dalEntered_ = true;
  // With the hob switch on, a valid limit leads to the next missing hob datum, or to the check
  // when none is missing.
  if (hob_) {
    const Ask next = nextHobPrompt();
    if (next != Ask::None) return ask(next);
    return runCheck();
  }
  focus(kControllo);
}

void TipScreen::enterMode() {
  if (!daEntered_) return focus(kKs);
  // With topping only there is no semitopping limit, so DaL and KsL follow the tip.
  const bool toppingOnly = kind_ == 2;
  if (toppingOnly) {
    DaL_ = Da_;
    KsL_ = Ks_;
    dalEntered_ = true;
  }
  // In mode 1 the hob is derived from the wanted teeth, so only the limit is still needed, or
  // nothing when only topping is done.
  if (mode_ == 1) {
    if (toppingOnly) return runCheck();
    return focus(kKsL);
  }
  if (toppingOnly) setBox(kDa, boxText(kDa) + kProposed);
  // In mode 2 the known hob data are asked, starting with Hpf0 for semitopping only and with H0
  // otherwise.
  ask(kind_ == 1 ? Ask::Hpf0 : Ask::H0);
}

TipScreen::Ask TipScreen::nextHobPrompt() const {
  if (mode_ == 2) {
    // The negated comparisons also treat NaN as missing; H0 and Hpf0 are asked only in mode 2,
    // while tau_n is asked in either mode when semitopping is set.
    if ((kind_ & kToppingBit) && !(H0_ > 0)) return Ask::H0;
    if ((kind_ & kSemitoppingBit) && !(Hpf0_ > 0)) return Ask::Hpf0;
  }
  if ((kind_ & kSemitoppingBit) && !chamferAngleValid(tauN_, app_.job().data.alfaN)) return Ask::TauN;
  return Ask::None;
}

void TipScreen::ask(Ask what) {
  ask_ = what;
  const char* label = "";
  switch (what) {
    case Ask::H0: label = "  H0 [mm]  altezza totale del tagliente del creatore"; break;
    case Ask::Hpf0: label = "  Hpf0 [mm]  dedendum creatore fino a inizio smussi"; break;
    case Ask::TauN:
      label = " tau_n [ad es. 50°-60°]  ang. smussi piede creatore risp. all'asse del tagliente - sez. norm.";
      break;
    case Ask::None: return;
  }
  app_.window().showCell(kPromptCell, label, "");
  focus(kPromptCell);
}

void TipScreen::enterPrompt() {
  std::string text = boxText(kPromptCell);
  const double v = fp(text);
  const OkelData& d = app_.job().data;
  const GearBlock& b = d.gear(g_);
  auto refusePrompt = [&](const std::string& why) {
    app_.form().setBoxText(app_.window().cellBox(kPromptCell), "");
    app_.window().form().setLabelText(app_.window().cellLabel(kPromptCell), why);
    focus(kPromptCell);
  };
  switch (ask_) {
    case Ask::H0:
      // The cutting edge reaches past the tool addendum, or it cuts no tip.
      if (!(v > b.Ha0Mn * d.Mn)) return refusePrompt("      ERRATO   H0 <= Ha0 :  altezza del tagliente troppo piccola !");
      H0_ = v;
      // With topping only the chain ends at H0, and the chamfer data are zeroed.
      if (kind_ == 2) {
        Hpf0_ = tauN_ = 0;
        break;
      }
      // The prompts run in the order H0, Hpf0, tau_n, and each valid answer asks the next one.
      return ask(Ask::Hpf0);
    case Ask::Hpf0:
      if (!(v > 0)) return refusePrompt("      ERRATO   Hpf0 <= 0 !");
      Hpf0_ = v;
      // For semitopping only, no topping height is used.
      if (kind_ == 1) H0_ = 0;
      return ask(Ask::TauN);
    case Ask::TauN:
      if (!chamferAngleValid(v, d.alfaN))
        return refusePrompt("      ERRATO   tau_n:  deve essere  alfa_n < tau_n < 90° !");
      tauN_ = v;
      break;
    case Ask::None:
      return;
  }
  // After the last prompt the prompt line is hidden and the check runs on the hob data now held.
  ask_ = Ask::None;
  app_.window().hideCell(kPromptCell);
  runCheck();
}

void TipScreen::onBoxClick(int cell) {
  if (cell == kPromptCell) return focus(kPromptCell);
  if (cell < 0 || cell >= kGridCells) return;
  JobState& job = app_.job();
  switch (cell) {
    case kGear:
      if (job.isPair()) app_.showScreen(Screen::Tip, 3 - g_);
      return;
    case kHob:
    case kKind:
    case kLimit:
      return clickSwitch(cell);
    case kMode:
      // A click toggles the mode between 1 and 2 and clears the limit, which depends on the mode.
      voidTip();
      mode_ = mode_ == 1 ? 2 : 1;
      setBox(kKsL, "");
      setBox(kDaL, "");
      dalEntered_ = false;
      drawSwitches();
      return focus(kMode);
    case kControllo:
      return controllo();
    default:
      break;
  }
  // A value box clicked for a change: the tip is to be checked again.
  voidTip();
  setBox(cell, "");
  if (cell == kKs || cell == kDa) daEntered_ = false;
  if (cell == kKsL || cell == kDaL) dalEntered_ = false;
  focus(cell);
}

void TipScreen::clickSwitch(int cell) {
  JobState& job = app_.job();
  // The hob switch has no effect for an internal gear.
  if (cell == kHob && internal()) return;
  voidTip();
  if (cell == kHob) {
    hob_ = !hob_;
    kind_ = hob_ ? 1 : 0;
    limit_ = hob_;
  } else if (cell == kKind) {
    if (!hob_ || internal()) {
      kind_ = kind_ == 1 ? 0 : 1;
      limit_ = kind_ == 1;
    } else {
      // With a hob on an external gear the kind cycles 1 → 3 → 2 → 1, and from 0 it goes to 1; the
      // limit is on except for topping only.
      kind_ = kind_ == 1 ? 3 : kind_ == 3 ? 2 : 1;
      limit_ = kind_ != 2;
    }
  } else {
    // The limit switch drops the hob and the (semi)topping and only toggles the limit.
    hob_ = false;
    kind_ = 0;
    limit_ = !limit_;
  }
  if (!hob_) H0_ = Hpf0_ = tauN_ = 0;
  // Every switch change restarts the tip from scratch: values, prompts and step flag, with the
  // legend redrawn.
  Da_ = DaL_ = Ks_ = KsL_ = 0;
  daEntered_ = dalEntered_ = false;
  modeShown_ = false;
  ask_ = Ask::None;
  job.steps.tip(g_) = false;
  app_.window().hideCell(kPromptCell);
  workArea(true);
  drawSwitches();
  drawValues(false);
  focus(kKs);
  app_.form().refresh();
}

void TipScreen::controllo() {
  // The tip done: Enter goes back to the main screen.
  if (app_.job().steps.tip(g_)) return app_.showMain();
  runCheck();
}

void TipScreen::runCheck() {
  if (!daEntered_) return focus(kKs);
  if (hob_) {
    // Derived from the wanted teeth, the chamfers need the wanted limit first.
    if ((kind_ & kSemitoppingBit) && mode_ == 1 && !dalEntered_) return focus(kKsL);
    // Missing hob data are asked through the prompt line before any computation.
    if (const Ask next = nextHobPrompt(); next != Ask::None) return ask(next);
    workArea(false);
    if (!hobComputation()) return;
    return finishCheck(true);
  }
  if (limit_ && !dalEntered_) return focus(kKsL);
  // Without a limit the check runs with DaL equal to Da.
  if (!limit_) DaL_ = Da_;
  workArea(false);
  finishCheck(false);
}

bool TipScreen::hobComputation() {
  JobState& job = app_.job();
  OkelData& d = job.data;
  GearBlock& b = d.gear(g_);
  const WorkingSet s = ws();
  // In mode 1 the hob heights come from the wanted Da and DaL and from tau_n; if no chamfer fits
  // the wanted limit, the limit is cleared and asked again.
  if (mode_ == 1) {
    const DerivedHob h = deriveHob(s, b.IbnMn, kind_, Da_, DaL_, tauN_);
    if (!h.ok) {
      app_.program().beep();
      line(0, "Smussi del creatore impossibili per il  DaL  voluto:  proporre un  DaL  maggiore.");
      setBox(kKsL, "");
      setBox(kDaL, "");
      dalEntered_ = false;
      focus(kKsL);
      app_.form().refresh();
      return false;
    }
    // Only the heights that match the kind bits are kept, so a topping height never survives
    // semitopping only, and the reverse.
    H0_ = (kind_ & kToppingBit) ? h.H0 : 0;
    Hpf0_ = (kind_ & kSemitoppingBit) ? h.Hpf0 : 0;
  }
  if (!(kind_ & kSemitoppingBit)) tauN_ = 0;
  if (!(kind_ & kToppingBit)) H0_ = 0;
  const HobTip t = hobTip(s, b.IbnMn, H0_, Hpf0_, tauN_, Da_);
  // The negated comparisons also refuse NaN; both the cut tip and the cut limit must lie outside
  // the base circle.
  if (!(t.Da > s.db) || !(t.DaL > s.db)) {
    refuseBelowBase(kKs);
    return false;
  }

  const double Mn = d.Mn;
  if (t.form & kToppingBit) {
    line(0, "Altezza del tagliente del creatore");
    valueAt(100, "H0 =" + num(fq8(H0_)) + " mm =" + num(fq8(H0_ / Mn)) + " Mn");
  }
  if (t.form & kSemitoppingBit) {
    line(1, "Dedendum del creatore fino a inizio smussi");
    valueAt(100, "Hpf0 =" + num(fq8(Hpf0_)) + " mm =" + num(fq8(Hpf0_ / Mn)) + " Mn");
    line(1, "Angolo degli smussi rispetto all'asse del tagliente");
    // tau_n is shown in degrees, with sDMS added only when it is not a whole number.
    greekValueAt(100, 't', "n =" + num(fq8(tauN_)) + "°" + (whole(tauN_) ? "" : " =" + sDMS(tauN_)));
  }
  if (t.form & kToppingBit) {
    if (t.toppingNotDone) {
      limit_ = false;
      // setBoxText is used directly, so the offer flags of the switch cells are left as they were.
      app_.form().setBoxText(app_.window().cellBox(kKind), "");
      app_.form().setBoxText(app_.window().cellBox(kLimit), "");
      line(1, "Il creatore non esegue il topping.  Diametro di testa: da lavorazione preliminare.");
    } else {
      setBox(kKs, num(fq5(s.fk(t.Da))));
      setBox(kDa, num(fq3(t.Da)));
    }
  }
  if (t.semitoppingNotDone) line(1, "Il creatore non esegue il semitopping sui denti in esame.");
  line(1.5, "Spessore-corda normale di testa effettivo");
  valueAt(100, "S-aN =" + num(fq3(t.SaN)) + " mm");
  // This note is printed when the form is 2 and Dt equals Da after fq3.
  if (t.form == 2 && fq3(t.Dt) == fq3(t.Da)) line(1, "(Controllare graficamente gli spigoli nell'inviluppo!)");
  if (t.form & kSemitoppingBit) {
    if (t.Dsm0 == 0 || t.Dpa == 0) {
      limit_ = false;
      app_.form().setBoxText(app_.window().cellBox(kKind), "");
      app_.form().setBoxText(app_.window().cellBox(kLimit), "");
      line(1, t.Dsm0 == 0 ? "Non si ha semitopping." : "Non si ha semitopping al termine delle lavorazioni.");
    } else {
      line(1, "Diametro al limite del profilo utile verso la testa");
      valueAt(100, "Dpa :  v. casella di  DaL");
    }
  }
  line(1, "Gioco sulla testa del dente verso il piede del creatore");
  valueAt(100, "Ch =" + num(fq3(t.ChMn * Mn)) + " mm =" + num(fq3(t.ChMn)) + " Mn");

  // What the hob cuts is stored; the check then runs on the stored values.
  b.H0 = H0_;
  b.Hpf0 = Hpf0_;
  b.tauN = tauN_;
  storeToolTip(d, g_, t.stored());
  Da_ = t.Da;
  DaL_ = t.DaL;
  kind_ = t.kind;
  limit_ = (t.kind & kSemitoppingBit) != 0;
  hobTip_ = t;
  // The data are stored even when the tooth comes out pointed; pointedAfterHob then clears the tip
  // and asks for Ks again.
  if (t.pointed) {
    pointedAfterHob();
    return false;
  }
  return true;
}

void TipScreen::pointedAfterHob() {
  app_.program().beep();
  line(1.5, "DENTE A PUNTA  con DaL =" + num(fq3(DaL_)));
  line(1, "Impossibile il diametro di testa  Da =" + num(fq3(Da_)));
  app_.job().clearTipData(g_);
  Ks_ = Da_ = KsL_ = DaL_ = 0;
  daEntered_ = dalEntered_ = false;
  // All four value boxes are emptied, so the tip is entered again from Ks.
  for (int c : {kKs, kDa, kKsL, kDaL}) setBox(c, "");
  focus(kKs);
  app_.form().refresh();
}

void TipScreen::forceLimit(bool keepHob) {
  // The limit is switched on (a hob that shaped the tip gives way to it unless it
  // is to be derived again from the new limit) and asked.
  if (hob_ && !keepHob) {
    hob_ = false;
    kind_ = 0;
    H0_ = Hpf0_ = tauN_ = 0;
    modeShown_ = false;
  }
  limit_ = true;
  drawSwitches();
  setBox(kKsL, "");
  setBox(kDaL, "");
  dalEntered_ = false;
  JobState& job = app_.job();
  // The stored tip data are cleared, so the step stays undone until a new limit passes the check.
  job.clearTipData(g_);
  focus(kKsL);
  app_.form().refresh();
}

void TipScreen::finishCheck(bool fromHob) {
  JobState& job = app_.job();
  OkelData& d = job.data;
  GearBlock& b = d.gear(g_);
  const WorkingSet s = ws();
  // Whether a limit exists is decided by comparing the diameters through fq3, not by the switch.
  const bool limit = fq3(DaL_) != fq3(Da_);

  // The values of the gear, shown and stored.
  setBox(kKs, num(fq5(s.fk(Da_))));
  setBox(kDa, num(fq3(Da_)));
  setBox(kKsL, num(fq5(s.fk(DaL_))));
  // " = Dpa" marks a limit that comes from the semitopping of the hob.
  setBox(kDaL, num(fq3(DaL_)) + (fromHob && (kind_ & kSemitoppingBit) ? " = Dpa" : ""));
  b.Da = Da_;
  b.DaL = DaL_;
  KsL_ = s.fk(DaL_);
  job.extras[static_cast<std::size_t>(g_)].KsL = KsL_;

  const TipCheck c = checkTip(job, g_, Da_, DaL_);
  // Without a hob, default tool tip data derived from Da are stored and the hob fields are zeroed.
  if (!fromHob) {
    if (kind_ == 1) line(1, "Semitopping comunque ottenuto.");
    const ToolTipData tool = defaultToolTipData(s, Da_);
    storeToolTip(d, g_, HobTip::Stored{tool.Hf0Mn, tool.rhoF0Mn, 0, 0, 0, 0, 0});
    b.H0 = b.tauN = b.Hpf0 = 0;
    line(1, std::string("Spessore-corda normale di testa") + (limit ? " teorico tra evolventi" : ""));
    valueAt(120, "S-aNev.=" + num(fq3(c.thicknessAtTip)) + " mm");
  }

  if (job.isPair()) {
    // Gear 1 of an internal job meshes with the internal gear, so its clearance is only a guide.
    const bool internalPinion = g_ == 1 && job.isInternal();
    std::string clearanceText = "Gioco";
    if (internalPinion) {
      line(1.5, "   (CR varia con i dati dell'utensile-pignone che taglia la dentatura interna):");
      clearanceText = "Gioco orientativo";
    }
    line(1, clearanceText + " su testa dente verso piede dente coniugato");
    valueAt(120, "CR =" + num(fq2(c.clearance)) + " mm");

    const std::string one = g_ == 1 ? "E1" : "A2";
    if (c.atTip.flag != 0) {
      frame::Canvas& cv = app_.canvas();
      const frame::FontSpec normal = cv.font();
      frame::FontSpec boldItalic = normal;
      boldItalic.bold = boldItalic.italic = true;
      cv.setFont(boldItalic);
      line(1.25, "Attenzione:");
      cv.setFont(normal);
      app_.canvas().print("   il valore di  Da  non permette la coniugazione fino in testa.");
      // When a limit is needed, the function returns through forceLimit, and the step is not
      // marked done.
      if (c.outcome == TipCheck::Outcome::LimitNeeded) {
        line(1, "Necessario proporre un diametro limite  DaL  più restrittivo.");
        return forceLimit(false);
      }
      line(1, "Il funzionamento è permesso dalla limitazione  DaL.");
    } else {
      line(1.25, limit ? "Rapporto di condotta di addendum per contatto alla testa" : "Rapporto di condotta di addendum");
      greekValueAt(120, 'e', (limit ? one + "a =" : one + " =") + num(fq3(c.atTip.eps)));
    }
  }

  if (limit) {
    line(1.25, "Spessore-corda normale al limite DaL di contatto");
    valueAt(120, "S-aNL =" + num(fq3(c.thicknessAtLimit)) + " mm");
    if (job.isPair()) {
      if (c.outcome == TipCheck::Outcome::LimitTooHigh) {
        line(1.5, "Inammissibile ! Non può aversi contatto fra evolventi.");
        line(1, "Necessario proporre un diametro limite  DaL  ancora più restrittivo.");
        // A hob with chamfers is derived again from the lower limit.
        const bool keepHob = hob_ && (kind_ & kSemitoppingBit);
        if (keepHob) {
          mode_ = 1;
          modeShown_ = true;
        }
        return forceLimit(keepHob);
      }
      line(1, "Rapporto di condotta di addendum effettivo");
      greekValueAt(120, 'e', std::string(g_ == 1 ? "E1 =" : "A2 =") + num(fq3(c.eps)));
    }
  }
  // The effective contact ratio is stored for gear 1 or gear 2 of the pair.
  if (job.isPair()) (g_ == 1 ? d.pair.epsA1 : d.pair.epsA2) = c.eps;

  // Reached only when no limit was forced; the tip is then stored as done.
  b.tipState = 1;
  b.tipKind = kind_;
  job.steps.tip(g_) = true;
  focus(kControllo);
  app_.form().refresh();
}

}  // namespace okel::input
