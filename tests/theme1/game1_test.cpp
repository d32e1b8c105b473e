/*
 * Checks game 1, where the child clicks one of sixteen pictures to answer a spoken task, by
 * driving a fake screen and clock. Each test queues random numbers so the draw picks tasks in a
 * chosen order, presses Start, then clicks pictures and advances time. It then checks the markers,
 * the caption, the sounds and the stored t11 result. A right answer gives the next task at once,
 * while a wrong one pauses 1200 ms. Eight rights win, missed tasks come back ninth and tenth, and
 * three misses lose.
 */
#include <gtest/gtest.h>

#include "game_session.h"
#include "rating/form12.h"
#include "theme1/game1.h"

namespace {

using theme1::Game1;
using ui::colors::kBlack;

// A random number that draws task n of eight.
constexpr double Pick(int n) { return (n + 0.5) / 8; }

struct GameOne : fakes::GameScreen {
  Game1* game = nullptr;
  // Opens game 1 and presses Start; the tasks come in the order given (numbers 0 to 7).
  void Play(std::vector<int> order) {
    Open(1);
    // The numbers are queued before Start is pressed, because the Start click already draws the
    // first task.
    for (int n : order) w.random.values.push_back(Pick(n));
    game = dynamic_cast<Game1*>(screen->game());
    ASSERT_NE(game, nullptr);
    Click(*screen->Command2);
  }
  ui::Control& Picture(Game1::Kind kind, int member) { return *game->pictures[kind][member]; }
  ui::Control& RightPicture() {
    const Game1::Row& r = Game1::kTable[screen->CurrentTask];
    return Picture(r.kind, r.member);
  }
  // A picture of the right kind in the quarter beside the right one.
  ui::Control& WrongPicture() {
    const Game1::Row& r = Game1::kTable[screen->CurrentTask];
    // member % 4 + 1 maps 1→2, 2→3, 3→4 and 4→1, so this is a picture of the same kind in another
    // quarter and never the right one.
    return Picture(r.kind, r.member % 4 + 1);
  }
  // A child hears the next task before answering it: a press sooner would be the second half
  // of a double click, and is not judged.
  void Right() {
    Click(RightPicture());
    // After a right answer, 500 ms takes the next click past the double-click window, since the
    // next task has already been given.
    w.desktop.Advance(500);
  }
  void Wrong() {
    Click(WrongPicture());
    // 1200 ms is the whole pause after a miss. At its end the marker turns red and the next task
    // is given.
    w.desktop.Advance(1200);
  }
  std::string Instruction() const { return screen->lSound->caption; }
};

TEST_F(GameOne, TheSixteenPicturesLieOneOfEachKindInEveryQuarter) {
  Open(1);
  game = dynamic_cast<Game1*>(screen->game());
  const ui::Control& area = *screen->pic[1];
  for (int k = 0; k < 4; ++k)
    for (int i = 1; i <= 4; ++i) {
      const ui::Rect r = Picture(static_cast<Game1::Kind>(k), i).rect;
      const bool right = r.left + r.width / 2 > area.rect.width / 2;
      const bool bottom = r.top + r.height / 2 > area.rect.height / 2;
      // Members 3 and 4 lie in the right half and even members in the bottom half: 1 top left, 2
      // bottom left, 3 top right, 4 bottom right.
      EXPECT_EQ(right, i >= 3) << k << i;
      EXPECT_EQ(bottom, i % 2 == 0) << k << i;
    }
  EXPECT_EQ(Picture(Game1::kDum, 4).rect, (ui::Rect{12240, 7680, 1860, 1575}));
  EXPECT_TRUE(Picture(Game1::kDum, 4).stretch);
}

TEST_F(GameOne, ClicksBeforeStartDoNothing) {
  Open(1);
  game = dynamic_cast<Game1*>(screen->game());
  const size_t played = w.sound.played.size();
  for (int k = 0; k < 4; ++k)
    for (int i = 1; i <= 4; ++i) Click(Picture(static_cast<Game1::Kind>(k), i));
  w.desktop.Advance(1200);
  // Markers gives one letter per task slot, ten here: Y not answered yet, G right, R wrong.
  EXPECT_EQ(Markers(), "YYYYYYYYYY");
  EXPECT_EQ(w.sound.played.size(), played);
}

TEST_F(GameOne, ARightAnswerColoursTheMarkerAndGivesAnotherTaskAtOnce) {
  // The second number draws task 0 again, which is already used, so the third number gives task 5.
  Play({0, 0, 5});
  EXPECT_EQ(Instruction(), "Klikni na letadlo vlevo nahoře.");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\s1\\g011.mp3"));
  Click(Picture(Game1::kAir, 1));
  EXPECT_EQ(Markers(), "GYYYYYYYYY");
  EXPECT_EQ(screen->CurrentTask, 5);  // task 0 is not drawn again
  EXPECT_EQ(Instruction(), "Klikni na koně vpravo nahoře.");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\s1\\g016.mp3"));
}

TEST_F(GameOne, AWrongAnswerPausesFor1200MsDroppingClicksThenTheMarkerTurnsRed) {
  Play({1, 3});
  EXPECT_EQ(Instruction(), "Klikni na domek  vlevo nahoře.");
  Click(Picture(Game1::kDum, 3));  // a house, but top right
  EXPECT_EQ(LastPlayed(), Local("\\sound\\false.mp3"));
  EXPECT_FALSE(screen->TakesInput());
  w.desktop.Advance(600);
  Click(Picture(Game1::kDum, 1));  // dropped, not queued
  w.desktop.Advance(599);
  // At 1199 ms the marker is still yellow, because the miss is marked only when the pause runs
  // out.
  EXPECT_EQ(Markers(), "YYYYYYYYYY");
  w.desktop.Advance(1);
  EXPECT_EQ(Markers(), "RYYYYYYYYY");
  EXPECT_TRUE(screen->TakesInput());
  EXPECT_EQ(Instruction(), "Klikni na domek vlevo dole.");
  EXPECT_EQ(screen->round()->solved(1), 0);
  EXPECT_FALSE(screen->round()->pausing());
}

TEST_F(GameOne, EightRightInARowWinsAndTheRewardIsUncovered) {
  Play({4, 2, 7, 0, 6, 1, 5, 3});
  for (int i = 0; i < 8; ++i) Right();
  EXPECT_EQ(Markers(), "GGGGGGGGYY");
  EXPECT_EQ(w.store.Get("t11"), "1");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\goodapl.mp3"));
  EXPECT_EQ(screen->backColor, kBlack);
  // The reward moves the play area far off to the left and shows Image1 on black.
  EXPECT_EQ(screen->pic[1]->rect.left, -20000);
  EXPECT_TRUE(screen->Image1->visible);
  EXPECT_EQ(Instruction(), "");
  EXPECT_FALSE(screen->Command3->enabled);
  EXPECT_FALSE(screen->Command2->enabled);
  // Nothing the child clicks changes the ended game.
  const size_t played = w.sound.played.size();
  const int writes = w.store.writes;
  // PictureClick is called directly, because mouse clicks would no longer reach the moved
  // pictures.
  for (int k = 0; k < 4; ++k) game->PictureClick(static_cast<Game1::Kind>(k), 1);
  w.desktop.Advance(5000);
  EXPECT_EQ(w.sound.played.size(), played);
  EXPECT_EQ(w.store.writes, writes);
  EXPECT_EQ(Markers(), "GGGGGGGGYY");
}

TEST_F(GameOne, OneMissedTaskIsAskedAgainNinthAndTheGameIsWonThen) {
  // The ninth number would draw task 2, but the missed task 6 is asked instead, and the win is
  // stored after it.
  Play({6, 0, 1, 2, 3, 4, 5, 7, 2});
  Wrong();  // task 6
  for (int i = 0; i < 7; ++i) Right();
  EXPECT_EQ(screen->CurrentTask, 6);
  EXPECT_EQ(Instruction(), "Klikni na auto vpravo dole.");
  Right();
  EXPECT_EQ(Markers(), "RGGGGGGGGY");
  EXPECT_EQ(w.store.Get("t11"), "1");
}

TEST_F(GameOne, TwoMissedAreAskedAgainByPriority) {
  // Tasks 3 and 5 missed: the ninth asks 3 and the tenth 5, whatever the draw gives.
  Play({3, 5, 0, 1, 2, 4, 6, 7, 5, 3});
  Wrong();
  Wrong();
  for (int i = 0; i < 6; ++i) Right();
  EXPECT_EQ(screen->CurrentTask, 3);
  Right();
  EXPECT_EQ(screen->CurrentTask, 5);
  EXPECT_TRUE(screen->round()->used(5));  // the drawn mark stays
  Right();
  EXPECT_EQ(Markers(), "RRGGGGGGGG");
  EXPECT_EQ(w.store.Get("t11"), "1");
}

TEST_F(GameOne, ThreeMissedLoseAfterTheTenthOverwritingAnEarlierWin) {
  w.store.data["Tulimora/1.1"]["t11"] = "1";
  Play({0, 1, 2, 3, 4, 5, 6, 7, 0, 3});
  for (int i = 0; i < 3; ++i) Wrong();
  for (int i = 0; i < 5; ++i) Right();
  // Here misses come back lowest-numbered first: task 0 ninth, then task 1 tenth.
  EXPECT_EQ(screen->CurrentTask, 0);
  Right();
  EXPECT_EQ(screen->CurrentTask, 1);
  EXPECT_EQ(Markers(), "RRRGGGGGGY");
  w.journal.lines.clear();
  // Three misses lose even with a right tenth answer. The journal shows the sound stopped, the "0"
  // saved, then the retry clip.
  Right();
  EXPECT_EQ(Markers(), "RRRGGGGGGG");
  EXPECT_EQ(w.journal.lines, (std::vector<std::string>{"stop", "save", "play " + Local("\\sound\\gznovu.mp3")}));
  EXPECT_EQ(w.store.Get("t11"), "0");
  EXPECT_EQ(Instruction(), "Můžeš to zkusit znovu. Klikni na tlačítko s obrázkem nůžek");
  EXPECT_FALSE(screen->Command3->enabled);
  EXPECT_TRUE(screen->pic[1]->visible);
  // A loss puts the play area back at 600, whereas a win moves it away.
  EXPECT_EQ(screen->pic[1]->rect.left, 600);
  Click(Picture(Game1::kAir, 1));
  EXPECT_EQ(w.journal.lines.size(), 3u);
}

TEST_F(GameOne, ARepeatRunningWhenTheGameIsWonDoesNotFinishOverTheReward) {
  Play({0, 1, 2, 3, 4, 5, 6, 7});
  for (int i = 0; i < 7; ++i) Right();
  Click(*screen->Command3);
  w.desktop.Advance(300);
  Right();  // the last task, answered while the repeat runs
  w.journal.lines.clear();
  w.desktop.Advance(3000);
  EXPECT_TRUE(w.journal.lines.empty());
  EXPECT_EQ(Instruction(), "");
  EXPECT_FALSE(screen->Command3->enabled);
}

TEST_F(GameOne, ARepeatAfterANewTaskRepeatsTheNewOne) {
  Play({0, 7});
  Click(*screen->Command3);
  w.desktop.Advance(300);
  Right();
  // The repeat speaks the task that is current when it plays (task 7), not task 0 that was current
  // at the press.
  w.desktop.Advance(300);
  EXPECT_EQ(Instruction(), "Klikni na letadlo vpravo dole.");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\s1\\g018.mp3"));
}

}  // namespace
