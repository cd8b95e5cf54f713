// First pass of a shaved gear and the lines of the shaving analysis.
#include "machining/shaving_pass.h"

#include "common/files/az9f.h"
#include "common/gearmath.h"
#include "common/numtext.h"

namespace okel::machining {

// HaSMn is HarMn less KsS, so both lines describe the same cutter.
std::vector<std::string> shaverAddendumLines(const ShavingEngagement& e) {
  return {"Addendum nominale dell'utensile  HaS/Mn =" + fVq(fq4(e.HaSMn)),
          "o in altri termini: coefficiente di ribassamento  KsS =" + fVq(fq4(e.KsS)),
          "in riferimento all'addendum della dentiera di riferimento  (v. Har/Mn)."};
}

std::vector<std::string> shaverBottomLines(const ShavingEngagement& e, double Mn) {
  if (e.scrapes())
    return {"Sbarbatore inadatto: raschia il fondo dente!",
            "Cliccare su  ZS  per un utensile diverso, oppure battere  Esc  per rinunciare."};
  // The clearance per module times Mn gives mm: 0.25 with Mn 4 prints 1.000.
  return {"La testa dello sbarbatore passa a" + fVq(fq3(e.clearanceMn * Mn)) +
          " mm  dal fondo del vano tra i denti."};
}

std::vector<std::string> shavedLimitLines(const ShavingEngagement& e, int rootFlag) {
  std::vector<std::string> l;
  if (!e.underShaving) {
    l.push_back("Diametro limite dell'evolvente rasata verso il piede  Dpf =" + fVq(fq3(e.DpfMm)));
    // The rule note appears only for rootFlag 0; the under-shaving note below appears only for
    // rootFlag 1.
    if (rootFlag == 0) l.push_back("(NB: \u00E8 buona regola che sia  Dpf0 < Dpf < Dcf.)");
    return l;
  }
  l.push_back("Sottosbarbatura. Calcolo di Dpf e controllo grafico saranno fatti pi\u00F9 avanti.");
  if (rootFlag == 1) l.push_back("(Si noti che la sottosbarbatura \u00E8 opportuna, essendo i denti sottotagliati.)");
  return l;
}

std::vector<std::string> noGraphicsLines() {
  return {"Il programma non fa grafici n\u00E9 stampa per questo utensile ma i risultati sono validi.",
          "Prenderne nota e battere Esc, oppure correggere i dati o provare utensile diverso."};
}

std::vector<std::string> shaverFailureLines() {
  return {"    Il programma non \u00E8 in grado di esaminare l'utensile proposto.",
          "    Cliccare su  ZS  per modifiche, oppure battere  Esc  per uscire."};
}

Az9gFile shavingAz9g(const MachiningJob& job, const ShavingCutter& k, const ShavingEngagement& e,
                     const GroundProfile& p, std::pair<int, int> rot) {
  // Starts from the cut pass's record and overwrites the shaving fields; the mm lengths are
  // divided by Mn into per-module values.
  Az9gFile f = cutAz9g(job, {}, rot);
  const double Mn = job.record.Mn;
  f.underShaving = e.underShaving;
  f.rIntMn = p.crossing.rInt, f.thetaInt = p.crossing.thetaInt;
  f.alfaWShaving = e.alfaW;
  f.rFirstFinishMn = e.rsMn;
  f.shaverRwMn = e.rw0Mm / Mn, f.shaverRaMn = e.ra0Mm / Mn;
  f.shaverPsiA = e.psiA0, f.shaverZ0 = e.z0;
  f.shaverTipHelix = e.betaA0, f.gearRwShavingMn = e.rwMn;
  f.betaS = k.betaS, f.ZS = k.ZS, f.XS = k.XS, f.DaS = k.DaS, f.KsS = e.KsS, f.HaSMn = e.HaSMn;
  return f;
}

// The shaved profile needs the cut profile, so the cut analysis runs first; AZ9F, GRA and AZ9G are
// then written in that order, and the first failure stops the later writes.
ShavingPass runShavingPass(const std::filesystem::path& dir, const MachiningJob& job, const ShavingCutter& k,
                           const ShavingEngagement& e) {
  ShavingPass p;
  p.analysis = analyseCut(dir, job);
  if (p.analysis.outcome != CutOutcome::Done) return p;
  p.profile = shavedProfile(job.record, e, p.analysis.cut.points);
  // A profile failure writes no file and is kept apart from a file error, so the screen can show
  // the cutter's error lines.
  if (!p.profile.ok) {
    p.profileFailed = true;
    return p;
  }
  p.fileError = writeAz9f(dir, az9fFileName(job.g, 1), makeAz9f(p.profile));
  // These flags are read even when AZ9F failed, but they are used only by the writes that follow.
  const auto rot = rotGFlags(dir, job, false);
  if (!p.fileError) {
    // The GRA is built from the cut data and carries one profile; only its limit radius is
    // replaced by the shaved one.
    GraFile gra = cutGra(job, p.analysis.cut.rDpf0Mn, 0, 1, rot);
    gra.rDpfMn = p.profile.rDpfMn;
    p.fileError = writeGra(dir, graFileName(job.g), gra);
  }
  if (!p.fileError) p.fileError = writeAz9g(dir, az9gFileName(job.g), shavingAz9g(job, k, e, p.profile, rot));
  return p;
}

}  // namespace okel::machining
