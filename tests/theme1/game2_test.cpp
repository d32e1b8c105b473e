/*
 * Checks game 2, where each click on the play area sets a goal and a timer (goer) walks a head
 * toward it, 500 twips per axis each 200 ms tick. Each test queues draws for the four sides,
 * presses Start, clicks and ticks the fake clock. Passing the asked white line marks G and returns
 * the head to the start. A wrong line marks R at once and pauses 1200 ms. Touching a red square
 * (zpet) sends the head back and shows one more square, up to eighteen. Four rights win, missed
 * sides are asked again fifth and sixth, and the result is stored as t12.
 */
#include <gtest/gtest.h>

#include "game_session.h"
#include "rating/form12.h"
#include "theme1/game2.h"

namespace {

using theme1::Game2;
using ui::colors::kBlack;

// Side numbers double as task numbers, since CurrentTask and solved() are compared against them.
constexpr int kTop = 0, kLeft = 1, kBottom = 2, kRight = 3;
constexpr int kTickMs = 200;
// The head's resting place, 900 by 780 twips. A miss, a passed line or a touched red square puts
// the head back here.
const ui::Rect kStart{6360, 4200, 900, 780};

// A random number that draws side n of four.
constexpr double Pick(int n) { return (n + 0.5) / 4; }

// Clicks whose way past each side's line is clear of the first eight squares (pic2's twips).
constexpr std::pair<int, int> kThrough[4] = {{1000, 0}, {0, 1000}, {9000, 9000}, {14000, 1000}};

// This is not a Test itself, so a loop can build a fresh session for each case, as the
// table-driven tests below do.
struct TwoSession : fakes::GameSession {
  Game2* game = nullptr;
  // Opens game 2 and presses Start; the draws give the sides in the order given.
  void Play(std::vector<int> sides) {
    Open(2);
    game = dynamic_cast<Game2*>(screen->game());
    ASSERT_NE(game, nullptr);
    for (int n : sides) w.random.values.push_back(Pick(n));
    Click(*screen->Command2);
  }
  void Ticks(int n) { w.desktop.Advance(kTickMs * n); }
  // A release at a point of the play area, in its twips, as a child's click gives it.
  void ClickAt(int x, int y) { game->PlayAreaMouseUp(x, y); }
  // Sends the head past the line of a side and waits out the judgement and any pause.
  void Cross(int side) {
    ClickAt(kThrough[side].first, kThrough[side].second);
    // Thirteen ticks carry the head past any of these lines. The 1200 ms that follows covers the
    // pause a wrong line brings.
    Ticks(13);
    w.desktop.Advance(1200);
  }
  ui::Rect Head() const { return game->man->rect; }
  int SquaresShown() const {
    int n = 0;
    // Counts squares 1 to kSquares, with each visible flag adding one.
    for (int i = 1; i <= Game2::kSquares; ++i) n += game->zpet[i]->visible;
    return n;
  }
  std::string Instruction() const { return screen->lSound->caption; }
};
struct GameTwo : ::testing::Test, TwoSession {};

TEST_F(GameTwo, BeforeStartTheClicksDoNotMoveTheHead) {
  Open(2);
  game = dynamic_cast<Game2*>(screen->game());
  EXPECT_EQ(Head(), kStart);
  EXPECT_EQ(game->man->picture, "pics/g2head.gif");
  // Eight red squares stand at the opening, and more appear only as the head touches them.
  EXPECT_EQ(SquaresShown(), 8);
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(game->zpet[i]->visible) << i;
  Click(*game->blok[3]);
  ClickAt(9000, 9000);
  w.desktop.Advance(5000);
  EXPECT_EQ(Head(), kStart);
  // The head's timer is off before Start, so neither the block clicked nor the release moves it.
  EXPECT_FALSE(game->goer->enabled());
  EXPECT_EQ(game->man->picture, "pics/g2head.gif");  // no blinking before Start
}

TEST_F(GameTwo, TheHeadStandsUntilTheFirstClickThoughItsTimerRuns) {
  Play({kTop});
  EXPECT_EQ(Instruction(), "Přesuň hlavu za bílou čáru nahoře.");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\s1\\g021.mp3"));
  EXPECT_TRUE(game->goer->enabled());
  // Start runs the timer but leaves HeadStep at 0, so ticks move nothing until a click sets the
  // step to 500.
  EXPECT_EQ(game->HeadStep, 0);
  Ticks(30);
  EXPECT_EQ(Head(), kStart);
  ClickAt(9000, 4200);
  EXPECT_EQ(game->HeadStep, 500);
  Ticks(1);
  // One tick is one step toward the goal: 6360 + 500 = 6860.
  EXPECT_EQ(Head().left, 6860);
}

TEST_F(GameTwo, ReleasesOverTheHeadASquareOrALineSetTheGoalWithAnyButton) {
  Play({kTop});
  struct Case {
    ui::Control* over;
    ui::MouseButton button;
  };
  // A release over the head, a red square, a block or the bare play area sets the goal the same
  // way, with any button.
  const Case cases[] = {{game->man, ui::MouseButton::Right},
                        {game->zpet[1], ui::MouseButton::Middle},
                        {game->blok[4], ui::MouseButton::Left},
                        {screen->pic[2], ui::MouseButton::Right}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.over->name);
    int x, y;
    c.over->WindowOrigin(x, y);
    // The point is the middle of the control's width, 60 twips below its top, turned into pixels
    // at 15 twips each.
    const int px = (x + c.over->rect.width / 2) / 15, py = (y + 60) / 15;
    w.desktop.MouseUp(px, py, c.button);
    // The goal is the release point in twips less 600 on each axis. For example, a pixel x of 600
    // gives 9000 − 600 = 8400.
    EXPECT_EQ(game->HeadTargetX, px * 15 - 600);
    EXPECT_EQ(game->HeadTargetY, py * 15 - 600);
    EXPECT_EQ(game->HeadStep, 500);
  }
}

