#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "games/catalog.h"
#include "shell/media_check.h"

namespace menu {

// Every picture and clip a game names, in the program's path form, each once: its
// introduction and preview, the clips of its tasks, and the pictures of its boards as a run
// played through lays them, on a screen of its own that no one sees and that keeps nothing.
std::vector<std::string> MediaOfGame(const games::CatalogRow& row);

// A file of a game that cannot be used.
struct MediaProblem {
  std::string file;  // in the program's path form
  std::string why;
};

// The files of a game that cannot be used, below the media folder; none when it can be
// played as it is made.
std::vector<MediaProblem> GameMediaProblems(const games::CatalogRow& row, const std::string& mediaFolder,
                                            shell::MediaCheck& check);

// The exit code of a media check that found files the games cannot use (EX_DATAERR).
inline constexpr int kExitDamagedMedia = 65;

// Checks every file every game of the catalog names, each once, below the media folder, for
// a school's administrator: each file that cannot be used on a line of `out`, with the games
// it spoils, then a summary. 0 when every file can be used, else kExitDamagedMedia.
int CheckAllMedia(const std::string& mediaFolder, shell::MediaCheck& check, std::ostream& out);

}  // namespace menu
