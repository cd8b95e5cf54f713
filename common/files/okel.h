// OKEL: the gear data file, the complete description of the pair (or single gear)
// passed from program to program. One field table drives the reader and writer.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "common/files/records.h"

namespace okel {

inline constexpr const char* kOkelFileName = "OKEL";

// Finishing of a gear (finish1, finish2).
enum Finish { kToolFinish = 0, kGrinding = 1, kShaving = 2, kFormGrinding = 3 };

// One gear block (line 2: gear 2, line 3: gear 1). Tool data per normal module.
struct GearBlock {
  double X = 0;       // profile-shift coefficient
  double DaL = 0;     // diameter at the limit of contact (= Da when not limited), mm
  double Da = 0;      // tip diameter, mm
  double IbnMn = 0;   // normal base-thickness reduction at the end of machining, per module
  double Ibn0Mn = 0;  // the same at the end of cutting: IbnMn - 2 Us/Mn
  double Ha0Mn = 0;   // tool addendum
  double roA0Mn = 0;  // tool tip radius
  double U0Mn = 0;    // tool protuberance (0 = none)
  double H0 = 0;      // total cutting-edge height of the hob, mm (0 = not given)
  double tauN = 0;    // hob root-chamfer angle, degrees (0 = none)
  double Hpf0 = 0;    // hob dedendum up to the chamfers, mm (0 = not given)
  int tipKind = 0;    // 0 none, 1 semitopping, 2 topping, 3 both
  int tipState = 0;   // 0 undefined, 1 defined in input, 2 DaL imposed by machining
  std::string buildText;  // 48-character machining summary, then the construction note
  std::string toolText;   // tool and finishing description composed by output

  // Grinding or shaving stock per flank, mm, recovered from the two reductions.
  double stock(double Mn) const { return (IbnMn - Ibn0Mn) * Mn / 2; }
};

struct PairLine {
  double Aw = 0;      // working centre distance (0 for a single gear)
  double A = 0;       // reference centre distance
  double alfaTw = 0;  // working transverse pressure angle
  double betaW = 0;   // helix angle on the working pitch cylinder
  double Xsum = 0;    // X1 + X2 external, X2 - X1 internal
  double K = 0;       // coefficient of approach of the axes
  double dw1 = 0, dw2 = 0;
  double epsA1 = 0, epsA2 = 0;  // addendum contact ratios
  double epsAlfa = 0, epsBeta = 0;
  std::string sigla, memo, archivePath;
};

// Identification of load-capacity data from an outside calculation; carried only.
struct VodLine {
  std::array<std::string, 3> texts;
  std::array<int, 2> ints{};
};

// The two lines output appends for symout.
struct OkelTail {
  double zero = 0;
  double KsL1 = 0, KsL2 = 0;
  int rootFlag1 = 0, rootFlag2 = 0;  // 0 normal root, 1 undercut, 2 protuberance
  double Dpf1 = 0, Dpf2 = 0;
  int device = 1;  // 1 screen, 2 printer
  std::string header;
  int calcDoneAtStart = 0;
};

// Rows of block99 column 1 with a meaning of their own (1-based in the file).
inline constexpr int kBlock99ArchiveKeyRow = 1;
inline constexpr int kBlock99FellowsRow1 = 91;
inline constexpr int kBlock99FellowsRow2 = 92;

struct OkelData {
  // line 1
  int kind = 2;  // 3 pair, 2 single gear; derived from Z1 when written
  double Z2 = 0, Z1 = 0;
  double HarMn = 1, Mn = 0, alfaN = 20, beta = 0, alfaT = 0, betaB = 0;
  double sign2 = 1;
  double Bu = 0;
  double helixType = 1;  // 1 spur or single-helical, 2 double-helical
  double Dm1 = 0;
  int finish1 = 0, finish2 = 0;
  double u0Angle1 = 0, u0Angle2 = 0;
  double Hf0Mn1 = 0, Hf0Mn2 = 0;
  double rhoF0Mn1 = 0, rhoF0Mn2 = 0;
  double Hr0Mn1 = 0, Hr0Mn2 = 0;
  double Dsm0_1 = 0, Dsm0_2 = 0;
  double Dpa1 = 0, Dpa2 = 0;
  double SaN1 = 0, SaN2 = 0;
  double SpaN1 = 0, SpaN2 = 0;
  // lines 2 and 3
  GearBlock gear2, gear1;
  // line 4
  PairLine pair;
  // blocks
  std::array<std::array<double, 7>, 10> checkTable{};
  std::array<double, 28> resultsBlock{};
  VodLine vodLine;
  std::array<double, 15> block15{};
  std::array<std::array<double, 2>, 99> block99{};
  // only in the file written by output
  std::optional<OkelTail> tail;

  bool isPair() const { return Z1 != 0; }
  bool isInternal() const { return sign2 < 0; }
  GearBlock& gear(int g) { return g == 1 ? gear1 : gear2; }
  const GearBlock& gear(int g) const { return g == 1 ? gear1 : gear2; }
  // resultsBlock by its 1-based index.
  double& result(int i) { return resultsBlock.at(static_cast<std::size_t>(i - 1)); }
  double result(int i) const { return resultsBlock.at(static_cast<std::size_t>(i - 1)); }

  // Clears what a change of geometry invalidates: the check table, the
  // load-capacity identification and data.
  void clearDerivedBlocks();
  // Clears the load-capacity data (vodLine, block15, block99) but the two
  // shaper-cut marks of block99 column 1; the check table stays.
  void clearVodData();
  // Column 1 of check-table rows 1-8 to 4 decimals, as output and checks read it.
  void roundCheckDeviations();
};

// Where the file read ended: 157 lines, or 159 with output's tail.
Result<OkelData> readOkel(const std::filesystem::path& path);
// Reads from text (the archive copies reuse the layout).
Result<OkelData> parseOkel(const std::string& content, const std::string& displayName);
std::string formatOkel(const OkelData& data);
// Writes the whole file (with the tail when data has one), atomically.
std::optional<FileError> writeOkel(const std::filesystem::path& path, const OkelData& data);

// The OKEL of the working directory (found without regard to letter case).
std::filesystem::path okelPath(const std::filesystem::path& dir = ".");

}  // namespace okel
