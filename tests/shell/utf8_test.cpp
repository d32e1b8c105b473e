#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "shell/utf8.h"

namespace {

// The settings file and the class list read text through this one decoder, so that they agree.
// Each row: bytes, and the length of the character they begin with (0: not a character).
TEST(Utf8, TheDecoderTakesOnlyWellFormedCharacters) {
  const struct {
    std::string bytes;
    size_t length;
  } rows[] = {
      {"a", 1},
      {"\x7F", 1},
      {"\xC4\x8D", 2},          // č
      {"\xC2\x80", 2},          // the first two-byte character
      {"\xE2\x82\xAC", 3},      // €
      {"\xEF\xBF\xBF", 3},
      {"\xF0\x9F\x8E\x88", 4},  // a balloon
      {"\xF4\x8F\xBF\xBF", 4},  // U+10FFFF, the last
      {"\x80", 0},              // a continuation byte on its own
      {"\xC0\xAF", 0},          // overlong '/'
      {"\xC1\xBF", 0},
      {"\xE0\x9F\xBF", 0},      // overlong three-byte form
      {"\xED\xA0\x80", 0},      // a surrogate
      {"\xF0\x8F\xBF\xBF", 0},  // overlong four-byte form
      {"\xF4\x90\x80\x80", 0},  // past U+10FFFF
      {"\xF5\x80\x80\x80", 0},  // lead bytes no character begins with
      {"\xF8\x88\x80\x80", 0},
      {"\xFF", 0},
      {"\xC4", 0},              // cut short
      {"\xE2\x82", 0},
      {"\xC4" "a", 0},          // a continuation byte missing
      {"\xE2\x82" "a", 0},
  };
  const auto length = [](std::string_view s, size_t at) -> size_t {
    size_t len = 0;
    return shell::DecodeUtf8(s, at, len) < 0 ? 0 : len;
  };
  for (const auto& row : rows)
    EXPECT_EQ(length(row.bytes, 0), row.length) << testing::PrintToString(row.bytes);
  EXPECT_EQ(length("a\xC4\x8D", 1), 2u);
  size_t len = 0;
  EXPECT_EQ(shell::DecodeUtf8("\xC4\x8D", 0, len), 0x10D);
  EXPECT_EQ(shell::DecodeUtf8("\xF4\x8F\xBF\xBF", 0, len), 0x10FFFF);
}

}  // namespace
