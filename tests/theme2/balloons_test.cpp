// 2.1: a balloon is chosen on the balloon or its string, never on the sky around it.
#include <gtest/gtest.h>

#include "game_session.h"
#include "games/desktop_hand.h"
#include "games/kinds/choose.h"

namespace {

struct Balloons : ::testing::Test, fakes::GameSession {
  void SetUp() override {
    w.random.seeded = true;
    Open(1, 2);
    Click(*screen->Command2);
    game = dynamic_cast<games::kinds::Choose*>(screen->game());
    ASSERT_NE(game, nullptr);
    for (size_t i = 0; i < game->board().size(); ++i)
      if (game->board()[i].right) right = i;
  }
  // A click this many pixels below the right balloon's picture, in the middle of its width.
  void ClickBelow(int dy) {
    const ui::Control& art = *game->pictures[right];
    int x, y;
    art.WindowOrigin(x, y);
    games::DesktopHand(w.desktop).Click((x + art.rect.width / 2) / ui::kTwipsPerPixel,
                                        (y + art.rect.height) / ui::kTwipsPerPixel + dy);
  }
  games::kinds::Choose* game = nullptr;
  size_t right = 0;
};

TEST_F(Balloons, TheSkyBelowAStringIsNoAnswer) {
  for (const int dy : {5, 40, 120}) {
    ClickBelow(dy);
    EXPECT_EQ(Markers(), "YYYYYYYYYY") << dy << " px below the string";
  }
}

TEST_F(Balloons, TheStringChoosesItsBalloon) {
  ClickBelow(-8);
  EXPECT_EQ(Markers(), "GYYYYYYYYY");
}

}  // namespace
