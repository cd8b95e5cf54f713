// The pair of the rotation program: the two gears read from ROT1 and ROT2 (copies
// of RotG1/RotG2 or of ROTF1/ROTF2), their state while turned, framed and moved
// apart, and the outlines of their teeth in the transverse section. No Qt.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/files/profile_points.h"
#include "plots/viewer/plot_scale.h"

namespace okel::rot {

// One gear of the pair, per module unless said; angles of the start in degrees.
struct RotGear {
  double rb = 0;  // base radius
  double rw = 0;  // operating pitch radius
  double s = 1;   // +1 external, -1 internal (above 8: pinion-type cutter)
  double z = 0, x = 0;
  double tau = 0;                 // angular pitch 2 pi / z, radians
  double kept[3] = {0, 0, 0};     // tip diameter, cutting record, half base angle
  double angle1 = 0, angle2 = 0;  // starting roll angles of this gear and of its mate
  std::vector<Polar> points;      // tooth reference, up to the last index
};

struct RotPair {
  std::string title;
  double mn = 1;
  double A0 = 0;      // given (or end-of-cutting) centre distance, mm
  double alphaW = 0;  // operating transverse pressure angle, degrees
  double beta = 0;    // helix angle, degrees
  RotGear g1, g2;

  bool cutter() const { return g1.s > 8; }
  bool internal() const { return g2.s < 0; }
  bool helical() const { return beta != 0; }
  // 4, or z1 + 1 for an internal pair whose tooth numbers differ by less than 10.
  int teethDrawn() const;
};

// Reads ROT1 and ROT2 from dir: "" when both are sound, else the message naming the file.
std::string loadRotPair(const std::filesystem::path& dir, RotPair& pair);

// What the keys change.
struct RotState {
  double th1 = 0, th2 = 0;  // rotation of gear 1 and gear 2, radians
  double k = 1;             // step factor
  double p = 0.2;           // pan step, module units
  double A = 0;             // current centre distance, mm
  int drive = 1;            // +1 gear 1 drives, -1 inverted
};

// The starting angles for a drive direction: gear 1 driving from ROT1's roll
// angles, inverted from ROT2's; the roll angles are degrees, the rotations radians.
void startAngles(const RotPair& pair, int drive, RotState& st);
// Both gears turned by the same fraction of their own pitch.
void turn(const RotPair& pair, RotState& st, double fraction);
// "v" (approach) and "l" (withdraw): A - s2 0.1 mn k and A + s2 0.1 mn k; in
// cutter mode the approach stops at the end-of-cutting distance.
void approach(const RotPair& pair, RotState& st);
void withdraw(const RotPair& pair, RotState& st);
// The head-to-head centre distance of an internal pair: round1(A0 - 2 mn).
double headToHead(const RotPair& pair);

// The framing of the picture: centred on r'1, half height from gear 1's profile,
// k of the automatic scale 0.4; kv the screen aspect factor.
plots::Framing rotFraming(const RotPair& pair, double kv);

// The outline of each drawn tooth of gear g (1 or 2) in module units, y upwards,
// gear 1 about the origin and gear 2 about (0, s2 A / mn).
std::vector<std::vector<plots::PlotPoint>> toothOutlines(const RotPair& pair, const RotState& st, int g);
// The tooth-axis marks: from below the root to 0.03 H beyond the tip.
std::vector<std::vector<plots::PlotPoint>> toothAxes(const RotPair& pair, const RotState& st, int g, double H);
// The line of action at alpha_w between its tangency points on the base circles,
// on the side of the flanks in contact for the drive.
std::vector<plots::PlotPoint> lineOfAction(const RotPair& pair, const RotState& st);

}  // namespace okel::rot
