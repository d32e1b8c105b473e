#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "games/game.h"
#include "ui/geometry.h"

namespace games {

class GameScreen;

// What the frame knows of each game: its markers, its play area, its introduction, and the
// thresholds of the start prompt and of the instruction repeat (in completed cycles of two
// ticks).
struct GameSheet {
  int markers;
  ui::Color playArea;  // background of its picture box
  const char* introductionClip;  // its sentence is the introduction the label writes
  bool repeatsIntroduction;  // the repeat speaks the introduction again before the task
  bool startFocusesBack;     // after Start, Enter presses Back rather than the spent Start
  int beepFrom;              // the start prompt beeps from this cycle on
  int repeatFrom;            // the repeat gives the task again at this cycle

  // What the label writes for the introduction: its clip's sentence.
  std::string_view Introduction() const;
};

// One game of the program: where the menu finds it, what the frame knows of it, how it is
// made and its preview in the menu. Everything that lists the games reads this table.
struct CatalogRow {
  int theme, game;
  GameSheet sheet;
  // Adds the game's pieces to the screen's play area.
  std::unique_ptr<Game> (*make)(GameScreen& screen);
  const char* preview;  // the menu's picture of it, in the program's path form
};

std::span<const CatalogRow> Catalog();
// The row of a game; nothing for a game the program does not have.
const CatalogRow* FindGame(int theme, int game);
bool ThemeHasGames(int theme);
// The sheet of a game; an empty one for a game the program does not have.
const GameSheet& SheetOf(int theme, int game);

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
