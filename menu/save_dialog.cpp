// The archive dialog of the menu.
#include "menu/save_dialog.h"

#include <ctime>

#include "common/files/archive.h"
#include "common/files/okel.h"
#include "common/frame/keys.h"

namespace okel::menu {

using frame::kKeyEnter;
using frame::kKeyEsc;

namespace {
const char* const kWrongPath = "  Per il file da registrare: percorso errato! CORREGGERE  ";
}  // namespace

// Example: 13:05:07 local time gives 13·3600 + 5·60 + 7 = 47107.
int secondsOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

SaveDialog::SaveDialog(frame::Program& program, Controls controls, std::function<void(const std::string&)> message,
                       std::function<void()> done)
    : program_(program), c_(controls), message_(std::move(message)), done_(std::move(done)) {}

void SaveDialog::showPrompt(int i, const std::string& label, const std::string& content) {
  frame::Form& f = program_.form();
  f.setLabelText(c_.label[i], label);
  f.setLabelVisible(c_.label[i], true);
  f.setBoxText(c_.box[i], content);
  f.focusBox(c_.box[i]);
}

void SaveDialog::begin() {
  // Without a readable OKEL the dialog never opens: step_ stays None, so box keys and clicks are
  // ignored.
  auto gear = readOkel(okelPath());
  if (!gear) {
    message_(gear.error().message());
    return;
  }
  sigla_ = gear->pair.sigla, path_ = gear->pair.archivePath, memo_ = gear->pair.memo;
  replaceConfirmed_.clear();
  frame::Form& f = program_.form();
  // All buttons are hidden while the dialog runs; the menu's refresh after finish shows them
  // again.
  for (int i = 0; i < f.buttonCount(); ++i) f.setButtonVisible(i, false);
  frame::Page& page = program_.canvas().screenPage();
  page.clear();
  page.text(0, 8, "   Registrazione di un file di dati per archivio", program_.canvas().screenTextFont());
  f.refresh();
  step_ = Step::Sigla;
  showPrompt(0,
             sigla_.empty() ? "  SIGLA dell'ingranaggio (Invio a vuoto se non si dà)"
                            : "  SIGLA dell'ingranaggio (Invio se va bene, o correggere e Invio)",
             sigla_);
}

void SaveDialog::onBoxClick(int box) {
  // A click on a box empties it and drops any pending replace confirmation, so the next Enter on
  // an existing file asks again.
  if (!active()) return;
  for (int i = 0; i < 3; ++i)
    if (box == c_.box[i]) program_.form().setBoxText(box, "");
  replaceConfirmed_.clear();
}

bool SaveDialog::onBoxKey(int box, int code) {
  if (!active()) return false;
  frame::Form& f = program_.form();
  if (code == kKeyEsc) {  // the user changed his mind: nothing is written
    finish();
    message_("Registrazione annullata.");
    return true;
  }
  // Only Enter moves the dialog forward; any other key is reported as not taken.
  if (code != kKeyEnter) return false;
  const std::string text = f.boxText(box);
  switch (step_) {
    case Step::Sigla:
      // Each step answers Enter only in its own box; Enter in any other box is not taken.
      if (box != c_.box[0]) return false;
      if (text.find('"') != std::string::npos) {
        f.setLabelText(c_.label[0], " Sigla   -   NIENTE VIRGOLETTE !");
        f.setBoxText(box, "");
        return true;
      }
      sigla_ = text;
      step_ = Step::Path;
      pathLabel_ = path_.empty() ? "  Percorso e NOME del file (esempi:  a:nome  oppure  \\dir\\subd\\nome  -  Invio)"
                                 : "  Percorso e NOME del file (esempi: a:nome , \\dir\\subd\\nome - Invio - Click cancella)";
      showPrompt(1, pathLabel_, path_);
      return true;
    case Step::Path: {
      if (box != c_.box[1]) return false;
      const ArchiveNameCheck check = checkArchiveName(text);
      using V = ArchiveNameCheck::Verdict;
      // Quote and Example verdicts empty the box and show the reason on the path label. Other
      // refusals, and an empty name, keep the text and report on the menu's message lines.
      if (check.verdict == V::Quote || check.verdict == V::Example) {
        f.setLabelText(c_.label[1], check.message);
        f.setBoxText(box, "");
        return true;
      }
      if (check.verdict != V::Ok || text.empty()) {
        message_(text.empty() ? "  Percorso e NOME del file: manca il nome." : check.message);
        return true;
      }
      switch (archiveTarget(archiveFilePath(text))) {
        case ArchiveTarget::NotWritable:
          f.setLabelText(c_.label[1], kWrongPath);
          return true;
        case ArchiveTarget::Existing:
          // Another copy, perhaps of another gear: replaced only on a second Enter.
          if (replaceConfirmed_ != text) {
            // Example: Enter on an existing 'a:x' stores it and asks, and a second Enter on 'a:x'
            // replaces the file. Any other name that already exists is asked about from the start.
            replaceConfirmed_ = text;
            program_.beep();
            f.setLabelText(c_.label[1], "  Il file esiste già: per sostituirlo battere di nuovo Invio, "
                                        "altrimenti correggere il nome.");
            return true;
          }
          break;
        case ArchiveTarget::New:
          break;
      }
      replaceConfirmed_.clear();
      f.setLabelText(c_.label[1], pathLabel_);  // no question or refusal left over
      path_ = text;
      step_ = Step::Memo;
      showPrompt(2,
                 memo_.empty() ? "  Promemoria (Invio a vuoto per non darne)"
                               : "  Promemoria (Invio conferma, oppure correggere, click cancella)",
                 memo_);
      return true;
    }
    case Step::Memo:
      if (box != c_.box[2]) return false;
      if (text.find('"') != std::string::npos) {
        f.setLabelText(c_.label[2], " Promemoria   -   NIENTE VIRGOLETTE !");
        f.setBoxText(box, "");
        return true;
      }
      memo_ = text;
      write();
      return true;
    case Step::None: break;
  }
  return false;
}

void SaveDialog::write() {
  // OKEL is read again at writing time rather than reusing what begin read.
  auto gear = readOkel(okelPath());
  if (!gear) {
    finish();
    message_(gear.error().message());
    return;
  }
  OkelData d = *gear;
  // The archive copy drops the tail, stores Dm1 in block15[4] and the time-of-day key in
  // block99[0][0], then carries the new tag and memo.
  d.tail.reset();
  d.block15[4] = d.Dm1;
  d.block99[0][0] = archiveKey(secondsOfDay());
  d.pair.sigla = sigla_;
  d.pair.memo = memo_;
  // The archive is written first; OKEL gets the new path only after that write succeeds.
  if (auto err = writeArchive(archiveFilePath(path_), d, path_)) {
    if (err->kind == FileError::Kind::ValueNotWritable) {
      // The gear itself holds a value no file can carry: no path helps.
      finish();
      message_(err->message());
      return;
    }
    // Any other failure returns to the path step with the dialog still open and the typed path
    // left in its box.
    frame::Form& f = program_.form();
    f.setLabelText(c_.label[1], kWrongPath);
    step_ = Step::Path;
    f.focusBox(c_.box[1]);
    return;
  }
  d.pair.archivePath = path_;
  // OKEL is rewritten with the tag, memo and path. If that write fails, the error is reported
  // after the dialog closes, with the archive copy already written.
  const auto err = writeOkel(okelPath(), d);
  finish();
  message_(err ? err->message() : "Copia d'archivio registrata: " + path_);
}

void SaveDialog::finish() {
  step_ = Step::None;
  frame::Form& f = program_.form();
  for (int i = 0; i < 3; ++i) f.setLabelVisible(c_.label[i], false), f.setBoxVisible(c_.box[i], false);
  program_.canvas().screenPage().clear();
  f.refresh();
  // done_ runs last, after the controls are hidden and the page cleared, so the menu's refresh
  // redraws over an empty page.
  done_();
}

}  // namespace okel::menu
