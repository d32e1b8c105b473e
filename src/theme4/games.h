#pragma once
#include <memory>

#include "games/game_screen.h"

// The four games of theme 4 ("Orientace v prostoru (nad, před, vedle, u, za ...)").
namespace theme4 {

std::unique_ptr<games::Game> MakeKitten(games::GameScreen& screen);  // 4.1 Kde je kotě?
std::unique_ptr<games::Game> MakeRoom(games::GameScreen& screen);    // 4.2 Uklízíme pokoj
std::unique_ptr<games::Game> MakeGarden(games::GameScreen& screen);  // 4.3 Na zahradě
std::unique_ptr<games::Game> MakeHiding(games::GameScreen& screen);  // 4.4 Schovávaná

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;

}  // namespace theme4
