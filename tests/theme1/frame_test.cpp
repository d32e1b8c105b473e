/*
 * Drives a theme 1 game screen through a fake session to check its frame: the opening layout of
 * each game, the blinking Start door and its beeps, and the Start, Repeat, New game, Back and End
 * buttons. It also checks the task draw of games::Round. Time moves only when a test advances the
 * fake desktop, so each timer step is checked at exact millisecond counts. Random draws come from
 * a queue of values that the test sets before the click that draws.
 */
#include <gtest/gtest.h>

#include "games/catalog.h"
#include "game_session.h"
#include "rating/form12.h"
#include "theme1/game1.h"

namespace {

using ui::colors::kBlack, ui::colors::kGreen, ui::colors::kYellow;

// Adds a sampler of the Start button's colour to the session: Y for yellow, g for green, ? for
// anything else.
struct DoorWatch : fakes::GameSession {
  // The Start button's face after each of the next n ticks of 300 ms.
  std::string Door(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      w.desktop.Advance(300);
      s += screen->Command2->backColor == kYellow ? 'Y' : screen->Command2->backColor == kGreen ? 'g' : '?';
    }
    return s;
  }
};
// Frame mixes in the session, so each TEST_F body can use Open, Click and screen directly.
struct Frame : ::testing::Test, DoorWatch {};

