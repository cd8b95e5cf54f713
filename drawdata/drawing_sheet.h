// The printed drawing table of one gear: page start with the code name in the
// header box, the pair, the gear, root and tool, span and pins, the notes.
#pragma once

#include "common/frame/canvas.h"
#include "drawdata/drawing_job.h"

namespace okel::drawdata {

// Prints the table of gear g as one print job (one job per page) on the canvas.
void printDrawingSheet(frame::Canvas& c, const DrawingJob& job, int g);

}  // namespace okel::drawdata
