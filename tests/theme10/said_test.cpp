// What the sound and syllable games say besides the task: the word meant after a wrong answer,
// once the tone is over; a syllable card's own sound when it is clicked; the name of a picture
// put together.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_session.h"
#include "games/desktop_hand.h"
#include "games/kinds/choose.h"
#include "games/kinds/drag.h"
#include "games/words.h"
#include "theme9/games.h"

namespace {

struct Said : ::testing::Test, fakes::GameSession {
  void Play(int theme, int game) {
    w.random.seeded = true;
    Open(game, theme);
    Click(*screen->Command2);
  }
  const games::Task& Task() { return *screen->game()->TaskOf(screen->round()->current()); }
};

// 9.1: a wrong picture: the tone at once, the word meant 650 ms later while its picture blinks,
// and nothing after the pause; the next task is asked then.
TEST_F(Said, AWrongAnswerIsFollowedByTheWordMeant) {
  Play(9, 1);
  auto& game = dynamic_cast<games::kinds::Choose&>(*screen->game());
  const games::Task asked = Task();
  ASSERT_NE(asked.correction, nullptr);
  size_t wrong = 0, right = 0;
  for (size_t i = 0; i < game.board().size(); ++i) (game.board()[i].right ? right : wrong) = i;
  Click(*game.cards[wrong]);
  EXPECT_EQ(LastPlayed(), Local("\\sound\\false.mp3"));
  w.desktop.Advance(600);
  EXPECT_EQ(LastPlayed(), Local("\\sound\\false.mp3"));
  w.desktop.Advance(100);
  EXPECT_EQ(LastPlayed(), Local(asked.correction));
  EXPECT_EQ(Markers(), "RYYYYYYYYY");
  bool blinked = false;
  for (int t = 0; t < 8; ++t) {
    w.desktop.Advance(200);
    blinked |= game.cards[right]->backColor == ui::colors::kGreen;
  }
  EXPECT_TRUE(blinked);
  w.desktop.Advance(1000);
  EXPECT_EQ(LastPlayed(), Local(Task().clip));  // the next task, nothing said over it
  EXPECT_EQ(screen->round()->given(), 2);
}

// 9.1 asks either word of a pair, drawn anew each time, and the right card is the word asked.
TEST_F(Said, EitherWordOfAPairIsAskedAndItsPictureIsRight) {
  std::set<std::string> asked;
  for (int run = 0; run < 4; ++run) {
    Play(9, 1);
    auto& game = dynamic_cast<games::kinds::Choose&>(*screen->game());
    for (int task = 0; task < 8; ++task) {
      const theme9::PairTask* row = nullptr;
      for (const theme9::PairTask& p : theme9::PairTasks())
        if (std::string(p.task.clip) == Task().clip) row = &p;
      ASSERT_NE(row, nullptr) << Task().clip;
      asked.insert(row->task.clip);
      for (const auto& card : game.board())
        EXPECT_EQ(card.right, std::string(card.picture) == games::words::Picture(row->ids[row->asked])) << Task().Text();
      for (size_t i = 0; i < game.board().size(); ++i)
        if (game.board()[i].right) Click(*game.cards[i]);
      w.desktop.Advance(700);
    }
  }
  EXPECT_GT(asked.size(), 10u);  // both words of most pairs over four runs
}

// 10.2: a card clicked without moving says its syllable and stays; dragged onto a slot that is
// not its own it is wrong, and the pause says the word syllable by syllable. A card that belongs
// to no slot is wrong on any.
TEST_F(Said, ASyllableCardClickedSaysItselfAndAWrongSlotIsWrong) {
  Play(10, 2);
  auto& game = dynamic_cast<games::kinds::Drag&>(*screen->game());
  games::DesktopHand hand(w.desktop);
  const auto& pieces = game.board().pieces;
  const auto [x, y] = Middle(*game.pieces[0]);
  hand.Drag(x, y, x + 3, y + 2);
  EXPECT_EQ(LastPlayed(), Local(pieces[0].clip));
  EXPECT_EQ(game.pieces[0]->rect, pieces[0].home);
  EXPECT_EQ(Markers(), "YYYYYYYYYY");

  // Wrong: the first syllable onto the second slot.
  size_t first = 0;
  while (pieces[first].target != 0) ++first;
  const auto [fx, fy] = Middle(*game.pieces[first]);
  const auto [sx, sy] = Middle(*game.places[1]);
  const games::Task asked = Task();
  hand.Drag(fx, fy, sx, sy);
  EXPECT_EQ(Markers(), "RYYYYYYYYY");
  w.desktop.Advance(700);
  EXPECT_EQ(LastPlayed(), Local(asked.correction));
  w.desktop.Advance(2500);

  // The next word: its syllables in order are right.
  for (size_t s = 0; s < game.board().places.size(); ++s)
    for (size_t p = 0; p < game.board().pieces.size(); ++p)
      if (game.board().pieces[p].target == static_cast<int>(s)) {
        const auto [px, py] = Middle(*game.pieces[p]);
        const auto [tx, ty] = Middle(*game.places[s]);
        hand.Drag(px, py, tx, ty);
      }
  EXPECT_EQ(Markers(), "RGYYYYYYYY");
}

// 8.3: the last piece in its place: the right-answer tone, then the picture's name, then the
// next picture.
TEST_F(Said, APuzzleDoneIsNamed) {
  Play(8, 3);
  auto& game = dynamic_cast<games::kinds::Drag&>(*screen->game());
  games::DesktopHand hand(w.desktop);
  const games::Task done = Task();
  ASSERT_NE(done.afterRight, nullptr);
  for (size_t p = 0; p < game.board().pieces.size(); ++p) {
    const auto [px, py] = Middle(*game.pieces[p]);
    const auto [tx, ty] = Middle(*game.places[game.board().pieces[p].target]);
    hand.Drag(px, py, tx, ty);
  }
  EXPECT_EQ(Markers(), "GYYYYYYYYY");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\spravne.mp3"));
  w.desktop.Advance(700);
  EXPECT_EQ(LastPlayed(), Local(done.afterRight));
  w.desktop.Advance(1200);
  EXPECT_EQ(LastPlayed(), Local(Task().clip));
}

}  // namespace
