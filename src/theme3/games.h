#pragma once
#include <memory>

#include "games/game_screen.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"

// The four games of theme 3 ("Pořadí (první, poslední ...)").
namespace theme3 {

extern const games::kinds::Choose::Spec kTrainGame;  // 3.1 Vláček
extern const games::kinds::Choose::Spec kQueueGame;  // 3.2 Fronta na zmrzlinu
extern const games::kinds::Drag::Spec kStoriesGame;  // 3.3 Co bylo dřív?
extern const games::kinds::Choose::Spec kShelvesGame;  // 3.4 Poličky

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;

}  // namespace theme3
