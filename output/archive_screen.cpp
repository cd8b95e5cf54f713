// Opening an archive copy at the start of a new job: the path prompt, the copy's
// sigla and memo with the semitopping warnings, then the calculation.
#include "common/files/archive.h"
#include "output/output_screen.h"
#include "output/report_texts.h"
#include "output/sigla.h"

namespace okel::output {

namespace {
const char* const kPathPrompt =
    "   Input percorso e nome del file (ad es.:  a:nome   oppure:  \\directory\\subdir.\\nome  ecc.)";

// Strips only leading and trailing spaces, so an all-space entry gives an empty string. For
// example, "  a:nome " has its first non-space at 2 and its last at 7, so it yields the 6
// characters "a:nome".
std::string trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
}  // namespace

// Draws the archive page from scratch, with the path prompt and an emptied, focused file box. The
// phase is set first so that it already reads ArchivePath when the page appears.
void OutputScreen::askArchivePath() {
  phase_ = Phase::ArchivePath;
  form_.sCommNo();
  canvas_.sScalV();
  canvas_.screenPage().text(0, 5, "     Lettura di un file di dati", canvas_.screenTextFont());
  form_.setLabelText(form_.fileLabel(), kPathPrompt);
  form_.setLabelVisible(form_.fileLabel(), true);
  form_.setBoxText(form_.fileBox(), "");
  form_.setBoxVisible(form_.fileBox(), true);
  form_.focusBox(form_.fileBox());
  form_.refresh();
}

// Handles three outcomes. Empty input goes back to the menu with state kNoArchive. A failed open
// keeps the user on this page. A successful open moves on to the summary.
void OutputScreen::archiveEntered() {
  const std::string typed = trimmed(form_.boxText(form_.fileBox()));
  if (typed.empty()) {  // nothing to open: back to the menu
    job_.record.state = state::kNoArchive;
    handOver("menu", false);
    return;
  }
  // A non-empty result is an error whose message is shown in red. Otherwise the summary is drawn
  // from job_.data.
  if (auto err = openArchiveCopy(job_, typed)) {
    canvas_.sScalV();
    const frame::FontSpec font = canvas_.screenTextFont();
    frame::Page& page = canvas_.screenPage();
    page.text(0, 5, "     Lettura di un file di dati", font);
    page.text(0, 30, "File non trovato o non leggibile: " + err->message(), font, frame::kRed);
    page.text(0, 36, "Correggere l'indicazione del file, oppure click sulla casella e Invio per tornare al menu.",
              font);
    // The box is emptied, so pressing Enter on it unchanged reaches the empty-input branch above
    // and returns to the menu, as the red text promises.
    form_.setBoxText(form_.fileBox(), "");
    form_.focusBox(form_.fileBox());
    form_.refresh();
    return;
  }
  showArchiveSummary();
}

void OutputScreen::showArchiveSummary() {
  phase_ = Phase::ArchiveLoaded;
  const OkelData& d = job_.data;
  canvas_.sScalV();
  canvas_.screenPage().text(0, 5, "     Lettura di un file di dati", canvas_.screenTextFont());
  canvas_.sLxy(0, 30);
  // Prints s at column x on the current row, then sets a line step of 1 and calls sL0y. Each call
  // therefore ends a row.
  auto line = [&](const std::string& s, double x = 0) {
    canvas_.printAt(x, canvas_.y(), s);
    canvas_.setLineStep(1);
    canvas_.sL0y();
  };
  // A sigla with an empty first line counts as no sigla at all. The second line is printed only
  // when it has text.
  const SiglaLines sigla = splitSigla(d.pair.sigla);
  if (sigla.first.empty()) {
    line("Nessuna sigla");
  } else {
    line("Sigla:");
    line(sigla.first, 5);
    if (!sigla.second.empty()) line(sigla.second, 5);
  }
  if (d.pair.memo.empty()) {
    line("Nessun promemoria");
  } else {
    line("Promemoria:");
    line(d.pair.memo, 5);
  }
  // Only the first half of the sentence is bold. The normal font is restored before the rest, so
  // every later line prints in the normal font.
  const frame::FontSpec normal = canvas_.font();
  frame::FontSpec bold = normal;
  bold.bold = true;
  canvas_.setFont(bold);
  canvas_.printAt(0, canvas_.y(), "Se il file non è quello desiderato,");
  canvas_.setFont(normal);
  canvas_.print("  click sulla casella.");
  canvas_.setLineStep(1);
  canvas_.sL0y();
  // The rule is drawn after a full step. The step then drops to half for the warnings block.
  canvas_.line(-3, canvas_.y(), 157, canvas_.y());
  canvas_.setLineStep(0.5);
  canvas_.sL0y();
  // Gear 1 exists only for a pair. A warning appears only for a gear with tipState above 1 and
  // tipKind 1 or 3. For example, tipKind 3 with tipState 2 warns, while tipKind 2 never does.
  for (int g : {1, 2}) {
    if (g == 1 && !d.isPair()) continue;
    const GearBlock& b = d.gear(g);
    if (b.tipState <= 1 || (b.tipKind != 1 && b.tipKind != 3)) continue;
    line(gearName(g, d.isPair(), d.sign2));
    line("AVVISO:  è previsto semitopping, ma è stato registrato un diametro");
    line("limite DaL dovuto a coniugazione, più restrittivo del semitopping.");
    // This extra line appears only when the gear has a nonzero Hpf0.
    if (b.Hpf0 != 0) line("Il valore consegue ad una precedente analisi dei problemi di costruzione.");
    line("Se si vuol fare il disegno del dente, è necessario reintrodurre DaL");
    line("quale limite di semitopping, e riesaminare le condizioni di costruzione.");
  }
  canvas_.setLineStep(0.5);
  canvas_.sL0y();
  line("Battere Invio", 90);
  form_.refresh();
  // Focus goes to the key box last, so the "Battere Invio" keystroke lands there.
  form_.focusKeyBox();
}

}  // namespace okel::output
