#pragma once
#include <memory>

#include "games/game_screen.h"

// The four games of theme 3 ("Pořadí (první, poslední ...)").
namespace theme3 {

std::unique_ptr<games::Game> MakeTrain(games::GameScreen& screen);    // 3.1 Vláček
std::unique_ptr<games::Game> MakeQueue(games::GameScreen& screen);    // 3.2 Fronta na zmrzlinu
std::unique_ptr<games::Game> MakeStories(games::GameScreen& screen);  // 3.3 Co bylo dřív?
std::unique_ptr<games::Game> MakeShelves(games::GameScreen& screen);  // 3.4 Poličky

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;

}  // namespace theme3
