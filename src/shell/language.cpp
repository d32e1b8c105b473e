/*
 * Picks and keeps the command-line language. LanguageOfLocale reads the locale variables in order,
 * and SetLanguage stores the choice in an atomic that Say reads, English until set.
 */
#include "shell/language.h"

#include <atomic>
#include <string_view>

namespace shell {

namespace {
std::atomic<Language> gLanguage{Language::English};
}  // namespace

Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (!value || !*value) continue;
    const std::string_view v(value);
    // "cs" alone, or followed by _, . or @, is Czech; "csb" is not.
    const bool czech = v.substr(0, 2) == "cs" && (v.size() == 2 || v[2] == '_' || v[2] == '.' || v[2] == '@');
    return czech ? Language::Czech : Language::English;
  }
  return Language::English;
}

void SetLanguage(Language language) { gLanguage = language; }
Language CurrentLanguage() { return gLanguage; }

}  // namespace shell
