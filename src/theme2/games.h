#pragma once
#include <memory>

#include "games/game_screen.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"

// The four games of theme 2 ("Barvy a tvary").
namespace theme2 {

extern const games::kinds::Choose::Spec kBalloonsGame;  // 2.1 Barevné balonky
extern const games::kinds::Choose::Spec kShapesGame;  // 2.2 Tvary
extern const games::kinds::Choose::Spec kObjectsGame;  // 2.3 Tvary kolem nás
extern const games::kinds::Drag::Spec kPainterGame;  // 2.4 Malíř

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;

}  // namespace theme2
