#pragma once
#include <string>
#include <string_view>

#include "games/game.h"

namespace games {

// What names one task of one game for good, whatever order its table is drawn or written in:
// the theme and game with the clip that speaks the task ("\sound\s3\g1_01.mp3" gives "s3/g1_01").
// A task whose versions are spoken by clips of their own has one identity per version.
struct TaskId {
  int theme = 0, game = 0;
  std::string clip;
  bool operator==(const TaskId&) const = default;
};

// The clip's path below sound/, without its extension, with forward slashes.
std::string ClipKey(std::string_view clip);
TaskId TaskIdOf(int theme, int game, const Task& task);

}  // namespace games
