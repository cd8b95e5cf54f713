// Parser of the --keys script.
#include "common/frame/keyscript.h"

#include <map>

#include "common/frame/keys.h"

namespace okel::frame {

namespace {
const std::map<std::string, ScriptStep>& namedKeys() {
  // The table is built once, on the first call, and shared by every later parse.
  static const std::map<std::string, ScriptStep> keys = [] {
    std::map<std::string, ScriptStep> m;
    auto add = [&m](const std::string& name, int code, std::string text = {}) {
      // Named keys carry empty text; only the Num keys pass a character, so they type it as well
      // as sending its code.
      m[name] = ScriptStep{ScriptStep::Kind::Key, code, std::move(text), {}};
    };
    add("Enter", kKeyEnter), add("Esc", kKeyEsc), add("Tab", kKeyTab), add("Backspace", kKeyBackspace);
    add("Delete", kKeyDelete), add("Up", kKeyUp), add("Down", kKeyDown), add("Left", kKeyLeft);
    add("Right", kKeyRight), add("PgUp", kKeyPgUp), add("PgDn", kKeyPgDn), add("Home", kKeyHome), add("End", kKeyEnd);
    for (int i = 1; i <= 12; ++i) add("F" + std::to_string(i), kKeyF1 + i - 1);
    // Num0..Num9 send the digit's own code ('0' + i, 48..57) with the digit as text, like the
    // keypad's character keys.
    for (int i = 0; i <= 9; ++i) add("Num" + std::to_string(i), '0' + i, std::string(1, static_cast<char>('0' + i)));
    add("Num+", '+', "+"), add("Num-", '-', "-"), add("Num*", '*', "*"), add("Num/", '/', "/");
    return m;
  }();
  return keys;
}

// Length of the UTF-8 sequence that starts with byte c.
std::size_t utf8Length(unsigned char c) {
  if (c < 0x80) return 1;
  // A lead byte 110xxxxx starts 2 bytes (0xC3 gives 2), 1110xxxx 3, 11110xxx 4. Continuation and
  // invalid bytes count as 1.
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}
}  // namespace

ParsedScript parseKeyScript(const std::string& s) {
  ParsedScript out;
  for (std::size_t i = 0; i < s.size();) {
    // Doubled braces are tested before a single '{', so "{{" types '{' (code 123) rather than
    // opening a name.
    if (s.compare(i, 2, "{{") == 0 || s.compare(i, 2, "}}") == 0) {
      out.steps.push_back({ScriptStep::Kind::Key, s[i], std::string(1, s[i]), {}});
      i += 2;
      continue;
    }
    if (s[i] == '{') {
      const std::size_t close = s.find('}', i + 1);
      if (close == std::string::npos) {
        // The position is 1-based. Steps parsed before the error stay in out.steps.
        out.error = "unclosed '{' at position " + std::to_string(i + 1);
        return out;
      }
      const std::string name = s.substr(i + 1, close - i - 1);
      if (name == "click") {
        out.steps.push_back({ScriptStep::Kind::ClickBackground, 0, {}, {}});
      } else if (name.rfind("click:", 0) == 0 && name.size() > 6) {
        out.steps.push_back({ScriptStep::Kind::Click, 0, {}, name.substr(6)});
      } else if (auto it = namedKeys().find(name); it != namedKeys().end()) {
        out.steps.push_back(it->second);
      } else {
        out.error = "unknown key {" + name + "}";
        return out;
      }
      i = close + 1;
      continue;
    }
    if (s[i] == '}') {
      out.error = "single '}' at position " + std::to_string(i + 1) + " (write }} for a brace)";
      return out;
    }
    // A sequence cut off by the end of the script takes only the bytes left.
    const std::size_t len = std::min(utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
    const std::string ch = s.substr(i, len);
    // A single byte keeps its raw code, not upper-cased ('a' stays 97). A multibyte character has
    // code 0 and only its text.
    const int code = len == 1 ? static_cast<unsigned char>(s[i]) : 0;
    out.steps.push_back({ScriptStep::Kind::Key, code, ch, {}});
    i += len;
  }
  return out;
}

}  // namespace okel::frame
