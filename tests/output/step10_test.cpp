// The step after the geometry on small jobs: which of TOT1, TOT2, AZ9C1, AZ9C2 are
// written, read back by their readers, with the hob data stored in OKEL and the
// cutting record of a generated gear against a hand calculation.
#include "output/step10.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/files/az9c.h"
#include "common/files/tot.h"
#include "fixtures.h"
#include "output/geometry.h"
#include "support/tempdir.h"

using namespace okel;
using namespace okel::output;
using okel::test::GearSpec;
using okel::test::makeGears;
using okel::test::makeSingle;
using okel::test::PairSpec;
namespace fs = std::filesystem;

namespace {

const char* const kAllFiles[] = {"TOT1", "TOT2", "AZ9C1", "AZ9C2"};

// Runs the step on data in an empty dir; the names of the files of the four
// found there afterwards, which must be those it says it wrote.
std::vector<std::string> run(OkelData& d, const test::TempDir& dir, int calcDone = 0) {
  const GeometryResult r = computeGeometry(d);
  EXPECT_TRUE(r.ok()) << (r.error ? r.error->message : "");
  const Step10Result s = runStep10(d, r, calcDone, dir.path(), "Elaborazione n. AA / 1 .1");
  EXPECT_FALSE(s.error) << s.error->message();
  std::vector<std::string> found;
  for (const char* f : kAllFiles)
    if (fs::exists(dir / f)) found.push_back(f);
  if (calcDone == 0) {
    EXPECT_EQ(found, s.written);
  }
  return s.written;
}

// A pair with a semitopping hob on the ground pinion (x1 = 0.2 from the centre
// distance) and a plain-hobbed wheel.
OkelData semitoppedPair() {
  OkelData d = makeGears({.Mn = 4, .Z1 = 30, .Z2 = 45, .Aw = 150.78477975409717},
                         {.Da = 129.6, .IbnMn = 0.02, .Ibn0Mn = -0.08, .buildText = "- Profilo II e rettifica"},
                         {.Da = 188, .IbnMn = 0.02, .Ibn0Mn = 0.02});
  d.gear1.Hpf0 = 2.8, d.gear1.tauN = 55, d.gear1.tipKind = 1;
  d.pair.sigla = "Prova semitopping";
  return d;
}

using Files = std::vector<std::string>;

}  // namespace

