#pragma once
#include <memory>

#include "games/game_screen.h"

// The four games of theme 8 ("Logické řady, části do celku").
namespace theme8 {

std::unique_ptr<games::Game> MakeRows(games::GameScreen& screen);     // 8.1 Co bude dál?
std::unique_ptr<games::Game> MakeMatrix(games::GameScreen& screen);   // 8.2 Co patří do okénka?
std::unique_ptr<games::Game> MakePuzzle(games::GameScreen& screen);   // 8.3 Skládačka
std::unique_ptr<games::Game> MakeMissing(games::GameScreen& screen);  // 8.4 Co chybí?

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;
inline constexpr ui::Color kCardColour = 0xFFF8E7;

}  // namespace theme8
