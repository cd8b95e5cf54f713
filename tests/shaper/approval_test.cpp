// What the approval of a cutter writes: the cutting record, the cut profile of
// an internal wheel, the ROTF profiles of the cutting engagement, OKEL's changes.
#include <gtest/gtest.h>

#include <cmath>

#include "common/tooth_thickness.h"
#include "output/fixtures.h"
#include "shaper/approval.h"
#include "support/tempdir.h"

using namespace okel;
using namespace okel::shaper;

namespace {

// An internal (or external) gear of z teeth, Mn 2, without shift, and the
// cutting record output would have written for it.
struct Job {
  ShaperGear gear;
  Az9cRecord record;
};
// Builds a gear with z teeth and sign s, together with the cutting record that approval starts
// from. The tip diameter is d + 2·s·Mn, so with s = −1 the tip lies one module inside the
// reference circle, and with s = 1 one module outside it.
Job gearJob(double z, double s, double Mn = 2) {
  Job j;
  WorkingSet& ws = j.gear.ws;
  ws.Mn = Mn, ws.alfaN = 20, ws.beta = 0, ws.alfaT = 20, ws.HarMn = 1;
  ws.g = 2, ws.s = s, ws.z = z, ws.x = 0, ws.Ha0Mn = 1.25, ws.Z2 = z, ws.sign2 = s;
  // deriveDiameters must run after every WorkingSet input above is set, because g.Da below reads
  // ws.d and c.rbMn reads ws.db.
  ws.deriveDiameters();
  ShaperGear& g = j.gear;
  g.Da = ws.d + 2 * s * Mn;
  // All four tip diameters are equal, so there is no tip shortening anywhere.
  g.DaL = g.Da2 = g.DaL2 = g.Da;
  g.sign2 = s, g.pair = true, g.Aw = 40, g.mateDa = 44;
  // The second argument of halfBaseAngle is 0 here, while makeGear in the analysis tests passes
  // ws.fnx(Ibn0Mn).
  g.psiC = halfBaseAngle(ws, 0);
  g.title = "RUOTA  2  INTERNA";
  Az9cRecord& c = j.record;
  // Every record field gets a distinct value. The tests can then tell the items approval
  // overwrites from those it keeps, for example xf 0.07, chamferAngle 3 and tipArcMn 0.5.
  c.Ha0Mn = 1.25, c.Xg0 = 0, c.rhoA0Mn = 0.38, c.alfaT = 20, c.psiC = g.psiC, c.rfMn = 31.25;
  c.rSm0Mn = c.rDaLMn = c.raMn = g.Da / 2 / Mn;
  c.psiF = g.psiC, c.Mn = Mn, c.rbMn = ws.db / 2 / Mn, c.rMn = z / 2, c.eMn = 1.3;
  c.z = z, c.s = s, c.rackDepthFlag = 1, c.xf = 0.07, c.chamferAngle = 3, c.tipArcMn = 0.5;
  // These seven items are set to 1 through 7. CutterItemsChangedTheRestKept expects approval to
  // bring each of them back as zero.
  c.SaN = 1, c.SpaN = 2, c.C0 = 3, c.hf = 4, c.hc = 5, c.hfLength = 6, c.hcLength = 7;
  return j;
}

// Builds the cutter input with Ha0Mn fixed at 1.25. The conditional on the next line picks the
// target as an lvalue: value goes to Lc for a chamfered tip, and to rho0Mn for sharp or rounded
// tips.
CutterInput cutter(double Z0, double X0, TipKind tip = TipKind::Sharp, double value = 0) {
  CutterInput in;
  in.Z0 = Z0, in.X0 = X0, in.Ha0Mn = 1.25, in.tip = tip;
  (tip == TipKind::Chamfered ? in.Lc : in.rho0Mn) = value;
  return in;
}

}  // namespace

