#include "games/chosen.h"

#include "games/words.h"

namespace games {

namespace {

// Letters the media spell in ASCII, as a first-grader reads them.
std::string Spelled(std::string s) {
  static const std::pair<const char*, const char*> kLetters[] = {
      {"sh", "š"}, {"zh", "ž"}, {"cz", "č"}, {"rz", "ř"}, {"nj", "ň"}, {"tj", "ť"}, {"dj", "ď"}};
  for (const auto& [ascii, letter] : kLetters)
    for (size_t at = s.find(ascii); at != std::string::npos; at = s.find(ascii, at + 1))
      s.replace(at, 2, letter);
  return s;
}

}  // namespace

std::string NameOfPicture(std::string_view picture) {
  std::string_view stem = picture;
  if (const size_t slash = stem.find_last_of("/\\"); slash != std::string_view::npos) stem.remove_prefix(slash + 1);
  if (const size_t dot = stem.rfind('.'); dot != std::string_view::npos) stem = stem.substr(0, dot);
  const std::string_view folder = picture.substr(0, picture.size() - stem.size());
  if (folder.find("slova") != std::string_view::npos)
    for (const words::Word& w : words::All())
      if (stem == w.id) return w.text;
  for (std::string_view prefix : {"pismeno_", "slabika_"})
    if (stem.substr(0, prefix.size()) == prefix) return Spelled(std::string(stem.substr(prefix.size())));
  return std::string(stem);
}

std::string NameOfPlace(int index, std::string_view picture) {
  if (!picture.empty()) return NameOfPicture(picture);
  return "místo " + std::to_string(index + 1);
}

std::string NameOfCount(int count) { return "počet " + std::to_string(count); }

}  // namespace games
