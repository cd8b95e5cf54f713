// The printed drawing table of a gear.
#include "drawdata/drawing_sheet.h"

#include <algorithm>
#include <cmath>

#include "drawdata/cad_code.h"
#include "output/sigla.h"

namespace okel::drawdata {

namespace {
// Labels print at x 0, and keys with their values at this x.
constexpr double kValueX = 100;  // key and value of a line
constexpr auto kPaper = ValueStyle::Paper;

// Turns tooth counts into text for the headline, in paper style.
std::string whole(double z) { return drawingValue(z, kPaper); }

// One printout of gear g. The values and their paper-style records are computed once, then the
// sections print from top to bottom. Each row moves the canvas down through next().
class Sheet {
 public:
  // r_ is built from v_; this works because v_ is declared before r_ among the members.
  Sheet(frame::Canvas& c, const DrawingJob& job, int g)
      : c_(c), job_(job), d_(job.data), g_(g), v_(gearValues(job, g)), r_(drawingRecords(v_, kPaper)) {}

  void print() {
    pairSection();
    referenceSection();
    gearSection();
    // Form grinding from the solid replaces the root and tool data with a notice.
    if (job_.finish(g_) == kFormGrinding)
      formGrindingSection();
    else
      rootAndToolSection();
    measurementSection();
    notesSection();
  }

 private:
  // Label at the left, key and value at kValueX.
  void row(const std::string& label, const std::string& keyValue) {
    const double y = c_.y();
    if (!label.empty()) c_.printAt(0, y, label);
    c_.printAt(kValueX, y, keyValue);
    next();
  }
  // Record i (1-based) as key and value.
  void item(const std::string& label, int i) {
    // i is 1-based, so item(label, 9) prints r_[8]. Direct reads such as r_[2] below are 0-based,
    // so r_[2] is record 3.
    const auto& r = r_[static_cast<std::size_t>(i - 1)];
    row(label, r.key + r.value);
  }
  // A Greek letter, then the rest of the key and the value.
  void greekRow(const std::string& label, char greek, const std::string& keyValue) {
    const double y = c_.y();
    c_.printAt(0, y, label);
    c_.sLxy(kValueX, y);
    c_.sLq(greek);
    c_.print(keyValue);
    next();
  }
  void text(const std::string& t) {
    c_.printAt(0, c_.y(), t);
    next();
  }
  void next() {
    c_.setLineStep(1);
    c_.sL0y();
  }
  // Moves down 0.3, draws the rule from x -3 to 157, then moves 0.8 more. The line step stays at
  // 0.8 until next() sets it back to 1.
  void rule() {
    c_.setLineStep(0.3);
    c_.sL0y();
    c_.line(-3, c_.y(), 157, c_.y());
    c_.setLineStep(0.8);
    c_.sL0y();
  }

  void pairSection() {
    // Without the mating data only a notice and a rule are printed.
    if (!d_.isPair()) {
      text("DATI DI CONIUGAZIONE INCOGNITI");
      rule();
      return;
    }
    const std::string interni = d_.isInternal() ? "interni" : "";
    if (g_ == 1)
      text("PIGNONE DI" + whole(d_.Z1) + " DENTI  ingranante con ruota di" + whole(d_.Z2) + " denti " + interni);
    else
      text("RUOTA DI" + whole(d_.Z2) + " DENTI  " + interni + " ingranante con pignone di" + whole(d_.Z1) + " denti");
    // Only the record's value is used here, so the paper can print the key with its apostrophe,
    // which the CAD key replaces with «w».
    row("Interasse di funzionamento (nominale)", "A' =" + r_[2].value);
    if (job_.centreToleranceGiven()) row("Tolleranza sull'interasse", drawingRange(v_.awUpper, v_.awLower, kPaper));
    row("Diametro primitivo di funzionamento", "D' =" + r_[5].value);
    // 99999 marks a contact diameter that is not defined, printed as a dash.
    row("Diametro limite teorico di contatto al piede", "Dcf =" + (v_.Dcf == 99999 ? std::string("  -") : r_[6].value));
    item("Diametro limite effettivo di contatto al piede", 8);
    rule();
  }

  void referenceSection() {
    item("Modulo normale di riferimento", 9);
    greekRow("Angolo di pressione normale di riferimento", 'a', "n =" + r_[9].value);
    if (d_.beta != 0) {
      row("Angolo d'elica di riferimento", "ß =" + r_[11].value);
      // A helix angle that is not whole is given again in degrees, minutes and seconds.
      if (d_.beta != std::floor(d_.beta)) row("", "ß =" + drawingDMS(d_.beta, kPaper));
      row("Angolo d'elica base", "ßb =" + r_[13].value);
    } else {
      text("Denti diritti");
    }
  }

  void gearSection() {
    item("Numero di denti", 1);
    const auto& x = r_[15];
    std::string shift = x.key + x.value;
    // An internal wheel also shows the shift with the opposite sign, e.g. x 0.3 gives X = -0.3.
    if (g_ == 2 && d_.isInternal()) shift += "  ( X =" + drawingValue(-v_.x, kPaper) + " secondo DIN 3960)";
    row("Coefficiente di spostamento", shift);
    item("Diametro primitivo di riferimento", 17);
    item("Diametro base", 18);
    item("Diametro di testa (nominale)", 19);
    if (v_.tipGiven) row("Tolleranza sul diametro di testa", drawingRange(v_.daUpper, v_.daLower, kPaper));
  }

