#pragma once
#include <memory>

#include "games/game_screen.h"

// The four games of theme 2 ("Barvy a tvary").
namespace theme2 {

std::unique_ptr<games::Game> MakeBalloons(games::GameScreen& screen);  // 2.1 Barevné balonky
std::unique_ptr<games::Game> MakeShapes(games::GameScreen& screen);    // 2.2 Tvary
std::unique_ptr<games::Game> MakeObjects(games::GameScreen& screen);   // 2.3 Tvary kolem nás
std::unique_ptr<games::Game> MakePainter(games::GameScreen& screen);   // 2.4 Malíř

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;

}  // namespace theme2
