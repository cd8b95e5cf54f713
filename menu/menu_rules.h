// Which menu commands are enabled, and the captions of commands 7 and 8, from
// the hand-off record, OKEL and the per-gear files. Plain C++.
#pragma once

#include <array>
#include <string>

#include "common/files/handoff.h"

namespace okel::menu {

enum Command {
  kInput, kModifiche, kCalcolo, kSimbolico, kControlli,
  kDisegno, kFellows, kSimboli, kSalva, kApri,
  kInformazioni, kScelta, kMultistadi, kPlanetari, kRilievi,
  kDettagli1, kDettagli2, kStampa3, kStampa4, kCoordinate5, kCoordinate6,
  kGrafico7, kGrafico8, kProfili9, kProfili0, kRotazione, kEsc,
  kCommandCount
};

// Per gear (index 1 and 2): the flags of its cutting record and its grinding setting.
struct GearFacts {
  double cutterFlag = 0;     // pinion-type cutter flag of AZ9C (negative: no profile)
  double arcFlag = 0;        // arc flag of AZ9C
  bool hasGrinding = false;  // GRA present
  int grindingKind = 0;      // 0 generating grinding (or none)
  int profileOption = 0;     // the "i" option; 1 keeps the pair from rotating
};

struct MenuFacts {
  HandoffRecord record;
  bool gearLoaded = false;  // OKEL read (calcDone not 0)
  double Z1 = 0;
  double sign2 = 1;
  int finish1 = 0, finish2 = 0;
  std::array<GearFacts, 3> gear{};  // [1] pinion, [2] wheel
};

struct MenuView {
  std::array<bool, kCommandCount> enabled{};
  std::string caption7 = "&7";
  std::string caption8 = "&8";
  // Key 2 on an internal wheel that the shaper has not cut: only the notice.
  bool fellowsNoticeFor2 = false;
};

MenuView menuView(const MenuFacts& facts);

// True for the keys 1, 3, 5, 7, 9 (the pinion's UNEV commands).
constexpr bool isOddDigitKey(int key) { return key == '1' || key == '3' || key == '5' || key == '7' || key == '9'; }

}  // namespace okel::menu
