#pragma once
#include <memory>

#include "games/game_screen.h"

// The four games of theme 7 ("Větší, menší, méně, více").
namespace theme7 {

std::unique_ptr<games::Game> MakeSizes(games::GameScreen& screen);   // 7.1 Největší, nejmenší
std::unique_ptr<games::Game> MakeMore(games::GameScreen& screen);    // 7.2 Kde je víc?
std::unique_ptr<games::Game> MakeSorting(games::GameScreen& screen);  // 7.3 Seřaď podle velikosti
std::unique_ptr<games::Game> MakeShopping(games::GameScreen& screen);  // 7.4 Nakupujeme

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;

}  // namespace theme7
