// Program start, headless options, chaining and print jobs.
#include "common/frame/program.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "common/frame/keys.h"
#include "common/frame/keyscript.h"
#include "common/frame/painter.h"

namespace okel::frame {

namespace {
// Takes the suite's options out of argv.
void takeOptions(int& argc, char** argv, std::string& keys, std::string& dump, bool& scripted, bool& noChain) {
  // out is the next slot to keep. argv[0] is never examined and always stays.
  int out = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // A bare "--keys" or "--dump" given as the last argument has no value, so it falls through and
    // is kept for QApplication.
    if (a == "--keys" && i + 1 < argc) {
      keys = argv[++i];
      scripted = true;
    } else if (a.rfind("--keys=", 0) == 0) {
      // 7 is the length of "--keys=". The same holds for "--dump=" below.
      keys = a.substr(7);
      scripted = true;
    } else if (a == "--dump" && i + 1 < argc) {
      dump = argv[++i];
    } else if (a.rfind("--dump=", 0) == 0) {
      dump = a.substr(7);
    } else if (a == "--no-chain") {
      noChain = true;
    } else {
      argv[out++] = argv[i];
    }
  }
  // The remaining arguments are packed to the front, and argv is null-terminated again at the new
  // count before QApplication reads it.
  argc = out;
  argv[argc] = nullptr;
}

// The presence of a display is judged only from these environment variables.
bool haveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

Qt::Key qtKeyFor(const ScriptStep& s) {
  switch (s.key) {
    case kKeyEnter: return Qt::Key_Return;
    case kKeyEsc: return Qt::Key_Escape;
    case kKeyTab: return Qt::Key_Tab;
    case kKeyBackspace: return Qt::Key_Backspace;
    case kKeyDelete: return Qt::Key_Delete;
    case kKeyPgUp: return Qt::Key_PageUp;
    case kKeyPgDn: return Qt::Key_PageDown;
    case kKeyHome: return Qt::Key_Home;
    case kKeyEnd: return Qt::Key_End;
    case kKeyLeft: return Qt::Key_Left;
    case kKeyUp: return Qt::Key_Up;
    case kKeyRight: return Qt::Key_Right;
    case kKeyDown: return Qt::Key_Down;
    default: break;
  }
  // F1 to F12 map in order, for example kKeyF1 + 4 maps to Qt::Key_F5.
  if (s.key >= kKeyF1 && s.key < kKeyF1 + 12) return static_cast<Qt::Key>(Qt::Key_F1 + (s.key - kKeyF1));
  const QString t = QString::fromStdString(s.text);
  if (t.isEmpty()) return Qt::Key_unknown;
  // Other keys take the upper-cased first character as the key code, so "a" maps to Qt::Key_A.
  // Empty text maps to Key_unknown.
  return static_cast<Qt::Key>(t.at(0).toUpper().unicode());
}

// Only these four control keys carry text in their key events; any other code gets empty text.
QString controlText(int code) {
  switch (code) {
    case kKeyEnter: return "\r";
    case kKeyEsc: return "\x1b";
    case kKeyTab: return "\t";
    case kKeyBackspace: return "\b";
    default: return {};
  }
}
}  // namespace

