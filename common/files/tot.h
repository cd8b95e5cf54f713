// TOT, TOT1, TOT2: the tool and gear summary of one gear for the profile plot.
// output writes TOT1 (pinion) and TOT2 (external gear 2), the menu copies one to
// TOT, profiles writes TOT itself; 32 values, grouped on lines by the writer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/files/records.h"

namespace okel {

inline constexpr const char* kTotFileName = "TOT";
// "TOT1" or "TOT2".
std::string totFileName(int g);

struct TotFile {
  std::string header;                                        // "Elaborazione n. ..."
  std::string sigla;                                         // the job caption
  std::string gearName;                                      // "PIGNONE 1", ...
  double Mn = 0, alfaN = 0, beta = 0, betaB = 0, alfaT = 0;  // mm, deg
  double z = 0, d = 0, db = 0;
  int finishKind = 0;  // 0 tool finish, 1 grinding, 2 shaving, 3 form grinding
  double IbnMn = 0, Ibn0Mn = 0, x = 0;
  double Da = 0;         // tip diameter, mm
  double DaTopping = 0;  // Da when the hob tops the gear, else 0
  double DaL = 0;
  double Ha0Mn = 0, Hf0Mn = 0, roA0Mn = 0, U0Mn = 0;
  double u0Angle = 0;  // protuberance flank angle, deg
  double rhoF0Mn = 0;
  int toolForm = 0;  // 0 plain, 1 chamfers, 2 topping, 3 both
  double tauN = 0;   // deg
  double Hpf0Mn = 0;
  double rootArcY1 = 0;              // start of the root arc of a semitopping tool (output: Hr0/Mn)
  double Hspa0Mn = 0, alfaSpa0 = 0;  // root relief of the tool (0 none)
  double Hspf0Mn = 0, alfaSpf0 = 0;  // tip relief of the tool (0 none)
};

// Line grouping: the per-gear files of output have three lines of 12, 12 and 8
// values; profiles writes four lines of 3, 15, 6 and 8. Readers ignore it.
enum class TotLayout { PerGear, Tool };

std::string formatTot(const TotFile& tot, TotLayout layout = TotLayout::PerGear);
// fileName is "TOT1", "TOT2" or "TOT"; the file is found without regard to case.
std::optional<FileError> writeTot(const std::filesystem::path& dir, const std::string& fileName, const TotFile& tot,
                                  TotLayout layout = TotLayout::PerGear);
Result<TotFile> readTot(const std::filesystem::path& dir, const std::string& fileName);

}  // namespace okel
