// 10.1 and 10.2: the syllables shown as the word is said, and words never laid out built.
#include <gtest/gtest.h>

#include <string>

#include "game_session.h"
#include "games/desktop_hand.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"
#include "theme10/games.h"

namespace {

struct Syllables : ::testing::Test, fakes::GameSession {
  void NewGame() {
    Click(*screen->ngame);
    screen = dynamic_cast<games::GameScreen*>(w.desktop.Active());
    ASSERT_NE(screen, nullptr);
  }
};

// After a wrong count the word is said by syllables from 650 ms on; the right button's circles
// light one by one, each as its syllable begins, the clip's length shared out evenly.
TEST_F(Syllables, TheCirclesLightOneASyllableAsTheWordIsSaid) {
  constexpr int kClipMs = 1200, kSayFrom = 650;
  for (const theme10::ClapTask& t : theme10::ClapTasks()) {
    std::string key = t.task.correction + 1;
    for (char& c : key) c = c == '\\' ? '/' : c;
    w.module.clipDurations[key] = kClipMs;
  }
  w.random.seeded = true;
  Open(1, 10);
  Click(*screen->Command2);
  auto& game = dynamic_cast<games::kinds::Choose&>(*screen->game());
  games::DesktopHand hand(w.desktop);
  size_t right = 0, wrong = 0;
  for (int t = 0; t < 100 && !screen->TakesInput(); ++t) hand.Wait(100);
  for (size_t i = 0; i < game.board().size(); ++i)
    if (game.board()[i].clickable) (game.board()[i].right ? right : wrong) = i;
  const int n = static_cast<int>(game.board()[right].spoken.size());
  ASSERT_GE(n, 1);
  auto circles = [&](int lit) {
    return "pics/t10/kruzky_" + std::to_string(n) + (lit ? "_" + std::to_string(lit) : "") + ".png";
  };
  Click(*game.cards[wrong]);
  hand.Wait(kSayFrom - 50);
  EXPECT_EQ(game.pictures[right]->picture, circles(0));
  for (int lit = 1; lit <= n; ++lit) {
    hand.Wait(100);
    EXPECT_EQ(game.pictures[right]->picture, circles(lit)) << lit;
    hand.Wait(kClipMs / n - 100);
  }
  EXPECT_EQ(game.pictures[right]->picture, circles(n));
}

// Over many words of 10.2 the syllable cards never lie in the word's order from the start.
TEST_F(Syllables, TheCardsNeverStartInTheWordsOrder) {
  w.random.seeded = true;
  Open(2, 10);
  int boards = 0;
  for (int run = 0; run < 6; ++run) {
    if (run > 0) NewGame();
    Click(*screen->Command2);
    auto& game = dynamic_cast<games::kinds::Drag&>(*screen->game());
    games::DesktopHand hand(w.desktop);
    for (int task = 0; task < 8 && !screen->over(); ++task) {
      int lastLeft = -1;
      bool inOrder = true;
      for (size_t s = 0; s < game.board().places.size(); ++s)
        for (const auto& p : game.board().pieces)
          if (p.target == static_cast<int>(s)) {
            inOrder = inOrder && p.home.left > lastLeft;
            lastLeft = p.home.left;
          }
      EXPECT_FALSE(inOrder) << screen->lSound->caption;
      ++boards;
      for (int t = 0; t < 100 && !game.Answer(true, hand); ++t) hand.Wait(100);
    }
  }
  EXPECT_EQ(boards, 48);
}

}  // namespace
