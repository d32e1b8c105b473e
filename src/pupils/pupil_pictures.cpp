/*
 * Resolves what a teacher types into one of the fixed pupil pictures, and gives a picture's name
 * in the current language. FindPupilPictureByName tries looser and looser matches in turn. It
 * checks the id first, then the exact Czech name. Last, it compares both names and ids after
 * WithoutAccents folds away case and accents.
 */
#include "pupils/pupil_pictures.h"

#include <string>

#include "shell/language.h"
#include "shell/utf8.h"

namespace pupils {

using namespace shell;

namespace {

// A Czech word in plain lower-case ASCII: the accented letters of Czech without their accents.
std::string WithoutAccents(std::string_view word) {
  static constexpr std::pair<char32_t, char> kPlain[] = {
      {U'á', 'a'}, {U'č', 'c'}, {U'ď', 'd'}, {U'é', 'e'}, {U'ě', 'e'}, {U'í', 'i'}, {U'ň', 'n'},
      {U'ó', 'o'}, {U'ř', 'r'}, {U'š', 's'}, {U'ť', 't'}, {U'ú', 'u'}, {U'ů', 'u'}, {U'ý', 'y'},
      {U'ž', 'z'}, {U'Á', 'a'}, {U'Č', 'c'}, {U'Ď', 'd'}, {U'É', 'e'}, {U'Ě', 'e'}, {U'Í', 'i'},
      {U'Ň', 'n'}, {U'Ó', 'o'}, {U'Ř', 'r'}, {U'Š', 's'}, {U'Ť', 't'}, {U'Ú', 'u'}, {U'Ů', 'u'},
      {U'Ý', 'y'}, {U'Ž', 'z'}};
  std::string plain;
  for (size_t i = 0; i < word.size();) {
    size_t len = 0;
    const long cp = DecodeUtf8(word, i, len);
    if (cp < 0) return "";
    // ASCII is lowered here. Any other code point stays 0 unless the table below gives it a
    // letter, so a word with a letter outside Czech yields "" and matches nothing.
    char ch = cp < 0x80 ? static_cast<char>(cp >= 'A' && cp <= 'Z' ? cp - 'A' + 'a' : cp) : 0;
    for (const auto& [accented, letter] : kPlain)
      if (static_cast<long>(accented) == cp) ch = letter;
    if (!ch) return "";
    plain += ch;
    i += len;
  }
  return plain;
}

}  // namespace

const PupilPicture* FindPupilPictureByName(std::string_view name) {
  if (const PupilPicture* p = FindPupilPicture(name)) return p;
  for (const auto& p : kPupilPictures)
    if (p.name == name) return &p;
  // "Liška" and "LISKA" both fold to "liska", and so does the row's "liška".
  const std::string plain = WithoutAccents(name);
  if (plain.empty()) return nullptr;
  for (const auto& p : kPupilPictures)
    if (WithoutAccents(p.name) == plain || p.id == plain) return &p;
  return nullptr;
}

std::string_view PictureName(std::string_view id) {
  const PupilPicture* p = FindPupilPicture(id);
  if (!p || CurrentLanguage() == Language::English) return id;
  return p->name;
}

}  // namespace pupils
