#pragma once
#include <memory>
#include <span>

#include "games/game_screen.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"

// The four games of theme 9 ("Poznávání hlásek").
namespace theme9 {

extern const games::kinds::Choose::Spec kListeningGame;  // 9.1 Slyšíš dobře?
extern const games::kinds::Choose::Spec kFirstSoundGame;  // 9.2 Na co začíná?
extern const games::kinds::Drag::Spec kBasketsGame;  // 9.3 Košíky
extern const games::kinds::Choose::Spec kLastSoundGame;  // 9.4 Na co končí?

// Every game of the theme is a listening game: no answer while the task is spoken, and the
// word meant is said again in the pause after a wrong answer.
inline const games::RoundRules kRules = games::ListeningRound(2200);
inline constexpr ui::Color kCardColour = 0xFFF8E7;

// The tasks, for the checks of the word table. Pictures are words of games::words, named in
// the clip from left to right.
struct PairTask {  // 9.1: a pair of words and a third; either of the pair is asked
  games::Task task;
  const char* ids[3];
  int asked;
};
struct SoundTask {  // 9.2 and 9.4: the picture whose word starts or ends with the sound
  games::Task task;
  const char* ids[3];
  int right;
  const char* sound;  // as the lone sound clips name it: sh for š, ch, nj for ň
};
struct BasketTask {  // 9.3: the picture into the basket of the word that starts the same way
  games::Task task;
  const char* id;
  const char* keys[2];
  int right;
};
std::span<const PairTask> PairTasks();
std::span<const SoundTask> FirstSoundTasks();
std::span<const SoundTask> LastSoundTasks();
std::span<const BasketTask> BasketTasks();

}  // namespace theme9
