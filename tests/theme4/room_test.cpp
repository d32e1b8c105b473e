// The room: a thing counts wherever its task's relation holds, judged where the pointer lets
// it go, and a drop over no zone glides back with a sound.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_session.h"
#include "games/desktop_hand.h"
#include "games/kinds/drag.h"

namespace {

constexpr int kPx = ui::kTwipsPerPixel;
constexpr int kRoomLeft = 18, kRoomTop = 10;  // the room's corner in the play area

int Count(const std::string& markers, char c) { return static_cast<int>(std::count(markers.begin(), markers.end(), c)); }

struct Room : fakes::GameSession {
  Room() {
    w.random.seeded = true;
    Open(2, 4);
    Click(*screen->Command2);
  }
  games::kinds::Drag& Game() { return *dynamic_cast<games::kinds::Drag*>(screen->game()); }
  // Right answers until the task asked is the one given.
  void Reach(games::DesktopHand& hand, int task) {
    for (int i = 0; i < 20 && screen->round()->current() != task; ++i) {
      while (!screen->TakesInput()) hand.Wait(50);
      Game().Answer(true, hand);
      hand.Wait(1000);
    }
    while (!screen->TakesInput()) hand.Wait(50);
    ASSERT_EQ(screen->round()->current(), task);
  }
  // The thing taken by its top left corner and let go with the pointer at a point of the room.
  void DropAt(games::DesktopHand& hand, int x, int y) {
    int ox, oy;
    screen->playArea().WindowOrigin(ox, oy);
    const ui::Rect& r = Game().pieces[0]->rect;
    hand.Drag((ox + r.left) / kPx + 3, (oy + r.top) / kPx + 3, ox / kPx + kRoomLeft + x, oy / kPx + kRoomTop + y);
  }
};

TEST(RoomGame, EveryPointWhereTheRelationHoldsIsRight) {
  struct Case {
    const char* what;
    int task, x, y;  // room pixels
  };
  const Case kCases[] = {
      {"the doll left of the chair", 4, 630, 400},       {"the doll right of the chair", 4, 830, 400},
      {"the shoes at the wardrobe's left", 7, 318, 400}, {"the shoes at its middle", 7, 375, 420},
      {"the shoes at its right", 7, 438, 380},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Room room;
    games::DesktopHand hand(room.w.desktop);
    room.Reach(hand, c.task);
    const int greens = Count(room.Markers(), 'G');
    room.DropAt(hand, c.x, c.y);
    hand.Wait(100);
    EXPECT_EQ(Count(room.Markers(), 'G'), greens + 1) << room.Markers();
    EXPECT_EQ(Count(room.Markers(), 'R'), 0) << room.Markers();
  }
}

TEST(RoomGame, ADropOverNoZoneGlidesBackWithASoundAndCostsNothing) {
  Room room;
  games::DesktopHand hand(room.w.desktop);
  while (!room.screen->TakesInput()) hand.Wait(50);
  room.DropAt(hand, 150, 60);  // on the wall beside the window
  EXPECT_EQ(room.LastPlayed(), room.Local(games::kinds::Drag::kRefused));
  hand.Wait(400);
  EXPECT_EQ(room.Game().pieces[0]->rect, room.Game().board().pieces[0].home);
  EXPECT_EQ(room.Markers(), "YYYYYYYYYY");
}

}  // namespace
