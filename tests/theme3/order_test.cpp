// 3.2: the queue and its stall keep clear of the play area's edges.
#include <gtest/gtest.h>

#include "game_session.h"
#include "games/kinds/choose.h"
#include "games/kinds/layouts.h"

namespace {

struct Queue : ::testing::Test, fakes::GameSession {};

// Every picture of the scene, the queue's last animal too, stands 16 px or more inside.
TEST_F(Queue, PicturesKeepAMarginFromTheEdges) {
  w.random.seeded = true;
  Open(2, 3);
  Click(*screen->Command2);
  auto& game = dynamic_cast<games::kinds::Choose&>(*screen->game());
  constexpr int kMargin = 16 * ui::kTwipsPerPixel;
  for (const games::kinds::Card& c : game.board()) {
    if (!*c.picture) continue;
    const ui::Rect art{c.place.left + c.art.left, c.place.top + c.art.top, c.art.width, c.art.height};
    EXPECT_GE(art.left, kMargin) << c.picture;
    EXPECT_GE(art.top, kMargin) << c.picture;
    EXPECT_LE(art.left + art.width, games::kinds::kAreaWidth - kMargin) << c.picture;
    EXPECT_LE(art.top + art.height, games::kinds::kAreaHeight - kMargin) << c.picture;
  }
}

}  // namespace
