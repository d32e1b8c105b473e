// What is missing: the picture with a gap is drawn large enough to find a small gap in, and
// the parts to choose from lie below it, all inside the play area.
#include <gtest/gtest.h>

#include "game_session.h"
#include "games/desktop_hand.h"
#include "games/kinds/choose.h"
#include "games/kinds/layouts.h"

namespace {

bool Inside(const ui::Rect& in, const ui::Rect& r) {
  return r.left >= in.left && r.top >= in.top && r.left + r.width <= in.left + in.width &&
         r.top + r.height <= in.top + in.height;
}

struct Missing : ::testing::Test, fakes::GameSession {};

// Through a whole run: the picture at its full 300 px, nothing overlapping it, every part a
// card of its own below it.
TEST_F(Missing, ThePictureIsLargeAndThePartsLieBelowIt) {
  w.random.seeded = true;
  Open(4, 8);
  Click(*screen->Command2);
  games::DesktopHand hand(w.desktop);
  const ui::Rect area{0, 0, games::kinds::kAreaWidth, games::kinds::kAreaHeight};
  int tasks = 0;
  for (; tasks < 10; ++tasks) {
    auto& game = *dynamic_cast<games::kinds::Choose*>(screen->game());
    if (!game.asking()) break;
    const auto& board = game.board();
    ASSERT_EQ(board.size(), 5u);
    const games::kinds::Card& picture = board[0];
    EXPECT_FALSE(picture.clickable);
    EXPECT_GE(picture.art.width, 300 * ui::kTwipsPerPixel);
    EXPECT_GE(picture.art.height, 300 * ui::kTwipsPerPixel);
    EXPECT_TRUE(Inside(area, picture.place));
    EXPECT_TRUE(Inside({0, 0, picture.place.width, picture.place.height}, picture.art));
    for (size_t i = 1; i < board.size(); ++i) {
      EXPECT_TRUE(Inside(area, board[i].place));
      EXPECT_GE(board[i].place.top, picture.place.top + picture.place.height);
    }
    if (!game.Answer(true, hand)) break;
  }
  EXPECT_GE(tasks, 8);
}

}  // namespace
