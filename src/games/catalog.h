#pragma once
#include <memory>
#include <span>
#include <string>

#include "games/kinds/registry.h"
#include "games/sheet.h"
#include "shell/ratings.h"

namespace games {

// The grid of the menu, the boards and the rating store: themes of games.
inline constexpr int kThemes = shell::kThemeCount;
inline constexpr int kGamesPerTheme = shell::kGamesPerTheme;
inline constexpr int kGames = kThemes * kGamesPerTheme;

// One game of the program: where the menu finds it, what the frame knows of it and its kind
// with that kind's data. Everything that lists the games reads this table.
struct CatalogRow {
  int theme = 0, game = 0;
  GameSheet sheet;
  KindSpec kind;
};

// A game of its own kind made from its class.
template <class G>
std::unique_ptr<Game> MakeOwn(GameScreen& screen) {
  return std::make_unique<G>(screen);
}

std::span<const CatalogRow> Catalog();
// The row of a game; nothing for a game the program does not have.
const CatalogRow* FindGame(int theme, int game);
bool ThemeHasGames(int theme);
// The highest game number of a theme (at least the menu's slots).
int GamesIn(int theme);
// The game, made on its screen by its kind.
std::unique_ptr<Game> MakeGame(const CatalogRow& row, GameScreen& screen);
// The menu's picture of a game, in the program's path form ("\screen\gam011.gif"); its rating
// cell's key is shell::RatingKey.
std::string PreviewOf(int theme, int game);
// Its file name without folder and type ("gam011"), as the previews tool writes it.
std::string PreviewName(int theme, int game);

// Until it ends, the program's catalog is these rows: a test plays a game the program does
// not have.
class CatalogOverride {
 public:
  explicit CatalogOverride(std::span<const CatalogRow> rows);
  ~CatalogOverride();
  CatalogOverride(const CatalogOverride&) = delete;
  CatalogOverride& operator=(const CatalogOverride&) = delete;

 private:
  std::span<const CatalogRow> previous_;
};

// The rows of each theme, kept beside their games.
std::span<const CatalogRow> Theme1Games();
std::span<const CatalogRow> Theme2Games();
std::span<const CatalogRow> Theme3Games();
std::span<const CatalogRow> Theme4Games();
std::span<const CatalogRow> Theme5Games();
std::span<const CatalogRow> Theme6Games();
std::span<const CatalogRow> Theme7Games();
std::span<const CatalogRow> Theme8Games();
std::span<const CatalogRow> Theme9Games();
std::span<const CatalogRow> Theme10Games();

}  // namespace games
