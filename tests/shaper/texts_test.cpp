// The notes of the opening screen and the lines of an analysis.
#include <gtest/gtest.h>

#include "output/fixtures.h"
#include "shaper/texts.h"

using namespace okel;
using namespace okel::shaper;

// Builds a pair with two gear specs; at first openingNotes gives three lines. Then a cutting depth
// on gear 2, form grinding as its finish and Vod data raise the full list: a block per gear, and
// one closing reminder at the end.
TEST(OpeningNotes, EachGearWithItsNotesThenTheReminder) {
  OkelData d = test::makeGears({.Mn = 2, .Z1 = 20, .Z2 = 40, .Aw = 60}, test::GearSpec{.Da = 44, .U0Mn = 0.1},
                               test::GearSpec{.Da = 84});
  EXPECT_TRUE(openingNotes(d).size() == 3);
  d.gear2.H0 = 5;
  d.finish2 = kFormGrinding;
  // With the Vod flag set, the Vod note appears under both the pinion and gear 2, not only under
  // one.
  d.block99[87][0] = 1;  // row 88: Vod data
  const std::vector<std::string> expected = {
      "PIGNONE:",
      "L'analisi di taglio con utensile-pignone azzera i dati di protuberanza.",
      "Sono presenti dati Vod. Una modifica dell'addendum di utensile",
      "o un azzeramento di protuberanza",
      "li cancella.",
      "RUOTA 2 ESTERNA:",
      "  rettifica di forma dal pieno. Dati Fellows non significativi.",
      "Sono presenti dati di creatore per semitopping o topping.",
      "L'analisi di taglio con utensile-pignone li fa perdere.",
      "Sono presenti dati Vod. Una modifica dell'addendum di utensile",
      "o un azzeramento di protuberanza",
      "li cancella.",
      "Se non avete salvato i dati attuali, potete tornare a Okel e farlo.",
  };
  EXPECT_EQ(openingNotes(d), expected);
}

// An internal single gear (sign2 = -1) with only the Vod trigger rows changed. Row 86 alone gives
// an empty list: the heading is not shown either. Once row 87 is also set, the Vod note comes out
// without its middle line about protuberance.
TEST(OpeningNotes, SingleInternalGearAndVodRowsThatNeedBoth) {
  OkelData d = test::makeSingle({.Mn = 2, .Z2 = 40, .sign2 = -1}, test::GearSpec{.Da = 76});
  d.block99[85][0] = 1;  // row 86 alone is no Vod data
  EXPECT_TRUE(openingNotes(d).empty());
  d.block99[86][0] = 2;  // with row 87
  const std::vector<std::string> expected = {
      "DENTATURA INTERNA", "Sono presenti dati Vod. Una modifica dell'addendum di utensile", "li cancella.",
      "Se non avete salvato i dati attuali, potete tornare a Okel e farlo."};
  EXPECT_EQ(openingNotes(d), expected);
}

// typedNumber trims blanks and takes a comma or a point as the decimal mark, plus signs and
// exponents. Empty or blank input, letters, a second point, trailing characters, nan, inf and an
// out-of-range 1e999 all give a false result.
TEST(TypedNumber, CommaOrPointAndNothingElse) {
  EXPECT_EQ(typedNumber(" 1,25 "), 1.25);
  EXPECT_EQ(typedNumber("1e9"), 1e9);
  EXPECT_EQ(typedNumber("-0.3"), -0.3);
  EXPECT_EQ(typedNumber("+2"), 2);
  for (const char* bad : {"", "  ", "abc", "1.2.3", "12x", "nan", "inf", "1e999"}) EXPECT_FALSE(typedNumber(bad)) << bad;
}

TEST(Texts, PromptsAndBoxes) {
  EXPECT_EQ(roundingPrompt(0.37280),
            "Input raggio arrot. testa utens. / Mn (max. = 0,3728 - input 1e9 per darlo):");
  EXPECT_EQ(approvalText(TipKind::Chamfered),
            " 1:  approviamo       2:  diverso utensile       3:  modifichiamo solo gli smussi di testa");
  EXPECT_EQ(tipText(TipKind::Rounded), "         spigoli arrotond.");
  EXPECT_EQ(buildTextOfFinishing(kShaving), "         Profilo sbarbato       ");
}