// Approval of a 25-tooth cutter with X0 0.1 and a 0.4 chamfer, cutting the 60-tooth internal
// wheel. With Mn 2 the cutter's reference radius per module is 25 / 2 = 12.5, and its tip radius
// is 12.5 + 1.25 + 0.1 = 13.85.
TEST(ApprovedRecord, CutterItemsChangedTheRestKept) {
  const Job j = gearJob(60, -1);
  const Analysis a = analyseCutter(j.gear, cutter(25, 0.1, TipKind::Chamfered, 0.4));
  ASSERT_EQ(a.outcome, Outcome::Done);
  const Az9cRecord c = approvedRecord(j.record, j.gear, a);
  EXPECT_EQ(c.cutterFlag, 1);
  EXPECT_EQ(c.arcFlag, 0);
  EXPECT_EQ(c.rackDepthFlag, 0);
  // The 1.3 that gearJob put in eMn does not survive approval.
  EXPECT_EQ(c.eMn, 0);
  EXPECT_EQ(c.z0, 25);
  EXPECT_EQ(c.X0, 0.1);
  EXPECT_EQ(c.phiFilletEnd, a.eng.alfaTw);
  // The root radius per module is the cutting centre distance plus the cutter's tip radius,
  // divided by Mn 2.
  EXPECT_NEAR(c.rfMn, (a.eng.A + a.cutter.Da0 / 2) / 2, 1e-12);
  // Here 1.35 = Ha0Mn 1.25 + X0 0.1, so hRho is the cutter's addendum above its reference circle
  // less the tip rounding.
  EXPECT_NEAR(c.R0Mn, (a.cutter.r0 + 2 * (1.35 - a.rhoMn)) / 2, 1e-12);
  EXPECT_NEAR(c.hRho, 1.35 - a.rhoMn, 1e-12);
  EXPECT_NEAR(c.cutterRefRadiusMn, 12.5, 1e-12);
  EXPECT_NEAR(c.cutterTipRadiusMn, 13.85, 1e-12);
  // Adding the seven values checks them together: their sum must be zero.
  EXPECT_EQ(c.SaN + c.SpaN + c.C0 + c.hf + c.hc + c.hfLength + c.hcLength, 0);
  // kept
  EXPECT_EQ(c.xf, 0.07);
  EXPECT_EQ(c.chamferAngle, 3);
  EXPECT_EQ(c.tipArcMn, 0.5);
  EXPECT_EQ(c.psiF, j.record.psiF);
  // the cutter's twelve
  EXPECT_EQ(c.chamferFlag, 1);
  EXPECT_EQ(c.chamferTangentialLength, 0.4);
  EXPECT_EQ(c.chamferRadialDepth, a.chamfer.radialDepthStored);
  EXPECT_EQ(c.cuttingCentreDistance, a.eng.A);
  // The cutter's tip diameter in mm is 2 · Mn · 13.85 = 2 · 2 · 13.85 = 55.4.
  EXPECT_EQ(c.D0a, 55.4);
  EXPECT_EQ(c.mateTipClearance, a.eng.C);
  EXPECT_EQ(c.limitTipDiameter, a.limits.tipLimit);
  EXPECT_EQ(c.limitTipDiameterBase, 0);
}

TEST(ApprovedRecord, WrittenWithSixtyValuesAndReadBack) {
  const Job j = gearJob(60, -1);
  const Analysis a = analyseCutter(j.gear, cutter(25, 0, TipKind::Rounded, 0.2));
  ASSERT_EQ(a.outcome, Outcome::Done);
  const ApprovalFiles files = approvalFiles(j.gear, j.record, a, "Elaborazione n. AA");
  test::TempDir dir;
  // writeApprovalFiles is expected to return a false value when all files are written for gear
  // number 2.
  ASSERT_FALSE(writeApprovalFiles(dir.path(), 2, files));
  const std::string text = dir.read("AZ9C2");
  int values = 0;
  // Each value in the file ends in a comma or a line end, so counting both counts the values.
  for (char ch : text) values += ch == ',' || ch == '\n';
  EXPECT_EQ(values, 60);
  const auto back = readAz9c(dir.path(), 2);
  ASSERT_TRUE(back);
  // The record read back must format exactly like the one written.
  EXPECT_EQ(formatAz9c(*back), formatAz9c(files.record));
  EXPECT_TRUE(std::filesystem::exists(dir / "AZ9E2"));
  EXPECT_TRUE(std::filesystem::exists(dir / "ROTF1"));
  EXPECT_TRUE(std::filesystem::exists(dir / "ROTF2"));
  // removeRotf must delete both profile files.
  removeRotf(dir.path());
  EXPECT_FALSE(std::filesystem::exists(dir / "ROTF1"));
  EXPECT_FALSE(std::filesystem::exists(dir / "ROTF2"));
}

