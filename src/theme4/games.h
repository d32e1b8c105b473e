#pragma once
#include <memory>

#include "games/game_screen.h"

// The four games of theme 4 ("Orientace v prostoru (nad, před, vedle, u, za ...)").
namespace theme4 {

std::unique_ptr<games::Game> MakeKitten(games::GameScreen& screen);  // 4.1 Kde je kotě?
std::unique_ptr<games::Game> MakeRoom(games::GameScreen& screen);    // 4.2 Uklízíme pokoj
std::unique_ptr<games::Game> MakeGarden(games::GameScreen& screen);  // 4.3 Na zahradě
std::unique_ptr<games::Game> MakeHiding(games::GameScreen& screen);  // 4.4 Schovávaná

// Eight tasks in three bands of difficulty, missed ones asked again in the table's order, a
// soft tone and a short pause after a right answer.
inline const games::RoundRules kRules{.tasks = 8, .firstRound = 8, .lostAt = 11,
                                      .askAgainOrder = {0, 1, 2, 3, 4, 5, 6, 7},
                                      .bandEnds = {3, 6, 8}, .rightPauseMs = 600};

}  // namespace theme4
