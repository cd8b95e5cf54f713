// The check of the general data («Controllo»): transverse and working pressure
// angles, centre distances, the sum of the profile-shift coefficients, the
// coefficient of approach of the axes and the overlap ratio. Plain C++.
#pragma once

#include <string>

namespace okel::input {

// How the general data of the job are entered.
enum EntryMode {
  kPairAwGiven = 1,    // A' given, X-sum computed
  kPairXsumGiven = 2,  // X-sum given, A' computed
  kSingleGear = 3,     // one gear, treated as gear 2
  kPairBetaFound = 4,  // A', Mn and X-sum given, beta computed
};

// What the check reads. Lengths in mm, angles in degrees.
struct GeneralInput {
  int mode = kPairAwGiven;
  double sign2 = 1;  // +1 external, -1 internal gear 2
  double HarMn = 1, alfaN = 20, beta = 0, Bu = 0;
  double Z1 = 0, Z2 = 0, Mn = 0;
  double Aw = 0;            // working centre distance (modes 1 and 4)
  bool xsumGiven = false;   // modes 2 and 4: the X-sum (or its target) was typed
  double xsum = 0;
};

// A datum the check cannot do without (it divides by it), in the order a new
// gear asks them.
enum class Missing { None, HarMn, AlfaN, Z1, Z2, Mn, Aw, Xsum };
Missing missingDatum(const GeneralInput& in);

struct GeneralCheck {
  enum class Outcome {
    Done,         // general data complete
    Impossible,   // "Soluzione impossibile !"
    Unreachable,  // mode 4: no beta >= 0 gives the target X-sum
  };
  Outcome outcome = Outcome::Done;
  int mode = kPairAwGiven;  // the mode after the check (4 becomes 1)
  double beta = 0;          // as given, or found (8 decimals) in mode 4
  double alfaT = 0, betaB = 0;
  double A = 0, Aw = 0, alfaTw = 0, Xsum = 0, K = 0, epsBeta = 0;
};

// Runs the check on complete data (missingDatum gives None). Never yields a NaN
// or an infinity in a result marked Done.
GeneralCheck checkGeneralData(const GeneralInput& in);

// Mode 4: the helix angle that gives the target X-sum with the given A' and Mn,
// searched upwards from 0 in steps of 0.01 deg divided by 10 down to 1e-11.
struct BetaSearch {
  bool found = false;
  double beta = 0;
};
BetaSearch findBetaForXsum(const GeneralInput& in, double target);

// The messages of the two failures.
inline constexpr const char* kImpossibleSolution = "Soluzione impossibile !";
// "Impossibile ottenere   X1+X2 = 0,5  con  ß,  A'  e  Mn  proposti!"
std::string unreachableXsumMessage(const std::string& xsumLabel, double target);

}  // namespace okel::input
