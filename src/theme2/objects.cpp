// 2.3 Tvary kolem nás: four everyday things seen from the front, one of each shape; the task
// names a shape.
#include <algorithm>

#include "games/kinds/choose.h"
#include "games/play_area.h"
#include "theme2/games.h"

namespace theme2 {

namespace {

enum Shape { kKruh, kCtverec, kTrojuhelnik, kObdelnik, kShapes };
constexpr const char* kClip[kShapes] = {"\\sound\\s2\\g3_01.mp3", "\\sound\\s2\\g3_02.mp3", "\\sound\\s2\\g3_03.mp3",
                                        "\\sound\\s2\\g3_04.mp3"};
// task: the shape asked and the thing that has it, easy ones first
struct Row {
  Shape shape;
  const char* thing;
};
constexpr Row kRows[8] = {
    {kKruh, "pics/t2/hodiny.png"},      {kObdelnik, "pics/t2/dvere.png"},  {kTrojuhelnik, "pics/t2/znacka.png"},
    {kCtverec, "pics/t2/okno.png"},     {kObdelnik, "pics/t2/kniha.png"},  {kKruh, "pics/t2/talir.png"},
    {kCtverec, "pics/t2/ubrousek.png"}, {kTrojuhelnik, "pics/t2/vlajecka.png"},
};
const games::Task kTasks[8] = {
    {kClip[kKruh]},    {kClip[kObdelnik]}, {kClip[kTrojuhelnik]}, {kClip[kCtverec]},
    {kClip[kObdelnik]}, {kClip[kKruh]},     {kClip[kCtverec]},     {kClip[kTrojuhelnik]},
};
// The other things of each shape, shown beside the right one.
constexpr const char* kOthers[kShapes][4] = {
    {"pics/t2/hodiny.png", "pics/t2/talir.png", "pics/t2/mince.png", nullptr},
    {"pics/t2/okno.png", "pics/t2/ubrousek.png", "pics/t2/dlazdice.png", nullptr},
    {"pics/t2/znacka.png", "pics/t2/vlajecka.png", "pics/t2/syr.png", nullptr},
    {"pics/t2/dvere.png", "pics/t2/kniha.png", "pics/t2/tabule.png", "pics/t2/televize.png"},
};

constexpr int kCardWidth = 3000, kCardHeight = 3600;
constexpr int kGap = (games::kAreaWidth - 4 * kCardWidth) / 5;

std::vector<games::kinds::Card> Board(int n, shell::Random& random) {
  const std::vector<int> place = games::kinds::Shuffled(kShapes, random);
  std::vector<games::kinds::Card> board;
  for (int s = 0; s < kShapes; ++s) {
    const char* thing = kRows[n].thing;
    if (s != kRows[n].shape) {
      int count = 0;
      while (count < 4 && kOthers[s][count]) ++count;
      thing = kOthers[s][games::kinds::Pick(count, random)];
    }
    const ui::Rect where{kGap + place[s] * (kCardWidth + kGap), (games::kAreaHeight - kCardHeight) / 2, kCardWidth, kCardHeight};
    board.push_back({thing, ui::colors::kWhite, where, {0, 300, kCardWidth, kCardWidth}, s == kRows[n].shape});
  }
  return board;
}

}  // namespace

const games::kinds::Choose::Spec kObjectsGame{kTasks, kRules, 0xFFF4D8, Board};

}  // namespace theme2
