// The notes and the tolerances of the selected gear, typed in the input boxes.
#include <algorithm>
#include <cmath>

#include "common/gearmath.h"
#include "common/numtext.h"
#include "drawdata/drawdata_screen.h"

namespace okel::drawdata {

namespace {
// True for an empty text as well as for one of blanks only, so an untouched box counts as blank.
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// A typed deviation as the number it reads (never NaN or infinite).
double typedValue(std::string text) {
  const double v = fp(text);
  return std::isfinite(v) ? v : 0;
}
// The report text of v without its first character, the same form drawingValue starts from; after
// Enter a box shows the deviation rewritten this way.
std::string shownBack(double v) { return fVq(v).substr(1); }
}  // namespace

// Choosing a gear always opens its first page of notes; its tolerances follow once both note pages
// have been stored.
void DrawdataScreen::selectGear(int g) {
  gear_ = g;
  showNotes(0);
}

void DrawdataScreen::showNotes(int first) {
  mode_ = Mode::Notes;
  noteFirst_ = first;
  noteSlot_ = 0;
  showScreenHead({"INPUT NOTE  per CAD e stampa. Se già assegnate, sono riproposte per eventuali correzioni.",
                  "Nel corso dell'input, se volete correggere una nota già introdotta, basta farvi un click.",
                  "Battete soltanto Invio per non introdurle o non modificarle; per farlo in seguito, ripetete 1 o 2.",
                  "Inserite parole chiave di vostra scelta per distinguere le note per il CAD."});
  const GearNotes& notes = job_.gear(gear_).notes;
  // Seven boxes per page: with first 0 they show notes 1 to 7, with first 7 notes 8 to 14, so
  // notes is read up to index first + 6.
  for (std::size_t i = 0; i < 7; ++i) {
    const std::size_t n = static_cast<std::size_t>(first) + i;
    form_.setLabelText(label_[i], std::to_string(n + 1) + " Nota n.");
    form_.setLabelVisible(label_[i], true);
    form_.setBoxText(box_[i], notes[n]);
    form_.setBoxVisible(box_[i], true);
  }
  form_.refresh();
  form_.focusBox(box_[0]);
}

void DrawdataScreen::storeNote(int slot) {
  const std::string text = form_.boxText(box_[static_cast<std::size_t>(slot)]);
  if (text.find('"') != std::string::npos) {
    // The notes files hold quoted texts: a double quote would end the note early.
    showNotes(noteFirst_);
    canvas_.setColor(frame::kRed);
    // The note is named by its number over both pages, e.g. slot 2 on the second page is note 7 +
    // 2 + 1 = 10.
    canvas_.printAt(0, 28,
                    "Niente virgolette nelle note!  Correggere la nota " + std::to_string(noteFirst_ + slot + 1) + ".");
    canvas_.setColor(frame::kBlack);
    noteSlot_ = slot;
    form_.setBoxText(box_[static_cast<std::size_t>(slot)], text);
    form_.refresh();
    form_.focusBox(box_[static_cast<std::size_t>(slot)]);
    return;
  }
  job_.gear(gear_).notes[static_cast<std::size_t>(noteFirst_ + slot)] = text;
  // Slots 0 to 5 move on to the next box of the same page; the page is redrawn first so the stored
  // text stays shown.
  if (slot < 6) {
    showNotes(noteFirst_);
    noteSlot_ = slot + 1;
    form_.focusBox(box_[static_cast<std::size_t>(slot + 1)]);
  } else if (noteFirst_ == 0) {
    showNotes(7);
  } else {
    showTolerances();
  }
}

// Tolerances

void DrawdataScreen::showTolerances() {
  mode_ = Mode::Tolerances;
  showScreenHead({std::string("INPUT TOLLERANZA  su diametro di testa") + (job_.pair() ? " e interasse" : "") + ".",
                  "Se sono già assegnate, vengono riproposte per eventuali correzioni.",
                  "Battete soltanto Invio se non volete introdurle o correggerle ora.",
                  "Se vorrete farlo in seguito, basterà ripetere la selezione 1 o 2."});
  const char* prompts[4] = {"Diametro di testa, scostamento superiore (in valore e segno!):",
                            "Diametro di testa, scostamento inferiore (in valore e segno!):",
                            "Interasse, scostamento superiore (in valore e segno!):",
                            "Interasse, scostamento inferiore (in valore e segno!):"};
  const TipTolerance& tip = job_.gear(gear_).tip;
  const std::string values[4] = {tip.given ? shownBack(tip.upper) : "", tip.given ? shownBack(tip.lower) : "",
                                 job_.centreToleranceGiven() ? shownBack(job_.centreUpper) : "",
                                 job_.centreToleranceGiven() ? shownBack(job_.centreLower) : ""};
  // The arrays hold four prompts and values, but only the first toleranceEntries() boxes are
  // filled.
  for (std::size_t i = 0; i < static_cast<std::size_t>(toleranceEntries()); ++i) {
    form_.setLabelText(label_[i], prompts[i]);
    form_.setBoxText(box_[i], values[i]);
  }
  // With entry_ at -1, showEntry(0) reveals just the first prompt.
  entry_ = -1;
  showEntry(0);
}

void DrawdataScreen::showEntry(int i) {
  if (i >= toleranceEntries()) return showCommands();
  // entry_ keeps the furthest entry reached, so boxes already revealed stay visible when an
  // earlier box is entered again.
  entry_ = std::max(entry_, i);
  for (int k = 0; k <= entry_ && k < toleranceEntries(); ++k) {
    form_.setLabelVisible(label_[static_cast<std::size_t>(k)], true);
    form_.setBoxVisible(box_[static_cast<std::size_t>(k)], true);
  }
  form_.refresh();
  form_.focusBox(box_[static_cast<std::size_t>(i)]);
}

void DrawdataScreen::enterTolerance(int i) {
  const int b = box_[static_cast<std::size_t>(i)];
  const std::string text = form_.boxText(b);
  TipTolerance& tip = job_.gear(gear_).tip;
  // A blank upper tip deviation clears both tip deviations and skips the lower one; only the first
  // box has this rule, a blank in any other box reads as 0.
  if (i == 0 && blank(text)) {  // no tip tolerance for this gear
    tip = TipTolerance{};
    form_.setBoxText(box_[1], "");
    return showEntry(2);
  }
  const double v = typedValue(text);
  form_.setBoxText(b, shownBack(v));
  if (i == 0) {
    tip.given = true;
    // The text is kept as typed, beside its value.
    tip.upperText = text;
    tip.upper = v;
  } else if (i == 1) {
    tip.lower = v;
  } else {
    double& target = i == 2 ? job_.centreUpper : job_.centreLower;
    // The centre distance is the pair's: codes and printouts made with the old
    // deviations no longer agree with the other gear's.
    if (target != v && produced_) job_.centreChanged = true;
    target = v;
  }
  showEntry(i + 1);
}

}  // namespace okel::drawdata