Program::Program(int& argc, char** argv, std::string name) : name_(std::move(name)) {
  takeOptions(argc, argv, keys_, dumpPath_, scripted_, noChain_);
  // The offscreen platform must be chosen before the QApplication is built. A platform the user
  // already set is left alone, and an interactive run with no display exits with status 1.
  if (!haveDisplay() && !std::getenv("QT_QPA_PLATFORM")) {
    if (!scripted_ && dumpPath_.empty()) {
      std::fprintf(stderr,
                   "%s: nessun display. Senza finestra il programma si usa con --keys, --no-chain e --dump "
                   "(no display: run it headless with --keys).\n",
                   name_.c_str());
      std::exit(1);
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  app_ = std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(name_));
  // One face for the whole window: the controls' default font is the screens' own.
  QApplication::setFont(qtFont({"Ms Sans Serif", 7.8, true}));
  // The form is created after app_ because widgets need a live QApplication. The destructor tears
  // them down in the reverse order.
  form_ = std::make_unique<Form>(canvas_);
  form_->setWindowTitle("Okel-Unev ");

  // Paper is measured at the resolution it is printed at: at 72 dpi the hinted
  // widths of an 11-point font come out a few per cent narrow.
  const UserScale paper{-30, -10, 203.4, 272.9};
  // The printer target is 203.4 mm at 600 dpi, which is about 4804.7 px across 203.4 units, so one
  // paper unit is one millimetre.
  constexpr double kPaperDpi = 600;
  canvas_.setMeasure([this, paper](const std::string& text, const FontSpec& font, Device device) {
    if (device == Device::Printer) return textWidthUnits(text, font, paper, 203.4 / 25.4 * kPaperDpi, kPaperDpi);
    // Screen text is measured against the window's current size, so the result follows resizing of
    // the form.
    return textWidthUnits(text, font, canvas_.screenPage().scale(), form_->width(), form_->logicalDpiX());
  });
  canvas_.setHeightMeasure([this, paper](const FontSpec& font, Device device) {
    if (device == Device::Printer) return textHeightUnits(font, paper, 272.9 / 25.4 * kPaperDpi, kPaperDpi);
    return textHeightUnits(font, canvas_.screenPage().scale(), form_->height(), form_->logicalDpiY());
  });
  // On a printer each finished page is its own job. Without one, the pages that one
  // command prints (a key or a click) go into one PDF, written when the command is done.
  canvas_.setJobSink([this](std::vector<Page> pages) {
    // With a printer, every job is sent at once, with no batching.
    if (printsOnPaper()) return deliverPrint(pages);
    // Only the first job of a command arms the zero timer. The flush runs once control returns to
    // the event loop, by which time later jobs have been appended.
    if (pendingPrint_.empty()) QTimer::singleShot(0, app_.get(), [this] { flushPrint(); });
    pendingPrint_.insert(pendingPrint_.end(), pages.begin(), pages.end());
  });
}

// The message always goes to stderr; the hook, when set, can also show it.
void Program::deliverPrint(const std::vector<Page>& pages) {
  const PrintOutcome r = printJob(pages, name_);
  std::cerr << name_ << ": " << r.message << "\n";
  if (printHook_) printHook_(r);
}

void Program::flushPrint() {
  if (pendingPrint_.empty()) return;
  std::vector<Page> pages;
  // Swapping empties the queue before delivery, so the timer firing after run() has already
  // flushed, or a second flush, finds nothing to send.
  pages.swap(pendingPrint_);
  deliverPrint(pages);
}

Program::~Program() {
  form_.reset();
  app_.reset();
}

std::filesystem::path Program::binDir() {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

int Program::run(const std::function<void()>& start) {
  // Pending events are processed so the window is shown and sized before start runs, because
  // measuring on the screen reads form_->width() and form_->height().
  form_->showMaximisedOnScreen();
  form_->activateWindow();
  QCoreApplication::processEvents();
  if (start) start();
  // start may already have ended the program, for example through startNext; in that case neither
  // the script nor the event loop runs.
  if (!ended_) {
    if (scripted_) {
      // A script that fails to parse or names a missing control sets exit status 2.
      if (!runScript()) status_ = 2;
    } else {
      QObject::connect(app_.get(), &QApplication::lastWindowClosed, [this] { ended_ = true; });
      app_->exec();
    }
  }
  // A script used up without an end: as if the window were closed.
  flushPrint();
  writeDump();
  return status_;
}

bool Program::runScript() {
  // A parse error stops the run before any step is carried out.
  const ParsedScript script = parseKeyScript(keys_);
  if (!script.error.empty()) {
    std::cerr << name_ << ": --keys: " << script.error << "\n";
    return false;
  }
  for (const auto& step : script.steps) {
    // end() during a step stops the script at the next step.
    if (ended_) break;
    // Events are processed before and after each step so repaints, zero timers such as the print
    // flush, and focus changes take effect in order.
    QCoreApplication::processEvents();
    switch (step.kind) {
      case ScriptStep::Kind::ClickBackground: form_->clickBackground(); break;
      case ScriptStep::Kind::Click:
        if (!form_->clickControl(step.target)) {
          std::cerr << name_ << ": --keys: nessun controllo \"" << step.target << "\" (no such control)\n";
          return false;
        }
        break;
      case ScriptStep::Kind::Key: {
        QWidget* target = form_->focusWidget();
        // When the focus widget is missing, hidden or disabled, keys go to the form's key box
        // instead.
        if (!target || target->isHidden() || !target->isEnabled()) target = form_->keyBox();
        QString text = QString::fromStdString(step.text);
        // Steps without text get the control text of Enter, Esc, Tab or Backspace, as a real
        // keyboard would send.
        if (text.isEmpty()) text = controlText(step.key);
        // The press and release are delivered synchronously to the target, in that order.
        QKeyEvent press(QEvent::KeyPress, qtKeyFor(step), Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKeyFor(step), Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &release);
        break;
      }
    }
    QCoreApplication::processEvents();
  }
  return true;
}

void Program::writeDump() {
  // A picture of the window too, for looking at a screen run headless.
  if (const char* shot = std::getenv("OKEL_SCREENSHOT")) form_->grab().save(QString::fromLocal8Bit(shot));
  if (dumpPath_.empty()) return;
  // The file is truncated each run. A write failure is only reported on stderr and does not change
  // the exit status.
  std::ofstream out(dumpPath_, std::ios::binary | std::ios::trunc);
  out << dumpPage(canvas_.screenPage()) << form_->dumpControls();
  if (!out) std::cerr << name_ << ": impossibile scrivere " << dumpPath_ << "\n";
}

void Program::end() {
  ended_ = true;
  // quit is deferred by a zero timer so the key being handled finishes before the event loop
  // stops.
  if (app_) QTimer::singleShot(0, app_.get(), &QCoreApplication::quit);
}

namespace {
StartResult startDetached(const std::filesystem::path& exe) {
  QFileInfo info(QString::fromStdString(exe.string()));
  // Checking first gives a message naming the missing file rather than a generic failure to start.
  if (!info.exists() || !info.isExecutable())
    return {false, "Il programma " + exe.filename().string() + " non si trova in " + exe.parent_path().string() + "."};
  // The program starts with no arguments, in this process's current directory, and does not stay
  // tied to this one.
  if (!QProcess::startDetached(info.absoluteFilePath(), {}, QDir::currentPath()))
    return {false, "Il programma " + exe.filename().string() + " non si può avviare."};
  return {true, {}};
}
}  // namespace

StartResult Program::startNext(const std::string& program) {
  // With --no-chain the next program is only announced, and this one ends as if it had started.
  if (noChain_) {
    std::cout << "next: " << program << std::endl;
    end();
    return {true, {}};
  }
  StartResult r = startDetached(binDir() / program);
  // This program ends only if the start succeeded; on failure it keeps running.
  if (r.ok) end();
  return r;
}

StartResult Program::startViewer(const std::string& program) {
  if (noChain_) {
    std::cout << "start: " << program << std::endl;
    return {true, {}};
  }
  return startDetached(binDir() / program);
}

StartResult Program::openDocument(const std::string& document) {
  const auto path = binDir() / document;
  // The existence check comes before the --no-chain shortcut, so a missing document fails even in
  // a headless run.
  if (!std::filesystem::exists(path)) return {false, "Il documento " + document + " non si trova in " + binDir().string() + "."};
  if (noChain_) {
    std::cout << "start: " << document << std::endl;
    return {true, {}};
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.string()))))
    return {false, "Nessun lettore PDF si è avviato per " + document + "."};
  return {true, {}};
}

void Program::wait(int ms) {
  // A nested event loop keeps painting and handling keys for ms milliseconds before returning.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void Program::beep() { QApplication::beep(); }

}  // namespace okel::frame
