#pragma once
#include <memory>

#include "games/game_screen.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"

// The four games of theme 5 ("Vyhledávání stejného").
namespace theme5 {

extern const games::kinds::Choose::Spec kSameGame;  // 5.1 Úplně stejný
extern const games::kinds::Choose::Spec kShadowsGame;  // 5.2 Čí je to stín?
extern const games::kinds::Drag::Spec kSocksGame;  // 5.3 Ponožky do páru
std::unique_ptr<games::Game> MakeAllSame(games::GameScreen& screen);  // 5.4 Najdi všechny stejné

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;

}  // namespace theme5
