// The tool and gear data of one external gear as the tool profiles treat it: the
// gear and tool data from OKEL, the complementary data and reliefs with their
// results, the derived quantities and the shared flank formulas. Lengths mm,
// angles deg, quantities named ...Mn per normal module.
#pragma once

#include <array>

#include "common/files/okel.h"
#include "common/files/tot.h"
#include "common/gearmath.h"
#include "common/tooling/involute_meeting.h"
#include "common/tooling/rack_coordinates.h"

namespace okel::tooling {

// Root condition of the gear cut with a root relief.
enum RootCondition { kRootNormal = 0, kRootUndercut = 1, kRootProtuberance = 2 };

struct ToolGear {
  // Gear and tool from OKEL. ws holds z, x, Mn, alfaN, beta, alfaT, d, db, Ibn0Mn,
  // Ha0Mn and the tool tip radius roA0Mn (external teeth: s = +1).
  WorkingSet ws;
  double betaB = 0;
  double Da = 0, DaL = 0;
  double IbnMn = 0;
  double U0Mn = 0;                    // protuberance
  double u0Angle = 5;                 // angle of the straight protuberance segment, deg
  double H0 = 0, Hpf0 = 0, tauN = 0;  // topping height, dedendum up to the chamfers (mm), chamfer angle
  double Hf0Mn = 0, rhoF0Mn = 0;      // working tool dedendum and root radius
  int finishKind = 0;                 // 0 none, 1 grinding, 2 and above shaving
  int toolForm = 0;                   // 0 plain, 1 semitopping, 2 topping, 3 both (from H0, Hpf0)
  double Hpf0Mn = 0, Hf0topMn = 0;

  // Complementary data and semitopping results.
  double ChMn = 0;                      // clearance gear tip - tool root at the end of cutting
  double rhoF0sMn = 0;                  // radius joining the chamfers (code 1), lateral root radius (code 2)
  double DaTopped = 0;                  // Da': tip diameter a topping tool would cut
  double Dpa0 = 0;                      // start of the semitopping chamfer at the end of cutting
  double SaN = 0, SaNL0 = 0, SaN0 = 0;  // normal chords: at Da, at Dpa0, at Da with tip relief
  double y1Mn = 0;                      // start of the root arc of a semitopping tool

  // Tip relief.
  bool tipRelief = false;  // confirmed
  double Hspf0Mn = 0, alfaSpf0 = 0;
  double Dspa = 0, SpaN = 0, SpaT = 0;

  // Root relief.
  bool rootRelief = false;  // confirmed
  double Hspa0Mn = 0, alfaSpa0 = 0;
  double Dspf = 0;
  std::array<double, 4> Dy{};     // three table diameters and the particular one (0 none)
  std::array<double, 4> SpyfN{};  // normal root relief beside each
  double Dpf0 = 0;                // lower limit of the relieved involute (0 not computed)
  bool dpf0NotComputed = false;   // the report prints the root condition's message
  double DpfFinish = 0;           // the same on the finished flank (protuberance and finishing)
  double Dymin = 0;
  int rootCondition = kRootNormal;

  bool fullTipRadius = false, fullRootRadius = false;

  // Derived quantities (s1200).
  double rMn = 0, rbMn = 0;
  double xg = 0, xg0 = 0;      // generating shifts: finished tooth, end of cutting
  double psiG = 0, psiG0 = 0;  // psi(xg), psi(xg0), radians
  double st0Mn = 0;            // transverse reference thickness at the end of cutting
  double Dt = 0;               // tool-tip-line diameter at the end of cutting

  RackCoordinates rack;  // the tool space (s1300)
};

// One external gear (g = 1, or 2 with sign2 = +1) of OKEL with its tool form
// code, the derived quantities and the full-radius flags; no relief.
ToolGear toolGearOf(const OkelData& data, int g);

// The tool of the gear summary TOT as the profile plot redraws it: the gear, the
// tool with its semitopping and reliefs, the rack coordinates and, with a root
// relief, Dspf and the form diameter Dpf0.
ToolGear toolGearOf(const TotFile& tot);

// The flags of radii loaded at their full value (equal at 12 decimals).
void setFullRadiusFlags(ToolGear& t);
// The complementary data reopened: without protuberance a tip radius with the flag
// returns to the full tip radius.
void reopenComplementaryData(ToolGear& t);

// The derived quantities of the loaded gear.
void s1200(ToolGear& t);

// fX: generating shift x - q/(2 sin alfaN) for q = Ibn/Mn or Ibn0/Mn.
double fX(const ToolGear& t, double qMn);
// psi(x) = (pi/2 + 2 x tan alfaN)/z + inv alfaT, radians.
double halfBaseAngleOf(const ToolGear& t, double x);

// Main flanks: cut (psi(xg0)) and finished (psi(xg)).
FlankInvolute cutFlank(const ToolGear& t);
FlankInvolute finishedFlank(const ToolGear& t);
// The involute cut by a rack segment of normal angle alfaSeg (deg) leaving the
// main flank of the tool at ordinate yMn (transverse angle atan(tan alfaSeg/cos beta)).
FlankInvolute reliefInvolute(const ToolGear& t, double alfaSeg, double yMn);

// Relief normal to the flank between the cut main flank and another flank at D:
// (D/2)(theta(D) - theta'(D)) cos alfaD cos betaB, cos alfaD = db/D.
double reliefNormal(const ToolGear& t, const FlankInvolute& other, double D);
// Normal relief from the reduction of the transverse half thickness at Dy and back.
double sSpyN(const ToolGear& t, double SpT, double Dy);
double sSpyT(const ToolGear& t, double SpN, double Dy);
// Normal chordal thickness at D for a shift x (0 for a pointed tooth), and the same
// chord on a relief or chamfer involute.
double sSpessN(const ToolGear& t, double D, double x);
double sSpessSp(const ToolGear& t, const FlankInvolute& f, double D);

// Full radii (round12 of the value, less 1e-12): tool tip radius between the two
// flanks (with the protuberance), tip radius along a root relief, tool root radius
// without and with a tip relief.
double fullTipRadius(const ToolGear& t);
double fullTipRadiusWithRootRelief(const ToolGear& t);
double fullRootRadius(const ToolGear& t);
double fullRootRadiusWithTipRelief(const ToolGear& t);

}  // namespace okel::tooling
