// What the data screens of input share on their work area: the line pitch, the
// header line, the «Controllo» box text, and small helpers for typed values.
#pragma once

#include <cmath>
#include <string>

#include "common/numtext.h"

namespace okel::input {

inline constexpr double kPitch = 4.5;  // line pitch of the work area
inline constexpr const char* kHeader =
    "Click: modifiche.  Invio: input.  Dati «proposti»: Invio o introduzione diretta alternativa.";
inline constexpr const char* kControlloText = "        Controllo";

// A value as the boxes and the work area show it.
inline std::string num(double v) { return fVq(v); }
// A box left empty (or with blanks only).
inline bool blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }
inline bool whole(double v) { return v == std::floor(v); }

}  // namespace okel::input
