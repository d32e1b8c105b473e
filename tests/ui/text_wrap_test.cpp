#include <gtest/gtest.h>

#include "ui/text_wrap.h"

namespace {

// Every character one unit wide (UTF-8 continuation bytes count nothing).
int Width(const std::string& s) {
  int n = 0;
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
  return n;
}

TEST(WrapText, BreaksAtBlanksAsALabelDoes) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"abc def ghi", 7, {"abc def", "ghi"}},
      {"abc def", 20, {"abc def"}},
      // The menu's first theme: leading blanks stay, the run before the parenthesis breaks.
      {"   Orientace v rovině     (nahoře)", 25, {"   Orientace v rovině", "(nahoře)"}},
      {"volba hry      s náhledem", 12, {"volba hry", "s náhledem"}},
      {"extraordinarily long", 5, {"extraordinarily", "long"}},
      {"one\ntwo three", 20, {"one", "two three"}},
      {"", 10, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::WrapText(c.text, c.width, Width), c.lines) << c.text;
}

}  // namespace