  void formGrindingSection() {
    rule();
    text("E' prevista la rettifica di forma dal pieno.");
    text("I dati per la profilatura della mola, il diametro di piede e l'altezza di dentatura");
    text("possono essere stampati dopo l'analisi Unev.");
  }

  void rootAndToolSection() {
    item("Diametro di piede, approssimato", 22);
    item("Altezza di dentatura, approssimata", 23);
    if (d_.beta == 0) text("In caso di utensile-pignone, Df e H sono soltanto orientativi.");
    // The hob advice is for external teeth: the pinion always, and the wheel unless it is
    // internal.
    const bool external = g_ == 1 || !d_.isInternal();
    if (external) {
      text("Con taglio di creatore, se Ha0 è esatto, il valore di H è appropriato quale addentramento");
      const int kind = job_.finish(g_);
      std::string aim = "scartamento e misura tra rulli o sfere in tolleranza.";
      // Kinds other than grinding and shaving keep the aim of the span and pin measurements.
      if (kind == kGrinding) aim = "il sovrammetallo voluto per la rettifica.";
      if (kind == kShaving) aim = "il sovrammetallo voluto per la sbarbatura.";
      text("dell'utensile, per ottenere " + aim);
    }
    rule();
    const std::string& build = d_.gear(g_).buildText;
    // Long build texts are split at 48 characters, e.g. a 60-character text prints 48 and then 12
    // on the next line.
    text("Ciclo di costruzione: " + build.substr(0, std::min<std::size_t>(48, build.size())));
    if (build.size() > 48) text(build.substr(48));
    text("Dati utensile:");
    item("Addendum nominale di utensile", 24);
    greekRow("Raggio arrotondamento testa utensile (orientativo)", 'r', "a0/Mn =" + r_[24].value);
    if (v_.U0Mn == 0)
      text("Utensile senza protuberanza");
    else
      item("Protuberanza", 26);
    // Stock is printed only when a finishing operation follows the cut.
    if (v_.finished) item("Sovrammetallo (per parte!) orientativo", 27);
  }

  void measurementSection() {
    rule();
    // With finishing, both the cut and the finished tolerances are printed, and the suffix tells
    // them apart.
    const std::string suffix = v_.finished ? " a dentatura finita" : "";
    if (v_.span) {
      // The span tooth count is truncated to an integer, so Zw 4 prints "W4 =".
      row("Scartamento nominale", "W" + std::to_string(static_cast<int>(v_.Zw)) + " =" + r_[28].value);
      if (v_.finished)
        row("Tolleranza sullo scartamento a fine taglio", drawingRange(v_.cutWnUpper, v_.cutWnLower, kPaper));
      row("Tolleranza sullo scartamento" + suffix, drawingRange(v_.WnUpper, v_.WnLower, kPaper));
      if (d_.beta != 0) item("Larghezza di lettura dello scartamento", 34);
    }
    if (v_.pins) {
      // Rollers for spur gears, balls for helical ones.
      const std::string word = d_.beta == 0 ? " rulli" : " sfere";
      greekRow("Misura tra" + word + ": diametro" + word, 'f', " =" + r_[34].value);
      row("Misura nominale tra" + word, "M =" + r_[35].value);
      if (v_.finished) row("Tolleranza sulla misura a fine taglio", drawingRange(v_.cutMUpper, v_.cutMLower, kPaper));
      row("Tolleranza sulla misura" + suffix, drawingRange(v_.MUpper, v_.MLower, kPaper));
    }
  }

  void notesSection() {
    rule();
    bool any = false;
    const GearNotes& notes = job_.gear(g_).notes;
    for (std::size_t i = 0; i < notes.size(); ++i) {
      // Blank or all-space notes are skipped but keep their numbers, so note 3 still prints as
      // "3)" when note 2 is blank.
      if (notes[i].find_first_not_of(' ') == std::string::npos) continue;
      text(std::to_string(i + 1) + ") " + notes[i]);
      any = true;
    }
    // The closing rule appears only when at least one note was printed.
    if (any) rule();
  }

  frame::Canvas& c_;
  const DrawingJob& job_;
  const OkelData& d_;
  int g_;
  GearValues v_;
  std::array<DrawingRecord, kRecordCount> r_;
};
}  // namespace

// The heading names the last written CAD code, or a generic title when none was written. The
// pair's sigla is split at 80 into at most two lines, and empty parts are dropped.
void printDrawingSheet(frame::Canvas& c, const DrawingJob& job, int g) {
  const std::string& code = job.gear(g).codeName;
  c.setBoxHeading(job.header + "  -  " + (code.empty() ? std::string("DATI  PER  IL  DISEGNO") : code));
  const auto s = output::splitSigla(job.data.pair.sigla, 80);
  std::vector<std::string> sigla;
  if (!s.first.empty()) sigla.push_back(s.first);
  if (!s.second.empty()) sigla.push_back(s.second);
  c.setSiglaLines(sigla);
  c.setPair(job.pair());
  c.setPrintTop(-5);
  c.setBreakY(255);
  // Ends any earlier document before the report starts; after printing, the device goes back to
  // the screen.
  c.endDocument();
  c.startReport();
  c.sPagS();
  Sheet(c, job, g).print();
  c.endDocument();
  c.setDevice(frame::Device::Screen);
}

}  // namespace okel::drawdata
