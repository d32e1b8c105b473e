#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/services.h"

namespace shell {

constexpr int kThemeCount = 10;
constexpr int kGamesPerTheme = 4;
// One of a thing for each cell, indexed [theme][game] from 1; row and column 0 stay unused.
template <class T>
using PerCell = std::array<std::array<T, kGamesPerTheme + 1>, kThemeCount + 1>;

// The key of a game's rating cell in every store and export: "t<theme><game>", t11 .. t104.
std::string RatingKey(int theme, int game);
// The theme and game of a cell's key; false for a key that is no cell's.
bool CellOfKey(const std::string& key, int& theme, int& game);
// The first line of every export of a class's ratings: the byte-order mark and the header row,
// a column a game. An existing file that begins so is an earlier export, which a new one may
// replace.
std::string RatingsCsvHeader();

// The ratings of one player, a cell a game: "" not played yet, "0" played and not completed,
// "1" completed. The board draws them, a game's end sets one, the class's screens and exports
// read them; they are read from and saved to one store.
class Ratings {
 public:
  // "" for a theme or game out of range.
  const std::string& Get(int theme, int game) const;
  // Anything but "0" and "1" is taken as "".
  void Set(int theme, int game, const std::string& value);
  void SetAll(const std::string& value);
  // A cell as it was played at `at` (seconds since 1970): one waiting to be saved since an
  // earlier run keeps the time it was played at, which decides against another save of it.
  void Set(int theme, int game, const std::string& value, std::int64_t at);
  // Every cell empty and unchanged, as for another player.
  void Clear();

  // A cell changed since the last save, with the time it was changed at.
  struct Change {
    int theme, game;
    std::string value;
    std::int64_t at;
  };
  std::vector<Change> Changes() const;
  // The cell's change is in the store now, or the store holds a newer one: nothing is left to save.
  void Settled(int theme, int game);

  // Reads the store's cells into every cell not changed since the last save. False when the
  // store cannot be read: the cells not changed stay as they were.
  bool Load(SettingsStore& store);
  // Writes the cells changed since the last save over what the store holds now, so that
  // another program's change of the other cells (a reset on the teacher's screen) stands.
  // False, the changes kept for the next save, when the store cannot be written.
  bool Save(SettingsStore& store);
  // The last Load succeeded.
  bool readable() const { return readable_; }
  bool changed() const;
  // "t11=1 t12= ..." of all cells, for the log.
  std::string Describe() const;

  // Called after any cell changed.
  std::function<void()> onChange;

 private:
  bool InRange(int theme, int game) const {
    return theme >= 1 && theme <= kThemeCount && game >= 1 && game <= kGamesPerTheme;
  }
  void Changed() {
    if (onChange) onChange();
  }

  std::array<std::array<std::string, kGamesPerTheme>, kThemeCount> cells_{};
  std::array<std::array<bool, kGamesPerTheme>, kThemeCount> dirty_{};
  std::array<std::array<std::int64_t, kGamesPerTheme>, kThemeCount> at_{};
  bool readable_ = true;
};

}  // namespace shell
