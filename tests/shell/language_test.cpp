/*
 * Checks that LanguageOfLocale gives Czech only when the deciding locale variable names the
 * language cs, followed by nothing, an underscore, a dot or an at sign. Every other case gives
 * English, including the case where all three variables are unset.
 */
#include <gtest/gtest.h>

#include "shell/language.h"

namespace {

using shell::Language;

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides, as POSIX has it.
TEST(Language, CzechWhereTheLocaleSaysCzechEnglishOtherwise) {
  struct Case {
    const char *lcAll, *lcMessages, *lang;
    Language expected;
  } cases[] = {
      {nullptr, nullptr, "cs_CZ.UTF-8", Language::Czech},
      {nullptr, nullptr, "cs", Language::Czech},
      {nullptr, nullptr, "cs_CZ@euro", Language::Czech},
      {nullptr, nullptr, "cs.UTF-8", Language::Czech},
      {nullptr, nullptr, "en_GB.UTF-8", Language::English},
      {nullptr, nullptr, "C.UTF-8", Language::English},
      {nullptr, nullptr, "csb_PL.UTF-8", Language::English},  // Kashubian, not Czech
      {nullptr, nullptr, nullptr, Language::English},
      {"", "", "cs_CZ.UTF-8", Language::Czech},
      {"C", nullptr, "cs_CZ.UTF-8", Language::English},
      {nullptr, "cs_CZ.UTF-8", "en_US.UTF-8", Language::Czech},
      {"cs_CZ.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Language::Czech},
  };
  // On failure the three inputs are printed, with a dash for an unset variable.
  for (const Case& c : cases)
    EXPECT_EQ(shell::LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

}  // namespace
