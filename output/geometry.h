// Geometry of the pair (or single gear) as it will be cut and finished: the
// calculation output runs once per start over OKEL, and what it writes back.
// Plain C++: no screen, no files. Lengths mm, angles degrees.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/files/okel.h"
#include "common/gearmath.h"
#include "output/notes.h"
#include "output/root_limit.h"

namespace okel::output {

// A contact limit diameter that the plausibility test refuses is stored as this.
inline constexpr double kUndefinedDiameter = 99999;

// Data that make a formula meaningless; the calculation stops with this value.
struct GeometryError {
  enum class Kind { Module, Teeth, PressureAngle, HelixAngle, CentreDistance, InternalTeeth, TipInsideBase, NotFinite };
  Kind kind = Kind::NotFinite;
  int gear = 0;         // the gear concerned, 0 for the pair
  std::string message;  // Italian, for the screen
};

// The results of one gear. Unrounded; the results block holds the rounded values.
struct GearGeometry {
  bool computed = false;  // gear 1 of a single gear is not
  int g = 0;              // 1 pinion, 2 wheel (or the single gear)
  double s = 1;           // +1 external, -1 internal teeth
  double z = 0, x = 0;
  std::string name;       // "PIGNONE 1", "RUOTA  2  ESTERNA", ...
  double d = 0, db = 0;   // reference and base diameters
  std::string toolText;          // "Addendum d'utensile ..." (OKEL toolText)
  std::string constructionNote;  // second line of description
  bool formMachined = false;     // tool tip radius per module above 100
  double Us = 0;          // stock per flank
  double xf = 0, xc = 0;  // effective shifts at the end of machining and of cutting
  double DfR = 0, HR = 0; // root diameter, tooth depth
  double Ks = 0, KsL = 0; // tip-shortening coefficients at Da and DaL
  double SaN = 0, SaNL = 0;  // normal chordal tip thicknesses at Da (or as semitopped) and at DaL
  double zTanAlfaA = 0, zTanAlfaAL = 0;
  RootLimit root;         // DpfR, Dpf, root flag, undercut limit
};

// A contact limit diameter at the root with the plausibility flag of the addendum
// contact ratio it comes from (0 plausible, 1 or 2 see ContactRatio).
struct ContactLimit {
  double D = 0;
  int flag = 0;
};

struct GeometryResult {
  std::optional<GeometryError> error;
  bool ok() const { return !error; }

  bool pair = false, internal = false;
  // Common geometry
  double alfaT = 0, betaB = 0;  // transverse pressure angle, base helix angle
  double A = 0;                 // reference centre distance
  double Aw = 0;                // operating centre distance A' (0 for a single gear)
  double alfaTw = 0, betaW = 0; // operating pressure angle, operating helix angle
  double Xsum = 0, K = 0;       // X1+X2 (X2-X1 internal), coefficient of approach
  double x1 = 0;                // pinion shift recomputed from Xsum and x2
  ContactRatio eps1, eps2;      // addendum contact ratios at DaL1, DaL2 with flags
  double epsAlfa = 0, epsBeta = 0;
  std::array<GearGeometry, 2> gears;  // [0] gear 1, [1] gear 2
  const GearGeometry& gear(int g) const { return gears[g == 1 ? 0 : 1]; }
  // Pair values
  int radialMounting = 0;       // internal pair: 0, 1 or 2 (result 26)
  double JrJbn = 0;             // radial over normal base play
  double tipClearance1 = 0, tipClearance2 = 0;
  ContactLimit Dcf1, Dcf2;      // from Da2 on gear 1, from Da1 on gear 2
  double Dcf1L = 0, Dcf2L = 0;  // from DaL2, from DaL1
  double dw1 = 0, dw2 = 0;      // operating pitch diameters

  std::array<double, 28> resultsBlock{};  // as stored in OKEL, rounded
  double result(int i) const { return resultsBlock.at(static_cast<std::size_t>(i - 1)); }
  NotesPage notes;  // geometry notes (the modification note is added by the caller)
};

// Runs the calculation over the data of OKEL as read. With bad data the result
// carries an error and no values. The hob data and the files TOT and AZ9C come
// after it, from the same data and these results (hob_data.h); then the notes.
GeometryResult computeGeometry(const OkelData& data);

// What output writes into the tail besides the geometry.
struct TailInfo {
  int device = 1;      // 1 screen, 2 printer
  std::string header;  // "Elaborazione n. ..."
  int calcDoneAtStart = 0;
};
OkelTail makeTail(const GeometryResult& r, const TailInfo& info);

// Writes the results into OKEL: alfaT, betaB, the pair line, x1, toolText, the
// results block and the tail; the finishing kinds read from the machining
// summaries with the protuberance flank angles (5 deg). The hob data of each gear
// (line-1 values 18-31) come from applyHobData. Nothing is written when r has an
// error; returns whether it wrote.
bool applyGeometry(OkelData& data, const GeometryResult& r, const TailInfo& info);

}  // namespace okel::output
