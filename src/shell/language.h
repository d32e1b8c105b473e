#pragma once
#include <string>

namespace shell {

// The language of the command line: --help, the class options' output and every message
// there. Czech where the user's language is Czech, English otherwise; the screens are Czech
// whatever it is.
enum class Language { English, Czech };

// By the POSIX locale variables, the first one set and not empty of LC_ALL, LC_MESSAGES and
// LANG (null when unset): Czech for "cs" or "cs_CZ.UTF-8" and the like.
Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

void SetLanguage(Language language);
Language CurrentLanguage();

// The text in the language of the command line.
inline const char* Say(const char* english, const char* czech) {
  return CurrentLanguage() == Language::Czech ? czech : english;
}

// A Czech noun in the form its count takes: one, two to four, five and more (and none).
inline const char* CzechPlural(long long n, const char* one, const char* twoToFour, const char* many) {
  if (n == 1) return one;
  return n >= 2 && n <= 4 ? twoToFour : many;
}

}  // namespace shell
