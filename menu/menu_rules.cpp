// The menu's enabling rules.
#include "menu/menu_rules.h"

namespace okel::menu {

// Builds the view in passes, and later passes override earlier ones: first the base enabling, then
// the machining values, then the per-gear cutter flags. From the calcDone check onward every step
// only clears, so no later rule can turn back on a command that an earlier clear turned off.
MenuView menuView(const MenuFacts& f) {
  MenuView v;
  auto& e = v.enabled;
  const HandoffRecord& r = f.record;
  const GearFacts& g1 = f.gear[1];
  const GearFacts& g2 = f.gear[2];
  const bool calc = r.calcDone != 0;

  for (Command c : {kModifiche, kCalcolo, kSimbolico, kControlli, kDisegno, kFellows, kSalva, kDettagli1, kDettagli2})
    e[c] = true;
  for (Command c : {kInput, kSimboli, kApri, kInformazioni, kEsc}) e[c] = true;
  // kScelta, kMultistadi, kPlanetari, kRilievi stay disabled.

  if (r.calcDone > 0) e[kDettagli1] = e[kDettagli2] = true;
  if (r.mach1 < 0) e[kDettagli1] = false;
  if (r.mach2 < 0) e[kDettagli2] = false;

  // Example: with mach1 2 and mach2 -1, keys 3, 5 and 9 are enabled and keys 4, 6, 0 and Rotazione
  // are disabled; key 2 was already turned off by the mach2 check.
  e[kStampa3] = e[kCoordinate5] = e[kProfili9] = r.mach1 > 0;
  e[kStampa4] = e[kCoordinate6] = e[kProfili0] = r.mach2 > 0;
  e[kRotazione] = r.mach1 > 0 && r.mach2 > 0;

  if (f.gearLoaded) {
    e[kGrafico7] = e[kGrafico8] = true;
    if (g1.cutterFlag < 0) e[kCoordinate5] = e[kGrafico7] = e[kProfili9] = false;
    if (g2.cutterFlag < 0) e[kCoordinate6] = e[kGrafico8] = e[kProfili0] = false;
    if (g1.cutterFlag < 0 || g2.cutterFlag < 0) e[kRotazione] = false;

    if (f.Z1 != 0) {
      // The caption and the enabling use different tests. An arcFlag of 0.5 keeps the key enabled
      // because it is below 1, but it shows the bare «&7» because it is above 0.
      const bool plain = g1.cutterFlag == 0 && !(g1.arcFlag > 0);
      v.caption7 = plain ? " &7  inviluppo pignone" : "&7";
      e[kGrafico7] = g1.cutterFlag == 0 && g1.arcFlag < 1;
    }
    // A negative sign2 turns key 8 into the Fellows graph, enabled only when cutterFlag is exactly
    // 1. A wheel with both flags at 0 loses key 2 and, once calculated, gets the notice instead.
    if (f.sign2 < 0) {
      v.caption8 = " &8  Fellows/ruota";
      e[kGrafico8] = g2.cutterFlag == 1;
      if (g2.cutterFlag == 0 && g2.arcFlag == 0) {
        e[kDettagli2] = false;
        v.fellowsNoticeFor2 = calc;
      }
    } else {
      const bool plain = g2.cutterFlag == 0 && !(g2.arcFlag > 0);
      v.caption8 = plain ? " &8  inviluppo ruota" : "&8";
      e[kGrafico8] = g2.cutterFlag == 0 && g2.arcFlag < 1;
    }
  }

  // Without a calculation only Input, Simboli, Apri, Informazioni and Esc stay on; the four
  // commands that are never enabled stay off as well.
  if (!calc) {
    for (Command c : {kModifiche, kCalcolo, kSimbolico, kControlli, kDisegno, kFellows, kSalva, kDettagli1, kDettagli2,
                      kStampa3, kStampa4, kCoordinate5, kCoordinate6, kGrafico7, kGrafico8, kProfili9, kProfili0,
                      kRotazione})
      e[c] = false;
  }
  if (f.gearLoaded && f.Z1 == 0) {
    for (Command c : {kDettagli1, kStampa3, kCoordinate5, kGrafico7, kProfili9, kRotazione}) e[c] = false;
  }
  if (f.gearLoaded && f.finish1 == 3) e[kGrafico7] = false;
  if (f.gearLoaded && f.finish2 == 3) e[kGrafico8] = false;

  if (g1.hasGrinding) {
    if (g1.grindingKind != 0) e[kCoordinate5] = false;
    if (g1.profileOption == 1) e[kRotazione] = false;
  }
  if (g2.hasGrinding) {
    if (g2.grindingKind != 0) e[kCoordinate6] = false;
    if (g2.profileOption == 1) e[kRotazione] = false;
  }
  return v;
}

}  // namespace okel::menu
