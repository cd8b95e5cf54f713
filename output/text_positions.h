// Character positions in the suite's texts (sigla, tool texts): 1-based positions
// counted in characters, so an accented letter counts once.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace okel::output {

// Number of characters of a UTF-8 text.
inline std::size_t charCount(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Byte offset of the character at 1-based position pos (s.size() past the end).
inline std::size_t byteOffset(std::string_view s, std::size_t pos) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (++n == pos) return i;
    }
  }
  return s.size();
}

// Characters from 1-based position pos, count of them (all the rest by default).
inline std::string midText(std::string_view s, std::size_t pos, std::size_t count = std::string::npos) {
  const std::size_t from = byteOffset(s, pos);
  if (count == std::string::npos) return std::string(s.substr(from));
  const std::size_t to = byteOffset(s, pos + count);
  return std::string(s.substr(from, to - from));
}

}  // namespace okel::output
