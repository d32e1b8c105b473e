/*
 * Holds the board's cells, each "0", "1" or empty, with a dirty flag and a play time per cell. Set
 * marks a cell dirty; Load fills only clean cells from the store, so a change not yet saved
 * survives a reload; Save writes only dirty cells and then clears every flag. Changes and Settled
 * let a caller hand dirty cells elsewhere and clear them one by one. readable_ records whether the
 * last read worked, and Save writes nothing until a read does.
 */
#include "shell/ratings.h"

#include <ctime>

#include "shell/module1.h"

namespace shell {

namespace {
// Get returns a reference, so a cell off the board needs a string that lives for the whole run.
const std::string kNone;

// Any value other than "0" or "1" is kept as empty.
std::string Valid(const std::string& value) { return value == "0" || value == "1" ? value : ""; }
}  // namespace

// Theme and game are joined with no separator: theme 1, game 1 gives "t11", theme 10, game 4 gives
// "t104".
std::string RatingKey(int theme, int game) { return "t" + std::to_string(theme) + std::to_string(game); }

// Matches by building every board key, so only keys on the board count; on failure theme and game
// hold no cell.
bool CellOfKey(const std::string& key, int& theme, int& game) {
  for (theme = 1; theme <= kThemeCount; ++theme)
    for (game = 1; game <= kGamesPerTheme; ++game)
      if (key == RatingKey(theme, game)) return true;
  return false;
}

std::string RatingsCsvHeader() {
  std::string header = "\xEF\xBB\xBF" "číslo;jméno;obrázek";
  for (int t = 1; t <= kThemeCount; ++t)
    for (int g = 1; g <= kGamesPerTheme; ++g) header += ";" + std::to_string(t) + "." + std::to_string(g);
  return header + "\r\n";
}

const std::string& Ratings::Get(int theme, int game) const {
  return InRange(theme, game) ? cells_[theme - 1][game - 1] : kNone;
}

// The play time is now, in seconds, from std::time.
void Ratings::Set(int theme, int game, const std::string& value) { Set(theme, game, value, std::time(nullptr)); }

void Ratings::Set(int theme, int game, const std::string& value, std::int64_t at) {
  if (!InRange(theme, game)) return;
  cells_[theme - 1][game - 1] = Valid(value);
  dirty_[theme - 1][game - 1] = true;
  at_[theme - 1][game - 1] = at;
  Changed();
}

// Every cell becomes dirty, so the next Save writes the whole board.
void Ratings::SetAll(const std::string& value) {
  for (auto& row : cells_) row.fill(Valid(value));
  for (auto& row : dirty_) row.fill(true);
  for (auto& row : at_) row.fill(std::time(nullptr));
  Changed();
}

std::vector<Ratings::Change> Ratings::Changes() const {
  std::vector<Change> changes;
  for (int t = 1; t <= kThemeCount; ++t)
    for (int g = 1; g <= kGamesPerTheme; ++g)
      if (dirty_[t - 1][g - 1]) changes.push_back({t, g, cells_[t - 1][g - 1], at_[t - 1][g - 1]});
  return changes;
}

void Ratings::Settled(int theme, int game) {
  if (InRange(theme, game)) dirty_[theme - 1][game - 1] = false;
}

void Ratings::Clear() {
  // Clean cells let the next Load fill every cell; readable_ is reset, while the play times stay.
  for (auto& row : cells_) row.fill("");
  for (auto& row : dirty_) row.fill(false);
  readable_ = true;
  Changed();
}

bool Ratings::changed() const {
  for (const auto& row : dirty_)
    for (bool d : row)
      if (d) return true;
  return false;
}

bool Ratings::Load(SettingsStore& store) {
  auto values = store.ReadSection(kAppTitle, SettingsSection());
  readable_ = values.has_value();
  // On a failed read no cell changes.
  if (!values) {
    Changed();
    return false;
  }
  for (int t = 1; t <= kThemeCount; ++t)
    for (int g = 1; g <= kGamesPerTheme; ++g) {
      if (dirty_[t - 1][g - 1]) continue;
      auto it = values->find(RatingKey(t, g));
      cells_[t - 1][g - 1] = it == values->end() ? "" : Valid(it->second);
    }
  Changed();
  return true;
}

bool Ratings::Save(SettingsStore& store) {
  // Cells that could not be read may hold what this run never saw: nothing is written over them
  // until they can be read.
  if (!readable_ && !Load(store)) return false;
  std::vector<std::pair<std::string, std::string>> values;
  // Only dirty cells are written; the store's other keys stay.
  for (int t = 1; t <= kThemeCount; ++t)
    for (int g = 1; g <= kGamesPerTheme; ++g)
      if (dirty_[t - 1][g - 1]) values.emplace_back(RatingKey(t, g), cells_[t - 1][g - 1]);
  if (!store.WriteSection(kAppTitle, SettingsSection(), values)) return false;
  for (auto& row : dirty_) row.fill(false);
  return true;
}

std::string Ratings::Describe() const {
  std::string line;
  for (int t = 1; t <= kThemeCount; ++t)
    for (int g = 1; g <= kGamesPerTheme; ++g)
      line += (line.empty() ? "" : " ") + RatingKey(t, g) + "=" + cells_[t - 1][g - 1];
  return line;
}

}  // namespace shell
