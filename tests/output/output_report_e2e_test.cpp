// The results report of the real output program: every screen page against the
// published examples and hand calculation, and the printout as PDF files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "e2e_support.h"
#include "support/print_files.h"

using namespace okel;
using namespace okel::test;

namespace {
// The screen pages of the report, one run per page ("V", then one key a page).
std::vector<std::string> reportPages(const TempDir& dir, const std::string& toCommands) {
  std::vector<std::string> pages;
  for (int n = 0; n < 10; ++n) {
    // Each run replays the commands, then "V" and n spaces, so the space count picks the page: n =
    // 0 is the first page, n = 3 the fourth, and at most ten pages are gathered.
    const std::string dump = runOutput(dir, toCommands + "V" + std::string(static_cast<std::size_t>(n), ' '));
    // A dump with a button row means the report has closed. Stopping here keeps the command screen
    // out of the pages.
    if (has(dump, "button\t")) break;  // past the last page: the commands again
    pages.push_back(dump);
  }
  return pages;
}

// The page that holds a description (the first one).
std::string pageWith(const std::vector<std::string>& pages, const std::string& desc) {
  // Only a whole cell matches, one that starts after a tab and ends at a newline. A description
  // that is only part of a longer one is skipped.
  for (const auto& p : pages)
    if (has(p, "\t" + desc + "\n")) return p;
  // The failure is non-fatal, so the test runs on and the empty page it returns makes the value
  // checks that follow fail too.
  ADD_FAILURE() << "no page holds " << desc;
  return {};
}

// One expected cell: the row description, the column it is read from (kValue, kPinion or kWheel),
// the value and its absolute tolerance. A tolerance of 0 asks for the printed value exactly.
struct Expect {
  std::string desc;
  double x, value, tol;
};
// Each expectation looks up its own page, so rows may sit on any page in any order.
void checkValues(const std::vector<std::string>& pages, const std::vector<Expect>& expected) {
  for (const Expect& e : expected)
    EXPECT_NEAR(cellValue(pageWith(pages, e.desc), e.desc, e.x), e.value, e.tol) << e.desc << " at x " << e.x;
}
}  // namespace

TEST(OutputReport, KhkSpurPairPages) {
  TempDir dir;
  writeJob(dir, khkSpurPair(), {1, 1, 120, 0, 0, 0, 0});
  const auto pages = reportPages(dir, "{Enter}{Enter}");
  // Four pages at least, because the headings below are checked on pages 0, 1 and 2 and on the
  // last page.
  ASSERT_GE(pages.size(), 4u);
  EXPECT_TRUE(has(pages[0], "\tKHK spur\n"));
  EXPECT_TRUE(has(pages[0], "\tDATI  GEOMETRICI  COMUNI.  Ingranaggio esterno a denti diritti.\n"));
  EXPECT_TRUE(has(pages[0], "\tX1+X2\n"));
  EXPECT_FALSE(has(pages[0], "Angolo d'elica base"));  // spur: no base helix row
  EXPECT_TRUE(has(pages[1], "\tDATI  SPECIFICI  DELLE  DUE  DENTATURE\n"));
  EXPECT_TRUE(has(pages[2], "\tCOSTRUZIONE  -  LIMITI  EVOLVENTE  E  CONTATTO\n"));
  EXPECT_TRUE(has(pages.back(), "\tDATI  FUNZIONALI\n"));
  // One value serves for both the transverse and the total contact ratio, since the face overlap
  // row of a spur pair is expected to be 0.
  const double epsAlfa = 1.202;
  // The operating transverse module is checked as 37.667 / 12 (about 3.13892). Its tolerance is
  // divided by the same 12, so the rounding of 37.667 carries over in proportion.
  checkValues(pages, {
                         {"Interasse di funzionamento, mm", kValue, 56.5, 0},
                         {"Angolo di pressione trasversale di funzionamento", kValue, 26.0888, 5e-5},
                         {"Modulo trasversale di funzionamento, mm", kValue, 37.667 / 12, 5e-4 / 12},
                         {"Diametro base, mm", kPinion, 33.8289, 5e-5},
                         {"Diametro base, mm", kWheel, 67.6579, 5e-5},
                         {"Diametro primitivo di riferimento, mm", kPinion, 36, 0},
                         {"Diametro primitivo di riferimento, mm", kWheel, 72, 0},
                         {"Diametro primitivo di funzionamento, mm", kPinion, 37.667, 5e-4},
                         {"Diametro primitivo di funzionamento, mm", kWheel, 75.333, 5e-4},
                         {"Coeffic. di spostamento - per il segno v. «simboli»", kPinion, 0.6, 1e-4},
                         {"Diametro di testa, mm", kPinion, 44.84, 0},
                         {"Diametro di piede, mm", kPinion, 32.1, 0},
                         {"Diametro di piede, mm", kWheel, 66.66, 0},
                         {"Altezza di dentatura, mm", kWheel, 6.37, 0},
                         {"Rapporto di condotta trasversale", kValue, epsAlfa, 5e-4},
                         {"Rapporto di ricoprimento di fascia", kValue, 0, 0},
                         {"Rapporto di condotta totale", kValue, epsAlfa, 5e-4},
                     });
  // The addendum contact ratios add up to the transverse one.
  const std::string f = pageWith(pages, "Rapporti di condotta trasversale di addendum");
  // The tolerance is 1e-3, looser than the 5e-4 used elsewhere, because two rounded printed values
  // are added.
  EXPECT_NEAR(cellValue(f, "Rapporti di condotta trasversale di addendum", kPinion) +
                  cellValue(f, "Rapporti di condotta trasversale di addendum", kWheel),
              epsAlfa, 1e-3);
  // Sliding at the pinion's root is the largest and negative for this pair.
  EXPECT_LT(cellValue(f, "Strisciamento specifico al rispettivo piede", kPinion), 0);
}

