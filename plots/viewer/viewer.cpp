// The viewer's state, its keys and the screen pages (picture, typed scale,
// error condition, failure).
#include "plots/viewer/viewer.h"

#include <algorithm>
#include <cmath>

#include "common/frame/keys.h"
#include "common/numtext.h"

namespace okel::plots {

namespace {
constexpr double kScreenLine = 2;  // pixels
// The pages of text (typed scale, messages) use the report's work area.
constexpr frame::UserScale kTextArea{-17.5, 0, 190, 125};
}  // namespace

Viewer::Viewer(frame::Program& program, ViewerOptions options)
    : program_(program), form_(program.form()), canvas_(program.canvas()), options_(options) {}

// The order matters: widgets and handlers first, then CODICI is read or created, then the
// program's load. Either failure ends on the failure page before any picture is drawn.
void Viewer::start() {
  scaleLabel_ = form_.addLabel("Input la scala voluta e battere Invio", {0.1, 0.55, 0.6, 0.04});
  scaleBox_ = form_.addBox("scala", {0.1, 0.6, 0.2, 0.035}, scaleLabel_);
  form_.setDispatcher([this](int code) { key(code); });
  form_.setBoxKeyHandler([this](int, int code) { return scaleBoxKey(code); });
  program_.setPrintHook([this](const frame::PrintOutcome& r) { note_ = r.message; });
  form_.sCommNo();

  const auto codici = readOrCreateCodici();
  if (!codici) return fail({codici.error().message()});
  codici_ = *codici;
  const std::string failure = load();
  if (!failure.empty()) {
    std::vector<std::string> lines;
    // at <= size keeps a trailing empty line: "A\nB" gives "A","B" and "A\n" gives "A","". When
    // there is no '\n', npos is clamped to size.
    for (std::size_t at = 0; at <= failure.size();) {
      const std::size_t end = std::min(failure.find('\n', at), failure.size());
      lines.push_back(failure.substr(at, end - at));
      at = end + 1;
    }
    return fail(lines);
  }
  if (hasOptions()) return showOptions();
  restart();
}

// The centre is the framing's centre shifted by the user's offsets dx and dy, in module units.
PlotWindow Viewer::window() const {
  PlotWindow w;
  w.mn = moduleMm();
  w.n = state_.n;
  w.kv = codici_.screenScale();
  w.cx = framing_.cx + state_.dx;
  w.cy = framing_.cy + state_.dy;
  return w;
}

// Page units are millimetres of paper centred on 0,0, where Plot puts the window's centre. With kv
// = 1, halfW is about 154.09 and halfH about 115.38.
frame::UserScale Viewer::screenScale() const {
  // Millimetres of paper about the picture's centre: the screen shows the sheet's
  // 105 mm of half height widened to H / 0.91, and 1.46754 kv times it across.
  const double halfW = kHalfWidthRatio * codici_.screenScale() * kSheetHalfHeight;
  const double halfH = kSheetHalfHeight / kScreenHeightRatio;
  return {-halfW, -halfH, 2 * halfW, 2 * halfH};
}

std::string Viewer::sectionName() const { return state_.normal ? "Sezione normale" : "Sezione trasversale"; }

std::string Viewer::scaleText() const { return "    Scala    " + fVq(state_.n) + "/ 1"; }

std::vector<std::string> Viewer::scaleLines() const {
  std::vector<std::string> lines = {scaleText()};
  if (helical()) lines.push_back(sectionName());
  return lines;
}

std::vector<std::string> Viewer::scaleExplanation() const {
  return {"La scala scelta automaticamente dal programma può essere modificata"};
}

void Viewer::key(int code) {
  // Letters are uppercased, so every letter key works in either case.
  code = frame::upperKey(code);
  switch (mode_) {
    case Mode::Failed:
      // On the failure page only Esc acts; when leave() declines, the program ends.
      if (code == frame::kKeyEsc && !leave()) program_.end();
      return;
    case Mode::Error:
      if (code == frame::kKeyEsc) return leave() ? void() : program_.end();
      if (code == frame::kKeyEnter || code == 'A') restart();
      return;
    case Mode::Options:
      if (code == frame::kKeyEsc) return leave() ? void() : program_.end();
      optionKey(code);
      return;
    // Only Esc is handled here; Enter in the scale box goes through scaleBoxKey.
    case Mode::ScaleBox:
      if (code == frame::kKeyEsc) showPicture();
      return;
    case Mode::Picture:
      pictureKeyDefault(code);
      return;
  }
}

void Viewer::pictureKeyDefault(int code) {
  // The note is cleared on every key, so a message lasts for one picture only.
  note_.clear();
  if (code == frame::kKeyEsc) {
    if (escape() || leave()) return;
    return program_.end();
  }
  if (code == frame::kKeyEnter) {
    if (enterToOptions()) return showOptions();
    return restart();
  }
  // With programKeysFirst, the program's keys override the default letters and digits below;
  // otherwise pictureKey gets only the keys left unhandled at the end.
  if (options_.programKeysFirst && pictureKey(code)) return;
  if (options_.zoomKeys) {
    switch (code) {
      case 'Z':
        return askScale();
      case 'A':
        // Zoom-mode shifts are fixed: 0.02 module units vertically, 0.05 horizontally.
        state_.dy += 0.02;
        return showPicture();
      case 'B':
        state_.dy -= 0.02;
        return showPicture();
      case 'D':
        state_.dx += 0.05;
        return showPicture();
      case 'S':
        state_.dx -= 0.05;
        return showPicture();
      default:
        break;
    }
  } else if (code == 'A') {
    return restart();
  } else if (code == 'S') {
    return askScale();
  }
  if (options_.keypad) {
    const double step = options_.moveStep;
    switch (code) {
      case '1':
        // Keypad zooming never lowers the scale below 1.
        state_.n = std::max(1.0, state_.n - 1);
        return showPicture();
      case '3':
        state_.n = std::max(1.0, state_.n - 5);
        return showPicture();
      case '7':
        state_.n += 1;
        return showPicture();
      case '9':
        state_.n += 5;
        return showPicture();
      case '2':
        state_.dy -= step;
        return showPicture();
      case '8':
        state_.dy += step;
        return showPicture();
      case '4':
        state_.dx -= step;
        return showPicture();
      case '6':
        state_.dx += step;
        return showPicture();
      case '5':
        note_ = scaleText();
        return showPicture();
      default:
        break;
    }
  }
  switch (code) {
    case 'P':
      state_.memo = !state_.memo;
      return showPicture();
    case 'M':
      return print();
    case 'T':
    case 'N':
      // T and N do nothing on a spur gear.
      if (!helical()) return;
      state_.normal = code == 'N';
      return showPicture();
    case 'O':
      state_.mark = !state_.mark;
      note_ = state_.mark ? "Profilo finale marcato nella stampa." : "Profilo finale non marcato nella stampa.";
      return showPicture();
    default:
      break;
  }
  if (pictureKey(code)) return;
}

// Resets everything derived from the framing. For example, h = 2, mn = 3, k = 0.95 gives 0.95 *
// 105 / 3 / 2 = 16.625 before fq0 and the minimum of 1.
void Viewer::restart() {
  resetPicture();
  framing_ = framing();
  state_.n = scaleFor(framing_.h, moduleMm(), framing_.k);
  state_.dx = state_.dy = 0;
  showPicture();
}

void Viewer::showOptions() {
  mode_ = Mode::Options;
  form_.sCommNo();
  canvas_.setScreenScale(kTextArea);
  canvas_.sScalV();
  drawOptions();
  form_.refresh();
}

void Viewer::showPicture() {
  mode_ = Mode::Picture;
  form_.sCommNo();
  const frame::UserScale s = screenScale();
  canvas_.setScreenScale(s);
  canvas_.sScalV();
  const PlotWindow w = window();
  // A window that cannot be placed goes straight to the error condition without drawing.
  if (!std::isfinite(w.cx) || !std::isfinite(w.cy) || !(w.mn > 0)) return errorCondition();
  try {
    // The clip rectangle is the screen scale's own rectangle, so nothing is drawn outside the
    // visible page.
    Plot plot(canvas_.screenPage(), w, 0, 0, {s.left, s.left + s.width, s.top, s.top + s.height}, kScreenLine, false);
    drawPicture(plot);
  } catch (const std::exception&) {
    return errorCondition();
  }
  const frame::FontSpec font = canvas_.screenTextFont();
  // Falls back to a step of 6 when the canvas reports no text height.
  const double step = canvas_.textHeight() > 0 ? canvas_.textHeight() * 1.15 : 6;
  drawCaptions(canvas_.screenPage(), s.left + 4, s.top + 3, step, font);
  // The memo line sits 2.2 caption steps above the bottom edge, drawn after the picture so it lies
  // on top.
  if (state_.memo) drawMemoLine(canvas_, s.left + 4, s.top + s.height - 2.2 * step, memoItems());
  form_.refresh();
  form_.focusKeyBox();
}

// Program captions come first, then the scale and section lines, then any pending note.
void Viewer::drawCaptions(frame::Page& page, double x, double y, double step, const frame::FontSpec& font) {
  std::vector<std::string> lines = captionLines(false);
  for (std::string& line : scaleLines()) lines.push_back(std::move(line));
  if (!note_.empty()) lines.push_back(note_);
  for (const std::string& line : lines) {
    page.text(x, y, line, font);
    y += step;
  }
}

// A non-empty ownMemoItems replaces the whole default line. Otherwise Esc always comes last, with
// its "USCITA:" prefix.
std::vector<MemoItem> Viewer::memoItems() const {
  std::vector<MemoItem> items = ownMemoItems();
  if (!items.empty()) return items;
  if (options_.zoomKeys) {
    items = {{"Z", "oom    "}, {"A", " "}, {"B", " "}, {"D", " "}, {"S", " sposta    "}};
  } else {
    items = {{"A", "vvio    "}, {"S", "cala    "}};
  }
  items.push_back({"P", "romemoria    "});
  if (helical()) {
    items.push_back({"T", "rasversale    sez. "});
    items.push_back({"N", "ormale    "});
  }
  items.push_back({"M", "pa    "});
  for (const MemoItem& m : extraMemoItems()) items.push_back(m);
  items.push_back({"Esc", "", "USCITA:  "});
  return items;
}

void Viewer::askScale(const std::string& warning) {
  mode_ = Mode::ScaleBox;
  form_.sCommNo();
  canvas_.setScreenScale(kTextArea);
  canvas_.sScalV();
  canvas_.sLxy(0, 25);
  canvas_.setLineStep(1.2);
  for (const std::string& line : scaleExplanation()) {
    canvas_.print(line);
    canvas_.sL0y();
  }
  if (!warning.empty()) {
    canvas_.sL0y();
    canvas_.setColor(frame::kRed);
    canvas_.print(warning);
    canvas_.setColor(frame::kBlack);
  }
  form_.setLabelVisible(scaleLabel_, true);
  form_.setBoxText(scaleBox_, "");
  form_.setBoxVisible(scaleBox_, true);
  form_.refresh();
  form_.focusBox(scaleBox_);
}

// Returning false lets the box handle ordinary typing. Only Esc and Enter are taken, and only in
// ScaleBox mode.
bool Viewer::scaleBoxKey(int code) {
  if (mode_ != Mode::ScaleBox) return false;
  if (code == frame::kKeyEsc) {
    showPicture();
    return true;
  }
  if (code != frame::kKeyEnter) return false;
  std::string text = form_.boxText(scaleBox_);
  const double n = fp(text);
  // A rejected entry beeps and redraws the page with the warning; askScale also empties the box.
  if (!(n > 0) || !std::isfinite(n)) {
    program_.beep();
    askScale("La scala deve essere un numero positivo.");
    return true;
  }
  // Unlike restart, a typed scale keeps the current offsets, and decimals are accepted.
  state_.n = n;
  showPicture();
  return true;
}

void Viewer::errorCondition() {
  mode_ = Mode::Error;
  form_.sCommNo();
  canvas_.setScreenScale(kTextArea);
  canvas_.sScalV();
  canvas_.printAt(10, 50, "Siamo in condizione di errore.");
  canvas_.printAt(10, 50 + 2 * canvas_.lineHeight(), "Battere INVIO oppure  A  per ripristinare.");
  form_.refresh();
  form_.focusKeyBox();
}

void Viewer::fail(const std::vector<std::string>& lines) {
  mode_ = Mode::Failed;
  form_.sCommNo();
  canvas_.setScreenScale(kTextArea);
  canvas_.sScalV();
  canvas_.sLxy(0, 40);
  canvas_.setLineStep(1.2);
  for (const std::string& line : lines) {
    canvas_.print(line);
    canvas_.sL0y();
  }
  canvas_.sL0y();
  canvas_.print("Battere  Esc  per uscire.");
  form_.refresh();
  form_.focusKeyBox();
}

}  // namespace okel::plots
