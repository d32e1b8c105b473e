#pragma once
#include <memory>
#include <string>

#include "games/game_screen.h"
#include "games/kinds/choose.h"
#include "games/kinds/pairs.h"

// The four games of theme 6 ("Postřeh, paměť").
namespace theme6 {

extern const games::kinds::Pairs::Spec kPexesoGame;  // 6.1 Pexeso
extern const games::kinds::Choose::Spec kWhatVanishedGame;  // 6.2 Co zmizelo?
extern const games::kinds::Choose::Spec kWhereWasItGame;  // 6.3 Kde to bylo?
std::unique_ptr<games::Game> MakeDifferences(games::GameScreen& screen);  // 6.4 Najdi rozdíl

// How long the memory games show their cards, and the pexeso's moves: first values, to be
// tried with children, kept here in one place.
struct Timing {
  int pexesoPairs = 6;
  int pexesoMoves = 18;         // three moves a pair
  int pexesoTurnBackMs = 1200;  // a pair that is not one stays up this long
  int vanishedShowMs = 4000;    // 6.2: the pictures are shown, then a curtain falls
  int vanishedCurtainMs = 1000;
  int whereShowMs[3] = {4000, 5000, 6000};  // 6.3 by band: 4, 6 and 9 cards
};
inline constexpr Timing kTiming;

// Every game of the theme plays the banded run of tasks.
inline const games::RoundRules& kRules = games::kBandedRound;

// A picture of the program's set of thirty (the pupils' pictures) drawn large for a card, and
// its spoken name.
const char* CardPicture(int k);
const char* NameClip(int k);
int PictureCount();
int PictureIndex(const char* id);

}  // namespace theme6
