// The results report put together: its screen pages and its printout.
#include "output/report.h"

#include "output/sigla.h"

namespace okel::output {

namespace {
// Splits the stored sigla into at most two lines and drops an empty part. An absent sigla
// therefore yields an empty vector, and screenReport then draws neither the sigla nor its rule.
std::vector<std::string> siglaLines(const OkelData& d) {
  const SiglaLines s = splitSigla(d.pair.sigla);
  std::vector<std::string> lines;
  if (!s.first.empty()) lines.push_back(s.first);
  if (!s.second.empty()) lines.push_back(s.second);
  return lines;
}
}  // namespace

// Composes every page on the canvas's screen page through one writer. Each newPage keeps the page
// just finished if it holds anything, and screenPages appends the last one, so the vector is in
// reading order.
std::vector<frame::Page> screenReport(frame::Canvas& c, const ReportInput& in) {
  c.sScalV();
  ReportWriter w(c);
  w.newPage();
  const auto sigla = siglaLines(in.d);
  if (!sigla.empty()) {
    w.sigla(sigla);
    w.rule();
  }
  commonDataPage(w, in);
  w.newPage();
  if (in.d.isPair()) {
    pairGearDataPage(w, in);
    w.newPage();
    pairConstructionPage(w, in);
    // With hob data the limits start on a continued page; otherwise they follow the construction
    // table after half a line.
    if (hasHobBlock(in.d)) w.newPage(true);
    else w.feed(0.5);
    pairLimitsPage(w, in);
    w.newPage();
    pairFunctionalPage(w, in);
  } else {
    singleGearPage(w, in);
  }
  std::vector<frame::Page> pages = w.screenPages();
  c.sScalV();
  return pages;
}

// On paper the sigla lines and the pair flag go to the canvas before startReport instead of
// through the writer. Sections follow each other by feeds and rules, with a forced break only
// before the construction page.
void printReport(frame::Canvas& c, const ReportInput& in) {
  c.setPair(in.d.isPair());
  c.setSiglaLines(siglaLines(in.d));
  c.startReport();
  c.sPagS();
  ReportWriter w(c);
  commonDataPage(w, in);
  if (in.d.isPair()) {
    w.feed(0.5);
    w.rule();
    w.feed(0.5);
    pairGearDataPage(w, in);
    w.newPage();
    pairConstructionPage(w, in);
    w.feed(0.5);
    pairLimitsPage(w, in);
    w.feed(1);
    pairFunctionalPage(w, in);
  } else {
    w.feed(0.5);
    singleGearPage(w, in);
  }
  w.finish();
  c.endDocument();
  c.startReport();
  c.setDevice(frame::Device::Screen);
}

}  // namespace okel::output
