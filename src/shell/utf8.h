#pragma once
#include <cstddef>
#include <string_view>

namespace shell {

// The one reading of UTF-8 that every check of the program shares: the code point that starts
// at `at` and its length in bytes, or -1 for bytes that are not well-formed UTF-8 there
// (overlong forms, surrogates, code points beyond U+10FFFF, lead bytes 0xC0, 0xC1, 0xF5 to 0xFF).
inline long DecodeUtf8(std::string_view s, size_t at, size_t& length) {
  const unsigned char ch = static_cast<unsigned char>(s[at]);
  if (ch < 0x80) {
    length = 1;
    return ch;
  }
  size_t len;
  long cp;
  if (ch >= 0xC2 && ch <= 0xDF) {
    len = 2;
    cp = ch & 0x1F;
  } else if (ch >= 0xE0 && ch <= 0xEF) {
    len = 3;
    cp = ch & 0x0F;
  } else if (ch >= 0xF0 && ch <= 0xF4) {
    len = 4;
    cp = ch & 0x07;
  } else {
    return -1;
  }
  if (at + len > s.size()) return -1;
  for (size_t k = 1; k < len; ++k) {
    const unsigned char c = static_cast<unsigned char>(s[at + k]);
    if ((c & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (c & 0x3F);
  }
  const long least = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  length = len;
  return cp;
}

// Characters that take no room or no ink of their own: a name made of them alone shows
// nothing, and a child could not tell it from another.
inline bool Invisible(long cp) {
  return cp == ' ' || cp == '\t' || cp == 0x00A0 || cp == 0x00AD || cp == 0x034F || cp == 0x115F ||
         cp == 0x1160 || cp == 0x1680 || cp == 0x180E || (cp >= 0x2000 && cp <= 0x200F) ||
         (cp >= 0x2028 && cp <= 0x202F) || (cp >= 0x205F && cp <= 0x206F) || cp == 0x2800 || cp == 0x3000 ||
         cp == 0x3164 || (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF || cp == 0xFFA0 ||
         (cp >= 0xFFF0 && cp <= 0xFFFB) || (cp >= 0xE0000 && cp <= 0xE0FFF);
}

}  // namespace shell
