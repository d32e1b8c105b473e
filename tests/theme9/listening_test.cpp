// 9.1 and 9.3 as a child meets them over many runs: where the word asked lies tells nothing, and
// the baskets stay the same while a band of tasks lasts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_session.h"
#include "games/desktop_hand.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"

namespace {

struct Listening : ::testing::Test, fakes::GameSession {};

// Over twelve runs of 9.1 the word asked lies first, second and third each about a third of
// the time.
TEST_F(Listening, TheWordAskedLiesAnywhereInTheRow) {
  int at[3] = {0, 0, 0};
  w.random.seeded = true;
  Open(1, 9);
  for (int run = 0; run < 12; ++run) {
    if (run > 0) {
      Click(*screen->ngame);
      screen = dynamic_cast<games::GameScreen*>(w.desktop.Active());
      ASSERT_NE(screen, nullptr);
    }
    Click(*screen->Command2);
    auto& game = dynamic_cast<games::kinds::Choose&>(*screen->game());
    games::DesktopHand hand(w.desktop);
    for (int task = 0; task < 8; ++task) {
      int left = 0, place = 0;
      for (const games::kinds::Card& c : game.board())
        if (c.right) left = c.place.left;
      for (const games::kinds::Card& c : game.board()) place += c.place.left < left;
      ++at[place];
      for (int t = 0; t < 100 && !game.Answer(true, hand); ++t) hand.Wait(100);
    }
  }
  for (int place = 0; place < 3; ++place) EXPECT_GE(at[place], 20) << "place " << place;
}

// 9.3: the first four tasks are sorted into the same two baskets, the last four into two others.
TEST_F(Listening, TheBasketsStayForABand) {
  w.random.seeded = true;
  Open(3, 9);
  Click(*screen->Command2);
  auto& game = dynamic_cast<games::kinds::Drag&>(*screen->game());
  games::DesktopHand hand(w.desktop);
  std::vector<std::string> baskets;
  for (int task = 0; task < 8; ++task) {
    std::string keys;
    for (const auto& s : game.board().scenery) keys += std::string(s.picture) + " ";
    baskets.push_back(keys);
    for (int t = 0; t < 100 && !game.Answer(true, hand); ++t) hand.Wait(100);
  }
  for (int task = 1; task < 8; ++task) EXPECT_EQ(baskets[task] == baskets[task - 1], task != 4) << task;
}

}  // namespace
