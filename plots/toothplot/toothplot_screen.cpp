// The toothplot screen: option page, keys of its own, the picture.
#include "plots/toothplot/toothplot_screen.h"

#include "common/frame/keys.h"
#include "common/numtext.h"

namespace okel::toothplot {

namespace {
// The profile as cut is drawn in blue and the finished profile in red.
const frame::Color kCutColour{0, 0, 170};
const frame::Color kFinishedColour{200, 0, 0};
constexpr double kMarkMm = 0.5;  // radius of the marks on the final profile, paper

std::string failureText(const FileError& e) { return e.message(); }
}  // namespace

// Positions are fractions of the form. The buttons and the hint label are made visible by
// drawOptions.
ToothplotScreen::ToothplotScreen(frame::Program& program) : Viewer(program, {}) {
  toothButton_ = form().addButton("&Dente", {0.30, 0.86, 0.18, 0.05});
  spaceButton_ = form().addButton("&Vano", {0.52, 0.86, 0.18, 0.05});
  hintLabel_ =
      form().addLabel("Fate  click  sull'opzione  o  battete  la  lettera  evidenziata", {0.25, 0.92, 0.6, 0.04});
}

// An empty string means success. On failure the title and the message are joined by '\n', which
// Viewer::start splits into separate lines of the failure page.
std::string ToothplotScreen::load() {
  auto job = loadToothJob(".");
  if (!job) return std::string(kMissingFileTitle) + "\n" + failureText(job.error());
  job_ = *job;
  return {};
}

// Recomputed by Viewer::restart, so toggling fillet_ takes effect only through restart.
plots::Framing ToothplotScreen::framing() const { return fillet_ ? filletFraming(job_) : pictureFraming(job_); }

void ToothplotScreen::drawPicture(plots::Plot& plot) {
  // The helix angle is passed only when the normal section is chosen; beta 0 gives the transverse
  // section.
  const plots::NormalSection section{viewState().normal ? job_.beta : 0, job_.rrefMn()};
  // The fillet is looked at in its space.
  const View view = fillet_ ? View::Space : view_;
  // The finished profile is drawn only when the job asks for finishing and a finishing profile has
  // been loaded.
  const bool finished = job_.finish != 0 && job_.finished.has_value();
  // Right side, then mirrored. The cut profile gets its flank and tip land; the finished profile
  // gets only its flank.
  for (int side : {1, -1}) {
    plot.polyline(flank(job_.cut.points, job_.z, view, side, section), kCutColour);
    plot.polyline(tipLand(job_.cut.points, job_.z, view, side, section), kCutColour);
    if (finished) plot.polyline(flank(job_.finished->points, job_.z, view, side, section), kFinishedColour);
  }
  // Marks are drawn only on paper, and only when marking is switched on with 'O'.
  if (!plot.paper() || !viewState().mark) return;
  // The final profile marked point by point on paper.
  const auto& finalPoints = finished ? job_.finished->points : job_.cut.points;
  for (int side : {1, -1})
    for (const auto& p : flank(finalPoints, job_.z, view, side, section)) plot.mark(p.x, p.y, kMarkMm);
}

// The profile number appears only while comparing finishing profiles and after one has been shown;
// the paper and screen versions differ only in leading spaces.
std::vector<std::string> ToothplotScreen::captionLines(bool paper) const {
  std::vector<std::string> lines = {"Dente  e  Vano", job_.gearName};
  if (fillet_) lines.push_back("Fillet  a  fondo  vano");
  if (!job_.results() && shown_ > 0)
    lines.push_back((paper ? "       Profilo  n. " : "         Profilo n. ") + fVq(shown_));
  return lines;
}

std::vector<std::string> ToothplotScreen::scaleExplanation() const {
  std::vector<std::string> lines = {"La scala scelta automaticamente dal programma può essere modificata",
                                    "per qualunque motivo di opportunità, ad esempio per unificare",
                                    "le scale del pignone e della ruota."};
  if (!fillet_) lines.push_back("E' lecita una scala con decimali, ad es.  1.5  per grandi moduli.");
  return lines;
}

// With results, only the fillet key is added; while comparing, the profile range is added, plus
// '0' once a profile is shown.
std::vector<plots::MemoItem> ToothplotScreen::extraMemoItems() const {
  std::vector<plots::MemoItem> items = {{"D", "ente    "}, {"V", "ano    "}};
  if (job_.results()) {
    items.push_back({"F", "illet    "});
  } else {
    items.push_back({"1", " ... " + std::to_string(job_.gra.profileCount) + " profili    "});
    if (shown_ > 0) items.push_back({"0", " scelta    "});
  }
  return items;
}

// Blank entries print nothing but still advance a line through sL0y.
void ToothplotScreen::drawOptions() {
  frame::Canvas& c = canvas();
  c.sLxy(0, 6);
  c.setLineStep(1);
  std::vector<std::string> lines = {
      "UNEV:  Grafici del dente o del vano di dentature finite",
      job_.gearName,
      "",
      "Scala e coordinate del grafico:",
      "  -  il valore assegnato per la scala vale per la stampa su carta in A4",
      "  -  per gli stampati il programma indipendente printcal tara la scala",
      "  -  in video le coordinate si equilibrano chiamando il programma screencal",
      "",
      plots::kOptionsLine,
      "-  riAvvio:   a   oppure tasto Invio",
      plots::kScaleLine,
      "-  riga  di  Promemoria:   p   (prima battuta = No,  seconda = Sì) ",
  };
  if (job_.helical()) {
    lines.push_back(plots::kTransverseSectionLine);
    lines.push_back(plots::kNormalSectionLine1);
    lines.push_back(plots::kNormalSectionLine2);
  }
  lines.push_back(plots::kMarkFinalLine);
  lines.push_back(plots::kPrintLine);
  lines.push_back("-  dettaglio  del  Fillet  a  fondo  vano:   f   (prima battuta = Sì,  seconda = No)");
  if (!job_.results())
    lines.push_back("-  profili di finitura:   1 ... " + std::to_string(job_.gra.profileCount) +
                    "   (0 = scelta del profilo visto e uscita)");
  lines.push_back("-  uscita:   tasto  Esc");
  for (const std::string& line : lines) {
    if (!line.empty()) c.print(line);
    c.sL0y();
  }
  form().setButtonVisible(toothButton_, true);
  form().setButtonVisible(spaceButton_, true);
  form().setLabelVisible(hintLabel_, true);
  form().focusKeyBox();
}

// Codes arrive already uppercased by Viewer::key, so 'd' and 'v' also work; any other key on the
// options page is ignored.
void ToothplotScreen::optionKey(int code) {
  if (code == 'D')
    showView(View::Tooth);
  else if (code == 'V')
    showView(View::Space);
}

// Leaving the fillet detail and calling restart recomputes the framing and the automatic scale for
// the new view.
void ToothplotScreen::showView(View view) {
  view_ = view;
  fillet_ = false;
  restart();
}

// The first Esc in the fillet detail returns to the full picture. Otherwise false is returned, so
// the viewer leaves or ends the program.
bool ToothplotScreen::escape() {
  if (!fillet_) return false;
  fillet_ = false;
  restart();
  return true;
}

bool ToothplotScreen::pictureKey(int code) {
  if (code == 'D' || code == 'V') {
    showView(code == 'D' ? View::Tooth : View::Space);
    return true;
  }
  // With results, only 'F' is taken and it toggles the fillet detail; digits fall through as
  // unhandled.
  if (job_.results()) {
    if (code != 'F') return false;
    fillet_ = !fillet_;
    restart();
    return true;
  }
  // '0' is consumed even when no profile has been shown yet.
  if (code == '0') {
    if (shown_ > 0) chooseShownProfile();
    return true;
  }
  // Only single digits are read, and a digit above profileCount is consumed without effect.
  if (code >= '1' && code <= '9') {
    const int k = code - '0';
    if (k <= job_.gra.profileCount) showProfile(k);
    return true;
  }
  return false;
}

// Calls showPicture rather than restart, so scale and offsets stay the same and successive
// profiles are compared at one scale. A load failure goes to the failure page.
void ToothplotScreen::showProfile(int k) {
  auto f = loadFinishingProfile(".", job_, k);
  if (!f) return fail({kMissingFileTitle, failureText(f.error())});
  job_.finished = *f;
  shown_ = k;
  showPicture();
}

// The program ends only after the chosen profile is written successfully; an error goes to the
// failure page instead.
void ToothplotScreen::chooseShownProfile() {
  if (const auto err = writeChosenProfile(".", job_, shown_)) return fail({failureText(*err)});
  program().end();
}

}  // namespace okel::toothplot
