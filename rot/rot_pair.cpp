// The pair read from ROT1 and ROT2, turned, moved apart and outlined.
#include "rot/rot_pair.h"

#include <algorithm>
#include <cmath>

#include "common/files/records.h"
#include "common/files/rotg.h"
#include "common/gearmath.h"

namespace okel::rot {

namespace {

// Fills gear g from its file and returns the first problem as a message, or an empty string. Gear
// 1 also sets the title, module, pressure angle and helix angle of the pair; gear 2 sets only A0.
std::string readGear(const std::filesystem::path& dir, int g, RotPair& pair) {
  const std::string name = rotFileName(g);
  auto f = readRotG(dir, name);
  if (!f) return std::string(kMissingFileTitle) + "\n" + f.error().message();
  // The bound is checked first because the copy below takes points up to lastIndex inclusive.
  if (f->lastIndex < 0 || f->lastIndex >= kRotPointLines)
    return "Il file " + name + " non è valido:\nl'indice dell'ultimo punto del profilo (" +
           std::to_string(f->lastIndex) + ") deve essere tra 0 e 175.";
  // The negated comparisons also reject NaN, since NaN > 0 is false; Mn, z and db are divisors
  // below.
  if (!(f->Mn > 0) || !(f->z > 0) || !(f->db > 0))
    return "Il file " + name + " non è valido:\nmodulo, numero di denti o diametro di base non positivo.";
  RotGear& gear = g == 1 ? pair.g1 : pair.g2;
  // Radii are kept per module: a base diameter of 45 mm at Mn 2.5 gives rb = 9.
  gear.rb = f->db / (2 * f->Mn);
  // Each file holds both operating diameters; gear g takes its own, dw1 or dw2.
  gear.rw = (g == 1 ? f->dw1 : f->dw2) / (2 * f->Mn);
  gear.s = f->s;
  gear.z = f->z;
  gear.x = f->x;
  // z = 20 gives tau = pi/10, about 0.314 rad.
  gear.tau = 2 * kPi / f->z;
  gear.kept[0] = f->Da, gear.kept[1] = f->xf, gear.kept[2] = f->psi;
  gear.angle1 = f->rollStart;
  gear.angle2 = f->rollEnd;
  gear.points.assign(f->points.begin(), f->points.begin() + f->lastIndex + 1);
  if (g == 1) {
    pair.title = f->title;
    pair.mn = f->Mn;
    pair.alphaW = f->alfaTw;
    pair.beta = f->beta;
  } else {
    pair.A0 = f->Aw;
  }
  return {};
}

// A profile point of a tooth whose axis is at angle a, on the flank side (-1 or +1).
plots::PlotPoint onFlank(const Polar& p, double a, int side) {
  // Angles run from the +y axis, so x uses the sine and y the cosine; side mirrors the point's
  // polar angle to make the other flank.
  return {p.r * std::sin(a + side * p.theta), p.r * std::cos(a + side * p.theta)};
}

// Gear 2 lies beyond the centre distance, upside down: y' = s2 (A / mn - y).
plots::PlotPoint placed(const RotPair& pair, const RotState& st, int g, plots::PlotPoint q) {
  // With s2 = +1 and A/mn = 50, a point at y = 12 lands at 38, facing gear 1; with s2 = -1 the
  // whole gear flips to the other side.
  if (g == 2) q.y = pair.g2.s * (st.A / pair.mn - q.y);
  return q;
}

}  // namespace

int RotPair::teethDrawn() const {
  // An internal pair with close tooth numbers shows all of gear 1's teeth plus one, e.g. z1 = 30
  // gives 31; otherwise four teeth per gear.
  if (internal() && std::abs(g2.z - g1.z) < 10) return static_cast<int>(g1.z) + 1;
  return 4;
}

std::string loadRotPair(const std::filesystem::path& dir, RotPair& pair) {
  // Gear 1 is read first and an error returns at once, so on failure the pair may be partly
  // filled.
  for (int g : {1, 2})
    if (std::string e = readGear(dir, g, pair); !e.empty()) return e;
  return {};
}

void startAngles(const RotPair& pair, int drive, RotState& st) {
  st.drive = drive;
  // Roll angles are degrees and become radians here; each rotation is also set back by one angular
  // pitch of its gear. Inverted drive takes gear 2's record, where angle2 belongs to gear 1 and
  // angle1 to gear 2.
  if (drive > 0) {
    st.th1 = -pair.g1.angle1 / kDegPerRad - pair.g1.tau;
    st.th2 = -pair.g1.angle2 / kDegPerRad - pair.g2.tau;
  } else {
    st.th1 = -pair.g2.angle2 / kDegPerRad - pair.g1.tau;
    st.th2 = -pair.g2.angle1 / kDegPerRad - pair.g2.tau;
  }
}

void turn(const RotPair& pair, RotState& st, double fraction) {
  // Equal fractions of each pitch keep the mesh ratio: 0.01 with z1 = 20 and z2 = 40 turns gear 1
  // by pi/1000 and gear 2 by pi/2000.
  st.th1 += pair.g1.tau * fraction;
  st.th2 += pair.g2.tau * fraction;
}

void approach(const RotPair& pair, RotState& st) {
  const double s2 = pair.g2.s;
  // The step is 0.1 mn k in mm, signed by s2: mn 2 and k 1 move 0.2 mm.
  double a = st.A - s2 * 0.1 * pair.mn * st.k;
  // The cutter cannot go deeper than where the cutting ended.
  if (pair.cutter()) a = s2 < 0 ? std::min(a, pair.A0) : std::max(a, pair.A0);
  st.A = a;
}

void withdraw(const RotPair& pair, RotState& st) { st.A += pair.g2.s * 0.1 * pair.mn * st.k; }

double headToHead(const RotPair& pair) { return fq1(pair.A0 - 2 * pair.mn); }

plots::Framing rotFraming(const RotPair& pair, double kv) {
  const auto& pts = pair.g1.points;
  const double r0 = pts.front().r, rl = pts.back().r;
  const double z1 = pair.g1.z;
  // h is half the picture height: 1.1 times half the span from a little inside the first point's
  // radius, projected by cos(pi/z1) and lowered by 4% of the radial range, up to the last point's
  // radius.
  double h = 1.1 * (rl - (r0 * std::cos(kPi / z1) - 0.04 * (rl - r0))) / 2;
  const double halfPitch = rl * std::sin(kPi / z1);
  const double halfWidth = plots::kHalfWidthRatio * kv * h;
  // When half a pitch at the last radius exceeds 80% of the framed half width, h grows in
  // proportion so a pitch fits; the halfWidth > 0 test avoids dividing by zero.
  if (halfPitch > 0.8 * halfWidth && halfWidth > 0) h *= halfPitch / (0.8 * halfWidth);
  return {0, pair.g1.rw, h, plots::kRotK};
}

std::vector<std::vector<plots::PlotPoint>> toothOutlines(const RotPair& pair, const RotState& st, int g) {
  const RotGear& gear = g == 1 ? pair.g1 : pair.g2;
  const double th = g == 1 ? st.th1 : st.th2;
  std::vector<std::vector<plots::PlotPoint>> teeth;
  const int count = pair.teethDrawn();
  for (int i = 0; i < count; ++i) {
    const double a = th + i * gear.tau;
    std::vector<plots::PlotPoint> outline;
    // Each outline runs along one flank in point order and back along the other in reverse, so one
    // polyline closes the tooth.
    outline.reserve(2 * gear.points.size());
    for (const Polar& p : gear.points) outline.push_back(placed(pair, st, g, onFlank(p, a, -1)));
    for (auto it = gear.points.rbegin(); it != gear.points.rend(); ++it)
      outline.push_back(placed(pair, st, g, onFlank(*it, a, +1)));
    teeth.push_back(std::move(outline));
  }
  return teeth;
}

std::vector<std::vector<plots::PlotPoint>> toothAxes(const RotPair& pair, const RotState& st, int g, double H) {
  const RotGear& gear = g == 1 ? pair.g1 : pair.g2;
  const double th = g == 1 ? st.th1 : st.th2;
  // The extent is searched over all points, as their radii need not be ordered.
  double rmin = gear.points.front().r, rmax = rmin;
  for (const Polar& p : gear.points) rmin = std::min(rmin, p.r), rmax = std::max(rmax, p.r);
  std::vector<std::vector<plots::PlotPoint>> axes;
  const int count = pair.teethDrawn();
  for (int i = 0; i < count; ++i) {
    const double a = th + i * gear.tau;
    const double inner = rmin - 0.03 * H, outer = rmax + 0.03 * H;
    axes.push_back({placed(pair, st, g, {inner * std::sin(a), inner * std::cos(a)}),
                    placed(pair, st, g, {outer * std::sin(a), outer * std::cos(a)})});
  }
  return axes;
}

std::vector<plots::PlotPoint> lineOfAction(const RotPair& pair, const RotState& st) {
  const double aw = pair.alphaW / kDegPerRad;
  const double s2 = pair.g2.s;
  const double d = st.drive;
  // drive flips the x side of both tangency points, so inverting the drive moves the line to the
  // other flanks; gear 2's point uses the same mirroring as placed.
  const plots::PlotPoint t1{-d * pair.g1.rb * std::sin(aw), pair.g1.rb * std::cos(aw)};
  const plots::PlotPoint t2{d * s2 * pair.g2.rb * std::sin(aw), s2 * (st.A / pair.mn - pair.g2.rb * std::cos(aw))};
  return {t1, t2};
}

}  // namespace okel::rot
