#pragma once
#include <memory>

#include "games/game_screen.h"

// The four games of theme 7 ("Větší, menší, méně, více").
namespace theme7 {

std::unique_ptr<games::Game> MakeSizes(games::GameScreen& screen);   // 7.1 Největší, nejmenší
std::unique_ptr<games::Game> MakeMore(games::GameScreen& screen);    // 7.2 Kde je víc?
std::unique_ptr<games::Game> MakeSorting(games::GameScreen& screen);  // 7.3 Seřaď podle velikosti
std::unique_ptr<games::Game> MakeShopping(games::GameScreen& screen);  // 7.4 Nakupujeme

// Eight tasks in three bands of difficulty, missed ones asked again in the table's order, a
// soft tone and a short pause after a right answer.
inline const games::RoundRules kRules{.tasks = 8, .firstRound = 8, .lostAt = 11,
                                      .askAgainOrder = {0, 1, 2, 3, 4, 5, 6, 7},
                                      .bandEnds = {3, 6, 8}, .rightPauseMs = 600};

}  // namespace theme7
