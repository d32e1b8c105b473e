#pragma once
#include <memory>

#include "games/game_screen.h"

// The four games of theme 5 ("Vyhledávání stejného").
namespace theme5 {

std::unique_ptr<games::Game> MakeSame(games::GameScreen& screen);     // 5.1 Úplně stejný
std::unique_ptr<games::Game> MakeShadows(games::GameScreen& screen);  // 5.2 Čí je to stín?
std::unique_ptr<games::Game> MakeSocks(games::GameScreen& screen);    // 5.3 Ponožky do páru
std::unique_ptr<games::Game> MakeAllSame(games::GameScreen& screen);  // 5.4 Najdi všechny stejné

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;

}  // namespace theme5
