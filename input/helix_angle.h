// The helix angle typed as degrees.minutes seconds ([D]D.MMSS) turned into
// decimal degrees.
#pragma once

namespace okel::input {

// 8.063412 is 8 deg 06' 34.12''. The digits after the point are read as if padded
// with zeros on the right, so 8.5 is 8 deg 50' and 8.063 is 8 deg 06' 30''.
// A value without a fraction is whole degrees; the sign is kept.
double betaFromDMMSS(double typed);

}  // namespace okel::input
