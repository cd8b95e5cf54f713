// Sends finished print jobs to the default printer, or, where none is
// configured (or OKEL_PRINT_DIR names a folder), to a PDF file per job.
#pragma once

#include <string>
#include <vector>

#include "common/frame/page.h"

namespace okel::frame {

struct PrintOutcome {
  bool ok = false;
  std::string where;    // the printer's name or the PDF file's path
  std::string message;  // for the user, in Italian
};

// True when jobs go to a configured default printer (and OKEL_PRINT_DIR is not set).
bool printsOnPaper();

// Prints the pages of one job; program names the PDF file. A page laid out
// landscape (Page::setLandscape) goes on a turned A4 sheet, 272.9 x 203.4 mm.
PrintOutcome printJob(const std::vector<Page>& pages, const std::string& program);

}  // namespace okel::frame
