// The pitches on the screen and in the printout.
#include "checks/pitch_check.h"

#include "checks/check_gear.h"
#include "checks/chordal_thickness.h"
#include "common/numtext.h"
#include "common/okel_gear.h"

namespace okel::checks {

namespace {
// All pitch values are printed in this x column.
constexpr double kValueX = 120;
}

const std::vector<std::string>& PitchCheck::localHelp() const {
  static const std::vector<std::string> lines = {
      "I passi sono calcolati per la dentatura in esame:",
      "normale e trasversale di riferimento, base normale e trasversale, assiale per denti",
      "elicoidali e, per una coppia, trasversale di funzionamento sul cilindro primitivo.",
  };
  return lines;
}

void PitchCheck::enter(bool) {
  // There is no input on this page, so the step is simply reset and the page drawn.
  ctx_.state.step = 0;
  redraw();
}

void PitchCheck::lines(frame::Canvas& c) const {
  const OkelData& d = ctx_.job.data;
  const WorkingSet w = gearWorkingSet(d, ctx_.state.gear);
  const Pitches p = pitchesOf(w);
  // For a spur gear only Pn and Pbn are listed, because the transverse pitches equal the normal
  // ones and there is no axial pitch.
  const bool helical = d.beta != 0;
  auto row = [&](const char* text, double v) {
    const double y = c.y();
    c.printAt(0, y, text);
    c.printAt(kValueX, y, fVq(fq8(v)));
    c.setLineStep(1);
    c.sL0y();
  };
  row("Passo normale di riferimento  Pn", p.Pn);
  row("Passo base normale  Pbn", p.Pbn);
  if (helical) {
    row("Passo assiale  Px", p.Px);
    row("Passo trasversale di riferimento  Pt", p.Pt);
    row("Passo base trasversale  Pbt", p.Pbt);
  }
  // The working transverse pitch needs a centre distance, so it is listed only for a pair.
  if (d.isPair()) row("Passo trasversale di funzionamento  Pt'", p.PtW);
}

void PitchCheck::redraw() {
  frame::Canvas& c = ctx_.canvas;
  startCheckPage(c, "PASSI");
  c.printAt(0, 14, gearName(ctx_.job.data, ctx_.state.gear));
  c.sLxy(0, 38);
  lines(c);
  ctx_.form.refresh();
}

// The printout repeats the screen's lines under a heading and closes them with a rule across the
// page.
void PitchCheck::printSection(frame::Canvas& c) {
  c.setLineStep(1);
  c.sL0y();
  c.printAt(0, c.y(), gearName(ctx_.job.data, ctx_.state.gear) + "   -   PASSI");
  c.setLineStep(1.5);
  c.sL0y();
  lines(c);
  c.line(-3, c.y(), 157, c.y());
}

}  // namespace okel::checks
