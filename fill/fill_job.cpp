// Reading the files of fill, the framing and the parts of a profile, and the
// files of the choice.
#include "fill/fill_job.h"

#include <algorithm>
#include <cmath>

#include "common/files/az9g.h"
#include "common/files/okel.h"
#include "plots/toothplot/tooth_job.h"

namespace okel::fill {

namespace {
// The drawing fills 0.75 of the half height; the width of the page is 2.93508
// half heights, of which 0.8 may be taken by the profile.
constexpr double kFill = 0.75, kWidth = 2.93508, kWidthShare = 0.8;
constexpr int kR1Point = 73;
constexpr double kRightEdge = 0.75;  // where the centre line stands, share of the half width  // the cut profile's
                                     // point at r1 (50 to 73: involute up to r1)

// Ascending from the root towards r1, whatever the sign of the radii.
bool beyond(double r, double limit, double towards) { return (r - limit) * towards > 0; }
}  // namespace

Result<FillJob> loadFillJob(const std::filesystem::path& dir) {
  auto h = readHandoff(dir);
  if (!h) return h.error();
  auto d = readOkel(okelPath(dir));
  if (!d) return d.error();
  FillJob job;
  job.handoff = *h;
  job.g = h->record.state >= state::kMachining2 ? 2 : 1;
  job.mn = d->Mn;
  job.beta = d->beta;
  job.finish = job.g == 1 ? d->finish1 : d->finish2;
  job.title = toothplot::toothplotGearName(job.g, d->isPair(), d->sign2);
  auto gra = readGra(dir, graFileName(job.g));
  if (!gra) return gra.error();
  if (gra->profileCount < 1) {
    FileError e;
    e.file = graFileName(job.g);
    e.kind = FileError::Kind::OutOfRange;
    e.valueIndex = 9;
    e.line = 1;
    e.token = std::to_string(gra->profileCount);
    return e;
  }
  job.gra = *gra;
  auto cut = readAz9e(dir, job.g);
  if (!cut) return cut.error();
  job.cut = *cut;
  return job;
}

Result<Az9fFile> loadProfile(const std::filesystem::path& dir, const FillJob& job, int k) {
  return readAz9f(dir, az9fFileName(job.g, k));
}

plots::Framing filletFraming(const FillJob& job, const Az9fFile* finishing) {
  const double rf = job.cut.rfMn, r1 = job.cut.r1Mn;
  const double up = r1 >= rf ? 1 : -1;
  double bottom = rf;
  if (finishing && !beyond(finishing->points[0].r, rf, up)) bottom = finishing->points[0].r;
  plots::Framing f;
  f.cy = (bottom + r1) / 2;
  f.h = std::abs(1.1 * (r1 - bottom) / (2 * kFill));
  const Polar& p = job.cut.points[kR1Point];
  const double w = std::abs(p.r * std::sin(p.theta));
  if (w > kWidthShare * kWidth * f.h) f.h = w / (kWidthShare * kWidth);
  // One flank only: the space centre line near the right edge, the flank across the page.
  f.cx = -kRightEdge * plots::kHalfWidthRatio * f.h;
  f.k = 1;
  return f;
}

ProfileParts profileParts(const Az9eFile& cut, const Az9fFile& f) {
  ProfileParts parts;
  const double up = cut.r1Mn >= cut.rfMn ? 1 : -1;
  const Polar x{f.rIntMn, f.thetaInt};
  // The crossing on the wheel's own point (r, 0): the whole bottom is ground.
  const bool wholeBottom = f.thetaInt == 0 && f.rIntMn == f.points[0].r;
  const bool crossing = f.j > 0 && f.m > 0 && f.j < 99 && f.m < 99 && !wholeBottom;
  int from = 0;
  if (crossing) {
    parts.finishingToCrossing.assign(f.points.begin(), f.points.begin() + f.m);
    parts.finishingToCrossing.push_back(x);
    parts.cutToCrossing.assign(cut.points.begin(), cut.points.begin() + f.j);
    parts.cutToCrossing.push_back(x);
    parts.finishingFromCrossing.push_back(x);
    from = f.m;
  }
  for (int i = from; i < 99; ++i) {
    parts.finishingFromCrossing.push_back(f.points[i]);
    if (!beyond(cut.r1Mn, f.points[i].r, up)) break;  // reached r1
  }
  return parts;
}

std::vector<Polar> arcTo(double r, double theta) {
  std::vector<Polar> arc;
  for (int i = 0; i <= 10; ++i) arc.push_back({r, theta * i / 10});
  return arc;
}

std::optional<FileError> writeChoice(const std::filesystem::path& dir, const FillJob& job, int k, const Az9fFile& f) {
  auto az9g = readAz9g(dir, az9gFileName(job.g));
  if (!az9g) return az9g.error();
  GraFile gra = job.gra;
  gra.profileFile = az9fFileName(job.g, k);
  gra.chosenProfile = k;
  az9g->title = job.title;
  az9g->rIntMn = f.rIntMn, az9g->thetaInt = f.thetaInt;
  if (auto e = writeGra(dir, kGraFileName, gra)) return e;
  if (auto e = writeAz9g(dir, kAz9gFileName, *az9g)) return e;
  HandoffFile h = job.handoff;
  h.record.curGear = job.g == 1 ? h.record.mach1 : h.record.mach2;
  h.record.state = job.g == 1 ? state::kMachiningPass2_1 : state::kMachiningPass2_2;
  return writeHandoff(h, dir);
}

std::optional<FileError> writeRejection(const std::filesystem::path& dir) {
  auto read = readHandoff(dir);
  if (!read) return read.error();
  HandoffFile h = *read;
  (h.record.state >= state::kMachining2 ? h.record.mach2 : h.record.mach1) = 0;
  h.record.state = state::kMenu;
  return writeHandoff(h, dir);
}

}  // namespace okel::fill
