// 4.4: a click is judged as a child means it: an animal hidden behind or in something is found
// on that thing too, and a click on the scene that finds nothing is wrong, never unanswered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game_session.h"
#include "games/desktop_hand.h"

namespace {

constexpr const char* kFox = "Liška se schovala za strom. Klikni, kde je liška.";
constexpr const char* kHedgehog = "Ježek se schoval do sudu. Klikni, kde je ježek.";
constexpr const char* kOwl = "Sova sedí na stromě. Klikni, kde je sova.";
constexpr const char* kHare = "Zajíc se schoval pod auto. Klikni, kde je zajíc.";
constexpr const char* kDog = "Pejsek se schoval za sud. Klikni, kde je pejsek.";

struct Point {
  const char* task;
  int x, y;  // scene pixels
  bool right;
  const char* what;
};
const Point kClicks[] = {
    {kDog, 442, 280, true, "the barrel's middle"},
    {kDog, 520, 250, true, "the dog's head"},
    {kDog, 300, 480, false, "the empty grass"},
    {kFox, 170, 300, true, "the trunk's right half"},
    {kFox, 132, 250, true, "the trunk's left half"},
    {kFox, 80, 265, true, "the fox's head"},
    {kFox, 160, 90, true, "the tree's crown"},
    {kFox, 442, 280, false, "the barrel"},
    {kHedgehog, 442, 280, true, "the barrel's middle"},
    {kHedgehog, 442, 225, true, "the barrel's rim"},
    {kOwl, 160, 90, true, "the tree's crown"},
    {kOwl, 60, 150, true, "the owl"},
    {kHare, 810, 310, true, "the hare under the car"},
    {kHare, 120, 500, false, "the empty grass"},
};

struct Hiding : ::testing::TestWithParam<Point>, fakes::GameSession {};

// Each case opens game 4.4 afresh with seeded randomness, so the order of tasks is the same on
// every run.
TEST_P(Hiding, AClickIsJudgedWhereTheChildPoints) {
  const Point& c = GetParam();
  w.random.seeded = true;
  Open(4, 4);
  Click(*screen->Command2);
  games::DesktopHand hand(w.desktop);
  // Right answers move on through the tasks until the asked caption matches; at most 12 tries, and
  // an answer that fails stops the case.
  for (int t = 0; t < 12 && screen->lSound->caption != c.task; ++t) ASSERT_TRUE(screen->game()->Answer(true, hand));
  ASSERT_EQ(screen->lSound->caption, c.task);
  const std::string before = Markers();
  int x, y;
  screen->playArea().WindowOrigin(x, y);
  // WindowOrigin gives twips, turned into pixels, and the scene lies 18 px right and 28 px down
  // inside the play area; that offset is added to the case's scene point.
  hand.Click(x / ui::kTwipsPerPixel + 18 + c.x, y / ui::kTwipsPerPixel + 28 + c.y);
  const std::string after = Markers();
  // The bool adds 1 or 0, so each click adds exactly one marker: one G when right, one R when
  // wrong, and never no marker at all.
  EXPECT_EQ(std::count(after.begin(), after.end(), 'G'), std::count(before.begin(), before.end(), 'G') + c.right)
      << c.what;
  EXPECT_EQ(std::count(after.begin(), after.end(), 'R'), std::count(before.begin(), before.end(), 'R') + !c.right)
      << c.what;
  if (!c.right) {
    // A wrong click must also play the wrong-answer sound.
    EXPECT_EQ(LastPlayed(), Local("\\sound\\false.mp3")) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Scene, Hiding, ::testing::ValuesIn(kClicks));

}  // namespace
