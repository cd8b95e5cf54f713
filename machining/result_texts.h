// The texts of machining's screens: the start of the usable cut involute, the
// contact limit, the failures, and the notices of the finishing analyses.
#pragma once

#include <string>
#include <vector>

#include "machining/contact_limit.h"

namespace okel::machining {

// "Diametro limite dell'evolvente di taglio al piede:  Dpf0 = 23,45 mm" and, for
// root flag 1 or 2, the undercut note on a line of its own.
std::vector<std::string> dpf0Lines(double Dpf0Mm, int rootFlag);

// "I dati per le indagini Unev sul pignone / sulla ruota / sulla dentatura sono predisposti."
std::string dataReadyLine(int g, bool pair);

// The two lines of a limited mate, Dca to 2 decimals.
std::vector<std::string> contactLimitLines(int g, double DcaMm);

// A form-ground and undercut gear whose fillet would limit the mate: no
// detailed analysis; a straight segment deviating below -2 degrees adds three lines.
std::vector<std::string> formGroundUndercutLines(double deviation);

// The cutter whose fillet cannot be defined.
std::vector<std::string> notAnalysableLines();

// The fillet that does not meet the involute; protuberance with Xg0 from 0.75
// and an external gear cut by a rack-type tool add their explanations.
std::vector<std::string> seekFailedLines(bool protuberance, double Xg0, bool externalRack);

// The error condition, with the line of a finished gear.
std::vector<std::string> errorConditionLines(bool finished);

// An internal gear whose pinion-type cutter the shaper has not yet given.
inline constexpr const char* kInternalNeedsCutter =
    "Dentatura interna: per attivare UNEV, battere prima  F  o far click su taglio di Fellows.";
inline constexpr const char* kShavingPrompt =
    "Invio o click sulla verifica grafica,  o click altrove per modificare,  o Esc per rinunciare.";
inline constexpr const char* kNewCutterLine = "Provare diverso utensile o battere Esc se si rinuncia.";

}  // namespace okel::machining