TEST(Step10, PairWithSemitoppingWritesAllFourFiles) {
  test::TempDir dir;
  OkelData d = semitoppedPair();
  ASSERT_EQ(run(d, dir), (Files{"TOT1", "TOT2", "AZ9C1", "AZ9C2"}));

  // OKEL: the pinion's hob data from the chamfer meeting (hand values of the hob tests).
  EXPECT_EQ(d.finish1, kGrinding);
  EXPECT_EQ(d.u0Angle1, 5);
  EXPECT_NEAR(d.Dsm0_1, 128.59888882543925, 2e-6);
  EXPECT_NEAR(d.Dpa1, 129.04266251228478, 2e-6);
  EXPECT_NEAR(d.SaN1, 2.0600310794595766, 1e-9);
  EXPECT_EQ(d.Dsm0_2, 0);

  auto tot1 = readTot(dir.path(), "TOT1");
  ASSERT_TRUE(tot1) << tot1.error().message();
  EXPECT_EQ(tot1->header, "Elaborazione n. AA / 1 .1");
  EXPECT_EQ(tot1->sigla, "Prova semitopping");
  EXPECT_EQ(tot1->gearName, "PIGNONE 1");
  EXPECT_EQ(tot1->finishKind, kGrinding);
  EXPECT_NEAR(tot1->x, 0.2, 1e-10);
  EXPECT_EQ(tot1->DaTopping, 0);
  // The hob data OKEL is written with (files keep 15 significant digits).
  EXPECT_NEAR(tot1->Hf0Mn, d.Hf0Mn1, 1e-13);
  EXPECT_NEAR(tot1->Hf0Mn, 1.0494659644288045, 1e-12);
  EXPECT_NEAR(tot1->rootArcY1, d.Hr0Mn1, 1e-13);
  EXPECT_EQ(tot1->toolForm, 1);
  EXPECT_EQ(tot1->tauN, 55);
  EXPECT_DOUBLE_EQ(tot1->Hpf0Mn, 0.7);
  EXPECT_EQ(tot1->Hspa0Mn + tot1->alfaSpa0 + tot1->Hspf0Mn + tot1->alfaSpf0, 0);
  auto tot2 = readTot(dir.path(), "TOT2");
  ASSERT_TRUE(tot2);
  EXPECT_EQ(tot2->gearName, "RUOTA  2  ESTERNA");
  EXPECT_NEAR(tot2->Hf0Mn, 1.25, 1e-12);

  // Cutting record of the pinion. Hand values, Mn 4, z 30, x 0.2, Ibn 0.02,
  // Ibn0 -0.08, h0 1.25, rho 0.25: xc = 0.2 + 0.08/(2 sin 20), rF from the form
  // circle without undercut, E = pi/4 + h0 tan 20 + rho tan 35.
  auto c1 = readAz9c(dir.path(), 1);
  ASSERT_TRUE(c1) << c1.error().message();
  EXPECT_NEAR(c1->Xg0, 0.3169521760065235, 1e-9);
  EXPECT_NEAR(c1->xf, 0.17076195599836913, 1e-9);
  EXPECT_NEAR(c1->psiC, 0.07495500527731813, 1e-10);
  EXPECT_NEAR(c1->psiF, 0.07140774603573176, 1e-10);
  EXPECT_EQ(c1->rootFlag, 0);
  EXPECT_NEAR(c1->rDpf0Mn, 14.387246598130439, 1e-9);
  EXPECT_NEAR(c1->eMn, 1.4154128407826287, 1e-12);
  EXPECT_NEAR(c1->rfMn, 14.066952176006524, 1e-9);
  EXPECT_NEAR(c1->rbMn, 14.095389311788624, 1e-12);
  EXPECT_NEAR(c1->hRho, 0.6830478239934765, 1e-9);
  EXPECT_EQ(c1->rMn, 15);
  EXPECT_EQ(c1->raMn, 16.2);
  EXPECT_EQ(c1->Mn, 4);
  EXPECT_EQ(c1->z, 30);
  EXPECT_EQ(c1->s, 1);
  EXPECT_EQ(c1->finishKind, kGrinding);
  EXPECT_EQ(c1->cutterFlag, 0);
  EXPECT_EQ(c1->arcFlag, 0);
  EXPECT_EQ(c1->rackDepthFlag, 1);
  EXPECT_NEAR(c1->rSm0Mn, 128.59888882543925 / 8, 1e-6);
  EXPECT_NEAR(c1->rDaLMn, 129.04266251228478 / 8, 1e-6);
  EXPECT_NEAR(c1->chamferAngle, 57.92091645604942, 1e-9);
  EXPECT_NEAR(c1->hc, 0.500555587280374, 2e-6);
  EXPECT_NEAR(c1->SaN, d.SaN1, 1e-13);
  EXPECT_NEAR(c1->SpaN, d.SpaN1, 1e-13);
  // Places always written as 0.
  for (double v : {c1->phiFilletEnd, c1->tau0, c1->rhoFMn, c1->rw0Mn, c1->R0Mn, c1->z0, c1->betaT, c1->rwMn,
                   c1->phiArcEnd, c1->X0, c1->cutterTipRadiusMn, c1->cutterRefRadiusMn})
    EXPECT_EQ(v, 0);

  auto c2 = readAz9c(dir.path(), 2);
  ASSERT_TRUE(c2);
  EXPECT_EQ(c2->chamferAngle, 0);
  EXPECT_EQ(c2->hc, 0);
  EXPECT_DOUBLE_EQ(c2->rSm0Mn, 188.0 / 8);
  EXPECT_DOUBLE_EQ(c2->rDaLMn, 188.0 / 8);
  EXPECT_GT(c2->C0, 0);
}

TEST(Step10, CalculatedDataKeepTheirCuttingRecords) {
  test::TempDir dir;
  dir.write("AZ9C1", "written by the shaper");
  OkelData d = semitoppedPair();
  EXPECT_EQ(run(d, dir, 1), (Files{"TOT1", "TOT2"}));
  EXPECT_FALSE(fs::exists(dir / "AZ9C2"));
  EXPECT_EQ(dir.read("AZ9C1"), "written by the shaper");
  EXPECT_NEAR(d.Dsm0_1, 128.59888882543925, 2e-6);  // the hob data are refreshed all the same
}

