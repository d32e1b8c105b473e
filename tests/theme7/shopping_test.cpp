// Shopping: things dragged into the basket stay there uncounted and can be taken out again;
// the done button judges what lies in the basket.
#include <gtest/gtest.h>

#include "game_session.h"
#include "games/desktop_hand.h"
#include "games/kinds/drag.h"

namespace {

struct Shopping : ::testing::Test, fakes::GameSession {
  void SetUp() override {
    w.random.seeded = true;
    Open(4, 7);
    Click(*screen->Command2);
  }
  games::kinds::Drag& Game() { return *dynamic_cast<games::kinds::Drag*>(screen->game()); }
  // Drags piece p into the basket.
  void Put(games::DesktopHand& hand, size_t p) {
    const auto [x, y] = Middle(*Game().pieces[p]);
    const auto [bx, by] = Middle(*Game().places[0]);
    hand.Drag(x, y, bx, by);
    hand.Wait(300);
  }
  std::vector<size_t> Wanted() {
    std::vector<size_t> out;
    for (size_t p = 0; p < Game().board().pieces.size(); ++p)
      if (Game().board().pieces[p].kind == Game().board().wantKind) out.push_back(p);
    return out;
  }
};

// One too many is taken out again; then the done button finds the number asked: right.
TEST_F(Shopping, TakenOutAgainAndThenDoneIsRight) {
  games::DesktopHand hand(w.desktop);
  const std::vector<size_t> wanted = Wanted();
  const int count = Game().board().wantCount;
  ASSERT_GT(static_cast<int>(wanted.size()), count);
  for (int i = 0; i <= count; ++i) Put(hand, wanted[i]);
  EXPECT_EQ(Markers(), "YYYYYYYYYY");  // nothing is judged before the button
  // The last one out again: it glides home.
  // Taken by its top, which shows above the basket's front.
  const size_t extra = wanted[count];
  int x, y;
  Game().pieces[extra]->WindowOrigin(x, y);
  x = x / ui::kTwipsPerPixel + 35;
  y = y / ui::kTwipsPerPixel + 10;
  hand.Drag(x, y, x, y - 250);
  hand.Wait(400);
  EXPECT_EQ(Game().pieces[extra]->rect, Game().board().pieces[extra].home);
  Click(*Game().done);
  EXPECT_EQ(Markers(), "GYYYYYYYYY");
}

// Too few, or one of another kind among them, is wrong.
TEST_F(Shopping, TooFewOrAnotherKindIsWrong) {
  games::DesktopHand hand(w.desktop);
  Click(*Game().done);
  EXPECT_EQ(Markers(), "RYYYYYYYYY");
  hand.Wait(1400);
  const std::vector<size_t> wanted = Wanted();
  for (int i = 0; i < Game().board().wantCount; ++i) Put(hand, wanted[i]);
  for (size_t p = 0; p < Game().board().pieces.size(); ++p)
    if (Game().board().pieces[p].kind != Game().board().wantKind) {
      Put(hand, p);
      break;
    }
  Click(*Game().done);
  EXPECT_EQ(Markers(), "RRYYYYYYYY");
}

}  // namespace
