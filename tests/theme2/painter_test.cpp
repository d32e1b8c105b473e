// The painter: pots dragged with the mouse onto the parts of the drawing.
#include <gtest/gtest.h>

#include "game_session.h"
#include "games/desktop_hand.h"

namespace {

struct Painter : ::testing::Test, fakes::GameSession {
  void SetUp() override {
    w.random.seeded = true;
    Open(4, 2);
    Click(*screen->Command2);
  }
  // A pot's middle on the canvas; pot k holds the paint of task k.
  std::pair<int, int> Pot(int k) {
    int x, y;
    games::Hand::Middle(*screen->playArea().Find("hrnec", k), x, y);
    return {x, y};
  }
  int Green() const {
    int n = 0;
    for (int i = 1; i <= 10; ++i) n += screen->indicat[i]->backColor == ui::colors::kGreen;
    return n;
  }
  int Red() const {
    int n = 0;
    for (int i = 1; i <= 10; ++i) n += screen->indicat[i]->backColor == ui::colors::kRed;
    return n;
  }
};

// A drop on no part is a slip of the hand: the pot glides home, nothing is judged, and the
// next drag is taken as before.
TEST_F(Painter, ADropOnEmptyGroundGlidesHomeAndCostsNothing) {
  games::DesktopHand hand(w.desktop);
  const auto [x, y] = Pot(screen->CurrentTask);
  const ui::Rect home = screen->playArea().Find("hrnec", screen->CurrentTask)->rect;
  const size_t played = w.sound.played.size();
  hand.Drag(x, y, x + 60, y - 30);  // between the pots and the drawing
  EXPECT_NE(screen->playArea().Find("hrnec", screen->CurrentTask)->rect, home);
  hand.Wait(400);
  EXPECT_EQ(screen->playArea().Find("hrnec", screen->CurrentTask)->rect, home);
  EXPECT_EQ(Green() + Red(), 0);
  EXPECT_EQ(w.sound.played.size(), played);
  ASSERT_TRUE(screen->game()->Answer(true, hand));
  EXPECT_EQ(Green(), 1);
  ASSERT_TRUE(screen->game()->Answer(false, hand));
  EXPECT_EQ(Red(), 1);
}

}  // namespace
