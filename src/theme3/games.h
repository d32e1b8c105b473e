#pragma once
#include <memory>

#include "games/game_screen.h"

// The four games of theme 3 ("Pořadí (první, poslední ...)").
namespace theme3 {

std::unique_ptr<games::Game> MakeTrain(games::GameScreen& screen);    // 3.1 Vláček
std::unique_ptr<games::Game> MakeQueue(games::GameScreen& screen);    // 3.2 Fronta na zmrzlinu
std::unique_ptr<games::Game> MakeStories(games::GameScreen& screen);  // 3.3 Co bylo dřív?
std::unique_ptr<games::Game> MakeShelves(games::GameScreen& screen);  // 3.4 Poličky

// Eight tasks in three bands of difficulty, missed ones asked again in the table's order, a
// soft tone and a short pause after a right answer.
inline const games::RoundRules kRules{.tasks = 8, .firstRound = 8, .lostAt = 11,
                                      .askAgainOrder = {0, 1, 2, 3, 4, 5, 6, 7},
                                      .bandEnds = {3, 6, 8}, .rightPauseMs = 600};

}  // namespace theme3