TEST_F(Frame, OpeningLaysTheScreenOutForEachGame) {
  struct Case {
    int game;
    const char* markers;
    const char* clip;
  };
  // Each row gives the game, one Y for each yellow marker the screen starts with, and the
  // introduction clip played on opening.
  const Case cases[] = {
      {1, "YYYYYYYYYY", "\\sound\\s1\\g01uvod1.mp3"},
      {2, "YYYYYY", "\\sound\\s1\\g01uvod2.mp3"},
      {3, "YYYYYYYYYY", "\\sound\\s1\\g01uvod3.mp3"},
      {4, "YYYYYYYYYYYYYYYYYYYYYYYY", "\\sound\\s1\\g01uvod4.mp3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    fakes::GameSession g;
    g.Open(c.game);
    games::GameScreen& s = *g.screen;
    EXPECT_EQ(g.Markers(), c.markers);
    EXPECT_FALSE(s.indicat[0]->visible);
    for (int n = 1; n <= 4; ++n) {
      // Only the picture of the opened game is shown, and all four share one rect.
      EXPECT_EQ(s.pic[n]->visible, n == c.game) << n;
      EXPECT_EQ(s.pic[n]->rect, (ui::Rect{600, 600, 14055, 9255}));
    }
    EXPECT_EQ(s.indicat[24]->rect, (ui::Rect{7440, 160, 255, 255}));
    EXPECT_EQ(s.lSound->caption, games::SheetOf(1, c.game).Introduction());
    EXPECT_EQ(g.LastPlayed(), g.Local(c.clip));
    // Before Start the screen takes no input, and only the door can be pressed; the door holds the
    // focus.
    EXPECT_FALSE(s.TakesInput());
    EXPECT_TRUE(s.Command2->enabled);
    EXPECT_FALSE(s.Command3->enabled);
    EXPECT_EQ(s.focus(), s.Command2);
    EXPECT_EQ(s.backColor, c.game == 3 ? 0x5B1A38u : kBlack);  // game 3's plan lies on plum
  }
  // The texts as the screen shows them, blanks included.
  EXPECT_NE(std::string(games::SheetOf(1, 2).Introduction()).find("hlava  přesune"), std::string::npos);
  EXPECT_NE(std::string(games::SheetOf(1, 4).Introduction()).find("vpravo.               Směr"), std::string::npos);
}

TEST_F(Frame, StartPromptBlinksAndBeepsFromEachGamesDelayUntilStart) {
  // Index 0 is unused; entry g is game g's first beep, in ms since opening.
  const std::int64_t firstBeep[] = {0, 5100, 7500, 11100, 13500};
  for (int game = 1; game <= 4; ++game) {
    SCOPED_TRACE(game);
    DoorWatch f;
    f.Open(game);
    EXPECT_EQ(f.Door(6), "YgYgYg");
    // Door(6) has already spent 1800 ms, so this brings the clock to firstBeep + 1200. For game 1
    // that is 1800 + 4500 = 6300 ms, just enough for the beeps at 5100, 5700 and 6300.
    f.w.desktop.Advance(firstBeep[game] + 1200 - 1800);
    EXPECT_EQ(f.w.beeper.times, (std::vector<std::int64_t>{firstBeep[game], firstBeep[game] + 600,
                                                           firstBeep[game] + 1200}));
    EXPECT_EQ(f.screen->Command2->backColor, kYellow);
  }
}

TEST_F(Frame, StartDuringAYellowPhaseTurnsTheDoorGreenAndNoBeepFollows) {
  Open(1);
  w.desktop.Advance(5100);
  ASSERT_EQ(screen->Command2->backColor, kYellow);
  // This value is consumed by the task draw that Start makes.
  w.random.values = {0.1};
  Click(*screen->Command2);
  EXPECT_EQ(screen->Command2->backColor, kGreen);
  // The blink timer is off, which is why no further beep comes in the next 10 s.
  EXPECT_FALSE(screen->doorblick->enabled());
  w.desktop.Advance(10000);
  EXPECT_EQ(w.beeper.times, (std::vector<std::int64_t>{5100}));
  EXPECT_EQ(screen->Command2->backColor, kGreen);
}

TEST_F(Frame, StartOncePerScreenThenRepeatInsteadAndTheKeyboardOnBack) {
  Open(1);
  w.random.values = {0.1};
  w.desktop.KeyDown(ui::keys::kEnter);  // the door has the focus at the opening
  EXPECT_FALSE(screen->Command2->enabled);
  EXPECT_TRUE(screen->Command3->enabled);
  EXPECT_TRUE(screen->TakesInput());
  // After Start the focus goes to Back, and the label shows task 0 of the table, drawn from 0.1.
  EXPECT_EQ(screen->focus(), screen->Command5);
  EXPECT_EQ(screen->lSound->caption, theme1::Game1::kTable[0].Text());
  Click(*screen->Command2);  // disabled: no second task
  // Only the first Start's draw was taken; the disabled button drew nothing.
  EXPECT_EQ(w.random.next, 1u);
}

TEST_F(Frame, StartStopsTheIntroductionBeforeTheGameGivesItsTask) {
  Open(3);
  w.random.values = {0.1};  // the house at the top left
  Click(*screen->Command2);
  EXPECT_FALSE(screen->Command2->enabled);
  EXPECT_TRUE(screen->Command3->enabled);
  EXPECT_TRUE(screen->TakesInput());
  // The introduction has been cut, so only the task's clip sounds.
  EXPECT_EQ(w.sound.playing, std::vector<std::string>{Local("\\sound\\s1\\g031.mp3")});
}

TEST_F(Frame, RepeatInGameOneEmptiesTheLabelThenGivesTheTaskAgain) {
  Open(1);
  w.random.values = {0.3};  // task 2
  Click(*screen->Command2);
  w.desktop.Advance(1000);
  Click(*screen->Command3);
  // Repeat cuts the sound at once. The label empties on the first 300 ms tick. The text and clip
  // come back on the second tick, at 600 ms, when Repeat is enabled again and its timer stops.
  EXPECT_EQ(w.sound.playing, std::vector<std::string>{});
  EXPECT_EQ(screen->focus(), screen->Command5);
  w.desktop.Advance(300);
  EXPECT_EQ(screen->lSound->caption, "");
  EXPECT_FALSE(screen->Command3->enabled);
  w.desktop.Advance(299);
  EXPECT_EQ(screen->lSound->caption, "");
  w.desktop.Advance(1);
  EXPECT_EQ(screen->lSound->caption, "Klikni na koně vlevo dole.");
  EXPECT_EQ(w.sound.playing, std::vector<std::string>{Local("\\sound\\s1\\g013.mp3")});
  EXPECT_TRUE(screen->Command3->enabled);
  EXPECT_FALSE(screen->tagain->enabled());
  // A second repeat runs from its beginning again.
  Click(*screen->Command3);
  // The label is still empty 599 ms after the second click, so the timer started over rather than
  // carrying on.
  w.desktop.Advance(599);
  EXPECT_EQ(screen->lSound->caption, "");
  w.desktop.Advance(1);
  EXPECT_EQ(screen->lSound->caption, "Klikni na koně vlevo dole.");
}

TEST_F(Frame, RepeatOfTheOtherGamesSpeaksTheIntroductionAndEndsAtTheirDelay) {
  // Entry g is the 300 ms tick, counted from Repeat, at which game g's Repeat is enabled again;
  // entries 0 and 1 are unused.
  const int lastTick[] = {0, 0, 26, 34, 46};
  for (int game = 2; game <= 4; ++game) {
    SCOPED_TRACE(game);
    fakes::GameSession g;
    g.Open(game);
    g.w.random.values = {0.1};  // the first task's draw
    g.Click(*g.screen->Command2);
    g.Click(*g.screen->Command3);
    g.w.desktop.Advance(300);
    EXPECT_EQ(g.LastPlayed(), g.Local(games::SheetOf(1, game).introductionClip));
    EXPECT_EQ(g.screen->lSound->caption, games::SheetOf(1, game).Introduction());
    // Together with the first tick this makes lastTick - 1 ticks, one short of the end; for game 2
    // that is 25 ticks, or 7500 ms.
    g.w.desktop.Advance(300 * (lastTick[game] - 2));
    EXPECT_FALSE(g.screen->Command3->enabled);
    g.w.desktop.Advance(300);
    EXPECT_TRUE(g.screen->Command3->enabled);
    EXPECT_FALSE(g.screen->tagain->enabled());
  }
}

TEST_F(Frame, NewGameAfterAWonGameSavesFirstThenGivesAFreshScreen) {
  Open(1);
  w.random.values = {0.1};
  Click(*screen->Command2);
  games::GameScreen* old = screen;
  old->indicat[1]->backColor = kGreen;
  old->Won();
  w.journal.lines.clear();
  // After a won game, New game saves first, then stops the sound, then plays the fresh screen's
  // introduction.
  Click(*old->ngame);
  ASSERT_GE(w.journal.lines.size(), 3u);
  EXPECT_EQ(w.journal.lines[0], "save");
  EXPECT_EQ(w.journal.lines[1], "stop");
  EXPECT_EQ(w.journal.lines[2], "play " + Local("\\sound\\s1\\g01uvod1.mp3"));
  EXPECT_EQ(w.store.Get("t11"), "1");
  screen = dynamic_cast<games::GameScreen*>(w.desktop.Active());
  ASSERT_NE(screen, nullptr);
  // The new screen replaces the old one under the name form1 and opens as the first screen did.
  EXPECT_NE(screen, old);
  EXPECT_EQ(w.desktop.Find("form1"), screen);
  EXPECT_EQ(Markers(), "YYYYYYYYYY");
  EXPECT_EQ(screen->pic[1]->rect.left, 600);
  EXPECT_TRUE(screen->pic[1]->visible);
  EXPECT_TRUE(screen->Command2->enabled);
  EXPECT_EQ(Door(2), "Yg");
}

TEST_F(Frame, BackSavesEvenWithNothingChangedAndTheMenuShowsItsButtonsAgain) {
  Open(2);
  w.journal.lines.clear();
  Click(*screen->Command5);
  // Back saves before it stops the sound, the reverse of End's order below.
  EXPECT_EQ(w.journal.lines, (std::vector<std::string>{"save", "stop"}));
  EXPECT_EQ(w.desktop.Active(), menu);
  EXPECT_EQ(w.desktop.Find("form1"), nullptr);
  EXPECT_TRUE(menu->vstup->visible && menu->Frame1->visible && menu->Frame2->visible && menu->helpes->visible);
  for (int j = 1; j <= games::kThemes; ++j) EXPECT_TRUE(menu->tema[j]->visible);
  // The game last played stays current after going back.
  EXPECT_EQ(w.module.CurrentGame, 2);
  // The discarded screen's prompt never beeps.
  w.desktop.Advance(20000);
  EXPECT_TRUE(w.beeper.times.empty());
}

TEST_F(Frame, TheBoardShowsOverTheGameWhichGoesOnBeneath) {
  Open(1);
  Click(*screen->cvyhod);
  // The board is shown on top while the game's timers keep running: the first beep at 5100 ms
  // still comes.
  EXPECT_EQ(w.desktop.Active(), board);
  w.desktop.Advance(5100);
  EXPECT_EQ(w.beeper.times.size(), 1u);
  Click(*board->Command2);
  EXPECT_EQ(w.desktop.Active(), screen);
}

TEST_F(Frame, EndButtonAndEscEndTheProgramWithTheRatingsSaved) {
  for (bool esc : {false, true}) {
    fakes::GameSession g;
    g.Open(1);
    g.w.journal.lines.clear();
    if (esc)
      g.w.desktop.KeyDown(ui::keys::kEscape);
    else
      g.Click(*g.screen->Command4);
    EXPECT_TRUE(g.w.module.finished()) << esc;
    // End and Esc both stop the sound before saving and leave the module finished.
    EXPECT_EQ(g.w.journal.lines, (std::vector<std::string>{"stop", "save"})) << esc;
  }
}

TEST_F(Frame, DrawTakesOnlyFreeNumbersAndEndsEvenWithNoneFree) {
  Open(1);
  games::Round round(*screen, games::RoundRules{});
  // Every used number is drawn again until the free one comes.
  w.random.values = {3.5 / 8, 3.5 / 8, 0.99, 0.7};
  EXPECT_EQ(round.DrawTask(), 3);
  EXPECT_EQ(round.DrawTask(), 7);
  // Three values were taken for two tasks, the redraw included.
  EXPECT_EQ(w.random.next, 3u);
  EXPECT_EQ(round.DrawTask(), 5);
  for (int n : {0, 1, 2, 4, 6}) {
    w.random.values.push_back((n + 0.5) / 8);
    EXPECT_EQ(round.DrawTask(), n);
  }
  // All were used: the marks start again.
  w.random.values.push_back(0.45);
  // 0.45 times 8 is 3.6, so task 3 again; after the reset it alone is marked.
  EXPECT_EQ(round.DrawTask(), 3);
  EXPECT_TRUE(round.used(3));
  EXPECT_FALSE(round.used(5));
}

// In bands, the easy tasks come first, each band drawn with one number a task.
TEST_F(Frame, BandsAreDrawnInOrderEachAtRandom) {
  Open(1);
  // The bands cover tasks 0 to 2, 3 to 5 and 6 to 7, and within a band a value picks among the
  // tasks still free there.
  games::Round round(*screen, games::RoundRules{.bandEnds = {3, 6, 8}});
  // In the first band, 0.9 over three free tasks picks the third, task 2; then 0.0 picks the first
  // free task, 0, and then 1. In the second band, 0.5 picks the middle of 3, 4 and 5, then of 3
  // and 5, then 3.
  w.random.values = {0.9, 0.0, 0.0, 0.5, 0.5, 0.5, 0.0, 0.0};
  std::vector<int> drawn;
  for (int i = 0; i < 8; ++i) drawn.push_back(round.DrawTask());
  EXPECT_EQ(drawn, (std::vector<int>{2, 0, 1, 4, 5, 3, 6, 7}));
  // Eight values for eight tasks, so no value is spent on a redraw.
  EXPECT_EQ(w.random.next, 8u);
}

}  // namespace