// Computed from the stepping rule: the head comes to rest on each axis at the start plus a whole
// number of steps, the largest not beyond the goal.
TEST_F(GameTwo, TheHeadPassesALineOnlyWhereItsStepsReachBeyond) {
  struct Case {
    int x, y;
    int passed;  // the side whose line is passed, or -1
    int left, top;  // where the head comes to rest otherwise
  };
  // Worked from the start at 6360, 4200. The bottom line is reached at 4200 + 9·500 = 8700, which
  // a goal of 8699 stops one step short of. On the right, 6360 + 13·500 = 12860. On the left, 6360
  // − 12·500 = 360 still stands, and only a goal below 360 brings the thirteenth step.
  const Case cases[] = {
      {9000, 8700, kBottom, 0, 0},    {9000, 8699, -1, 8860, 8200}, {9000, 8500, -1, 8860, 8200},
      {1000, 699, kTop, 0, 0},        {1000, 700, -1, 860, 700},    {359, 1000, kLeft, 0, 0},
      {360, 1000, -1, 360, 700},      {12860, 1000, kRight, 0, 0},  {12859, 1000, -1, 12360, 700},
      {9000, 4200, -1, 8860, 4200},   {8860, 4200, -1, 8860, 4200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    TwoSession g;
    // A case that passes no line still needs a task, so it plays the top side. The second,
    // different draw lets a right answer go on to a next task.
    const int task = c.passed < 0 ? kTop : c.passed;
    g.Play({task, (task + 1) % 4});
    g.ClickAt(c.x, c.y);
    g.Ticks(20);
    if (c.passed >= 0) {
      EXPECT_EQ(g.Markers(), "GYYYYY");
      EXPECT_EQ(g.Head(), kStart);
      EXPECT_EQ(g.screen->round()->solved(c.passed), 1);
    } else {
      EXPECT_EQ(g.Markers(), "YYYYYY");
      EXPECT_EQ(g.Head(), (ui::Rect{c.left, c.top, 900, 780}));
      // A head resting at its goal is not judged, and it waits there for another click.
      EXPECT_TRUE(g.game->goer->enabled());  // the head stands, its timer ticks on
    }
  }
}

TEST_F(GameTwo, ARedSquareSendsTheHeadBackAndAddsTheNextSquare) {
  Play({kBottom});
  const size_t played = w.sound.played.size();
  ClickAt(12860, 4200);  // straight right, into zpet(3)
  Ticks(9);
  // 6360 + 9·500 = 10860, and the tenth step reaches the square.
  EXPECT_EQ(Head().left, 10860);
  Ticks(1);
  // The touch returns the head, stops its timer and shows square 9, without a mark, sound or
  // pause, so the same task stays.
  EXPECT_EQ(Head(), kStart);
  EXPECT_FALSE(game->goer->enabled());
  EXPECT_TRUE(game->zpet[9]->visible);
  EXPECT_EQ(game->RedSquareCount, 9);
  EXPECT_EQ(screen->CurrentTask, kBottom);
  EXPECT_EQ(Markers(), "YYYYYY");
  EXPECT_EQ(w.sound.played.size(), played);
  EXPECT_TRUE(screen->TakesInput());
  Ticks(5);
  EXPECT_EQ(Head(), kStart);
  ClickAt(9000, 4200);  // a new click starts the head again
  Ticks(1);
  EXPECT_EQ(Head().left, 6860);
}

TEST_F(GameTwo, EveryTouchSendsTheHeadBackButNoSquareComesAfterTheEighteenth) {
  Play({kBottom});
  for (int touch = 1; touch <= 12; ++touch) {
    SCOPED_TRACE(touch);
    ClickAt(12860, 4200);
    Ticks(13);
    EXPECT_EQ(Head(), kStart);
    // RedSquareCount keeps counting (20 after twelve touches) while the shown squares stop at 18.
    EXPECT_EQ(game->RedSquareCount, 8 + touch);
    EXPECT_EQ(SquaresShown(), std::min(8 + touch, 18));
  }
  EXPECT_EQ(Markers(), "YYYYYY");
  EXPECT_EQ(Game2::kTable[screen->CurrentTask].Text(), Game2::kTable[kBottom].Text());
}

TEST_F(GameTwo, FourSidesRightWinsWithoutAFifthTask) {
  Play({kRight, kTop, kLeft, kBottom});  // a fifth draw would run out of numbers
  for (int side : {kRight, kTop, kLeft}) {
    Cross(side);
    EXPECT_EQ(screen->round()->solved(side), 1);
  }
  EXPECT_EQ(Instruction(), "Přesuň hlavu za bílou čáru dole.");
  Cross(kBottom);
  EXPECT_EQ(Markers(), "GGGGYY");
  EXPECT_EQ(w.store.Get("t12"), "1");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\goodapl.mp3"));
  EXPECT_EQ(screen->backColor, kBlack);
  // The win moves the play area far off to the left behind the black screen.
  EXPECT_EQ(screen->pic[2]->rect.left, -20000);
  EXPECT_EQ(Instruction(), "");
  EXPECT_FALSE(screen->Command3->enabled);
  EXPECT_FALSE(screen->TakesInput());
  EXPECT_EQ(screen->round()->given(), 4);
  // Out of sight, the head stands still with the rest of the game; nothing changes.
  const std::string face = game->man->picture;
  const int writes = w.store.writes;
  const size_t played = w.sound.played.size();
  ClickAt(9000, 4200);
  w.desktop.Advance(500);
  // Once the game is won, the blinking face no longer changes.
  EXPECT_EQ(game->man->picture, face);
  EXPECT_EQ(Head(), kStart);
  EXPECT_EQ(w.store.writes, writes);
  EXPECT_EQ(w.sound.played.size(), played);
}

TEST_F(GameTwo, TheDrawTakesTheInjectedNumbersUntilAFreeSideComes) {
  Play({kTop});
  // These numbers serve the draw after the first task. Two tops are rejected because top is used,
  // and the right side is taken.
  w.random.values.insert(w.random.values.end(), {Pick(kTop), Pick(kTop), Pick(kRight)});
  Cross(kTop);
  EXPECT_EQ(screen->CurrentTask, kRight);
  // next counts the numbers used: one at Start plus the three here.
  EXPECT_EQ(w.random.next, 4u);
  EXPECT_EQ(Instruction(), "Přesuň hlavu za bílou čáru vpravo. ");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\s1\\g024.mp3"));
}

TEST_F(GameTwo, AWrongLineIsJudgedAtOnceEvenWhileTheHeadWalksOn) {
  Play({kLeft, kTop});
  EXPECT_EQ(Instruction(), "Přesuň hlavu za bílou čáru vlevo. ");
  // The goal lies up and to the left, so each tick moves the head 500 twips on both axes.
  ClickAt(0, 0);  // up and to the left: the top line comes first
  Ticks(7);
  // After seven ticks, 6360 − 3500 = 2860 and 4200 − 3500 = 700. The eighth step, to y 200, passes
  // the top line long before the left one.
  EXPECT_EQ(Head(), (ui::Rect{2860, 700, 900, 780}));
  Ticks(1);
  // The miss is marked at once, but the next task waits for the end of the pause.
  EXPECT_EQ(Markers(), "RYYYYY");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\false.mp3"));
  EXPECT_EQ(Head(), kStart);
  EXPECT_FALSE(game->goer->enabled());
  EXPECT_FALSE(screen->TakesInput());
  // Clicks in the pause are dropped, not queued.
  w.desktop.Advance(600);
  ClickAt(9000, 4200);
  w.desktop.Advance(599);
  EXPECT_EQ(Instruction(), "Přesuň hlavu za bílou čáru vlevo. ");
  w.desktop.Advance(1);
  // After 1200 ms the next side (top) is given and input is taken again, and the click made in the
  // pause has not started the head.
  EXPECT_EQ(Instruction(), "Přesuň hlavu za bílou čáru nahoře.");
  EXPECT_TRUE(screen->TakesInput());
  EXPECT_EQ(screen->round()->solved(kLeft), 0);
  EXPECT_FALSE(game->goer->enabled());
  Ticks(5);
  EXPECT_EQ(Head(), kStart);
}

// Tasks 5 and 6 ask the highest-numbered side still missing, whatever the draw gives.
TEST_F(GameTwo, MissedSidesAreAskedAgainFifthAndSixth) {
  struct Case {
    std::vector<int> draws;  // tasks 1 to 6
    std::vector<bool> right;
    std::vector<int> asked;
    const char* markers;
    const char* stored;
  };
  // In the third case left and right are missed, so the fifth task asks right (3) and the sixth
  // asks left (1). Two misses still win ("1"), while three lose ("0").
  const Case cases[] = {
      {{kLeft, kTop, kBottom, kRight, kTop}, {false, true, true, true, true}, {kLeft, kTop, kBottom, kRight, kLeft},
       "RGGGGY", "1"},
      {{kLeft, kTop, kBottom, kRight, kTop, kBottom},
       {false, true, true, true, false, true},
       {kLeft, kTop, kBottom, kRight, kLeft, kLeft},
       "RGGGRG", "1"},
      {{kTop, kLeft, kBottom, kRight, kBottom, kTop},
       {true, false, true, false, true, true},
       {kTop, kLeft, kBottom, kRight, kRight, kLeft},
       "GRGRGG", "1"},
      {{kLeft, kTop, kBottom, kRight, kTop, kBottom},
       {false, true, true, true, false, false},
       {kLeft, kTop, kBottom, kRight, kLeft, kLeft},
       "RGGGRR", "0"},
      {{kTop, kLeft, kBottom, kRight, kTop, kRight},
       {true, false, false, true, false, true},
       {kTop, kLeft, kBottom, kRight, kBottom, kBottom},
       "GRRGRG", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markers);
    TwoSession g;
    // The opposite result is stored first, so the value checked at the end is the game's own
    // write.
    g.w.store.data["Tulimora/1.1"]["t12"] = c.stored == std::string("1") ? "0" : "1";
    g.Play(c.draws);
    for (size_t i = 0; i < c.right.size(); ++i) {
      ASSERT_EQ(g.screen->CurrentTask, c.asked[i]) << "task " << i + 1;
      // A wrong answer crosses the next side's line, (asked + 1) % 4, which always differs from
      // the asked one.
      const int side = c.right[i] ? c.asked[i] : (c.asked[i] + 1) % 4;
      g.Cross(side);
    }
    EXPECT_EQ(g.Markers(), c.markers);
    EXPECT_EQ(g.w.store.Get("t12"), c.stored);
    EXPECT_FALSE(g.screen->Command3->enabled);
  }
}

TEST_F(GameTwo, ALostGameSaysSoAndTakesNoMoreClicks) {
  Play({kLeft, kTop, kBottom, kRight, kTop, kBottom});
  // The first task asks left and the head crosses the top line: the first miss.
  Cross(kTop);
  for (int side : {kTop, kBottom, kRight}) Cross(side);
  Cross(kTop);
  w.journal.lines.clear();
  // The sixth task asks left again, and this third miss loses the game.
  Cross(kTop);
  EXPECT_EQ(Markers(), "RGGGRR");
  // The miss's tone cuts the task's sentence.
  EXPECT_EQ(w.journal.lines, (std::vector<std::string>{"stop " + Local("\\sound\\s1\\g022.mp3"),
                                                       "play " + Local("\\sound\\false.mp3"), "stop", "save",
                                                       "play " + Local("\\sound\\gznovu.mp3")}));
  EXPECT_EQ(Instruction(), "Můžeš to zkusit znovu. Klikni na tlačítko s obrázkem nůžek");
  EXPECT_FALSE(screen->TakesInput());
  // A loss leaves the play area at 600, whereas a win moves it away.
  EXPECT_EQ(screen->pic[2]->rect.left, 600);
  EXPECT_EQ(Head(), kStart);
  ClickAt(9000, 4200);
  Ticks(5);
  EXPECT_EQ(Head(), kStart);
  // The ended game stays ended.
  w.journal.lines.clear();
  Cross(kLeft);
  EXPECT_EQ(Head(), kStart);
  EXPECT_TRUE(w.journal.lines.empty());
  EXPECT_EQ(screen->round()->given(), 7);
}

TEST_F(GameTwo, BeneathTheHelpStripTheHeadStandsStillAndThePauseDoesNotRunOut) {
  Play({kLeft, kTop});
  ClickAt(1000, 0);  // the top line: wrong
  Ticks(8);
  ASSERT_EQ(Markers(), "RYYYYY");
  // The help strip is opened over the running pause.
  Click(*screen->helpy);
  EXPECT_FALSE(screen->TakesInput());
  const std::string face = game->man->picture;
  ClickAt(9000, 4200);
  w.desktop.Advance(5000);
  EXPECT_EQ(Head(), kStart);
  EXPECT_EQ(Instruction(), "Přesuň hlavu za bílou čáru vlevo. ");
  EXPECT_EQ(game->man->picture, face);
  // While the strip is shown, every timer of the game and the pause are stopped.
  EXPECT_FALSE(game->goer->enabled() || game->Timer1->enabled() || screen->round()->pausing());
}

TEST_F(GameTwo, ClickingAgainAndAgainDoesNotHoldTheHeadBack) {
  Play({kTop});
  for (int i = 0; i < 10; ++i) {
    ClickAt(9000, 4200);
    w.desktop.Advance(100);
  }
  // Clicks closer together than a tick do not restart the timer: five ticks in 1000 ms give 6360 +
  // 5·500 = 8860.
  EXPECT_EQ(Head().left, 8860);
}

TEST_F(GameTwo, TheHeadBlinksYellowThenBlackFromHalfASecondAfterStart) {
  Play({kTop});
  w.desktop.Advance(499);
  EXPECT_EQ(game->man->picture, "pics/g2head.gif");
  std::string faces;
  for (int i = 0; i < 4; ++i) {
    // The first change comes 500 ms after Start, then one every 500 ms.
    w.desktop.Advance(i == 0 ? 1 : 500);
    faces += game->man->picture == Game2::kBlink[0] ? 'Y' : game->man->picture == Game2::kBlink[1] ? 'B' : '?';
  }
  EXPECT_EQ(faces, "YBYB");
  EXPECT_EQ(std::string(Game2::kBlink[0]), "\\pics\\yel.gif");
  EXPECT_EQ(std::string(Game2::kBlink[1]), "\\pics\\black.gif");
}

TEST_F(GameTwo, TheHeadWalksOnDuringARepeatWhichGivesTheSideAgain) {
  Play({kBottom});
  Click(*screen->Command3);
  ClickAt(9000, 4200);
  Ticks(2);
  // The head walks on during the repeat: two ticks give 6360 + 2·500 = 7360.
  EXPECT_EQ(Head().left, 7360);
  EXPECT_EQ(Instruction(), games::SheetOf(1, 2).Introduction());
  // The side is spoken again 7800 ms after the press, and the two ticks above already took 400 of
  // them.
  w.desktop.Advance(7800 - 400);
  EXPECT_EQ(Instruction(), "Přesuň hlavu za bílou čáru dole.");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\s1\\g023.mp3"));
  EXPECT_TRUE(screen->Command3->enabled);
}

}  // namespace
