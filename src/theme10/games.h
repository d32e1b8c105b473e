#pragma once
#include <memory>
#include <span>

#include "games/game_screen.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"
#include "games/kinds/pairs.h"

// The four games of theme 10 ("Slabiky, písmena").
namespace theme10 {

extern const games::kinds::Choose::Spec kClappingGame;  // 10.1 Vytleskej slovo
extern const games::kinds::Drag::Spec kBuildingGame;  // 10.2 Slož slovo
extern const games::kinds::Choose::Spec kLettersGame;  // 10.3 Které písmeno?
extern const games::kinds::Pairs::Spec kLetterPexesoGame;  // 10.4 Písmenkové pexeso

// The word is heard before an answer is taken; the pause after a wrong answer says it again,
// syllable by syllable, or its first sound and the word.
inline const games::RoundRules kRules = games::ListeningRound(3200);
inline constexpr ui::Color kCardColour = 0xFFF8E7;

// The tasks, for the checks of the word table.
struct ClapTask {  // 10.1: how many syllables the word has
  games::Task task;
  const char* id;
};
struct BuildTask {  // 10.2: the word's syllables into slots, with one that does not belong
  games::Task task;
  const char* id;
  const char* syllables[3];  // nullptr after the last
  const char* extra;         // nullptr for none
};
struct LetterTask {  // 10.3: the letter the word starts with, among two others
  games::Task task;
  const char* id;
  const char* letters[3];  // the right one first; as the letter cards name them (sh for Š)
};
struct LetterPair {  // 10.4: a letter and the picture of a word it starts
  const char* letter;  // a letter with its lone sound clip
  const char* id;
};
std::span<const ClapTask> ClapTasks();
std::span<const BuildTask> BuildTasks();
std::span<const LetterTask> LetterTasks();
std::span<const LetterPair> LetterPairs();

}  // namespace theme10