TEST(OutputReport, KhkHelicalPairPages) {
  TempDir dir;
  writeJob(dir, khkHelicalPair(), {1, 1, 120, 0, 0, 0, 0});
  const auto pages = reportPages(dir, "{Enter}{Enter}");
  ASSERT_GE(pages.size(), 4u);
  EXPECT_TRUE(has(pages[0], "\tDATI  GEOMETRICI  COMUNI.  Ingranaggio esterno a denti elicoidali.\n"));
  // atan(tan 30 cos 22.79588) = 28.024321 deg = 28 deg 01' 28''.
  EXPECT_TRUE(has(pages[0], "\tAngolo d'elica base  (ßb = 28° 01' 28'')\n"));
  // Only the base helix label carries degrees, minutes and seconds. The reference helix angle of
  // exactly 30 degrees is expected with a plain label.
  EXPECT_TRUE(has(pages[0], "\tAngolo d'elica di riferimento\n"));  // 30 deg: no D M S
  // 3.464102 is 3 / cos 30°. The centre distance ratio 125 / 124.7077 is about 1.002344. The total
  // contact ratio is the sum 2.355, given 1e-3 because both parts are rounded.
  checkValues(pages, {
                         {"Angolo di pressione trasversale di riferimento", kValue, 22.79588, 5e-6},
                         {"Angolo d'elica base  (ßb = 28° 01' 28'')", kValue, 28.024321, 1e-6},
                         {"Modulo trasversale di riferimento, mm", kValue, 3.464102, 1e-6},
                         {"Rapporto fra gli interassi di funzionamento e riferimento", kValue, 125 / 124.7077, 1e-5},
                         {"Diametro base, mm", kPinion, 38.322, 5e-4},
                         {"Diametro base, mm", kWheel, 191.611, 5e-4},
                         {"Diametro primitivo di funzionamento, mm", kWheel, 208.333, 5e-4},
                         {"Diametro di piede, mm", kPinion, 34.658, 5e-3},
                         {"Diametro di piede, mm", kWheel, 200.346, 5e-3},
                         {"Rapporto di condotta trasversale", kValue, 1.294, 5e-4},
                         {"Rapporto di ricoprimento di fascia", kValue, 1.061, 5e-4},
                         {"Rapporto di condotta totale", kValue, 1.294 + 1.061, 1e-3},
                     });
}

