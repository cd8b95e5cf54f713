// The pages of the symbolic output: every value behind its symbol only, four or
// five to a row, drawn through the canvas on the screen or on paper.
#pragma once

#include "common/files/okel.h"
#include "common/frame/canvas.h"

namespace okel::symout {

// Page 1: independent data; then the block of gear 1 (pair) or of the single gear.
void drawIndependentData(frame::Canvas& c, const OkelData& d);
// The block of one gear: teeth, shift, tool, root, tip and their notes.
void drawGearBlock(frame::Canvas& c, const OkelData& d, int g);
// The conjugation page of a pair.
void drawConjugation(frame::Canvas& c, const OkelData& d);

// The screen page header of the symbolic output.
void drawScreenHeader(frame::Canvas& c);

// The sigla lines as the page shows them (one or two lines).
std::vector<std::string> siglaLines(const std::string& sigla);

}  // namespace okel::symout
