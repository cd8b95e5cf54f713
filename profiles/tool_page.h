// The tool page of a gear's report: the gear, the tool, the backlash allowances,
// the generating shifts, the stock and the clearance at the end of cutting.
#pragma once

#include <string>
#include <vector>

#include "common/tooling/tool_gear.h"

namespace okel::profiles {

// One line of a report page: a Greek letter (Symbol font, 0 none) before the
// label, and the value set in the value column.
struct ReportLine {
  char greek = 0;
  std::string label;
  std::string value;
};

inline constexpr const char* kReportTitle = "PROFILES  DI  DENTATURA  E  D'UTENSILE  -  COMPLEMENTO  A  DATI  OKEL";

// "mm = rel Mn" with round8 of both, or round12 of the relative value.
std::string mmMn(double mm, double rel, bool rel12 = false);
// An angle round8 with "°", and " =" with its degrees-minutes-seconds when not whole.
std::string degrees(double angle);

std::vector<ReportLine> toolPage(const tooling::ToolGear& t, const std::string& name);

// Us/Mn = round12((Ibn* - Ibn0*)/2): the stock per flank.
double stockMn(const tooling::ToolGear& t);

}  // namespace okel::profiles
