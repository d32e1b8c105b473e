// The stories: a cycle, the tree's seasons, starts with its first picture already in place.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_session.h"
#include "games/desktop_hand.h"
#include "games/kinds/drag.h"

namespace {

TEST(Stories, TheSeasonsStartWithSpringInTheFirstSlot) {
  fakes::GameSession s;
  s.w.random.seeded = true;
  s.Open(3, 3);
  s.Click(*s.screen->Command2);
  games::DesktopHand hand(s.w.desktop);
  auto& game = *dynamic_cast<games::kinds::Drag*>(s.screen->game());
  constexpr int kSeasons = 7;
  for (int i = 0; i < 20 && s.screen->round()->current() != kSeasons; ++i) {
    while (!s.screen->TakesInput()) hand.Wait(50);
    game.Answer(true, hand);
    hand.Wait(1000);
  }
  while (!s.screen->TakesInput()) hand.Wait(50);
  ASSERT_EQ(s.screen->round()->current(), kSeasons);
  const std::string before = s.Markers();
  // Spring lies on the first slot; the other three, laid in order after it, are right.
  const ui::Rect& slot = game.board().places[0].place;
  const ui::Rect& spring = game.pieces[0]->rect;
  EXPECT_GE(spring.left, slot.left);
  EXPECT_LE(spring.left + spring.width, slot.left + slot.width);
  ASSERT_TRUE(game.Answer(true, hand));
  const std::string after = s.Markers();
  EXPECT_EQ(std::count(after.begin(), after.end(), 'G'), std::count(before.begin(), before.end(), 'G') + 1);
  EXPECT_EQ(std::count(after.begin(), after.end(), 'R'), 0);
}

}  // namespace
