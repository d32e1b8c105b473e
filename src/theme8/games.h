#pragma once
#include <memory>

#include "games/game_screen.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"

// The four games of theme 8 ("Logické řady, části do celku").
namespace theme8 {

extern const games::kinds::Choose::Spec kRowsGame;  // 8.1 Co bude dál?
extern const games::kinds::Choose::Spec kMatrixGame;  // 8.2 Co patří do okénka?
extern const games::kinds::Drag::Spec kPuzzleGame;  // 8.3 Skládačka
extern const games::kinds::Choose::Spec kMissingGame;  // 8.4 Co chybí?

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;
inline constexpr ui::Color kCardColour = 0xFFF8E7;

}  // namespace theme8
