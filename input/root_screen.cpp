// The root-and-flank screen of input: boxes, proposals, refusals, «Controllo», note.
#include "input/root_screen.h"

#include <cmath>

#include "common/frame/keys.h"
#include "common/numtext.h"
#include "input/input_program.h"
#include "input/screen_text.h"

namespace okel::input {

namespace {
// Text offered in the Ibn box after the stock is taken; on Enter while the offer flag is set,
// enter() takes kIbnProposed and does not parse this text.
const char* const kIbnProposal = " proposto 0,02";
constexpr double kIbnProposed = 0.02;
// takeStock sets this as roA0Mn, with U0Mn set to 0, when it switches the finish to form grinding.
constexpr double kFormGrindingRadius = 0.2;  // tool tip radius of the rack simulated for form grinding

// rfind with position 0 can only match at the start, so this is true when s begins with p; enter()
// uses it to tell an offered " p…" text in the Ha0 box from a typed number.
bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
// A typed number, with a decimal comma or point.
double typed(std::string text) { return fp(text); }
}  // namespace

// Only gear 2 of an internal job counts as internal; gear 1 is always treated as external here.
bool RootScreen::internal() const { return g_ == 2 && app_.job().isInternal(); }

std::string RootScreen::boxText(int cell) const { return app_.form().boxText(app_.window().cellBox(cell)); }

// Any text written through setBox counts as typed or stored, so the offer flag of the cell is
// cleared.
void RootScreen::setBox(int cell, const std::string& text) {
  app_.form().setBoxText(app_.window().cellBox(cell), text);
  proposal_[static_cast<std::size_t>(cell)] = false;
}

// The flag must be set after setBox, which clears it; onBoxKey and enter read it to clear or
// accept the offer.
void RootScreen::offer(int cell, const std::string& text) {
  setBox(cell, text);
  proposal_[static_cast<std::size_t>(cell)] = true;
}

void RootScreen::focus(int cell) { app_.form().focusBox(app_.window().cellBox(cell)); }

// Depends on the current Ha0Mn and U0Mn of the entry, so a radius accepted earlier can exceed it
// after Ha0 changes; runCheck clamps that case.
double RootScreen::largestTipRadius() const {
  return tipRadiusLimitMn(maxTipRadiusMn(e_.Ha0Mn, e_.U0Mn, app_.job().data.alfaN));
}

// Reloads the entry of the screen's gear and resets every flag and offer, so nothing typed on an
// earlier visit survives a redraw.
void RootScreen::show() {
  InputWindow& w = app_.window();
  JobState& job = app_.job();
  g_ = app_.screenGear();
  e_ = rootEntry(job, g_);
  // done decides whether Us, Ibn, U0 and ro_a0 are shown, whether they count as entered, and
  // whether the focus lands on «Controllo» or on the finishing.
  const bool done = job.steps.root(g_);
  // Grinding with zero stock is shown as form grinding, the same rule takeStock applies when the
  // stock is entered.
  if (e_.finish == kGrinding && e_.Us == 0) e_.finish = kFormGrinding;
  w.clear();
  w.showMenuButton();

  // Before the step is done these boxes stay empty, so the user enters each value again.
  auto value = [done](double v) { return done ? num(v) : std::string(); };
  w.showCell(kName, "  Click per commutare", job.gearName(g_));
  w.form().setLabelVisible(w.cellLabel(kName), job.isPair());
  w.showCell(kFinish, "  Invio  o  Click + Invio", finishText(e_.finish));
  w.showCell(kUs, "Us sovrammet. per parte", value(e_.Us));
  w.showCell(kIbn, "Ibn/Mn riduz.spess.base", value(e_.IbnMn));
  // Ha0 is shown whenever it is positive, even when the step is not done, and then counts as
  // entered only if the step is done.
  w.showCell(kHa0, "Ha0/Mn addendum utens.", e_.Ha0Mn > 0 ? num(e_.Ha0Mn) : "");
  w.showCell(kU0, "  U0/Mn  protuberanza", value(e_.U0Mn));
  w.showCell(kRho, "ro_a0/Mn raggio testa ut.", value(e_.roA0Mn));
  w.showCell(kControllo, "", kControlloText);
  w.form().setLabelVisible(w.cellLabel(kControllo), false);
  // Form grinding needs no protuberance or tip radius, so their boxes are hidden.
  showToolBoxes(e_.finish != kFormGrinding);

  // While justDrawn_ is true, the first «Controllo» runs the check even when the step is already
  // done, so its results are printed on the fresh screen.
  justDrawn_ = true;
  usEntered_ = ibnEntered_ = done;
  ha0Entered_ = done && e_.Ha0Mn > 0;
  proposal_ = {};
  stockProposed_ = false;
  ha0Profile_ = -1;
  // Zero offers mean that an Enter on an unclicked U0 or ro_a0 box does not take a stale proposal.
  u0Offer_ = rhoOffer_ = 0;
  workArea();
  focus(done ? kControllo : kFinish);
}

void RootScreen::showToolBoxes(bool visible) {
  InputWindow& w = app_.window();
  for (int c : {kU0, kRho}) {
    w.form().setLabelVisible(w.cellLabel(c), visible);
    w.form().setBoxVisible(w.cellBox(c), visible);
  }
}

// Shares the page scale and header with printChecked; the text below depends only on whether the
// finish is form grinding.
void RootScreen::workArea() {
  frame::Canvas& c = app_.canvas();
  c.sScalV();
  c.screenPage().setScale({-10, 0, 190, 125});
  app_.text(0, 2, kHeader);
  if (e_.finish == kFormGrinding) formGrindingNote();
  else legend();
  app_.form().refresh();
}

// Lines start at y = 40 and step by kPitch, with an extra 0.75 pitch gap before the Ha0 paragraph.
void RootScreen::formGrindingNote() {
  double y = 40;
  auto line = [&](const char* s) {
    app_.text(0, y, s);
    y += kPitch;
  };
  line("Rettifica con sovrammetallo nullo: Il programma l'interpreta");
  line("come rettifica di forma dal pieno.");
  line("(Se questa non è la vostra intenzione, click sulle opzioni di lavorazione,");
  line(" o sul sovrammetallo Us se è da introdurre.)");
  y += 0.75 * kPitch;
  line("Ha0 si deve intendere quale addendum della dentiera generatrice.");
  line("In pratica serve a definire un diametro di piede DfR, a cui riferire");
  line("la testa della mola per ottenere il diametro di piede Df.");
}

// The Us, U0 and ro_a0 lines and the sign hints are printed only for an external gear; an internal
// gear gets its own notes instead.
void RootScreen::legend() {
  frame::Canvas& c = app_.canvas();
  const bool external = !internal();
  double y = 40;
  auto line = [&](const std::string& s) {
    app_.text(0, y, s);
    y += kPitch;
  };
  if (external) line("Us [mm]   sovrammetallo per parte ossia su un fianco del dente");
  line("Ibn   riduzione di spessore base normale (contributo al gioco tra i fianchi)");
  line(std::string("Indice 0:   relativo all'utensile;  ad es.:  dopo il taglio,  Ibn0") +
       (external ? "  (eventualmente negativo)" : ""));
  line("Ha0   addendum d'utensile (esatto per creatore o dentiera utensile, nominale per Fellows)");
  // The current font is saved and restored around the one bold line, so later text keeps the
  // normal font.
  const frame::FontSpec normal = c.font();
  frame::FontSpec bold = normal;
  bold.bold = true;
  c.setFont(bold);
  line("Per Ha0/Mn:  Invio accetta la proposta, Click la modifica, Input + Invio la sostituisce");
  c.setFont(normal);
  if (external) {
    line("U0   sporgenza dell'eventuale protuberanza (solo per creatore)");
    // greekText draws the Greek letter before the text; it bypasses the line lambda, so y is
    // advanced by hand.
    app_.greekText(0, y, 'r', "a0  [ro_a0]    raggio di arrotondamento di testa del creatore");
    y += kPitch;
    line("     NOTA su U0:  se richiesta, viene proposto un 25% in più del minimo teorico.");
  } else {
    line("     NOTE per la dentatura interna.");
    if (e_.roA0Mn == 0) line("  L'utensile è considerato qui a spigoli vivi in testa.");
    line("  Il comando «Fellows» del programma fornisce i dati reali di dentatura, come il diametro");
    line("  di piede, dovuti a un utensile con coeff. di spostamento ed eventuali raggi o smussi di testa.");
    line("  La rettifica non è analizzata. Se è prevista, si adegui Ibn alla condizione di fine taglio.");
    line("  Taglio o rettifica di forma possono essere simulati. (Esiste un programma «intform» a parte.)");
  }
  line("     NOTE  su  Ibn.  Influisce su addentramento utensile, altezza dente e diametro piede.");
  line("  Ai fini di assicurare il gioco tra i fianchi dei denti, si aumenti  Ibn  di circa  0,01 mm.");
  line(std::string("  per ogni eventuale tolleranza di  ") + (external ? "-0,02 mm" : "+0,02 mm") +
       "  sull'interasse (ingranaggio " + (external ? "esterno)." : "interno)."));
  line("  Se l'interasse è uguale al valore nominale (introdotto come interasse di funzionamento),");
  line("  in pratica  Ibn/Mn = 0,01 (su ognuna delle dentature) rende il gioco pressoché nullo.");
}

// Emptying the box also clears its offer flag, so the next Enter parses what is typed.
void RootScreen::refuse(int cell, const std::string& reason) {
  setBox(cell, "");
  app_.window().promptMessage(reason);
  focus(cell);
}

// A false argument does nothing, so callers pass the comparison of the old and new value directly.
void RootScreen::changed(bool differs) {
  if (!differs) return;
  app_.job().voidAfterChange(Screen::Root, g_);
}

Typed RootScreen::typedKind(int cell) const {
  // The gear name, the finishing, «Controllo» and the construction note are texts.
  return cell == kName || cell == kFinish || cell == kControllo || cell == kPromptCell ? Typed::Text : Typed::Number;
}

// Returning true keeps the key out of the box; on the note line only Enter is taken, and other
// keys go into the box.
bool RootScreen::onBoxKey(int cell, int code) {
  if (cell == kPromptCell) {
    if (code != frame::kKeyEnter) return false;
    takeNote();
    return true;
  }
  // Keys for cells outside the grid are swallowed.
  if (cell < 0 || cell > kControllo) return true;
  if (code == frame::kKeyEnter) {
    enter(cell);
    return true;
  }
  // The gear name, the finishing and «Controllo» are not typed into.
  if (code == frame::kKeyEsc || cell == kName || cell == kFinish || cell == kControllo) return true;
  // The first key typed over an offered text clears it, and returning false lets the key land in
  // the now empty box.
  if (proposal_[static_cast<std::size_t>(cell)]) setBox(cell, "");
  return false;
}

void RootScreen::onBoxClick(int cell) {
  InputWindow& w = app_.window();
  JobState& job = app_.job();
  if (cell == kPromptCell) return;
  if (cell == kName) {
    // 3 - g_ switches between gear 1 and gear 2.
    if (job.isPair()) app_.showScreen(Screen::Root, 3 - g_);
    return;
  }
  if (cell == kControllo) return controllo();
  // For an internal gear the protuberance and tip radius are fixed at zero, so a click there only
  // moves the focus.
  if (internal() && (cell == kU0 || cell == kRho)) return focus(kFinish);
  // From here on only the finishing, Us, Ibn, Ha0, U0 and ro_a0 boxes react to clicks.
  if (cell < kFinish || cell > kRho) return;

  // A click is a change: the step of the gear is to be done again.
  justDrawn_ = false;
  changed(true);
  // The note line is hidden because the check must run again before a note is asked.
  w.form().setLabelVisible(w.cellLabel(kPromptCell), false);
  w.form().setBoxVisible(w.cellBox(kPromptCell), false);
  switch (cell) {
    case kFinish:
      // A new finishing invalidates the stock and the reduction, so both are cleared and must be
      // entered again; the tool boxes are shown again, and workArea redraws the matching text.
      e_.finish = nextFinish(e_.finish, internal());
      setBox(kFinish, finishText(e_.finish));
      showToolBoxes(true);
      setBox(kUs, "");
      setBox(kIbn, "");
      usEntered_ = ibnEntered_ = false;
      stockProposed_ = false;
      workArea();
      break;
    case kUs:
      setBox(kUs, "");
      usEntered_ = false;
      stockProposed_ = false;
      break;
    case kIbn:
      setBox(kIbn, "");
      ibnEntered_ = false;
      break;
    case kHa0: {
      // The first click offers profile 1; each later click steps through nextHa0Profile, which
      // depends on whether the gear is internal.
      ha0Profile_ = ha0Profile_ < 0 ? 1 : nextHa0Profile(ha0Profile_, internal());
      offer(kHa0, ha0Offer(ha0Profile_, job.data.Mn).text);
      ha0Entered_ = false;
      break;
    }
    case kU0:
      // With zero stock the offered protuberance is 0; otherwise it is computed from Us and Mn.
      u0Offer_ = e_.Us == 0 ? 0 : proposedProtuberanceMn(e_.Us, job.data.Mn);
      offer(kU0, e_.Us == 0 ? " proposto 0" : " proposto U0/Mn=" + num(u0Offer_));
      break;
    case kRho:
      rhoOffer_ = largestTipRadius();
      offer(kRho, num(rhoOffer_) + " max.");
      break;
    default:
      break;
  }
  focus(cell);
}

void RootScreen::enter(int cell) {
  const std::string text = boxText(cell);
  // The offer flag is read before anything below rewrites boxes and clears it.
  const bool offered = proposal_[static_cast<std::size_t>(cell)];
  // An Enter on «Controllo» keeps justDrawn_, so controllo() can still tell a fresh screen.
  if (cell != kControllo) {
    justDrawn_ = false;
    app_.form().setLabelVisible(app_.window().cellLabel(kPromptCell), false);
  }
  switch (cell) {
    case kName:
      return focus(kFinish);
    case kFinish:
      return proposeStock();
    case kUs: {
      // The proposed stock is taken only if it is still on offer; otherwise the text is parsed,
      // and a negative result is refused.
      const double v = offered && stockProposed_ ? stockOffer_ : typed(text);
      if (v < 0) return refuse(kUs, "      ERRATO   Us < 0 !");
      return takeStock(fq3(v));
    }
    case kIbn: {
      // An accepted offer and an empty box both give the proposed reduction 0.02.
      const double v = offered || blank(text) ? kIbnProposed : typed(text);
      return takeReduction(v);
    }
    case kHa0: {
      // The shown proposal, or a typed value (a text not beginning with " p").
      const double v =
          startsWith(text, " p") && ha0Profile_ > 0 ? ha0Offer(ha0Profile_, app_.job().data.Mn).Ha0Mn : typed(text);
      // The value is passed through fq4 before takeAddendum compares it with the stored one.
      return takeAddendum(fq4(v));
    }
    case kU0: {
      // An accepted offer takes u0Offer_, an empty box gives 0, and any other text is parsed.
      const double v = offered ? u0Offer_ : blank(text) ? 0 : typed(text);
      if (v < 0) return refuse(kU0, "      ERRATO   U0/Mn < 0 !");
      return takeProtuberance(fq4(v));
    }
    case kRho: {
      // An empty or offered box gives rhoOffer_; takeTipRadius still caps any value above the
      // largest radius.
      const double v = offered || blank(text) ? rhoOffer_ : typed(text);
      return takeTipRadius(v);
    }
    case kControllo:
      return controllo();
    default:
      return;
  }
}

void RootScreen::proposeStock() {
  const OkelData& d = app_.job().data;
  // A tool finish and form grinding take zero stock at once, without offering anything in the Us
  // box.
  if (e_.finish == kToolFinish || e_.finish == kFormGrinding) return takeStock(0);
  // An empty optional means there is no proposal rule for this finishing and module.
  const std::optional<double> p = proposedStock(e_.finish, d.Mn, d.alfaN);
  stockProposed_ = p.has_value();
  if (!p) {
    // No rule for shaving this module: the stock is typed.
    changed(e_.Us != 0);
    e_.Us = 0;
    setBox(kUs, "");
  } else {
    stockOffer_ = *p;
    offer(kUs, " proposto" + num(*p) + " mm");
  }
  usEntered_ = false;
  focus(kUs);
}

void RootScreen::takeStock(double Us) {
  const bool external = !internal();
  // Compared before assigning, so an unchanged stock leaves the step and later data intact.
  changed(e_.Us != Us);
  e_.Us = Us;
  usEntered_ = true;
  stockProposed_ = false;
  setBox(kUs, num(Us));
  int finish = e_.finish;
  // No stock after grinding or shaving: the gear is ground by form from the
  // solid; the rack that stands for the wheel has no protuberance.
  if (Us == 0 && external && finish != kToolFinish) finish = kFormGrinding;
  // A nonzero stock cannot go with form grinding, so the finish falls back to grinding.
  if (Us != 0 && finish == kFormGrinding) finish = kGrinding;
  if (finish != e_.finish) {
    changed(true);
    e_.finish = finish;
    setBox(kFinish, finishText(finish));
    if (finish == kFormGrinding) {
      e_.U0Mn = 0;
      e_.roA0Mn = kFormGrindingRadius;
    }
    showToolBoxes(finish != kFormGrinding);
    workArea();
  }
  // Whatever the stock, the reduction is offered next.
  offer(kIbn, kIbnProposal);
  focus(kIbn);
}

void RootScreen::takeReduction(double IbnMn) {
  const OkelData& d = app_.job().data;
  // The value goes through fq4 before the comparison, so it is compared in the same form in which
  // it is stored.
  IbnMn = fq4(IbnMn);
  changed(e_.IbnMn != IbnMn);
  e_.IbnMn = IbnMn;
  // Ibn0 is derived from the reduction, the stock and the module.
  e_.Ibn0Mn = cuttingReduction(IbnMn, e_.Us, d.Mn);
  ibnEntered_ = true;
  setBox(kIbn, num(IbnMn));
  // The first Ha0 profile depends on the finish and on HarMn, and it is offered at once.
  ha0Profile_ = firstHa0Profile(e_.finish, d.HarMn);
  offer(kHa0, ha0Offer(ha0Profile_, d.Mn).text);
  focus(kHa0);
}

void RootScreen::takeAddendum(double Ha0Mn) {
  const OkelData& d = app_.job().data;
  // The negated comparison also refuses a NaN parsed from bad text.
  if (!(Ha0Mn > 0)) return refuse(kHa0, "      Introdurre  Ha0/Mn  (addendum d'utensile > 0) !");
  // This first pointed-tooth test uses U0 = 0; runCheck repeats it with the entered protuberance.
  if (toolToothPointed(Ha0Mn, 0, d.alfaN))
    return refuse(kHa0, "      ERRATO   Ha0/Mn:  dente dell'utensile appuntito  (Ha0/Mn <" +
                            num(std::floor(pointedToolAddendumMn(d.alfaN) * 1e4) / 1e4) + ") !");
  changed(e_.Ha0Mn != Ha0Mn);
  e_.Ha0Mn = Ha0Mn;
  e_.dinMarker = dinMarker(Ha0Mn, d.Mn);
  ha0Entered_ = true;
  setBox(kHa0, num(Ha0Mn));
  // An internal gear gets no protuberance or tip radius, so both are zeroed and the focus jumps to
  // «Controllo».
  if (internal()) {
    changed(e_.U0Mn != 0 || e_.roA0Mn != 0);
    e_.U0Mn = e_.roA0Mn = 0;
    setBox(kU0, "0");
    setBox(kRho, "0");
    return focus(kControllo);
  }
  // With form grinding the U0 and ro_a0 boxes are hidden and their values were set by takeStock.
  if (e_.finish == kFormGrinding) return focus(kControllo);
  // An Enter accepts 0 through u0Offer_, and a click offers the computed protuberance instead.
  u0Offer_ = 0;
  offer(kU0, " proposto 0, o Click");
  focus(kU0);
}

void RootScreen::takeProtuberance(double U0Mn) {
  const double alfaN = app_.job().data.alfaN;
  changed(e_.U0Mn != U0Mn);
  e_.U0Mn = U0Mn;
  setBox(kU0, num(U0Mn));
  // The offered radius is computed from the new U0 and from the largest radius that Ha0, U0 and
  // alfaN allow.
  rhoOffer_ = proposedTipRadiusMn(U0Mn, maxTipRadiusMn(e_.Ha0Mn, U0Mn, alfaN));
  offer(kRho, " prop." + num(rhoOffer_) + "; Click dà il max.");
  focus(kRho);
}

void RootScreen::takeTipRadius(double roA0Mn) {
  const double largest = largestTipRadius();
  // Nothing is stored here; the largest radius is only offered and must be confirmed with Enter.
  if (roA0Mn > largest) {
    // Larger than the tool tooth takes: the largest instead, still to be confirmed.
    rhoOffer_ = largest;
    offer(kRho, num(largest) + " max.");
    return focus(kRho);
  }
  // A negative radius is taken as 0.
  roA0Mn = std::max(0.0, roA0Mn);
  changed(e_.roA0Mn != roA0Mn);
  e_.roA0Mn = roA0Mn;
  setBox(kRho, num(roA0Mn));
  focus(kControllo);
}

void RootScreen::controllo() {
  // The check runs on a freshly drawn screen or while the root step of the gear is not done;
  // otherwise «Controllo» returns to the main screen.
  if (justDrawn_ || !app_.job().steps.root(g_)) {
    justDrawn_ = false;
    runCheck();
    return;
  }
  app_.showMain();
}

void RootScreen::runCheck() {
  JobState& job = app_.job();
  const auto missing = [&](int cell, const char* name) {
    app_.window().promptMessage(std::string("      Manca  ") + name + " :  introdurlo prima del Controllo.");
    focus(cell);
  };
  // The missing values are reported in the order Us, Ibn, Ha0, and the focus goes to the first one
  // missing.
  if (!usEntered_) return missing(kUs, "Us");
  if (!ibnEntered_) return missing(kIbn, "Ibn/Mn");
  if (!ha0Entered_ || !(e_.Ha0Mn > 0)) return missing(kHa0, "Ha0/Mn");
  // Repeats the pointed-tooth test of takeAddendum, now with the entered protuberance.
  if (toolToothPointed(e_.Ha0Mn, e_.U0Mn, job.data.alfaN))
    return refuse(kHa0, "      ERRATO   Ha0/Mn:  dente dell'utensile appuntito !");
  // Forced to zero again for an internal gear, in case values were loaded from earlier data.
  if (internal()) {
    e_.U0Mn = e_.roA0Mn = 0;
  } else if (e_.roA0Mn > largestTipRadius() || e_.roA0Mn < 0) {
    // A radius from an earlier addendum that the tool tooth no longer takes.
    e_.roA0Mn = std::max(0.0, std::min(e_.roA0Mn, largestTipRadius()));
    setBox(kRho, num(e_.roA0Mn) + " max.");
  }

  // checkRoot can change Ibn0 and Us, and both are written back before the entry is stored.
  const RootCheck r = checkRoot(job, g_, e_);
  e_.Ibn0Mn = r.Ibn0Mn;
  e_.Us = r.Us;
  setBox(kUs, num(e_.Us));
  storeRoot(job, g_, e_);
  printChecked(r);
  askNote();
  focus(kControllo);
}

// Writes the check results from y = 35, with the same page scale and header as workArea; which
// lines appear depends on external or internal, form grinding and whether U0 is zero.
void RootScreen::printChecked(const RootCheck& r) {
  frame::Canvas& c = app_.canvas();
  c.sScalV();
  c.screenPage().setScale({-10, 0, 190, 125});
  app_.text(0, 2, kHeader);
  double y = 35;
  if (!internal()) {
    if (e_.finish == kFormGrinding) {
      app_.text(0, y, "Minimo coefficiente di spostamento per l'analisi grafica:");
      c.print("  Xmin =" + num(r.xMin));
      y += kPitch;
      app_.text(0, y, "(X < Xmin non significa che la rettifica dal pieno non sia fattibile,");
      y += kPitch;
      app_.text(0, y, " ma Unev non la ritiene conveniente e non l'analizza.)");
    } else if (e_.U0Mn == 0) {
      app_.text(0, y, "Nell'ipotesi di taglio con creatore o dentiera-utensile:");
      y += 1.5 * kPitch;
      app_.text(0, y, "Addendum di utensile utile per la generazione dell'evolvente:");
      c.print("  Ha0uR/Mn=" + num(r.Ha0uRMn));
      y += 1.5 * kPitch;
      app_.text(0, y, "Minimo coefficiente di spostamento contro il sottotaglio:");
      c.print("  XminR=" + num(r.xMin));
    } else {
      app_.text(0, y, "Sottotaglio da protuberanza");
    }
  }
  if (e_.finish != kFormGrinding) {
    y += 1.5 * kPitch;
    app_.text(0, y,
              std::string("(Ibn0 : «riduzione» di spessore base normale al termine del taglio") +
                  (r.Ibn0Mn < 0 ? "" : ")"));
    if (r.Ibn0Mn < 0) {
      y += kPitch;
      app_.text(0, y, " - negativa significa aumento, per il sovrammetallo)");
    }
    y += kPitch;
    app_.text(0, y, "  Ibn0/Mn=" + num(r.Ibn0Mn));
  }
  y += 1.5 * kPitch;
  app_.text(0, y, machiningSummary(e_.dinMarker, e_.finish));
  app_.form().refresh();
}

void RootScreen::askNote() {
  // The label invites a new note when the note is empty and a change otherwise; the box starts
  // with the current note.
  const std::string& note = app_.job().extras[static_cast<std::size_t>(g_)].build.note;
  app_.window().showCell(kPromptCell,
                         note.empty() ? "   Eventuali note sulla costruzione (max una riga - Click e Invio)"
                                      : "   Eventuale modifica note costruzione (max una riga - Click e Invio)",
                         note);
  // The note is not an offer, so typing into it does not clear the existing text.
  proposal_[kPromptCell] = false;
}

void RootScreen::takeNote() {
  const std::string note = boxText(kPromptCell);
  // A note with a double quote is refused, and the reason replaces the label; an empty note is
  // accepted.
  if (note.find('"') != std::string::npos) {
    // Texts are written between double quotes in the gear files.
    InputWindow& w = app_.window();
    w.form().setLabelText(w.cellLabel(kPromptCell), " Note costruzione   -   NIENTE VIRGOLETTE !");
    setBox(kPromptCell, "");
    return focus(kPromptCell);
  }
  app_.job().extras[static_cast<std::size_t>(g_)].build.note = note;
  app_.showMain();
}

}  // namespace okel::input
