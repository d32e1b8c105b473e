#pragma once
#include <memory>

#include "theme1/form1.h"

namespace theme1 {

// The game of the given number, its pieces added to the screen; nothing for a game that the
// screen does not have.
std::unique_ptr<Game> MakeGame(int game, Form1& screen);

}  // namespace theme1
