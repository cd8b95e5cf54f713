// The check over pins or balls on the screen and in the printout.
#include "checks/pin_check.h"

#include <cmath>

#include "checks/check_gear.h"
#include "common/frame/keys.h"
#include "common/numtext.h"
#include "common/okel_gear.h"

namespace okel::checks {

namespace {
// All values on this page and in its printout share this x column.
constexpr double kValueX = 120;

void next(frame::Canvas& c, double step = 1) {
  c.setLineStep(step);
  c.sL0y();
}

// A row is the text at the left and its value at kValueX, followed by one line step.
void row(frame::Canvas& c, const std::string& text, const std::string& value) {
  const double y = c.y();
  c.printAt(0, y, text);
  c.printAt(kValueX, y, value);
  next(c);
}

std::string millimetres(double v) { return fVq(fq3(v)); }
}  // namespace

PinCheck::PinCheck(CheckContext ctx) : ctx_(ctx) {
  frame::Form& f = ctx_.form;
  diameterLabel_ = f.addLabel("", {0.03, 0.84, 0.3, 0.04});
  diameterBox_ = f.addBox("diametro", {0.03, 0.88, 0.18, 0.035}, diameterLabel_);
  reductionLabel_ = f.addLabel("", {0.35, 0.84, 0.3, 0.04});
  reductionBox_ = f.addBox("riduzione", {0.35, 0.88, 0.18, 0.035}, reductionLabel_);
  hidePrompts();
}

// Rollers are used for spur gears (beta 0) and balls for helical ones; the same word appears in
// labels, page and printout.
std::string PinCheck::word() const { return ctx_.job.data.beta == 0 ? "rulli" : "sfere"; }

WorkingSet PinCheck::set() const { return gearWorkingSet(ctx_.job.data, gear()); }

// A nonzero Dpa, Dpa1 for gear 1 and Dpa2 otherwise, replaces DaL as the reference for the seat
// margin. The diameter is always dm_, so set dm_ before calling.
PinMeasurement PinCheck::measure(double I) const {
  const OkelData& d = ctx_.job.data;
  const GearBlock& b = d.gear(gear());
  const double Dpa = gear() == 1 ? d.Dpa1 : d.Dpa2;
  return measureOverPins(set(), dm_, I, Dpa != 0 ? Dpa : b.DaL, b.Da);
}

const std::vector<std::string>& PinCheck::localHelp() const {
  static const std::vector<std::string> lines = {
      "Se non sono assegnate le tolleranze, oltre al valore nominale  M  escono soltanto",
      "i dati effettivi relativi a  Ibn/Mn,  riduzione di spessore base normale memorizzata.",
      "Ugualmente possono uscire valori particolari se richiesti dall'utente per qualunque",
      "motivo, mediante input di Ibn0/Mn (fase di taglio) o Ibn/Mn (finale).",
      "Se le tolleranze sono assegnate, tali input non alterano gli scostamenti in memoria.",
      "Per denti elicoidali l'impiego di rulli in luogo di sfere comporta un'approssimazione,",
      "abbastanza lieve in rapporto al modulo se l'angolo d'elica non è molto elevato.",
      "Per dentature con angolo d'elica > 45° esce la misura diametrale  Md,  diametro della",
      "circonferenza circoscritta a rulli o sfere per denti esterni, inscritta per interni.",
      "Differisce pertanto dalla misura  M  se il numero di denti è dispari.",
      "Diviene misura da eseguire se si fa il controllo mediante tre sfere o rulli in un piano",
      "assiale, come per una vite a evolvente, esaminabile da Okel come ruota singola.",
  };
  return lines;
}

void PinCheck::hidePrompts() {
  for (int id : {diameterLabel_, reductionLabel_}) ctx_.form.setLabelVisible(id, false);
  for (int id : {diameterBox_, reductionBox_}) ctx_.form.setBoxVisible(id, false);
}

// The reduction box appears only once a diameter has been accepted, that is, when the step is no
// longer kWaiting. Focus is forced onto the diameter box only while one is still awaited.
void PinCheck::showBoxes() {
  frame::Form& f = ctx_.form;
  f.setLabelVisible(diameterLabel_, true);
  f.setBoxVisible(diameterBox_, true);
  const bool measured = ctx_.state.step != kWaiting;
  f.setLabelVisible(reductionLabel_, measured);
  f.setBoxVisible(reductionBox_, measured);
  if (!measured) f.focusBox(diameterBox_);
}

void PinCheck::enter(bool) {
  const CheckTable& t = ctx_.job.table;
  frame::Form& f = ctx_.form;
  // Setting firstRun_ here lets the next run() rewrite the deviations in the check table, once per
  // entry.
  firstRun_ = true;
  message_.clear();
  reduction_ = 0;
  f.setLabelText(reductionLabel_, "Ibn[0]/Mn facoltativi:");
  f.setBoxText(reductionBox_, "(Click e input)");
  dm_ = t.at(gear(), kFinalFirst, kColPins);
  // A diameter stored in the table is reused only if its flag is 1 and it still gives a valid
  // nominal measurement. In that case the check runs at once; otherwise the page waits for a typed
  // diameter.
  if (t.at(gear(), kStoredFlags, kColPins) == 1 && measure(0).ok) {
    // A stored analysis: its diameter, and the check at once.
    f.setLabelText(diameterLabel_, word() + ", click cambia:");
    f.setBoxText(diameterBox_, fVq(fq3(dm_)));
    run();
    return;
  }
  ctx_.state.step = kWaiting;
  dm_ = 0;
  f.setLabelText(diameterLabel_, "Input diametro " + word() + ":");
  f.setBoxText(diameterBox_, "");
  redraw();
}

void PinCheck::run() {
  const OkelData& d = ctx_.job.data;
  CheckTable& t = ctx_.job.table;
  const ToleranceGear tg = toleranceGear(d, gear());
  nominal_ = measure(0);
  deviationsShown_ = false;
  // M exists unless the helix angle is above 45 degrees with 5 teeth or fewer. With beta 50 and z
  // = 4, nothing is stored and M is not printed.
  const bool measurable = d.beta <= 45 || set().z > 5;
  // On the first run with tolerances assigned and M measurable, the pin columns of all five rows
  // are cleared. Then the diameter, the nominal M and the flag 1 are written in, ahead of the
  // deviations.
  if (firstRun_ && t.tolerancesAssigned(gear()) && measurable) {
    for (CheckRow r : {kFinalFirst, kFinalSecond, kCutFirst, kCutSecond, kStoredFlags})
      for (int col : {kColPins, kColPinDeviation, kColPinContact}) t.at(gear(), r, col) = 0;
    t.at(gear(), kFinalFirst, kColPins) = dm_;
    t.at(gear(), kFinalSecond, kColPins) = nominal_.M;
    t.at(gear(), kStoredFlags, kColPins) = 1;
    std::vector<CheckRow> rows = {kFinalFirst, kFinalSecond};
    // The cut rows are computed only when toleranceGear reports the gear as finished; otherwise
    // only the final pair is stored.
    if (tg.finished()) rows.insert(rows.end(), {kCutFirst, kCutSecond});
    for (CheckRow r : rows) {
      const PinMeasurement m = measure(t.at(gear(), r, kColIbnMn));
      // Each deviation is M at that row's stored Ibn/Mn minus the nominal M. A refused measurement
      // stores 0 for both its deviation and its contact diameter.
      t.at(gear(), r, kColPinDeviation) = m.ok ? fq3(m.M - nominal_.M) : 0;
      t.at(gear(), r, kColPinContact) = m.ok ? fq3(m.dc) : 0;
    }
    deviationsShown_ = true;
  } else if (ctx_.state.step != kTyped) {
    reduction_ = tg.IbnMn;
  }
  // A first result moves the step from kWaiting to kStored; kTyped is left as it is.
  if (ctx_.state.step == kWaiting) ctx_.state.step = kStored;
  actual_ = measure(reduction_);
  redraw();
  // Later runs in the same entry, for example after a new diameter, leave the table alone and show
  // actual values instead of deviations.
  firstRun_ = false;
}

void PinCheck::lines(frame::Canvas& c) const {
  const OkelData& d = ctx_.job.data;
  const CheckTable& t = ctx_.job.table;
  const WorkingSet w = set();
  const std::string wd = word();
  const bool measurable = d.beta <= 45 || w.z > 5;
  const double Dpa = gear() == 1 ? d.Dpa1 : d.Dpa2;
  const std::string reference = Dpa != 0 ? " rispetto a inizio semitopping" : " risp. al cilindro di diam. DaL";
  {
    const double y = c.y();
    c.printAt(88, y, "Diametro  " + wd);
    c.printAt(kValueX, y, fVq(fq3(dm_)) + " mm");
    next(c, 1.5);
  }
  // values prints M only when measurable and Md only above 45 degrees of helix. The centre circle
  // diameter is always printed.
  auto values = [&](const PinMeasurement& m) {
    if (measurable) row(c, "Misura  M  tra   2  " + wd + "  in opposizione", millimetres(m.M));
    if (d.beta > 45) row(c, "Misura diametrale Md come per vite a evolvente", millimetres(m.Md));
    row(c, "Diametro  Dr  della circonferenza per centri  " + wd, millimetres(m.dM));
  };
  auto margins = [&](const PinMeasurement& m) {
    row(c, "Diametro di contatto", millimetres(m.dc));
    row(c, "Margine radiale collocamento " + wd + reference, fVq(fq2(m.seatMargin)));
    row(c, "Margine radiale lettura rispetto alla testa del dente", fVq(fq2(m.readingMargin)));
  };
  c.printAt(0, c.y(), "VALORI NOMINALI:");
  next(c);
  values(nominal_);
  next(c, 0.5);

  // With deviations on the page, the function returns after the tolerance pairs, so the actual
  // values are not printed.
  if (deviationsShown_) {
    margins(nominal_);
    next(c, 0.5);
    c.printAt(0, c.y(), "SCOSTAMENTI da  M  in base alle tolleranze assegnate,");
    next(c);
    c.printAt(0, c.y(), "supM superiore,  infM inferiore  (Xg = coeff. di spostamento di generazione):");
    next(c);
    // The larger of the two deviations is labelled supM and the other infM. When they are equal,
    // the first is supM and the second infM. Example: dev1 -0.05 and dev2 -0.12 give supM for the
    // first row and infM for the second.
    auto pair = [&](CheckRow first, CheckRow second, const char* ibn, const char* xg) {
      const double dev1 = t.at(gear(), first, kColPinDeviation), dev2 = t.at(gear(), second, kColPinDeviation);
      for (CheckRow r : {first, second}) {
        const double I = t.at(gear(), r, kColIbnMn);
        const double dev = t.at(gear(), r, kColPinDeviation);
        const bool upper = dev == std::max(dev1, dev2) && (r == first || dev1 != dev2);
        const double y = c.y();
        c.printAt(0, y, ibn + fVq(fq4(I)));
        c.printAt(35, y, xg + fVq(fq5(w.fnx(I))));
        c.printAt(65, y, "Diam. di contatto = " + fVq(fq3(t.at(gear(), r, kColPinContact))));
        c.printAt(kValueX, y, (upper ? "supM = " : "  infM = ") + fVq(dev));
        next(c);
      }
    };
    if (toleranceGear(d, gear()).finished()) {
      c.printAt(0, c.y(), "Al termine del taglio:");
      next(c);
      pair(kCutFirst, kCutSecond, "Ibn0/Mn = ", "Xg0 = ");
    }
    c.printAt(0, c.y(), "Al termine delle lavorazioni:");
    next(c);
    pair(kFinalFirst, kFinalSecond, "Ibn/Mn  =  ", "Xg  =  ");
    return;
  }

  c.printAt(0, c.y(), "VALORI EFFETTIVI:");
  next(c);
  {
    const double y = c.y();
    // The label names Ibn[0]/Mn when a typed reduction is shown, since it may be either the cut or
    // the final value.
    const std::string who = ctx_.state.step == kTyped ? "Per  Ibn[0]/Mn =" : "Per  Ibn/Mn =";
    if (measurable) {
      c.printAt(0, y, who + fVq(fq4(reduction_)) + ":    scost. di  M  dal valore nominale,  mm");
      c.printAt(kValueX, y, millimetres(actual_.M - nominal_.M));
    }
    next(c);
  }
  // The note appears only for the stored reduction without tolerances; a typed reduction is shown
  // without it.
  if (!t.tolerancesAssigned(gear()) && ctx_.state.step != kTyped) {
    c.printAt(0, c.y(), "(Tolleranza non assegnata.)");
    next(c);
  }
  values(actual_);
  margins(actual_);
}

void PinCheck::redraw() {
  frame::Canvas& c = ctx_.canvas;
  const OkelData& d = ctx_.job.data;
  startCheckPage(c, d.beta == 0 ? "     Misura tra rulli" : "     Misura tra sfere");
  c.printAt(0, 14, gearName(d, gear()));
  // While waiting, the page shows only a suggested diameter, based on DaL and the stored Ibn/Mn,
  // in place of the results.
  if (ctx_.state.step == kWaiting) {
    const GearBlock& b = d.gear(gear());
    const double suggested = suggestedPinDiameter(set(), b.DaL, b.IbnMn);
    c.printAt(0, 30, "Diam. orientativo " + word() + ":");
    c.printAt(kValueX, 30, fVq(suggested));
  } else {
    c.sLxy(0, 38);
    lines(c);
  }
  showCheckMessage(c, message_);
  showBoxes();
  ctx_.form.refresh();
}

void PinCheck::printSection(frame::Canvas& c) {
  // The printout stays empty until a diameter has been accepted.
  if (ctx_.state.step == kWaiting) return;
  next(c);
  c.printAt(0, c.y(), gearName(ctx_.job.data, gear()) + "   -   Misura  M  tra " + word());
  next(c, 1.5);
  lines(c);
  c.line(-3, c.y(), 157, c.y());
}

void PinCheck::takeDiameter() {
  frame::Form& f = ctx_.form;
  std::string typed = f.boxText(diameterBox_);
  dm_ = fp(typed);  // a decimal comma as well as a point
  // The diameter is tried at zero reduction first. A refusal clears it, shows the reason and goes
  // back to waiting, without calling run().
  const PinMeasurement probe = measure(0);
  if (!probe.ok) {
    message_ = probe.refusal;
    dm_ = 0;
    f.setBoxText(diameterBox_, "");
    ctx_.state.step = kWaiting;
    redraw();
    f.focusBox(diameterBox_);
    return;
  }
  message_.clear();
  f.setLabelText(diameterLabel_, word() + ", click cambia:");
  f.setBoxText(diameterBox_, fVq(fq3(dm_)));
  // Only kWaiting advances to kStored; a kTyped step is kept, so the typed reduction survives a
  // new diameter.
  if (ctx_.state.step == kWaiting) ctx_.state.step = kStored;
  run();
}

void PinCheck::takeReduction() {
  // A reduction that is not a number reads 0; it never changes the stored deviations.
  std::string typed = ctx_.form.boxText(reductionBox_);
  reduction_ = fp(typed);
  // The finite check keeps a reduction that parses to an infinite or NaN value from reaching the
  // measurement.
  if (!std::isfinite(reduction_)) reduction_ = 0;
  ctx_.state.step = kTyped;
  // A typed reduction replaces the deviation block with the actual values for that reduction. The
  // stored table is not touched.
  deviationsShown_ = false;
  actual_ = measure(reduction_);
  message_ = actual_.ok ? "" : actual_.refusal;
  redraw();
}

bool PinCheck::onBoxKey(int box, int code) {
  if (box != diameterBox_ && box != reductionBox_) return false;
  // Keys other than Enter return false, so they are not handled here.
  if (code != frame::kKeyEnter) return false;  // typed into the box
  if (box == diameterBox_) takeDiameter();
  else if (ctx_.state.step != kWaiting) takeReduction();
  return true;
}

void PinCheck::onBoxClick(int box) {
  frame::Form& f = ctx_.form;
  if (box == diameterBox_) {
    f.setBoxText(diameterBox_, "");
    // A click only clears the box and relabels it; nothing is recomputed until Enter.
    f.setLabelText(diameterLabel_, word() + ", input diametro:");
  } else if (box == reductionBox_) {
    f.setBoxText(reductionBox_, "");
    f.setLabelText(reductionLabel_, "Per  Ibn[0]/Mn =");
  }
}

}  // namespace okel::checks
