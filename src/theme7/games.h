#pragma once
#include <memory>

#include "games/game_screen.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"

// The four games of theme 7 ("Větší, menší, méně, více").
namespace theme7 {

extern const games::kinds::Choose::Spec kSizesGame;  // 7.1 Největší, nejmenší
extern const games::kinds::Choose::Spec kMoreGame;  // 7.2 Kde je víc?
extern const games::kinds::Drag::Spec kSortingGame;  // 7.3 Seřaď podle velikosti
extern const games::kinds::Drag::Spec kShoppingGame;  // 7.4 Nakupujeme

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;

}  // namespace theme7
