// 4.2 Uklízíme pokoj: a room and one thing at a time beneath it; the child drags it where the
// task says: under the table, on the shelf, into the box, behind the armchair ...
#include <string>

#include "games/kinds/drag.h"
#include "games/kinds/layouts.h"
#include "theme4/games.h"
#include "theme4/room_zones.h"

namespace theme4 {

namespace {

using games::kPx;
constexpr int kRoomLeft = games::kinds::kSceneLeftPx, kRoomTop = 10;
constexpr int kRoomWidth = games::kinds::kSceneWidthPx, kRoomHeight = 440;
constexpr int kThing = 90;  // the thing to put away, beneath the room

struct Row {
  games::Task task;
  const char* thing;  // media/pics/t4/vec_<thing>.png
  const char* zone;
};
const Row kRows[8] = {
    {{"\\sound\\s4\\g2_01.mp3"}, "mic", "pod_stul"},
    {{"\\sound\\s4\\g2_02.mp3"}, "kniha", "na_policka"},
    {{"\\sound\\s4\\g2_03.mp3"}, "auticko", "do_krabice"},
    {{"\\sound\\s4\\g2_04.mp3"}, "medvidek", "na_postel"},
    {{"\\sound\\s4\\g2_05.mp3"}, "panenka", "vedle_zidle"},
    {{"\\sound\\s4\\g2_06.mp3"}, "kostka", "mezi_postel_skrin"},
    {{"\\sound\\s4\\g2_07.mp3"}, "balon", "za_kreslo"},
    {{"\\sound\\s4\\g2_08.mp3"}, "boty", "pred_skrin"},
};
const auto kTasks = games::kinds::Tasks(kRows);

ui::Rect Room(int left, int top, int width, int height) {
  return {(kRoomLeft + left) * kPx, (kRoomTop + top) * kPx, width * kPx, height * kPx};
}

const char* Thing(const char* id) { return games::kinds::Kept("pics/t4/vec_" + std::string(id) + ".png"); }

games::kinds::Drag::Board Board(int n, shell::Random&) {
  games::kinds::Drag::Board board;
  board.scenery.push_back({"pics/t4/pokoj.png", Room(0, 0, kRoomWidth, kRoomHeight)});
  auto index = [](const char* id) {
    int i = 0;
    while (std::string(kRoomZones[i].id) != id) ++i;
    return i;
  };
  const int target = index(kRows[n].zone);
  for (const Zone& z : kRoomZones)
    board.places.push_back({"", Room(z.rect.left, z.rect.top, z.rect.width, z.rect.height)});
  for (const SameAs& same : kSameZones)
    if (index(same.as) == target) board.places[index(same.zone)].same = target;
  // The armchair and the toy box's front are drawn over what is put behind or into them.
  board.overlay = {{"pics/t4/pokoj_kreslo.png", Room(0, 0, kRoomWidth, kRoomHeight)}, {"pics/t4/pokoj_krabice.png", Room(0, 0, kRoomWidth, kRoomHeight)}};
  board.pieces.push_back({Thing(kRows[n].thing), {(games::kAreaWidthPx - kThing) / 2 * kPx, 500 * kPx, kThing * kPx, kThing * kPx}, target});
  return board;
}

}  // namespace

const games::kinds::Drag::Spec kRoomGame{kTasks, kRules, Board};

}  // namespace theme4
