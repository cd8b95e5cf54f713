// Root and flank of one gear: proposals, tool limits, check and storage.
#include "input/root_flank.h"

#include <algorithm>
#include <cmath>

namespace okel::input {

// The cycle is tool finish, then grinding, then shaving, then tool finish again. Form grinding
// also leads to shaving, any other value leads to tool finish, and an internal gear always gets
// tool finish.
int nextFinish(int finish, bool internal) {
  if (internal) return kToolFinish;
  if (finish == kToolFinish) return kGrinding;
  if (finish == kGrinding || finish == kFormGrinding) return kShaving;
  return kToolFinish;
}

std::string finishText(int finish) {
  switch (finish) {
    case kGrinding: return "  rettifica o skiving";
    case kShaving: return "     sbarbatura";
    case kFormGrinding: return "  rettifica dal pieno";
    default: return "  finitura di utensile";
  }
}

// Tool finish, form grinding and any other kind get 0 stock. Shaving outside Mn 1.5 to 8 gives
// nullopt.
std::optional<double> proposedStock(int finish, double Mn, double alfaN) {
  switch (finish) {
    case kGrinding: return fq3(fsn(alfaN) / 4 * std::cbrt(Mn));
    case kShaving:
      if (Mn < 1.5 || Mn > 8) return std::nullopt;
      return fq3(0.034 * fsn(12 * Mn) + 0.01);
    default: return 0.0;
  }
}

// Example: IbnMn 0.1, Us 0.05 mm and Mn 2 give 0.1 - 2 * 0.05 / 2 = 0.05. stockFromReductions
// reverses this: (0.1 - 0.05) * 2 / 2 = 0.05 mm.
double cuttingReduction(double IbnMn, double Us, double Mn) { return fq4(IbnMn - 2 * Us / Mn); }
double stockFromReductions(double IbnMn, double Ibn0Mn, double Mn) { return fq3((IbnMn - Ibn0Mn) * Mn / 2); }

Ha0Offer ha0Offer(int profile, double Mn) {
  switch (profile) {
    case 1: return {fq4(kProfileIHa0Mn), " proposto prof.I DIN"};
    case 2: return {fq4(kProfileIIHa0Mn), " proposto prof.II DIN"};
    case 3: return {fp3(Mn), " proposto prof.III DIN"};
    // Any other profile gives 0 with a text that asks for input.
    default: return {0, "    Input !"};
  }
}

int firstHa0Profile(int finish, double HarMn) {
  if (HarMn != 1) return 0;
  return finish == kGrinding || finish == kShaving ? 3 : 2;
}

// The cycle runs 1, 2, 3, 0 and back to 1. An internal gear skips 3 and goes from 2 to 0.
int nextHa0Profile(int profile, bool internal) {
  switch (profile) {
    case 1: return 2;
    case 2: return internal ? 0 : 3;
    case 3: return 0;
    default: return 1;
  }
}

double toolTipHalfWidthMn(double Ha0Mn, double U0Mn, double alfaN) {
  return kQuarterPi + U0Mn / fcs(alfaN) - ftn(alfaN) * Ha0Mn;
}
bool toolToothPointed(double Ha0Mn, double U0Mn, double alfaN) {
  return !(toolTipHalfWidthMn(Ha0Mn, U0Mn, alfaN) > 0);
}
double pointedToolAddendumMn(double alfaN) { return kQuarterPi / ftn(alfaN); }

double proposedProtuberanceMn(double Us, double Mn) { return fq3(1.25 * Us / Mn); }

double maxTipRadiusMn(double Ha0Mn, double U0Mn, double alfaN) {
  // An arc of radius rho tangent to the tip line and to the flank meets the tip
  // line rho tan((90 - an) / 2) = rho (cos an - (1 - sin an) tan an) inside the
  // corner: it fits while that stays within the half width.
  return toolTipHalfWidthMn(Ha0Mn, U0Mn, alfaN) / (fcs(alfaN) - (1 - fsn(alfaN)) * ftn(alfaN));
}

double proposedTipRadiusMn(double U0Mn, double maxRadius) {
  // Example: with protuberance and a largest radius of 0.25, the result is min(0.3, 0.25 - 1e-5) =
  // 0.24999.
  return std::max(0.0, std::min(U0Mn != 0 ? 0.3 : 0.2, fq5(maxRadius) - 1e-5));
}

double tipRadiusLimitMn(double maxRadius) { return std::max(0.0, fq12(maxRadius) - 1e-12); }

// Examples: 0.12345 gives 0.1234 + 0.0001 = 0.1235, and -0.12341 gives -0.1235 + 0.0001 = -0.1234.
// An exact 0.1234 also rises to 0.1235.
double minimumShift(double v) { return fq4(std::floor(v * 1e4) / 1e4 + 1e-4); }

int& finishOf(OkelData& d, int g) { return g == 1 ? d.finish1 : d.finish2; }
int finishOf(const OkelData& d, int g) { return g == 1 ? d.finish1 : d.finish2; }

RootEntry rootEntry(const JobState& job, int g) {
  const GearBlock& b = job.data.gear(g);
  const GearExtras& x = job.extras[static_cast<std::size_t>(g)];
  RootEntry e;
  // An internal wheel reports tool finish whatever finish2 holds.
  e.finish = job.isInternal() && g == 2 ? kToolFinish : finishOf(job.data, g);
  e.Us = x.Us;
  e.IbnMn = b.IbnMn;
  e.Ibn0Mn = b.Ibn0Mn;
  e.Ha0Mn = b.Ha0Mn;
  e.U0Mn = b.U0Mn;
  e.roA0Mn = b.roA0Mn;
  e.dinMarker = x.dinMarker;
  return e;
}

RootCheck checkRoot(const JobState& job, int g, const RootEntry& e) {
  RootCheck r;
  // The reduction comes from IbnMn and the stock, not from e.Ibn0Mn. The stock is then recomputed
  // from the two reductions, so rounding shows, and a zero stock stays zero.
  r.Ibn0Mn = cuttingReduction(e.IbnMn, e.Us, job.data.Mn);
  r.Us = e.Us != 0 ? stockFromReductions(e.IbnMn, r.Ibn0Mn, job.data.Mn) : 0;
  // The job's working set of the gear, with the entry's tool data put in, gives the useful
  // addendum and the minimum shift.
  WorkingSet ws = job.workingSet(g);
  ws.Ibn0Mn = r.Ibn0Mn;
  ws.Ha0Mn = e.Ha0Mn;
  ws.roA0Mn = e.roA0Mn;
  r.Ha0uRMn = fq3(ws.fnh0());
  r.xMin = minimumShift(ws.fnh());
  return r;
}

void storeRoot(JobState& job, int g, const RootEntry& e) {
  OkelData& d = job.data;
  GearBlock& b = d.gear(g);
  b.IbnMn = e.IbnMn;
  // e.Ibn0Mn is stored as given, and a negative tip radius is stored as 0.
  b.Ibn0Mn = e.Ibn0Mn;
  b.Ha0Mn = e.Ha0Mn;
  b.U0Mn = e.U0Mn;
  b.roA0Mn = std::max(0.0, e.roA0Mn);
  finishOf(d, g) = e.finish;
  (g == 1 ? d.u0Angle1 : d.u0Angle2) = 5;
  GearExtras& x = job.extras[static_cast<std::size_t>(g)];
  x.Us = e.Us;
  x.dinMarker = e.dinMarker;
  x.build.summary = machiningSummary(e.dinMarker, e.finish);
  job.steps.root(g) = true;
}

}  // namespace okel::input
