#pragma once
#include <memory>

#include "games/game_screen.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"

// The four games of theme 4 ("Orientace v prostoru (nad, před, vedle, u, za ...)").
namespace theme4 {

extern const games::kinds::Choose::Spec kKittenGame;  // 4.1 Kde je kotě?
extern const games::kinds::Drag::Spec kRoomGame;  // 4.2 Uklízíme pokoj
extern const games::kinds::Choose::Spec kGardenGame;  // 4.3 Na zahradě
extern const games::kinds::Choose::Spec kHidingGame;  // 4.4 Schovávaná

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;

}  // namespace theme4
