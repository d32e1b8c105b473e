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
  hand.Wait(screen->round()->rules().wrongPauseMs + 200);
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

// Whatever lies in the basket stands side by side, none hiding another, each with its top above
// the basket's front, however many there are.
TEST_F(Shopping, WhatIsInTheBasketStandsInLinesEachSeen) {
  games::DesktopHand hand(w.desktop);
  const ui::Rect basket = Game().board().places[0].place;
  std::vector<size_t> in;
  for (size_t p = 0; p < Game().board().pieces.size(); ++p) {
    Put(hand, p);
    in.push_back(p);
    for (size_t a : in) {
      const ui::Rect& r = Game().pieces[a]->rect;
      EXPECT_LT(r.top, basket.top + 40 * ui::kTwipsPerPixel) << a << " of " << in.size();
      EXPECT_GE(r.left, basket.left);
      EXPECT_LE(r.left + r.width, basket.left + basket.width);
      for (size_t b : in) {
        const ui::Rect& o = Game().pieces[b]->rect;
        if (a == b) continue;
        EXPECT_FALSE(r.left < o.left + o.width && o.left < r.left + r.width && r.top < o.top + o.height && o.top < r.top + r.height)
              << a << " and " << b << " of " << in.size();
      }
    }
  }
}

// After a wrong count the things asked for stay in the basket, each one too many lifts out of
// it and each one missing leaves its spot marked; the number asked is said again.
TEST_F(Shopping, AWrongCountShowsTheCountAskedAgainstTheCountGiven) {
  struct Case {
    const char* what;
    int wanted;  // of the kind asked, against the count asked
    int others;  // of another kind
    int lifted, marked;
  };
  const Case kCases[] = {{"none", -99, 0, 0, 99}, {"one too few", -1, 0, 0, 1}, {"two too many", 2, 0, 2, 0},
                         {"one of another kind", 0, 1, 1, 0}, {"one too few and another kind", -1, 1, 1, 1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    games::DesktopHand hand(w.desktop);
    const int count = Game().board().wantCount;
    const std::vector<size_t> wanted = Wanted();
    const int give = std::max(0, std::min(count + c.wanted, static_cast<int>(wanted.size())));
    const int lifted = c.lifted, marked = std::min(c.marked, count);
    for (int i = 0; i < give; ++i) Put(hand, wanted[i]);
    for (size_t p = 0, n = 0; p < Game().board().pieces.size() && static_cast<int>(n) < c.others; ++p)
      if (Game().board().pieces[p].kind != Game().board().wantKind) {
        Put(hand, p);
        ++n;
      }
    std::vector<int> tops;
    for (size_t p = 0; p < Game().board().pieces.size(); ++p)
      if (Game().pieces[p]->rect != Game().board().pieces[p].home) tops.push_back(Game().pieces[p]->rect.top);
    Click(*Game().done);
    const games::Task* task = Game().TaskOf(screen->round()->current());
    hand.Wait(100);
    int up = 0, gaps = 0;
    for (size_t p = 0, k = 0; p < Game().board().pieces.size(); ++p)
      if (Game().pieces[p]->rect.width != Game().board().pieces[p].home.width) up += Game().pieces[p]->rect.top < tops[k++];
    for (const ui::Control* g : Game().gaps) gaps += g->visible;
    EXPECT_EQ(up, lifted);
    EXPECT_EQ(gaps, marked);
    hand.Wait(screen->round()->rules().clipAfterToneMs);
    ASSERT_TRUE(task && task->correction);
    EXPECT_EQ(LastPlayed(), Local(task->correction));
    hand.Wait(screen->round()->rules().wrongPauseMs);
    for (const ui::Control* g : Game().gaps) EXPECT_FALSE(g->visible);
  }
}

}  // namespace
