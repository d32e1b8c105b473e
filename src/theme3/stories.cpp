// 3.3 Co bylo dřív?: the pictures of a short story lie shuffled on top; the child drags each into
// its numbered slot below, the first at the left. A cycle (the seasons of a tree) has no first
// picture of its own: its first, spring, where a Czech school starts the year's seasons, lies in
// the first slot from the start.
#include <string>

#include "games/kinds/drag.h"
#include "games/kinds/layouts.h"
#include "theme3/games.h"

namespace theme3 {

namespace {

using games::kinds::Kept;
using games::kPx;

struct Story {
  games::Task task;
  const char* id;  // media/pics/t3/pribeh_<id>_<k>.png, k from 1 in the story's order
  int steps;
  bool cycle = false;
};
const Story kStories[8] = {
    {{"\\sound\\s3\\g3_01.mp3"}, "kvetina", 3},
    {{"\\sound\\s3\\g3_02.mp3"}, "snehulak", 3},
    {{"\\sound\\s3\\g3_03.mp3"}, "jablko", 3},
    {{"\\sound\\s3\\g3_04.mp3"}, "kure", 3},
    {{"\\sound\\s3\\g3_05.mp3"}, "svicka", 3},
    {{"\\sound\\s3\\g3_06.mp3"}, "motyl", 3},
    {{"\\sound\\s3\\g3_07.mp3"}, "dort", 4},
    {{"\\sound\\s3\\g3_08.mp3"}, "strom", 4, true},
};
const auto kTasks = games::kinds::Tasks(kStories);

constexpr int kCard = 180, kSlot = 200;

// The left edge of item i of n, spread evenly across the play area (pixels).
int Spread(int i, int n, int size) { return (games::kAreaWidthPx - n * size) / (n + 1) * (i + 1) + i * size; }

games::kinds::Drag::Board Board(int n, shell::Random& random) {
  const Story& s = kStories[n];
  games::kinds::Drag::Board board;
  for (int k = 0; k < s.steps; ++k)
    board.places.push_back({Kept("pics/t3/slot" + std::to_string(k + 1) + ".png"),
                            {Spread(k, s.steps, kSlot) * kPx, 330 * kPx, kSlot * kPx, kSlot * kPx}});
  const std::vector<int> at = games::kinds::Shuffled(s.steps, random);
  for (int k = 0; k < s.steps; ++k) {
    games::kinds::Drag::Piece piece{Kept("pics/t3/pribeh_" + std::string(s.id) + "_" + std::to_string(k + 1) + ".png"),
                                    {Spread(at[k], s.steps, kCard) * kPx, 40 * kPx, kCard * kPx, kCard * kPx}, k};
    piece.laid = s.cycle && k == 0;
    board.pieces.push_back(piece);
  }
  return board;
}

}  // namespace

const games::kinds::Drag::Spec kStoriesGame{kTasks, kRules, Board};

}  // namespace theme3
