/*
 * Turns what a board shows into words for a pupil's record. Picture paths become a word from the
 * word list, a letter or syllable with its ASCII spelling turned into Czech letters, or else the
 * bare file name. A tint becomes the nearest named basic colour, and a board's empty or repeated
 * names are given their place numbers.
 */
#include "games/chosen.h"

#include <map>

#include "games/words.h"

namespace games {

namespace {

// Letters the media spell in ASCII, as a first-grader reads them.
std::string Spelled(std::string s) {
  // Each pair is replaced throughout the string before the next is tried, so "zhaba" becomes
  // "žaba".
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
  // Drops everything up to the last forward or back slash.
  if (const size_t slash = stem.find_last_of("/\\"); slash != std::string_view::npos) stem.remove_prefix(slash + 1);
  // Drops the extension after the last dot.
  if (const size_t dot = stem.rfind('.'); dot != std::string_view::npos) stem = stem.substr(0, dot);
  const std::string_view folder = picture.substr(0, picture.size() - stem.size());
  // Only a path containing "slova" is looked up in the word list, matching the stem against each
  // word's id.
  if (folder.find("slova") != std::string_view::npos)
    for (const words::Word& w : words::All())
      if (stem == w.id) return w.text;
  // "pismeno_sh" gives "š"; "slabika_ma" gives "ma".
  for (std::string_view prefix : {"pismeno_", "slabika_"})
    if (stem.substr(0, prefix.size()) == prefix) return Spelled(std::string(stem.substr(prefix.size())));
  // Any other picture keeps its file's stem, e.g. "pics/kos.gif" gives "kos".
  return std::string(stem);
}

std::string NameOfColour(ui::Color c) {
  static const std::pair<ui::Color, const char*> kColours[] = {
      {0xFF0000, "červená"}, {0x0000FF, "modrá"}, {0x00A000, "zelená"},  {0xFFFF00, "žlutá"},
      {0xFF8000, "oranžová"}, {0x800080, "fialová"}, {0x000000, "černá"}, {0xFFFFFF, "bílá"},
      {0x804000, "hnědá"},   {0xFF80C0, "růžová"}, {0x808080, "šedá"},  {0x00C0FF, "světle modrá"}};
  auto part = [](ui::Color x, int shift) { return static_cast<int>((x >> shift) & 0xFF); };
  const char* best = "";
  long nearest = -1;
  for (const auto& [colour, name] : kColours) {
    long d = 0;
    // Squared RGB distance: 0xFE0101 lies 1+1+1 = 3 from red 0xFF0000 and names it "červená".
    for (int shift : {16, 8, 0}) d += (part(c, shift) - part(colour, shift)) * (part(c, shift) - part(colour, shift));
    // Strict less-than keeps the earlier entry on a tie.
    if (nearest < 0 || d < nearest) nearest = d, best = name;
  }
  return best;
}

std::string NameOfCard(std::string_view picture, ui::Color tint) {
  std::string name = NameOfPicture(picture);
  // White counts as untinted; a card with no picture name gets the colour alone.
  if (tint != 0xFFFFFF) name += (name.empty() ? "" : " ") + NameOfColour(tint);
  return name;
}

void TellApart(std::vector<std::string>& names) {
  std::map<std::string, int> seen;
  // Counts are taken before any renaming, so every copy of a repeated name is numbered:
  // {"kos","kos","myš"} becomes {"kos 1","kos 2","myš"}.
  for (const std::string& n : names) ++seen[n];
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty())
      names[i] = "místo " + std::to_string(i + 1);
    else if (seen[names[i]] > 1)
      names[i] += " " + std::to_string(i + 1);
  }
}

// A count of 4 reads "počet 4".
std::string NameOfCount(int count) { return "počet " + std::to_string(count); }

}  // namespace games
