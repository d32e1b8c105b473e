// Finding the same: every identical one in a field, socks dragged to their twins, and the
// differences of two pictures.
#include <gtest/gtest.h>

#include <cmath>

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
  EXPECT_EQ(Game().board().size(), 19u);  // the frame's two edges, the sample and the field of sixteen
  Click(*Game().cards[2]);                // the sample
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

// Under the sample one circle stands for each one to find: all empty at first, one more green
// with each found, so a child who cannot read sees how many are left; a new task starts empty.
TEST_F(AllSame, CirclesUnderTheSampleFillAsTheyAreFound) {
  auto circles = [&](ui::Color colour) {
    int n = 0;
    for (const auto& c : screen->playArea().children())
      n += c->name == "toFind" && c->visible && c->fillColor == colour;
    return n;
  };
  games::DesktopHand hand(w.desktop);
  for (int task = 0; task < 3; ++task) {
    const std::vector<size_t> right = Cards(true);
    EXPECT_EQ(circles(ui::colors::kWhite), static_cast<int>(right.size()));
    EXPECT_EQ(circles(kGreen), 0);
    for (size_t k = 0; k < right.size(); ++k) {
      Click(*Game().cards[right[k]]);
      EXPECT_EQ(circles(kGreen), static_cast<int>(k + 1));
      EXPECT_EQ(circles(ui::colors::kWhite), static_cast<int>(right.size() - k - 1));
      w.desktop.Advance(200);
    }
    hand.Wait(2500);
  }
}

// A wrong one ends the task wrong, whatever was found before it.
TEST_F(AllSame, AWrongOneEndsTheTaskWrong) {
  Click(*Game().cards[Cards(true)[0]]);
  w.desktop.Advance(600);
  Click(*Game().cards[Cards(false)[0]]);
  EXPECT_EQ(Markers(), "RYYYYYYYYY");
  w.desktop.Advance(screen->round()->rules().wrongPauseMs + 100);
  // The next task starts with no ring.
  for (ui::Control* r : Game().rings) EXPECT_FALSE(r->visible);
}

// The sentences send the child to the picture "v rámečku": in 5.1, 5.2 and 5.4 the sample
// stands in a frame, a border that encloses it on every side and stands out from it, from the
// cards and from the play area's ground; the frame is no answer.
struct SampleFrame : ::testing::TestWithParam<int>, fakes::GameSession {};

double Luminance(ui::Color c) {
  return (0.299 * (c >> 16 & 0xFF) + 0.587 * (c >> 8 & 0xFF) + 0.114 * (c & 0xFF)) / 255;
}

TEST_P(SampleFrame, TheSampleStandsInAFrame) {
  w.random.seeded = true;
  Open(GetParam(), 5);
  Click(*screen->Command2);
  auto& game = *dynamic_cast<games::kinds::Choose*>(screen->game());
  const auto& board = game.board();
  size_t sample = board.size();
  for (size_t i = 0; i < board.size(); ++i)
    if (!board[i].clickable && *board[i].picture) sample = i;
  ASSERT_LT(sample, board.size());
  const ui::Rect s = board[sample].place;
  const ui::Color inside = game.cards[sample]->backColor;
  constexpr int kBorder = 10 * ui::kTwipsPerPixel;
  bool framed = false;
  for (size_t i = 0; i < sample; ++i) {
    const ui::Rect f = board[i].place;
    if (board[i].clickable || *board[i].picture || f.left > s.left - kBorder || f.top > s.top - kBorder ||
        f.left + f.width < s.left + s.width + kBorder || f.top + f.height < s.top + s.height + kBorder)
      continue;
    const ui::Color edge = game.cards[i]->backColor;
    bool standsOut = std::abs(Luminance(edge) - Luminance(inside)) > 0.3 &&
                     std::abs(Luminance(edge) - Luminance(screen->playArea().backColor)) > 0.3;
    for (size_t k = 0; k < board.size(); ++k)
      if (board[k].clickable) standsOut &= std::abs(Luminance(edge) - Luminance(game.cards[k]->backColor)) > 0.3;
    framed |= standsOut;
  }
  EXPECT_TRUE(framed);
  // A click on the frame answers nothing.
  Click(*game.cards[0]);
  EXPECT_EQ(Markers(), "YYYYYYYYYY");
}

INSTANTIATE_TEST_SUITE_P(SampleGames, SampleFrame, ::testing::Values(1, 2, 4));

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
