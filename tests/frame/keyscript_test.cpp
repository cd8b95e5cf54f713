// Parsing of --keys scripts.
#include "common/frame/keyscript.h"

#include <gtest/gtest.h>

#include "common/frame/keys.h"

using namespace okel::frame;
using Kind = ScriptStep::Kind;

TEST(KeyScript, CharactersNamedKeysClicksAndBraces) {
  // Expects 13 steps: {{ and }} are literal braces around x, {click} with no target clicks the
  // background, {F3} is kKeyF1 + 2, {Num7} yields the text 7, and è is one step.
  const auto s = parseKeyScript("a1{Enter}{Esc}{click:Calcolo e}{click}{{x}}{F3}{Num7}{Up}è");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.steps.size(), 13u);
  EXPECT_EQ(s.steps[0].key, 'a');
  EXPECT_EQ(s.steps[0].text, "a");
  EXPECT_EQ(s.steps[1].key, '1');
  EXPECT_EQ(s.steps[2].key, kKeyEnter);
  EXPECT_EQ(s.steps[3].key, kKeyEsc);
  EXPECT_EQ(s.steps[4].kind, Kind::Click);
  EXPECT_EQ(s.steps[4].target, "Calcolo e");
  EXPECT_EQ(s.steps[5].kind, Kind::ClickBackground);
  EXPECT_EQ(s.steps[6].text, "{");
  EXPECT_EQ(s.steps[7].text, "x");
  EXPECT_EQ(s.steps[8].text, "}");
  EXPECT_EQ(s.steps[9].key, kKeyF1 + 2);
  EXPECT_EQ(s.steps[10].text, "7");
  EXPECT_EQ(s.steps[11].key, kKeyUp);
  EXPECT_EQ(s.steps[12].text, "è");
}

TEST(KeyScript, MalformedScripts) {
  // An unknown name, an unclosed brace, a stray closing brace and an empty click target each set
  // error; an empty script gives no steps.
  for (const char* bad : {"{Nope}", "ab{Enter", "a}b", "{click:}"}) EXPECT_NE(parseKeyScript(bad).error, "") << bad;
  EXPECT_TRUE(parseKeyScript("").steps.empty());
}

TEST(KeyCodes, OnlyLettersAreUpperCased) {
  // Only a to z change; backslash, braces, tilde and digits pass through unchanged.
  EXPECT_EQ(upperKey('a'), 'A');
  EXPECT_EQ(upperKey('z'), 'Z');
  EXPECT_EQ(upperKey('\\'), 92);  // read as Esc by some programs: must stay 92
  EXPECT_EQ(upperKey('{'), '{');
  EXPECT_EQ(upperKey('~'), '~');
  EXPECT_EQ(upperKey('1'), '1');
}
