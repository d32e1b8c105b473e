// Finding the same: every identical one in a field, socks dragged to their twins, and the
// differences of two pictures.
#include <gtest/gtest.h>

#include "game_session.h"
#include "games/desktop_hand.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"

namespace {

using ui::colors::kGreen, ui::colors::kRed;

struct AllSame : ::testing::Test, fakes::GameSession {
  void SetUp() override {
    w.random.seeded = true;
    Open(4, 5);
    Click(*screen->Command2);
  }
  games::kinds::Choose& Game() { return *dynamic_cast<games::kinds::Choose*>(screen->game()); }
  std::vector<size_t> Cards(bool right) {
    std::vector<size_t> out;
    for (size_t i = 0; i < Game().board().size(); ++i)
      if (Game().board()[i].right == right && Game().board()[i].clickable) out.push_back(i);
    return out;
  }
};

// Each identical one found is ringed and judged nothing yet; the task is right with the last;
// a click on one found already counts for nothing; the sample is no answer.
TEST_F(AllSame, EveryOneFoundIsRingedAndTheLastMakesItRight) {
  const std::vector<size_t> right = Cards(true);
  ASSERT_GE(right.size(), 2u);
  EXPECT_EQ(Game().board().size(), 17u);  // the sample and the field of sixteen
  Click(*Game().cards[0]);                // the sample
  for (size_t k = 0; k + 1 < right.size(); ++k) {
    Click(*Game().cards[right[k]]);
    w.desktop.Advance(600);
    Click(*Game().cards[right[k]]);
    EXPECT_TRUE(Game().rings[right[k]]->visible);
  }
  EXPECT_EQ(Markers(), "YYYYYYYYYY");
  Click(*Game().cards[right.back()]);
  EXPECT_EQ(Markers(), "GYYYYYYYYY");
}

// A wrong one ends the task wrong, whatever was found before it.
TEST_F(AllSame, AWrongOneEndsTheTaskWrong) {
  Click(*Game().cards[Cards(true)[0]]);
  w.desktop.Advance(600);
  Click(*Game().cards[Cards(false)[0]]);
  EXPECT_EQ(Markers(), "RYYYYYYYYY");
  w.desktop.Advance(1300);
  // The next task starts with no ring.
  for (ui::Control* r : Game().rings) EXPECT_FALSE(r->visible);
}

struct Socks : ::testing::Test, fakes::GameSession {
  void SetUp() override {
    w.random.seeded = true;
    Open(3, 5);
    Click(*screen->Command2);
  }
  games::kinds::Drag& Game() { return *dynamic_cast<games::kinds::Drag*>(screen->game()); }
};

// A drop on no sock glides home and costs nothing; a drop on a wrong sock is wrong, the sock
// is shown on its twin, and goes home; a drop on the twin is right.
TEST_F(Socks, DropsOnNothingOnAWrongSockAndOnTheTwin) {
  games::DesktopHand hand(w.desktop);
  ui::Control& sock = *Game().pieces[0];
  const ui::Rect home = sock.rect;
  const auto [x, y] = Middle(sock);
  hand.Drag(x, y, x + 200, y - 40);
  EXPECT_NE(sock.rect, home);
  hand.Wait(400);
  EXPECT_EQ(sock.rect, home);
  EXPECT_EQ(Markers(), "YYYYYYYYYY");

  const int twin = Game().board().pieces[0].target;
  const int other = (twin + 1) % static_cast<int>(Game().board().places.size());
  const auto [ox, oy] = Middle(*Game().places[other]);
  hand.Drag(x, y, ox, oy);
  EXPECT_EQ(Markers(), "RYYYYYYYYY");
  // The sock glides onto its twin, which alone is ringed, and goes home after the pause.
  hand.Wait(400);
  for (size_t i = 0; i < Game().board().places.size(); ++i) EXPECT_EQ(Game().rings[i]->visible, static_cast<int>(i) == twin);
  const ui::Rect& at = Game().pieces[0]->rect;
  const ui::Rect& on = Game().board().places[twin].place;
  EXPECT_TRUE(at.left >= on.left && at.left + at.width <= on.left + on.width);
  hand.Wait(screen->round()->rules().wrongPauseMs);
  EXPECT_EQ(Game().pieces[0]->rect, Game().board().pieces[0].home);

  const auto [sx, sy] = Middle(*Game().pieces[0]);
  const auto [tx, ty] = Middle(*Game().places[Game().board().pieces[0].target]);
  hand.Drag(sx, sy, tx, ty);
  EXPECT_EQ(Markers(), "RGYYYYYYYY");
}

struct Differences : ::testing::Test, fakes::GameSession {
  void SetUp() override {
    w.random.seeded = true;
    Open(4, 6);
    Click(*screen->Command2);
  }
  int Rings() const {
    int n = 0;
    for (const auto& c : screen->playArea().children()) n += c->name == "ring" && c->visible;
    return n;
  }
};

// A difference found is ringed on both pictures and stays; found again it counts for nothing;
// a click where the pictures agree is wrong. The first task of a scene says what to do, the
// next ones ask for another.
TEST_F(Differences, FoundOnesAreRingedOnBothAndStay) {
  EXPECT_EQ(screen->lSound->caption, "Obrázky nejsou úplně stejné. Klikni na to, co je jinak.");
  games::DesktopHand hand(w.desktop);
  ASSERT_TRUE(screen->game()->Answer(true, hand));
  EXPECT_EQ(Markers(), "GYYYYYYYYY");
  EXPECT_EQ(Rings(), 2);
  EXPECT_EQ(screen->lSound->caption, "Najdi další rozdíl.");
  // The ring found is clicked again: nothing.
  for (const auto& c : screen->playArea().children())
    if (c->name == "ring" && c->visible) {
      Click(*c);
      break;
    }
  hand.Wait(1400);
  EXPECT_EQ(Markers(), "GYYYYYYYYY");
  ASSERT_TRUE(screen->game()->Answer(false, hand));
  EXPECT_EQ(Markers(), "GRYYYYYYYY");
  EXPECT_EQ(Rings(), 2);
}

}  // namespace