TEST(Step10, SingleGearsAndInternalPairs) {
  struct Case {
    const char* what;
    OkelData data;
    Files files;
  };
  const GearSpec ext{.Da = 126, .DaL = 125.4, .IbnMn = 0.02, .Ibn0Mn = -0.04, .buildText = "- Profilo II e sbarbatura"};
  const GearSpec ring{.Da = 116, .IbnMn = 0.02, .Ibn0Mn = 0.02, .Ha0Mn = 1.25, .roA0Mn = 0};
  OkelData estimated = makeSingle({.Mn = 3, .beta = 15, .Z2 = 38}, ext);
  estimated.gear2.tipKind = 1;
  const Case cases[] = {
      {"single external with estimated semitopping", estimated, {"TOT2", "AZ9C2"}},
      {"single internal", makeSingle({.Mn = 2, .Z2 = 60, .sign2 = -1}, ring), {"AZ9C2"}},
      {"internal pair",
       makeGears({.Mn = 2, .Z1 = 20, .Z2 = 60, .sign2 = -1, .Aw = 40}, {.Da = 44, .IbnMn = 0.02, .Ibn0Mn = 0.02}, ring),
       {"TOT1", "AZ9C1", "AZ9C2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    OkelData d = c.data;
    ASSERT_EQ(run(d, dir), c.files);
    auto c2 = readAz9c(dir.path(), 2);
    ASSERT_TRUE(c2) << c2.error().message();
    if (d.sign2 < 0) {
      // The ring is not generated by a rack: no root flag, form radius or rack values.
      EXPECT_EQ(c2->s, -1);
      EXPECT_EQ(c2->rootFlag, 0);
      EXPECT_EQ(c2->rDpf0Mn, 0);
      EXPECT_EQ(c2->eMn, 0);
      EXPECT_EQ(c2->rackDepthFlag, 0);
      EXPECT_FALSE(fs::exists(dir / "TOT2"));
    } else {
      EXPECT_EQ(c2->chamferAngle, 58);
      EXPECT_EQ(c2->finishKind, kShaving);
      EXPECT_NEAR(c2->rDaLMn, 125.4 / 6, 1e-12);
      EXPECT_LT(c2->rSm0Mn, c2->rDaLMn);  // the cut flank, thicker, meets the chamfer lower
      EXPECT_GT(c2->tipArcMn, 0);
      EXPECT_EQ(c2->SaN + c2->SpaN + c2->C0 + c2->hc + c2->hf, 0);
      auto tot = readTot(dir.path(), "TOT2");
      ASSERT_TRUE(tot);
      EXPECT_EQ(tot->gearName, "DENTI ESTERNI");
    }
  }
}

TEST(Step10, FormGroundFormMachinedAndToppedGears) {
  test::TempDir dir;
  // Gear 1 ground from the solid; gear 2 form-machined and topped by the hob, whose
  // chamfer angle is left over from earlier data.
  OkelData d =
      makeGears({.Mn = 3, .Z1 = 20, .Z2 = 40, .Aw = 90},
                {.Da = 66, .IbnMn = 0.02, .Ibn0Mn = 0.02, .buildText = "- Ha0 simulato per rettifica dal pieno"},
                {.Da = 126, .IbnMn = 0.02, .Ibn0Mn = 0.02, .roA0Mn = 1000.3});
  d.gear2.H0 = 11.25, d.gear2.tauN = 50, d.gear2.tipKind = 2;
  ASSERT_EQ(run(d, dir), (Files{"TOT1", "TOT2", "AZ9C1", "AZ9C2"}));

  auto tot1 = readTot(dir.path(), "TOT1");
  auto c1 = readAz9c(dir.path(), 1);
  ASSERT_TRUE(tot1 && c1);
  EXPECT_EQ(tot1->finishKind, kFormGrinding);
  EXPECT_EQ(c1->finishKind, kFormGrinding);

  auto tot2 = readTot(dir.path(), "TOT2");
  auto c2 = readAz9c(dir.path(), 2);
  ASSERT_TRUE(tot2 && c2);
  EXPECT_EQ(tot2->toolForm, 2);
  EXPECT_EQ(tot2->tauN, 0);
  EXPECT_EQ(tot2->DaTopping, 126);
  EXPECT_DOUBLE_EQ(tot2->Hf0Mn, 2.5);  // 11.25/3 - 1.25
  EXPECT_EQ(d.Dsm0_2, 0);
  EXPECT_EQ(d.Dpa2, 0);
  EXPECT_EQ(c2->arcFlag, 1);
  EXPECT_EQ(c2->rhoA0Mn, 1000.3);
  EXPECT_EQ(c2->rootFlag, 0);
  EXPECT_EQ(c2->rDpf0Mn, 0);
  EXPECT_EQ(c2->eMn, 0);
  EXPECT_EQ(c2->rackDepthFlag, 0);
}

TEST(Step10, UnwritableFolderIsReported) {
  OkelData d = semitoppedPair();
  const GeometryResult r = computeGeometry(d);
  const Step10Result s = runStep10(d, r, 0, "/nonexistent/okel-folder", "");
  ASSERT_TRUE(s.error);
  EXPECT_EQ(s.error->file, "TOT1");
  EXPECT_TRUE(s.written.empty());
}
