#pragma once
#include <memory>

#include "games/game_screen.h"

// The four games of theme 2 ("Barvy a tvary").
namespace theme2 {

std::unique_ptr<games::Game> MakeBalloons(games::GameScreen& screen);  // 2.1 Barevné balonky
std::unique_ptr<games::Game> MakeShapes(games::GameScreen& screen);    // 2.2 Tvary
std::unique_ptr<games::Game> MakeObjects(games::GameScreen& screen);   // 2.3 Tvary kolem nás
std::unique_ptr<games::Game> MakePainter(games::GameScreen& screen);   // 2.4 Malíř

// The run of every game of the theme: eight tasks in three bands of difficulty, missed ones
// asked again in the table's order, a soft tone and a short pause after a right answer.
inline const games::RoundRules kRules{.tasks = 8, .firstRound = 8, .lostAt = 11,
                                      .askAgainOrder = {0, 1, 2, 3, 4, 5, 6, 7},
                                      .bandEnds = {3, 6, 8}, .rightPauseMs = 600};

}  // namespace theme2
