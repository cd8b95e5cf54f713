// The results report of a computed pair or single gear: one function per page,
// each drawing through the report writer so that the screen and paper share it.
#pragma once

#include <vector>

#include "common/files/okel.h"
#include "common/frame/canvas.h"
#include "output/geometry.h"
#include "output/report_writer.h"

namespace okel::output {

// The gear data as written into OKEL after the calculation, and its results.
struct ReportInput {
  const OkelData& d;
  const GeometryResult& r;
};

// Page 1: common data (a pair's printout adds its page 2 under it).
void commonDataPage(ReportWriter& w, const ReportInput& in);
// Page 2 of a pair: the two-column table of each gear's data.
void pairGearDataPage(ReportWriter& w, const ReportInput& in);
// Page 3 of a pair: tools and construction, then (second part) the limits of
// the involute and of contact.
void pairConstructionPage(ReportWriter& w, const ReportInput& in);
void pairLimitsPage(ReportWriter& w, const ReportInput& in);
// Page 4 of a pair: the functional data along the line of action.
void pairFunctionalPage(ReportWriter& w, const ReportInput& in);
// Page 2 of a single gear.
void singleGearPage(ReportWriter& w, const ReportInput& in);

// Whether either gear of the pair has hob data (Hpf0 or H0): the construction
// page then ends after them on the screen.
bool hasHobBlock(const OkelData& d);

// The screen pages of the report in order (the canvas's screen page is used
// to compose them and left cleared).
std::vector<frame::Page> screenReport(frame::Canvas& c, const ReportInput& in);
// The whole report on paper, from page 1 to the end of the print job.
void printReport(frame::Canvas& c, const ReportInput& in);

}  // namespace okel::output
