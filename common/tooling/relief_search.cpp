// Nested decimal searches for the tool data of a relief given on the gear.
#include "common/tooling/relief_search.h"

#include <cmath>
#include <optional>

#include "common/tooling/root_relief.h"
#include "common/tooling/tip_relief.h"

namespace okel::tooling {

namespace {

// What one trial value tells the search.
enum class Trial { Short, Past, Fail };  // target not reached yet, reached or passed, give up

// From start in steps of step (either sign) while the trials fall short of the
// target; one step back and a tenth of the step where a trial reaches it, until the
// step is no larger than 1e-7. A start already past the target is first walked
// back. Fails at a bound of steps, at the limit value or on a failed trial.
template <class Try>
std::optional<double> decimalSearch(double start, double step, double limit, Try trial) {
  const auto beyondLimit = [&](double v) { return step > 0 ? v >= limit : v <= limit; };
  double x = start;
  Trial first = trial(x);
  for (int n = 0; first == Trial::Past; ++n) {
    x -= step;
    if (n >= kReliefSearchSteps || beyondLimit(x)) return std::nullopt;
    first = trial(x);
  }
  if (first == Trial::Fail) return std::nullopt;
  for (; std::fabs(step) > 0.5e-7; step /= 10) {
    for (int n = 0;; ++n) {
      const double next = x + step;
      if (n >= kReliefSearchSteps || beyondLimit(next)) return std::nullopt;
      const Trial r = trial(next);
      if (r == Trial::Fail) return std::nullopt;
      if (r == Trial::Past) break;
      x = next;
    }
  }
  return x;
}

// Tip relief angle for the start Hspf0: the relief at Dx reaches SpaN.
std::optional<double> tipReliefAngle(const ToolGear& t, double Hspf0, double Dx, double SpaN) {
  return decimalSearch(t.ws.alfaN, 0.1, 89, [&](double a) {
    const double rel = reliefNormal(t, reliefInvolute(t, a, Hspf0), Dx);
    if (!std::isfinite(rel)) return Trial::Fail;
    return rel < SpaN ? Trial::Short : Trial::Past;
  });
}

// Root relief angle for the start Hspa0: the relief at Dy4 reaches SpfN. Empty
// also where no relief of this start reaches it: its start at or below Dy4, its
// base circle too near, or a relief the tool cannot make (a protuberance ending
// beyond the tip arc) before the relief at Dy4 is enough.
struct RootAngle {
  std::optional<double> alfa;
  bool failed = false;  // a bound or the limit angle reached
};
RootAngle rootReliefAngle(const ToolGear& t, double Hspa0, double Dy4, double SpfN) {
  ToolGear trial = t;
  trial.Hspa0Mn = Hspa0;
  bool noSolution = false;
  const std::optional<double> a = decimalSearch(t.ws.alfaN - 0.2, -0.1, 0, [&](double alfa) {
    trial.alfaSpa0 = alfa;
    const RootReliefStart s = rootReliefStart(trial);
    if (s.refusal != ToolRefusal::None || s.Dspf <= Dy4 || s.relief.base + 0.03 * t.ws.Mn >= Dy4) {
      noSolution = true;
      return Trial::Fail;
    }
    const double rel = reliefNormal(trial, s.relief, Dy4);
    if (!std::isfinite(rel)) return Trial::Fail;
    return rel < SpfN ? Trial::Short : Trial::Past;
  });
  return {.alfa = a, .failed = !a && !noSolution};
}

}  // namespace

ToolRefusal sTestaLoop(ToolGear& t, double DspaTarget, double SpaT) {
  const double Dx = tipReferenceDiameter(t);
  const double SpaN = sSpyN(t, SpaT, Dx);
  auto fail = [&] {
    clearTipRelief(t);
    return ToolRefusal::TipReliefNotFound;
  };
  if (!(SpaN > 0) || !(DspaTarget > t.ws.db && DspaTarget < Dx)) return fail();
  // The relief starts below the chamfers, or at least below the tool root.
  const double HLimit = t.toolForm == 1 || t.toolForm == 3 ? t.Hpf0Mn : t.Hf0Mn;
  const std::optional<double> H = decimalSearch(-0.3, 0.1, HLimit, [&](double h) {
    const std::optional<double> a = tipReliefAngle(t, h, Dx, SpaN);
    if (!a) return Trial::Fail;
    const DspaSearch s = findDspa(t, reliefInvolute(t, *a, h), Dx);
    // A relief meeting the flank nowhere above the base circle starts too low.
    return !s.found || s.D < DspaTarget ? Trial::Short : Trial::Past;
  });
  if (!H) return fail();
  const double Hspf0 = fq3(*H);
  const std::optional<double> a = tipReliefAngle(t, Hspf0, Dx, SpaN);
  if (!a) return fail();
  t.Hspf0Mn = Hspf0;
  t.alfaSpf0 = *a;
  t.tipRelief = true;
  return sTesta(t);
}

ToolRefusal sPiedeLoop(ToolGear& t, double DspfTarget, double Dy4, double SpfT) {
  const double SpfN = sSpyN(t, SpfT, Dy4);
  auto fail = [&] {
    clearRootRelief(t);
    return ToolRefusal::RootReliefFailed;
  };
  if (!(SpfN > 0) || !(Dy4 >= t.ws.db + 0.03 * t.ws.Mn && Dy4 < DspfTarget)) return fail();
  const std::optional<double> H = decimalSearch(-0.3, 0.1, t.ws.Ha0Mn, [&](double h) {
    const RootAngle a = rootReliefAngle(t, h, Dy4, SpfN);
    if (a.failed) return Trial::Fail;
    if (!a.alfa) return Trial::Past;  // Dspf already at or below Dy4
    ToolGear trial = t;
    trial.Hspa0Mn = h;
    trial.alfaSpa0 = *a.alfa;
    const RootReliefStart s = rootReliefStart(trial);
    return s.Dspf > DspfTarget ? Trial::Short : Trial::Past;
  });
  if (!H) return fail();
  const double Hspa0 = fq3(*H);
  const RootAngle a = rootReliefAngle(t, Hspa0, Dy4, SpfN);
  if (!a.alfa) return fail();
  t.Hspa0Mn = Hspa0;
  t.alfaSpa0 = *a.alfa;
  t.Dy[3] = Dy4;
  t.rootRelief = true;
  return sPiede(t);
}

}  // namespace okel::tooling
