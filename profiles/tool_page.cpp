// The tool page lines with their roundings.
#include "profiles/tool_page.h"

#include <cmath>

#include "common/gearmath.h"
#include "common/numtext.h"

namespace okel::profiles {

// The relative value is taken as given, not derived from mm, so the two must agree; in toolPage
// each mm argument is the relative value times Mn.
std::string mmMn(double mm, double rel, bool rel12) {
  return fVq(fq8(mm)) + " =" + fVq(rel12 ? fq12(rel) : fq8(rel)) + " Mn";
}

// The whole-number test uses the unrounded angle: 20 gives only "20°", while 20.5 also gets " ="
// and its degrees-minutes-seconds text.
std::string degrees(double angle) {
  std::string s = fVq(fq8(angle)) + "°";
  if (angle != std::floor(angle)) s += " =" + sDMS(angle);
  return s;
}

double stockMn(const tooling::ToolGear& t) { return fq12((t.IbnMn - t.ws.Ibn0Mn) / 2); }

// Lines come in a fixed order with optional blocks: the U0 pair only when U0Mn is nonzero, the
// Hf0, rho and H0 group and Ch only for toolForm 0, and Us only when the rounded stock is nonzero.
std::vector<ReportLine> toolPage(const tooling::ToolGear& t, const std::string& name) {
  const double mn = t.ws.Mn;
  std::vector<ReportLine> l;
  l.push_back({0, name + "           -           Z =" + fVq(t.ws.z), ""});
  l.push_back({0, "Mn =", fVq(fq8(mn))});
  l.push_back({'a', "n =", degrees(t.ws.alfaN)});
  l.push_back({0, "ß =", degrees(t.ws.beta)});
  l.push_back({0, "X =", fVq(fq8(t.ws.x))});
  l.push_back({0, "Ha0 =", mmMn(t.ws.Ha0Mn * mn, t.ws.Ha0Mn)});
  // The relative tip radius uses round12, not round8.
  l.push_back({'r', "a0 =", mmMn(t.ws.roA0Mn * mn, t.ws.roA0Mn, true)});
  if (t.U0Mn != 0) {
    l.push_back({0, "U0 =", mmMn(t.U0Mn * mn, t.U0Mn)});
    l.push_back({'a', "u0 =", degrees(t.u0Angle)});
  } else {
    l.push_back({0, "U0 = 0", ""});
  }
  if (t.toolForm == 0) {
    l.push_back({0, "Hf0 =", mmMn(t.Hf0Mn * mn, t.Hf0Mn)});
    l.push_back({'r', "f0 = ", mmMn(t.rhoF0Mn * mn, t.rhoF0Mn, true)});
    // H0 is the sum of the two depths per module: Ha0 1.25 and Hf0 1.0 give 2.25, shown as 2.25 Mn
    // in mm beside it.
    const double h0 = t.ws.Ha0Mn + t.Hf0Mn;
    l.push_back({0, "H0 =", mmMn(h0 * mn, h0)});
  }
  l.push_back({0, "Ibn0 =", mmMn(t.ws.Ibn0Mn * mn, t.ws.Ibn0Mn)});
  l.push_back({0, "Ibn =", mmMn(t.IbnMn * mn, t.IbnMn)});
  l.push_back({0, "Coefficienti di spostamento di generazione:", ""});
  l.push_back({0, "xg0 =", fVq(fq8(t.xg0))});
  l.push_back({0, "xg =", fVq(fq8(t.xg))});
  const double us = stockMn(t);
  if (us != 0) l.push_back({0, "Us =", mmMn(us * mn, us)});
  if (t.toolForm == 0) l.push_back({0, "Ch =", fVq(fq3(t.ChMn))});
  return l;
}

}  // namespace okel::profiles
