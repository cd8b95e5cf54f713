// Key codes of the dispatchers: characters by their upper-cased ASCII code, the
// control keys by their ASCII code, the other named keys above 1000.
#pragma once

namespace okel::frame {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeyStar = 42;  // ends an open print job
// Keys without a character: 1000 + their classic virtual-key code.
inline constexpr int kKeyPgUp = 1033, kKeyPgDn = 1034, kKeyEnd = 1035, kKeyHome = 1036;
inline constexpr int kKeyLeft = 1037, kKeyUp = 1038, kKeyRight = 1039, kKeyDown = 1040;
inline constexpr int kKeyDelete = 1046;
inline constexpr int kKeyF1 = 1112;  // F1..F12 are 1112..1123
// The keypad keys with a character (digits, + - * /) come as that character.

// A lower-case letter counts as its capital; every other code keeps its value
// (so the backslash stays 92).
constexpr int upperKey(int code) { return (code >= 'a' && code <= 'z') ? code - 32 : code; }

}  // namespace okel::frame