TEST(RotfProfiles, EngagementAndCutterToothHoldTheirGeometry) {
  const Job j = gearJob(60, -1);
  // A rounding of 0 is a sharp tip; the other two are real roundings.
  for (double rho : {0.0, 0.2, 0.3}) {
    SCOPED_TRACE(rho);
    const Analysis a = analyseCutter(j.gear, cutter(25, 0.1, TipKind::Rounded, rho));
    ASSERT_EQ(a.outcome, Outcome::Done);
    const ApprovalFiles f = approvalFiles(j.gear, j.record, a, "t");
    ASSERT_TRUE(f.rotf1 && f.rotf2 && f.az9e);
    // In both profiles the two working pitch radii differ by exactly the cutting centre distance.
    for (const RotGFile* r : {&*f.rotf1, &*f.rotf2}) EXPECT_NEAR(r->dw2 / 2 - r->dw1 / 2, a.eng.A, 1e-9);
    EXPECT_EQ(f.rotf1->s, 9);
    EXPECT_EQ(f.rotf2->s, -1);
    // involute points 50-98 on the cutter's involute (tooth reference, per module)
    const double rb0 = a.cutter.rb0 / 2, psi0 = a.cutter.psi0;
    // Each point from 50 to 98 lies on the cutter's involute. Its angle is psi0 less inv(alfa) =
    // tan(alfa) − alfa, where cos(alfa) = rb0 / r.
    for (int i = 50; i < 99; ++i) {
      const Polar p = f.rotf1->points[i];
      const double alfa = std::acos(rb0 / p.r);
      EXPECT_NEAR(p.theta, psi0 - (std::tan(alfa) - alfa), 1e-9) << i;
    }
    // 21 rounding points at rho from its centre (R0, tau0)
    const double R0 = a.rounding.R0 / 2, tau0 = a.rounding.tau0;
    // Points 99 to 119 are turned from polar to Cartesian coordinates, and each must lie at the
    // distance rho from the rounding centre.
    for (int i = 99; i < 120; ++i) {
      const Polar p = f.rotf1->points[i];
      EXPECT_NEAR(std::hypot(p.r * std::cos(p.theta) - R0 * std::cos(tau0), p.r * std::sin(p.theta) - R0 * std::sin(tau0)),
                  rho, 1e-9)
          << i;
    }
    // The profile ends at point 124, on the cutter's tip circle (Da0 / 2 / Mn).
    EXPECT_EQ(f.rotf1->lastIndex, 124);
    EXPECT_NEAR(f.rotf1->points[124].r, a.cutter.Da0 / 4, 1e-12);
    // the root of the wheel: cutting centre distance plus the cutter's tip radius
    EXPECT_NEAR(f.az9e->points[0].r, (a.eng.A + a.cutter.Da0 / 2) / 2, 1e-9);
    EXPECT_NEAR(f.az9e->points[0].theta, 0, 1e-12);
  }
}

