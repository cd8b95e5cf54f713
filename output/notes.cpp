// Notes on the geometry: the pair table, the single-gear table and the additions.
#include "output/notes.h"

#include <algorithm>

#include "output/geometry.h"

namespace okel::output {

namespace {

// Notes are appended, so the order of the calls is the order of the page.
void add(std::vector<Note>& to, NoteId id, std::vector<std::string> lines) { to.push_back({id, std::move(lines)}); }

// Involute limit against the contact at the root of one gear of the pair.
void rootContactNotes(std::vector<Note>& n, const GearGeometry& g, double DcfL, double Mn, bool pinion) {
  const double DpfR = g.root.DpfR;
  // No note is added without DpfR, with a flagged root, or when DpfR is at least 0.1 Mn below the
  // contact limit. For example, with Mn 4 and DcfL 50: DpfR 49.7 differs by 0.3, which is under
  // 0.4, so "possible false contact" is noted, and DpfR 50.2 gives "false contact".
  if (DpfR == 0 || DcfL - DpfR >= 0.1 * Mn || g.root.rootFlag != 0) return;
  if (DpfR > DcfL) {
    add(n, pinion ? NoteId::FalseContactPinion : NoteId::FalseContactWheel,
        {pinion ? "- Falso contatto al piede del pignone !" : "- Falso contatto al piede della ruota !"});
  } else {
    add(n, pinion ? NoteId::PossibleFalseContactPinion : NoteId::PossibleFalseContactWheel,
        {pinion ? "- Eventualità pratica di falso contatto al piede del pignone"
                : "- Eventualità pratica di falso contatto al piede della ruota"});
  }
}

void pairNotes(std::vector<Note>& n, const GeometryResult& r, const OkelData& d) {
  const double Mn = d.Mn;
  const GearGeometry& g1 = r.gear(1);
  const GearGeometry& g2 = r.gear(2);
  // For an internal pair, the wheel gets no near-base note and no root contact note.
  const bool external = !r.internal;
  if (g1.root.rootFlag == 1) add(n, NoteId::UndercutPinion, {"- Sottotaglio del pignone"});
  if (g2.root.rootFlag == 1) add(n, NoteId::UndercutWheel, {"- Sottotaglio della ruota"});
  // The contact is near the base circle when there is no DpfR and the contact limit is less than
  // 0.05 Mn above db.
  if (g1.root.DpfR == 0 && r.result(5) - g1.db < 0.05 * Mn)
    add(n, NoteId::NearBasePinion, {"- Contatto in prossimità del cerchio base del pignone"});
  if (external && g2.root.DpfR == 0 && r.result(6) - g2.db < 0.05 * Mn)
    add(n, NoteId::NearBaseWheel, {"- Contatto in prossimità del cerchio base della ruota"});
  rootContactNotes(n, g1, r.result(5), Mn, true);
  if (external) rootContactNotes(n, g2, r.result(6), Mn, false);
  // Results 19 and 20 are the tip thicknesses of the pinion and the wheel. Each is compared with
  // 0.3 Mn.
  if (r.result(19) < 0.3 * Mn) add(n, NoteId::ThinTipPinion, {"- Spessore di testa del pignone: scarso"});
  if (r.result(20) < 0.3 * Mn) add(n, NoteId::ThinTipWheel, {"- Spessore di testa della ruota: scarso"});
  // A spur pair is graded twice on epsAlfa: below 1.075 it is insufficient, below 1.15 it is low.
  // A helical pair gets only the 1.075 check, plus the overlap checks on epsBeta at 0.75 and 1.
  if (d.beta == 0) {
    if (r.epsAlfa < 1.075) add(n, NoteId::ContactRatioInsufficient, {"- Rapporto di condotta insufficiente !"});
    else if (r.epsAlfa < 1.15) add(n, NoteId::ContactRatioLow, {"- Rapporto di condotta scarso"});
  } else {
    if (r.epsAlfa < 1.075) add(n, NoteId::TransverseContactRatioLow, {"- Rapporto di condotta trasversale scarso"});
    if (r.epsBeta < 0.75) add(n, NoteId::OverlapVeryLow, {"- Rapporto di ricoprimento di fascia assai scarso"});
    else if (r.epsBeta < 1) add(n, NoteId::OverlapLow, {"- Rapporto di ricoprimento di fascia scarso"});
  }
  // Counting the notes before the clearance checks lets the shaper-cutter reminder follow only
  // when at least one of the four tip notes was added.
  const std::size_t before = n.size();
  const double c1 = r.result(1), c2 = r.result(2);
  // A negative tip clearance is interference. A clearance from 0 up to 0.08 Mn is very scarce.
  if (c1 < 0) add(n, NoteId::TipInterferencePinion, {"- Interferenza sulla testa del pignone !"});
  else if (c1 < 0.08 * Mn) add(n, NoteId::TipClearancePinion, {"- Gioco sulla testa del pignone: assai scarso"});
  if (c2 < 0) add(n, NoteId::TipInterferenceWheel, {"- Interferenza sulla testa della ruota !"});
  else if (c2 < 0.08 * Mn) add(n, NoteId::TipClearanceWheel, {"- Gioco sulla testa della ruota: assai scarso"});
  if (n.size() > before)
    add(n, NoteId::CheckTipClearancesShaper,
        {" (In caso di costruzione con utensile-pignone ricontrollare i giochi di testa)"});
}

void singleNotes(std::vector<Note>& n, const GeometryResult& r, const OkelData& d) {
  // A single gear is held as gear 2.
  const GearGeometry& g = r.gear(2);
  if (g.root.rootFlag == 1 && !g.formMachined) add(n, NoteId::Undercut, {"- Sottotaglio"});
  const double SaNL = r.result(20);
  // For example, with Mn 2 on a helical gear: SaNL 0.3 is under 0.4 and is thin. SaNL 0.6 is at
  // least 0.4 but under 0.7, so it gets the hardening note.
  if (SaNL < 0.2 * d.Mn) {
    add(n, NoteId::ThinTip, {"- Spessore di testa scarso !"});
  } else if (SaNL < (d.beta == 0 ? 0.3 : 0.35) * d.Mn) {
    add(n, NoteId::ThinTipHardening, {"- Spessore di testa: scarso in caso d'indurimento di superficie"});
  }
}

void additions(std::vector<Note>& n, const GeometryResult& r, const OkelData& d) {
  // The pinion's form-machining note exists only for a pair. The wheel's note is also added for a
  // single gear.
  if (r.pair && r.gear(1).formMachined)
    add(n, NoteId::FormMachinedPinion,
        {"Tener conto che per il pignone è prevista la lavorazione di forma!",
         "Non funzionerà il grafico dell'inviluppo del dente."});
  const GearGeometry& g2 = r.gear(2);
  if (g2.formMachined) {
    std::vector<std::string> lines{"Tener conto che per la ruota è prevista la lavorazione di forma!"};
    // The warning about the envelope graph is added only when s is positive.
    if (g2.s > 0) lines.push_back("Non funzionerà il grafico dell'inviluppo del dente.");
    add(n, NoteId::FormMachinedWheel, std::move(lines));
  }
  for (int gi : {1, 2}) {
    const GearGeometry& g = r.gear(gi);
    const GearBlock& b = d.gear(gi);
    // Gears that are not computed, are form machined, or have a negative s are skipped.
    if (!g.computed || g.formMachined || g.s < 0) continue;
    // Semitopping is asked for with tipKind 1 but has no chamfer dedendum Hpf0.
    if (b.tipKind == 1 && b.Hpf0 == 0)
      add(n, NoteId::SemitoppingWithoutToolData,
          {g.name, "NB:  creatore e inviluppo saranno disegnati per dente senza semitopping,",
           "non essendo noti i relativi dati di utensile."});
  }
}

}  // namespace

NotesPage geometryNotes(const GeometryResult& r, const OkelData& d) {
  NotesPage page;
  page.heading = r.pair ? "Note sulla geometria dell'ingranaggio:" : "Note sulla geometria della dentatura:";
  if (r.pair) pairNotes(page.notes, r, d);
  else singleNotes(page.notes, r, d);
  additions(page.additions, r, d);
  return page;
}

void addModificationNote(NotesPage& page, int modCount, int outCount, bool hasArchivePath) {
  // Equal counters mean nothing changed since the last output, so no note is added.
  if (modCount == outCount) return;
  add(page.additions, NoteId::Modifications,
      {"Poiché si sono fatte modifiche, si raccomanda di fare o rifare",
       std::string("la stampa dei dati generali e particolari voluti") +
           (hasArchivePath ? "." : " e di registrare il file di dati.")});
}

std::vector<std::string> NotesPage::lines() const {
  std::vector<std::string> out{heading};
  // The no-notes line depends only on the table notes: it appears even when additions follow.
  if (notes.empty()) out.push_back(kNoNotes);
  for (const auto* group : {&notes, &additions})
    for (const Note& note : *group) out.insert(out.end(), note.lines.begin(), note.lines.end());
  return out;
}

bool NotesPage::has(NoteId id) const {
  auto match = [id](const Note& n) { return n.id == id; };
  // Both lists are searched, so the result holds for a note kept in either one.
  return std::any_of(notes.begin(), notes.end(), match) || std::any_of(additions.begin(), additions.end(), match);
}

}  // namespace okel::output
