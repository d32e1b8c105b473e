#pragma once
#include <memory>

#include "games/game_screen.h"

// The four games of theme 5 ("Vyhledávání stejného").
namespace theme5 {

std::unique_ptr<games::Game> MakeSame(games::GameScreen& screen);     // 5.1 Úplně stejný
std::unique_ptr<games::Game> MakeShadows(games::GameScreen& screen);  // 5.2 Čí je to stín?
std::unique_ptr<games::Game> MakeSocks(games::GameScreen& screen);    // 5.3 Ponožky do páru
std::unique_ptr<games::Game> MakeAllSame(games::GameScreen& screen);  // 5.4 Najdi všechny stejné

// Eight tasks in three bands of difficulty, missed ones asked again in the table's order, a
// soft tone and a short pause after a right answer.
inline const games::RoundRules kRules{.tasks = 8, .firstRound = 8, .lostAt = 11,
                                      .askAgainOrder = {0, 1, 2, 3, 4, 5, 6, 7},
                                      .bandEnds = {3, 6, 8}, .rightPauseMs = 600};

}  // namespace theme5
