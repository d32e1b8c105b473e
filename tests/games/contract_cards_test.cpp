// Every card a child chooses by a click fits a small hand: at least 60 x 60 pixels.
#include <gtest/gtest.h>

#include "contract.h"
#include "games/kinds/choose.h"

namespace {

using namespace contract;

constexpr int kLeast = 60 * ui::kTwipsPerPixel;

struct Cards : Contract {};

// The cards of the first three tasks, each as it is asked.
TEST_P(Cards, EveryCardToClickIsAtLeastSixtyPixelsSquare) {
  auto* game = dynamic_cast<games::kinds::Choose*>(&Game());
  if (!game) GTEST_SKIP() << "not a game of cards to click";
  Click(*screen->Command2);
  for (int task = 0; task < 3 && !screen->over(); ++task) {
    games::DesktopHand hand(w.desktop);
    for (int t = 0; t < 200 && !game->asking(); ++t) hand.Wait(100);
    for (const games::kinds::Card& c : game->board()) {
      if (!c.clickable || !(c.phases & games::kinds::kAskPhase)) continue;
      EXPECT_GE(c.place.width, kLeast) << c.picture << " of task " << screen->lSound->caption;
      EXPECT_GE(c.place.height, kLeast) << c.picture << " of task " << screen->lSound->caption;
    }
    Give(true);
  }
}

INSTANTIATE_TEST_SUITE_P(Catalog, Cards, ::testing::ValuesIn(games::Catalog().begin(), games::Catalog().end()), Name);

}  // namespace
