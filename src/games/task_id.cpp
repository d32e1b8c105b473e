/*
 * Builds a task's lasting identity from its theme, its game and a normalised form of its clip
 * path.
 */
#include "games/task_id.h"

namespace games {

std::string ClipKey(std::string_view clip) {
  std::string key(clip);
  for (char& c : key)
    if (c == '\\') c = '/';
  while (!key.empty() && key.front() == '/') key.erase(0, 1);
  if (key.rfind("sound/", 0) == 0) key.erase(0, 6);
  const size_t dot = key.rfind('.');
  // A dot with a later slash belongs to a folder name, so "a.b/c" keeps its whole text.
  if (dot != std::string::npos && key.find('/', dot) == std::string::npos) key.erase(dot);
  return key;
}

TaskId TaskIdOf(int theme, int game, const Task& task) {
  return {theme, game, task.clip ? ClipKey(task.clip) : std::string()};
}

}  // namespace games
