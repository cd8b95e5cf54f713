// Loading the job of profiles, TOT of a gear and the hand-off for a started program.
#include "profiles/job.h"

#include "common/files/codici.h"

namespace okel::profiles {

// The counter is part of the heading, so each switch of gear or of finishing view (which raises
// it) changes the heading.
std::string ProfilesJob::heading() const { return "  -  " + elaborationHeader(code, number, counter); }

std::string gearName(const OkelData& d, int g) {
  // Gear 1 is always the pinion; any other number is "RUOTA 2" on a pair, else the single
  // cylindrical gear.
  if (g == 1) return "PIGNONE 1";
  return d.isPair() ? "RUOTA 2" : "RUOTA CILINDRICA";
}

// Only OKEL is required: a missing hand-off file leaves the default record, and a missing CODICI
// leaves code empty and number 0.
Result<ProfilesJob> loadProfilesJob(const std::filesystem::path& dir) {
  ProfilesJob job;
  auto handoff = readHandoff(dir);
  if (handoff) job.record = handoff->record;
  auto codici = readOrCreateCodici(dir);
  if (codici) {
    job.code = codici->code;
    job.number = codici->number;
  }
  auto okel = readOkel(okelPath(dir));
  if (!okel) return okel.error();
  job.okel = std::move(*okel);
  // The counter starts one above the count in the record and rises with each switch made in the
  // program.
  job.counter = job.record.modCount + 1;
  // Gear 2 is always loaded, gear 1 only for a pair; index 0 of gears stays unused.
  job.gears[2] = tooling::toolGearOf(job.okel, 2);
  if (job.okel.isPair()) job.gears[1] = tooling::toolGearOf(job.okel, 1);
  return job;
}

TotFile totOf(const ProfilesJob& job, int g) {
  // g indexes gears directly, so it must be 1 or 2.
  const tooling::ToolGear& t = job.gears[static_cast<std::size_t>(g)];
  TotFile tot;
  tot.header = job.heading();
  tot.sigla = job.okel.pair.sigla;
  tot.gearName = gearName(job.okel, g);
  tot.Mn = t.ws.Mn;
  tot.alfaN = t.ws.alfaN;
  tot.beta = t.ws.beta;
  tot.betaB = t.betaB;
  tot.alfaT = t.ws.alfaT;
  tot.z = t.ws.z;
  tot.d = t.ws.d;
  tot.db = t.ws.db;
  tot.finishKind = t.finishKind;
  tot.IbnMn = t.IbnMn;
  tot.Ibn0Mn = t.ws.Ibn0Mn;
  tot.x = t.ws.x;
  tot.Da = t.Da;
  // The chosen fields depend on toolForm: the topping diameter is kept only for forms 2 and up
  // (else 0). The root radius comes from rhoF0sMn for forms 1 and 2. The root-arc y1 is kept for
  // forms 1 and 3.
  tot.DaTopping = t.toolForm >= 2 ? t.DaTopped : 0;
  tot.DaL = t.DaL;
  tot.Ha0Mn = t.ws.Ha0Mn;
  tot.Hf0Mn = t.Hf0Mn;
  tot.roA0Mn = t.ws.roA0Mn;
  tot.U0Mn = t.U0Mn;
  tot.u0Angle = t.u0Angle;
  tot.rhoF0Mn = t.toolForm == 1 || t.toolForm == 2 ? t.rhoF0sMn : t.rhoF0Mn;
  tot.toolForm = t.toolForm;
  tot.tauN = t.tauN;
  tot.Hpf0Mn = t.Hpf0Mn;
  tot.rootArcY1 = t.toolForm == 1 || t.toolForm == 3 ? t.y1Mn : 0;
  // Relief fields are copied only for a relief that is in force; otherwise they keep the TotFile
  // defaults.
  if (t.rootRelief) {
    tot.Hspa0Mn = t.Hspa0Mn;
    tot.alfaSpa0 = t.alfaSpa0;
  }
  if (t.tipRelief) {
    tot.Hspf0Mn = t.Hspf0Mn;
    tot.alfaSpf0 = t.alfaSpf0;
  }
  return tot;
}

HandoffFile handoffForStart(const ProfilesJob& job, int g) {
  HandoffFile f;
  f.params[4] = g;  // value 6 of line 1
  f.record = job.record;
  // The started program gets the current counter, not the one read. curGear is 1 only when the
  // gear's machining value in the record is positive.
  f.record.modCount = job.counter;
  f.record.curGear = job.machiningReady(g) ? 1 : 0;
  return f;
}

}  // namespace okel::profiles
