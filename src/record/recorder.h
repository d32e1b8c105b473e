#pragma once
#include <string>

#include "games/game.h"
#include "record/event.h"

namespace shell { class Module1; }

// What the game screens tell the record of the pupil signed in. Without a class, or without a
// pupil signed in, nothing is recorded.
namespace record {

void GameStarted(shell::Module1& m, int theme, int game);
// `task` may be none for a game that gives no tasks of its own.
void Answered(shell::Module1& m, int theme, int game, const games::Task* task, const std::string& given,
              const std::string& expected, bool right, int ms);
void GameEnded(shell::Module1& m, int theme, int game, Outcome outcome);

}  // namespace record