// No profile files are written in two cases: an external gear with 40 teeth and s = 1, and an
// internal wheel cut by a 55-tooth cutter with X0 −0.3, which the analysis flags with −1.
TEST(RotfProfiles, NoProfileFilesForAnExternalGearOrAFlaggedCutter) {
  const Job ext = gearJob(40, 1);
  const Analysis a = analyseCutter(ext.gear, cutter(25, 0));
  ASSERT_EQ(a.outcome, Outcome::Done);
  const ApprovalFiles f = approvalFiles(ext.gear, ext.record, a, "t");
  EXPECT_FALSE(f.az9e || f.rotf1 || f.rotf2);
  EXPECT_EQ(f.record.cutterFlag, 1);

  const Job in = gearJob(60, -1);
  const Analysis b = analyseCutter(in.gear, cutter(55, -0.3));
  ASSERT_EQ(b.outcome, Outcome::Done);
  ASSERT_EQ(b.cutterFlag, -1);
  const ApprovalFiles g = approvalFiles(in.gear, in.record, b, "t");
  EXPECT_FALSE(g.az9e || g.rotf1 || g.rotf2);
  EXPECT_EQ(g.record.cutterFlag, -1);
  // For the flagged cutter the record keeps a zero rw0Mn.
  EXPECT_EQ(g.record.rw0Mn, 0);
}

// Applying the approval of gear 2 clears gear 2's cutter items and the data tied to its old
// record, and leaves the pinion's Dpa1 and u0Angle1 as they were.
TEST(ApplyApproval, GearBlockAndHeadOfTheCutGearOnly) {
  OkelData d = test::makeGears({.Mn = 2, .Z1 = 20, .Z2 = 60, .sign2 = -1, .Aw = 40}, test::GearSpec{.Da = 44},
                               test::GearSpec{.Da = 116, .U0Mn = 0.2});
  // These items are set to nonzero values so that clearing them can be seen.
  d.gear2.H0 = 5, d.gear2.tauN = 10, d.gear2.Hpf0 = 2;
  d.Dpa2 = 117, d.u0Angle2 = 5, d.Hf0Mn2 = 1, d.SpaN2 = 3;
  d.Dpa1 = 45, d.u0Angle1 = 5;
  // The Fellows marker of gear 1 is set beforehand to show that approving gear 2 leaves it alone.
  d.block15[0] = 1, d.block99[0][1] = 2, d.block99[kBlock99FellowsRow1 - 1][0] = 1;
  d.vodLine.texts[0] = "Vod";
  const Job j = gearJob(60, -1);
  Az9cRecord old = j.record;
  // The old record has arcFlag 1, while approvedRecord writes 0. The checks below expect block15,
  // block99 and the Vod line to be cleared after this change.
  old.arcFlag = 1;
  const Analysis a = analyseCutter(j.gear, cutter(25, 0, TipKind::Rounded, 0.2));
  Az9cRecord rec = approvedRecord(old, j.gear, a);
  applyApproval(d, 2, old, rec, a);
  EXPECT_EQ(d.gear2.Ha0Mn, 1.25);
  EXPECT_EQ(d.gear2.roA0Mn, 0.2);
  // DaL takes the 117 held in Dpa2 before Dpa2 is cleared.
  EXPECT_EQ(d.gear2.DaL, 117);
  EXPECT_EQ(d.gear2.buildText, "");
  EXPECT_EQ(d.gear2.U0Mn + d.gear2.H0 + d.gear2.tauN + d.gear2.Hpf0, 0);
  EXPECT_EQ(d.Dpa2 + d.u0Angle2 + d.Hf0Mn2 + d.SpaN2, 0);
  EXPECT_EQ(d.Dpa1, 45);  // the pinion's stay
  EXPECT_EQ(d.u0Angle1, 5);
  EXPECT_EQ(d.gear2.tipKind, 0);  // the record's tip radius is its rDaL
  EXPECT_EQ(d.block99[kBlock99FellowsRow2 - 1][0], 1);
  EXPECT_EQ(d.block99[kBlock99FellowsRow1 - 1][0], 1);
  EXPECT_EQ(d.block15[0], 0);  // the protuberance went: Vod data cleared
  EXPECT_EQ(d.block99[0][1], 0);
  EXPECT_EQ(d.vodLine.texts[0], "");
  // With rDaLMn 0.1 below raMn instead of equal to it, tipKind becomes 1.
  rec.rDaLMn = rec.raMn - 0.1;
  applyApproval(d, 2, old, rec, a);
  EXPECT_EQ(d.gear2.tipKind, 1);
}
