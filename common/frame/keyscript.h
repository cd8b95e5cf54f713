// The --keys script: plain characters, named keys in braces, clicks on controls
// and on the background, literal braces doubled.
#pragma once

#include <string>
#include <vector>

namespace okel::frame {

struct ScriptStep {
  enum class Kind { Key, Click, ClickBackground };
  Kind kind = Kind::Key;
  int key = 0;          // Kind::Key: the key code (see keys.h); characters as typed
  std::string text;     // Kind::Key: the character typed (UTF-8), empty for named keys
  std::string target;   // Kind::Click: the caption, label or object name
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::string error;  // empty when the script is well formed
};

ParsedScript parseKeyScript(const std::string& script);

}  // namespace okel::frame
