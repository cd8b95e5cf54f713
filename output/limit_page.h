// The page of the limit diameters at the root (contact and involute) that the
// designer accepts before the report of a pair.
#pragma once

#include "common/files/okel.h"
#include "common/frame/canvas.h"
#include "output/geometry.h"

namespace okel::output {

// Draws the page on the canvas's screen page from its top.
void drawLimitPage(frame::Canvas& c, const OkelData& d, const GeometryResult& r);

inline constexpr const char* kLimitQuestion = "    Accettiamo i diametri limite?  ";
inline constexpr const char* kLimitAnswers = " ( Invio = Sì, altro tasto = No )";
inline constexpr const char* kLimitHint = "   (Se la risposta è no, potrete apportare qualunque modifica)";

}  // namespace okel::output