TEST(OutputReport, InternalPairLabels) {
  TempDir dir;
  writeJob(dir, internalPair(), {1, 1, 120, 0, 0, 0, 0});
  const auto pages = reportPages(dir, "{Enter}{Enter}");
  ASSERT_GE(pages.size(), 4u);
  EXPECT_TRUE(has(pages[0], "\tDATI  GEOMETRICI  COMUNI.  Ingranaggio interno a denti diritti.\n"));
  // An internal pair labels the shift sum as X2-X1 where the external pairs show X1+X2.
  EXPECT_TRUE(has(pages[0], "\tX2-X1\n"));
  EXPECT_NEAR(cellValue(pages[0], "Somma algebrica dei coefficienti di spostamento", kValue), 0, 1e-5);
  EXPECT_TRUE(has(pageWith(pages, "Numero di denti"), "\t( X2 =  0  secondo DIN 3960)\n"));
  const std::string limits = pageWith(pages, "Diametro limite dell'evolvente di taglio al piede, mm");
  EXPECT_TRUE(has(limits, "\tDentatura interna: v. utensile-pignone\n"));
  // The wheel's cell holds only a dash. Its limit is replaced by the note above pointing to the
  // pinion-type cutter.
  EXPECT_EQ(cellText(limits, "Diametro limite dell'evolvente di taglio al piede, mm", kWheel), "  -");
}

TEST(OutputReport, MesysSingleGearPages) {
  TempDir dir;
  writeJob(dir, mesysSingleGear(), {1, 1, 120, 0, 0, 0, 0});
  // A single gear needs only one Enter before "V", and its report has exactly two pages, with no
  // centre distance rows.
  const auto pages = reportPages(dir, "{Enter}");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(has(pages[0], "\tDENTI ESTERNI diritti.\n"));
  EXPECT_FALSE(has(pages[0], "Interasse di funzionamento"));
  EXPECT_TRUE(has(pages[1], "\tAddendum d'utensile profilo II DIN 3972. Finitura di utensile.\n"));
  // Finished by the cutting tool: no stock and no cutting reduction rows.
  EXPECT_FALSE(has(pages[1], "Sovrammetallo per parte"));
  EXPECT_FALSE(has(pages[1], "termine taglio"));
  EXPECT_TRUE(has(pages[1], "\t(Diametro limite di contatto verso la testa: DaL = Da)\n"));
  checkValues(pages, {
                         {"Numero di denti", kValue, 20, 0},
                         {"Diametro base, mm", kValue, 18.7939, 5e-5 + 5e-6},  // published and printed roundings
                         {"Diametro primitivo di riferimento, mm", kValue, 20, 0},
                         {"Diametro di piede, mm", kValue, 17.5, 0},
                         {"Diametro limite evolvente di taglio al piede, mm", kValue, 18.8003, 5e-3},
                         {"Spessore-corda normale di testa, mm", kValue, 0.6949, 1e-3},
                     });
}

// One print command, one PDF without a printer: every page of the report in it.
TEST(OutputReport, PrintoutGoesToOnePdf) {
  // Per case: the job data, the keys that open the report and give the print command "M", and the
  // fewest pages the single PDF must have.
  struct Case {
    OkelData d;
    const char* keys;
    int minPages;
  };
  // The helical pair needs two Enters and at least two PDF pages, the single gear one Enter and at
  // least one page.
  const Case cases[] = {{khkHelicalPair(), "{Enter}{Enter}M", 2}, {mesysSingleGear(), "{Enter}M", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d.pair.sigla);
    // A fresh directory per case keeps the first case's PDF from being counted in the second
    // case's print folder.
    TempDir dir;
    writeJob(dir, c.d, {1, 1, 120, 0, 0, 0, 0});
    ::setenv("OKEL_PRINT_DIR", (dir / "stampe").c_str(), 1);
    const std::string dump = runOutput(dir, c.keys);
    ::unsetenv("OKEL_PRINT_DIR");
    const auto pdfs = okel::test::printedPdfs(dir / "stampe");
    // Exactly one file: the whole report must go into a single PDF, not one file per page.
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_GE(pdfs[0].pages, c.minPages);
    EXPECT_TRUE(has(dump, "button\toutput sta&Mpa\tenabled\n"));  // the commands again
    EXPECT_TRUE(has(dump, pdfs[0].path.filename().string()));      // where the print went
  }
}
