// The one window of a program: the work area (the canvas's screen page) with
// command buttons, labels and input boxes placed by fractions of the window and
// re-placed on resize, and the invisible key box that catches the keys.
#pragma once

#include <QFont>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/frame/canvas.h"

class QPushButton;
class QLabel;
class QLineEdit;

namespace okel::frame {

// A place in fractions of the window: left, top, width, height.
struct Place {
  double x = 0, y = 0, w = 0, h = 0;
};

class Form : public QWidget {
 public:
  explicit Form(Canvas& canvas);
  ~Form() override;

  // The program's dispatcher: called with the upper-cased key code of a key
  // typed in the key box or on a focused button, or the hot key of a clicked button.
  void setDispatcher(std::function<void(int)> d) { dispatcher_ = std::move(d); }
  // Called for each key typed in an input box (code as for the dispatcher);
  // returning true keeps the key from the box.
  void setBoxKeyHandler(std::function<bool(int box, int code)> h) { boxKeyHandler_ = std::move(h); }
  // Called when an input box is clicked (by the mouse or a script).
  void setBoxClickHandler(std::function<void(int box)> h) { boxClickHandler_ = std::move(h); }
  // Called on a click on the background when the key code was above 10, after
  // the key code went back to 0.
  void setBackgroundClick(std::function<void()> h) { backgroundClick_ = std::move(h); }
  // Ends the program when a key reaches the key box while the stored code is 27.
  void setEndOnKeyAfterEsc(std::function<void()> endProgram) { endAfterEsc_ = std::move(endProgram); }

  int keyCode() const { return keyCode_; }
  void setKeyCode(int k) { keyCode_ = k; }

  // Commands. The hot key is the letter after '&' in the caption unless given.
  int addButton(const std::string& caption, Place place, int hotKey = 0);
  void setButtonCaption(int id, const std::string& caption, int hotKey = 0);
  void setButtonEnabled(int id, bool enabled);
  void setButtonVisible(int id, bool visible);
  bool buttonEnabled(int id) const;
  std::string buttonCaption(int id) const;
  int buttonCount() const { return static_cast<int>(buttons_.size()); }
  void focusButton(int id);

  int addLabel(const std::string& text, Place place);
  void setLabelText(int id, const std::string& text);
  void setLabelVisible(int id, bool visible);
  void setLabelPlace(int id, Place place);
  void setLabelColor(int id, Color c);
  // A label with a font of its own, text colour and background (a flat panel).
  void setLabelStyle(int id, const FontSpec& font, Color text, std::optional<Color> background = std::nullopt);

  // label: the prompt that goes with the box (for clicks by its text), or -1.
  int addBox(const std::string& objectName, Place place, int label = -1);
  std::string boxText(int id) const;
  void setBoxText(int id, const std::string& text);
  void setBoxVisible(int id, bool visible);
  void setBoxPlace(int id, Place place);
  void focusBox(int id);
  bool boxVisible(int id) const;
  // A disabled box shows its text but takes no focus (a script click still
  // reaches the click handler, which can ask boxEnabled).
  void setBoxEnabled(int id, bool enabled);
  bool boxEnabled(int id) const;

  // The layout most screens share: five commands at 8% of the height, seven
  // prompt/box pairs and the file-name prompt. Returns nothing; the ids are
  // standardButton(i), standardLabel(i), standardBox(i) (i from 0), fileLabel, fileBox.
  void createStandardLayout();
  int standardButton(int i) const { return standardButtons_.at(static_cast<std::size_t>(i)); }
  int standardLabel(int i) const { return standardLabels_.at(static_cast<std::size_t>(i)); }
  int standardBox(int i) const { return standardBoxes_.at(static_cast<std::size_t>(i)); }
  int fileLabel() const { return fileLabel_; }
  int fileBox() const { return fileBox_; }

  // Hides every label and input box and clears the work area.
  void sLabNo();
  // Hides every command and the file-name prompt, then sLabNo.
  void sCommNo();
  // sLabNo, shows every command and gives the focus to the first one (or to
  // the given one).
  void sCommSi(int firstButton = -1);

  // The key box takes the focus.
  void focusKeyBox();
  // Repaints the work area after the canvas changed.
  void refresh();

  // The control a click script names: a visible command whose caption (without
  // '&', trimmed) starts with name, else a visible box whose label starts with
  // it, else the control with that object name. Returns false when none.
  bool clickControl(const std::string& name);
  void clickBackground();

  // The visible controls as dump lines.
  std::string dumpControls() const;
  QLineEdit* keyBox() const { return keyBox_; }

  // Sizes and places the window on the screen's available area, maximised.
  void showMaximisedOnScreen();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Button {
    QPushButton* widget;
    Place place;
    int hotKey;
    std::string caption;
  };
  struct Label {
    QLabel* widget;
    Place place;
    std::optional<FontSpec> font;  // when not the window's
  };
  struct Box {
    QLineEdit* widget;
    Place place;
    int label = -1;  // the prompt that stands above it, when any
  };
  void placeAll();
  void applyFonts();
  QRect placeRect(const Place& p) const;
  void dispatch(int code);

  Canvas& canvas_;
  std::vector<Button> buttons_;
  std::vector<Label> labels_;
  std::vector<Box> boxes_;
  std::vector<int> standardButtons_, standardLabels_, standardBoxes_;
  int fileLabel_ = -1, fileBox_ = -1;
  QLineEdit* keyBox_ = nullptr;
  QFont commandFont_, promptFont_;
  int keyCode_ = 0;
  std::function<void(int)> dispatcher_;
  std::function<bool(int, int)> boxKeyHandler_;
  std::function<void(int)> boxClickHandler_;
  std::function<void()> backgroundClick_;
  std::function<void()> endAfterEsc_;
};

// The key code of a key event: the character's code (upper-cased for letters),
// or 1000 + the classic virtual-key code for keys without one; 0 when none.
int keyCodeOf(const class QKeyEvent& e);

}  // namespace okel::frame
