// The program window: work area, commands, prompts, boxes and the key box.
#include "common/frame/form.h"

#include <cstdio>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "common/frame/keys.h"
#include "common/frame/painter.h"

namespace okel::frame {

namespace {
// Only the first '&' counts, and its following character is upper-cased: "&open" gives 'O' (79). A
// caption without '&', or one ending in it, gives 0.
int hotKeyOf(const std::string& caption) {
  const auto amp = caption.find('&');
  if (amp == std::string::npos || amp + 1 >= caption.size()) return 0;
  return upperKey(static_cast<unsigned char>(caption[amp + 1]));
}

// Only spaces are stripped, not tabs. An all-space string gives an empty one.
std::string trimmed(std::string s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string withoutAmpersand(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '&') out += c;
  return out;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

int keyCodeOf(const QKeyEvent& e) {
  const QString t = e.text();
  // An ASCII character wins over the key: Enter sends "\r" and so gives 13 here. Delete sends 127,
  // which is left out so that it falls to the switch and gives kKeyDelete (1046).
  if (!t.isEmpty() && t.at(0).unicode() < 128 && t.at(0).unicode() != 127) return upperKey(t.at(0).unicode());
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Escape: return kKeyEsc;
    case Qt::Key_Backspace: return kKeyBackspace;
    case Qt::Key_Tab: return kKeyTab;
    case Qt::Key_Delete: return kKeyDelete;
    case Qt::Key_PageUp: return kKeyPgUp;
    case Qt::Key_PageDown: return kKeyPgDn;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    default: break;
  }
  // The F keys are consecutive in Qt, so F5 gives 1112 + 4 = 1116. Any other key, including a
  // non-ASCII character, gives 0.
  if (e.key() >= Qt::Key_F1 && e.key() <= Qt::Key_F12) return kKeyF1 + (e.key() - Qt::Key_F1);
  return 0;
}

// Only the key box filters keys at first; each button and box added later installs the same
// filter, so every key reaches eventFilter. With no focus of its own, the form leaves the keys to
// those children.
Form::Form(Canvas& canvas) : canvas_(canvas) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFocusPolicy(Qt::NoFocus);
  keyBox_ = new QLineEdit(this);
  keyBox_->setObjectName("keyBox");
  keyBox_->setFrame(false);
  keyBox_->installEventFilter(this);
}

Form::~Form() = default;

void Form::showMaximisedOnScreen() {
  // Window managers may ignore a maximise request: size to the screen first.
  if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
  // The screen width must be stored before applyFonts, which picks the fonts from it. placeAll
  // comes after showMaximized so that placeRect reads the final size.
  canvas_.setScreenWidth(width());
  applyFonts();
  showMaximized();
  placeAll();
  focusKeyBox();
}

int Form::addButton(const std::string& caption, Place place, int hotKey) {
  auto* b = new QPushButton(QString::fromStdString(caption), this);
  // The object name and the id both come from the size before push_back, so the third button is
  // "button2" with id 2.
  b->setObjectName(QString::fromStdString("button" + std::to_string(buttons_.size())));
  b->installEventFilter(this);
  b->setAutoDefault(false);
  const int id = static_cast<int>(buttons_.size());
  // A hot key of 0 falls back to the '&' letter of the caption. That letter is 0 too when the
  // caption has none.
  buttons_.push_back({b, place, hotKey ? hotKey : hotKeyOf(caption), caption});
  // The hot key is read at click time, so a later setButtonCaption takes effect. The click goes
  // straight to the dispatcher, not through dispatch.
  QObject::connect(b, &QPushButton::clicked, this, [this, id] {
    keyCode_ = buttons_[static_cast<std::size_t>(id)].hotKey;
    if (dispatcher_) dispatcher_(keyCode_);
  });
  b->setFont(commandFont_);
  b->setGeometry(placeRect(place));
  b->show();
  return id;
}

void Form::setButtonCaption(int id, const std::string& caption, int hotKey) {
  auto& b = buttons_.at(static_cast<std::size_t>(id));
  b.caption = caption;
  // The hot key is recomputed as in addButton, so a new caption without a given key takes its own
  // '&' letter.
  b.hotKey = hotKey ? hotKey : hotKeyOf(caption);
  b.widget->setText(QString::fromStdString(caption));
}
void Form::setButtonEnabled(int id, bool e) { buttons_.at(static_cast<std::size_t>(id)).widget->setEnabled(e); }
void Form::setButtonVisible(int id, bool v) { buttons_.at(static_cast<std::size_t>(id)).widget->setVisible(v); }
bool Form::buttonEnabled(int id) const { return buttons_.at(static_cast<std::size_t>(id)).widget->isEnabled(); }
std::string Form::buttonCaption(int id) const { return buttons_.at(static_cast<std::size_t>(id)).caption; }
void Form::focusButton(int id) { buttons_.at(static_cast<std::size_t>(id)).widget->setFocus(); }

int Form::addLabel(const std::string& text, Place place) {
  auto* l = new QLabel(QString::fromStdString(text), this);
  l->setObjectName(QString::fromStdString("label" + std::to_string(labels_.size())));
  // No font of its own, so applyFonts keeps giving the label promptFont_.
  labels_.push_back({l, place, std::nullopt});
  l->setFont(promptFont_);
  l->setGeometry(placeRect(place));
  l->show();
  return static_cast<int>(labels_.size()) - 1;
}
void Form::setLabelText(int id, const std::string& t) {
  labels_.at(static_cast<std::size_t>(id)).widget->setText(QString::fromStdString(t));
}
void Form::setLabelVisible(int id, bool v) { labels_.at(static_cast<std::size_t>(id)).widget->setVisible(v); }
void Form::setLabelPlace(int id, Place place) {
  auto& l = labels_.at(static_cast<std::size_t>(id));
  l.place = place;
  l.widget->setGeometry(placeRect(place));
}
void Form::setLabelColor(int id, Color c) {
  // The style sheet is replaced whole, so a background set by setLabelStyle is dropped here.
  labels_.at(static_cast<std::size_t>(id))
      .widget->setStyleSheet(QString("color: rgb(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b));
}

void Form::setLabelStyle(int id, const FontSpec& font, Color text, std::optional<Color> background) {
  auto& l = labels_.at(static_cast<std::size_t>(id));
  l.font = font;
  l.widget->setFont(qtFont(font));
  QString css = QString("color: rgb(%1,%2,%3);").arg(text.r).arg(text.g).arg(text.b);
  if (background) css += QString(" background: rgb(%1,%2,%3);").arg(background->r).arg(background->g).arg(background->b);
  l.widget->setStyleSheet(css);
  // Centring is set only with a background. A later call without one does not undo it.
  if (background) l.widget->setAlignment(Qt::AlignCenter);
}

int Form::addBox(const std::string& objectName, Place place, int label) {
  auto* e = new QLineEdit(this);
  e->setObjectName(QString::fromStdString(objectName));
  e->installEventFilter(this);
  boxes_.push_back({e, place, label});
  e->setFont(promptFont_);
  e->setGeometry(placeRect(place));
  e->show();
  return static_cast<int>(boxes_.size()) - 1;
}
std::string Form::boxText(int id) const { return boxes_.at(static_cast<std::size_t>(id)).widget->text().toStdString(); }
void Form::setBoxText(int id, const std::string& t) {
  boxes_.at(static_cast<std::size_t>(id)).widget->setText(QString::fromStdString(t));
}
void Form::setBoxVisible(int id, bool v) { boxes_.at(static_cast<std::size_t>(id)).widget->setVisible(v); }
void Form::setBoxPlace(int id, Place place) {
  auto& b = boxes_.at(static_cast<std::size_t>(id));
  b.place = place;
  b.widget->setGeometry(placeRect(place));
}
// isHidden reports only an explicit hide, so a box shown but on a window not yet shown still
// counts as visible.
bool Form::boxVisible(int id) const { return boxes_.at(static_cast<std::size_t>(id)).widget->isHidden() == false; }
void Form::setBoxEnabled(int id, bool e) { boxes_.at(static_cast<std::size_t>(id)).widget->setEnabled(e); }
bool Form::boxEnabled(int id) const { return boxes_.at(static_cast<std::size_t>(id)).widget->isEnabled(); }
void Form::focusBox(int id) {
  auto* w = boxes_.at(static_cast<std::size_t>(id)).widget;
  // A hidden widget cannot take the focus, so the box is shown first.
  w->show();
  w->setFocus();
}

void Form::createStandardLayout() {
  // Five commands 0.18 wide, 0.19 apart. They stay hidden until sCommSi shows the ones with a
  // caption.
  for (double x : {0.03, 0.22, 0.41, 0.60, 0.79}) {
    const int id = addButton("", {x, 0.08, 0.18, 0.05});
    setButtonVisible(id, false);
    standardButtons_.push_back(id);
  }
  fileLabel_ = addLabel("", {0.10, 0.12, 0.80, 0.04});
  fileBox_ = addBox("fileBox", {0.10, 0.15, 0.82, 0.03}, fileLabel_);
  const double tops[] = {0.22, 0.31, 0.40, 0.49, 0.58, 0.67, 0.76};
  for (int i = 0; i < 7; ++i) {
    standardLabels_.push_back(addLabel("", {0.10, tops[i], 0.80, 0.04}));
    // Each box sits 0.03 below its prompt and is named box1 to box7. It is linked to that prompt
    // so that clickControl can find it by the prompt's text.
    standardBoxes_.push_back(addBox("box" + std::to_string(i + 1), {0.10, tops[i] + 0.03, 0.82, 0.03}, standardLabels_.back()));
  }
  sCommNo();
}

void Form::sLabNo() {
  for (auto& l : labels_) l.widget->hide();
  for (auto& b : boxes_) b.widget->hide();
  // Clearing the screen page empties the work area; update repaints it.
  canvas_.screenPage().clear();
  update();
}

void Form::sCommNo() {
  for (auto& b : buttons_) b.widget->hide();
  if (fileLabel_ >= 0) labels_[static_cast<std::size_t>(fileLabel_)].widget->hide();
  if (fileBox_ >= 0) boxes_[static_cast<std::size_t>(fileBox_)].widget->hide();
  sLabNo();
}

void Form::sCommSi(int firstButton) {
  sLabNo();
  // Only commands with a caption are shown, whatever setButtonVisible set before.
  for (auto& b : buttons_)
    if (!b.caption.empty()) b.widget->show();
  if (firstButton >= 0) focusButton(firstButton);
  else if (!buttons_.empty()) buttons_.front().widget->setFocus();
}

void Form::focusKeyBox() { keyBox_->setFocus(); }

void Form::refresh() { update(); }

void Form::applyFonts() {
  const int w = canvas_.screenWidth();
  const int base = baseFontSize(w);
  // Above 1000 pixels the fonts follow baseFontSize (commands 2 points larger); at 1000 or below
  // both are fixed at 7.8 bold.
  commandFont_ = w > 1000 ? qtFont({"Times New Roman", static_cast<double>(base + 2), true})
                          : qtFont({"Ms Sans Serif", 7.8, true});
  promptFont_ = w > 1000 ? qtFont({"Ms Sans Serif", static_cast<double>(base), false})
                         : qtFont({"Ms Sans Serif", 7.8, true});
  for (auto& b : buttons_) b.widget->setFont(commandFont_);
  // A label with its own font (setLabelStyle) keeps it.
  for (auto& l : labels_) l.widget->setFont(l.font ? qtFont(*l.font) : promptFont_);
  for (auto& b : boxes_) b.widget->setFont(promptFont_);
}

QRect Form::placeRect(const Place& p) const {
  const double W = width(), H = height();
  // Example: {0.10, 0.15, 0.82, 0.03} in a 1000×800 window gives (100, 120, 820, 24). Width and
  // height stay at least 1 pixel.
  return QRect(static_cast<int>(p.x * W), static_cast<int>(p.y * H), std::max(1, static_cast<int>(p.w * W)),
               std::max(1, static_cast<int>(p.h * H)));
}

void Form::placeAll() {
  const double H = height();
  for (auto& b : buttons_) b.widget->setGeometry(placeRect(b.place));
  for (auto& l : labels_) l.widget->setGeometry(placeRect(l.place));
  for (auto& b : boxes_) b.widget->setGeometry(placeRect(b.place));
  // The key box: no visible height, at the bottom.
  keyBox_->setGeometry(0, static_cast<int>(0.99 * H), 1, 1);
}

void Form::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const Page& page = canvas_.screenPage();
  const Color bg = page.background();
  p.fillRect(rect(), QColor(bg.r, bg.g, bg.b));
  // The background is filled over the whole window before the page's operations are drawn on it.
  renderPage(p, page, QRectF(rect()));
}

void Form::resizeEvent(QResizeEvent*) { placeAll(); }

void Form::mousePressEvent(QMouseEvent*) { clickBackground(); }

void Form::clickBackground() {
  // Only a stored code above 10 (Enter, letters, named keys) triggers the handler. The code goes
  // back to 0 first, so the handler sees 0. The key box gets the focus back in every case.
  if (keyCode_ > 10) {
    keyCode_ = 0;
    if (backgroundClick_) backgroundClick_();
  }
  focusKeyBox();
}

void Form::dispatch(int code) {
  // With a printout open, '*' ends the document and is neither stored nor dispatched.
  if (code == kKeyStar && canvas_.printoutOpen()) {
    canvas_.endDocument();
    return;
  }
  keyCode_ = code;
  if (dispatcher_) dispatcher_(code);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  // The click handler runs, but the press is not consumed: it falls through to the base filter, so
  // the box still gets it.
  if (event->type() == QEvent::MouseButtonPress && boxClickHandler_) {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
      if (watched == boxes_[i].widget) boxClickHandler_(static_cast<int>(i));
  }
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int code = keyCodeOf(*static_cast<QKeyEvent*>(event));
  if (code == 0) return QWidget::eventFilter(watched, event);
  if (watched == keyBox_) {
    // keyCode_ still holds the previous key here. After an Esc, the next key ends the program and
    // is not dispatched.
    if (keyCode_ == kKeyEsc && endAfterEsc_) {
      endAfterEsc_();
      return true;
    }
    dispatch(code);
    // The key box is emptied after each key, so its text never builds up.
    keyBox_->clear();
    return true;
  }
  for (const auto& b : buttons_) {
    if (watched == b.widget) {
      // Keys on a focused command are consumed, so Space reaches the dispatcher as 32 instead of
      // clicking it.
      dispatch(code);
      return true;
    }
  }
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    if (watched == boxes_[i].widget) {
      // The box handler decides: true swallows the key, false lets the box edit with it.
      if (boxKeyHandler_ && boxKeyHandler_(static_cast<int>(i), code)) return true;
      return QWidget::eventFilter(watched, event);
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool Form::clickControl(const std::string& name) {
  for (auto& b : buttons_) {
    if (!b.widget->isHidden() && startsWith(trimmed(withoutAmpersand(b.caption)), name)) {
      // A disabled match is not clicked but still ends the search with true.
      if (b.widget->isEnabled()) b.widget->click();
      return true;
    }
  }
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    auto& b = boxes_[i];
    if (b.widget->isHidden() || b.label < 0) continue;
    const auto* l = labels_[static_cast<std::size_t>(b.label)].widget;
    // Boxes are matched by the trimmed text of their linked prompt. Boxes without a prompt are
    // skipped.
    if (startsWith(trimmed(l->text().toStdString()), name)) {
      b.widget->setFocus();
      if (boxClickHandler_) boxClickHandler_(static_cast<int>(i));
      return true;
    }
  }
  // The last pass matches the object name exactly ("box3", "fileBox", "keyBox", "button0"). A
  // button is clicked; any other widget gets the focus and, if it is a box, the click handler.
  for (auto* w : findChildren<QWidget*>()) {
    if (w->objectName().toStdString() != name) continue;
    if (auto* pb = qobject_cast<QPushButton*>(w)) {
      if (pb->isEnabled()) pb->click();
      return true;
    }
    w->setFocus();
    for (std::size_t i = 0; i < boxes_.size(); ++i)
      if (boxes_[i].widget == w && boxClickHandler_) boxClickHandler_(static_cast<int>(i));
    return true;
  }
  return false;
}

std::string Form::dumpControls() const {
  std::string out;
  for (const auto& b : buttons_) {
    if (b.widget->isHidden()) continue;
    // Example line: "button", the caption with its '&', then "enabled" or "disabled",
    // tab-separated.
    out += "button\t" + b.caption + "\t" + (b.widget->isEnabled() ? "enabled" : "disabled") + "\n";
  }
  for (const auto& l : labels_)
    if (!l.widget->isHidden()) out += "label\t" + l.widget->text().toStdString() + "\n";
  for (const auto& b : boxes_)
    if (!b.widget->isHidden())
      out += "box\t" + b.widget->objectName().toStdString() + "\t" + b.widget->text().toStdString() + "\n";
  // Where each visible box stands, in fractions of the window.
  char buf[96];
  for (const auto& b : boxes_) {
    if (b.widget->isHidden()) continue;
    // Each place is printed with four decimals after the box's object name, e.g.
    // "place\tbox1\t0.1000\t0.2500\t0.8200\t0.0300".
    std::snprintf(buf, sizeof buf, "\t%.4f\t%.4f\t%.4f\t%.4f\n", b.place.x, b.place.y, b.place.w, b.place.h);
    out += "place\t" + b.widget->objectName().toStdString() + buf;
  }
  return out;
}

}  // namespace okel::frame
