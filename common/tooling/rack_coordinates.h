// Coordinates of the tool space of the rack or hob (per module): abscissa from the
// middle of the rack space, ordinate negative in the tool addendum.
#pragma once

namespace okel::tooling {

struct RackPoint {
  double x = 0, y = 0;
};

struct RackCoordinates {
  RackPoint referenceLine;  // flank on the reference line (pi/4, 0)
  RackPoint tipMiddle;      // middle of the cutting tip (pi/2, -Ha0)
  RackPoint tipArcStart, tipArcCentre, tipArcEnd;
  RackPoint protuberanceEnd;  // the tip arc end without protuberance
  RackPoint rootReliefEnd;    // end of the root-relief segment (cuts the gear root); else the protuberance end
  double spaceWidthRef = 0;   // width of the space on the reference line (pi/2)
  RackPoint tipReliefStart;   // start of the tip-relief segment (cuts the gear tip)
  RackPoint semitoppingStart;
  RackPoint rootArcStart, rootArcEnd, rootArcCentre;
  RackPoint rootMiddle;  // middle of the space root (0, Hf0)
};

struct ToolGear;
// s1300: the coordinates of the tool of the gear as it stands (reliefs, semitopping).
RackCoordinates s1300(const ToolGear& t);

}  // namespace okel::tooling
