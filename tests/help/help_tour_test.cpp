/*
 * Tests the help tour strip, which opens over the menu or over a game screen. The Tour helper
 * opens it either way, reports which arrow shows, and filters the played sounds down to the tour's
 * clips. The tests advance the fake desktop clock and check that arrows and clips step on a fixed
 * schedule, and that the strip copies the control bar while its picture takes the clicks. They
 * check that closing the strip, Enter, New Game or Back stop the tour, and that the game beneath
 * the strip stands still. On a game screen, closing the strip gives a freshly built screen.
 */
#include <gtest/gtest.h>

#include "game_session.h"
#include "help/help_strip.h"
#include "rating/form12.h"
#include "shell/clips.h"
#include "help/control_bar.h"
#include "theme1/game1.h"
#include "theme1/game4.h"
#include "ui/paint.h"

namespace {

using help::HelpStrip;
using ui::colors::kGreen, ui::colors::kRed, ui::colors::kYellow;

struct Tour : fakes::GameSession {
  HelpStrip* strip = nullptr;

  // The menu's tour, opened with the theme and the game already chosen (the strip covers the
  // buttons that choose them).
  void OpenOnMenu(int theme = 1, int game = 1) {
    Start();
    Click(*menu->tema[theme]);
    Click(*menu->info[game]);
    Click(*menu->info[game]);  // its preview closed again
    strip = menu->helpStrip.get();
    Click(*menu->helpes);
  }
  void OpenOnGameScreen(int game = 1) {
    Open(game);
    strip = &screen->helpStrip();
    Click(*screen->helpy);
  }
  // The index of the one arrow shown, -1 for none, -2 for more than one.
  int Arrow() const {
    // Starts at -1 for no arrow. The first visible arrow sets its index, and any further visible
    // arrow turns the result into -2, so two arrows never pass a check that expects one index.
    int shown = -1;
    for (int i = 0; i < HelpStrip::kArrows; ++i)
      if (strip->ar[i]->visible) shown = shown == -1 ? i : -2;
    return shown;
  }
  // Keeps, in the order played, each sound that matches a tour clip's local path, and drops other
  // sounds such as introductions. Repeats are kept, so the size counts the tour steps heard.
  std::vector<std::string> TourClipsPlayed() const {
    std::vector<std::string> out;
    for (const std::string& p : w.sound.played)
      for (const char* c : clips::kHelpTour)
        if (p == Local(c)) out.push_back(c);
    return out;
  }
  // Null when the active window is not a game screen, for example the menu. It is read after a
  // close, because the close may replace the screen.
  games::GameScreen* ActiveScreen() const { return dynamic_cast<games::GameScreen*>(w.desktop.Active()); }
};

struct HelpTour : ::testing::Test, Tour {};

// When each step comes, counted in ticks of 300 ms from the opening.
struct StepTime {
  int tick;
  int arrow;
};
// Ticks converted to tenths of a second give the test's name: tick 1 is 3, tick 7 is 21, tick 20
// is 60, and tick 53 is 159, where the arrow is back at 0.
constexpr StepTime kStepTimes[] = {{1, 0}, {7, 1}, {20, 2}, {26, 3}, {32, 4}, {38, 5}, {48, 6}, {53, 0}, {59, 1}};

TEST_F(HelpTour, OnBothWindowsTheArrowMovesOnAt03_21_60_78_96_114_144AndBeginsAgainAt159) {
  for (bool onMenu : {true, false}) {
    SCOPED_TRACE(onMenu ? "menu" : "game screen");
    Tour t;
    onMenu ? t.OpenOnMenu() : t.OpenOnGameScreen();
    EXPECT_TRUE(t.w.sound.playing.empty());  // the opening stopped every clip
    int tick = 0, arrow = -1;
    size_t heard = 0;
    for (const StepTime& s : kStepTimes) {
      // Moves to one tick before the step. For example, from tick 7 to the step at tick 20 that is
      // 300 × 12 = 3600 ms, and the earlier arrow and clip count must still stand. The next 300 ms
      // must then bring exactly one new clip and the step's arrow.
      t.w.desktop.Advance(300 * (s.tick - 1 - tick));
      EXPECT_EQ(t.Arrow(), arrow) << "just before tick " << s.tick;
      EXPECT_EQ(t.TourClipsPlayed().size(), heard);
      t.w.desktop.Advance(300);
      tick = s.tick;
      arrow = s.arrow;
      EXPECT_EQ(t.Arrow(), s.arrow) << "tick " << s.tick;
      ASSERT_EQ(t.TourClipsPlayed().size(), ++heard);
      EXPECT_EQ(t.TourClipsPlayed().back(), clips::kHelpTour[s.arrow]);
    }
    // One voice: each step's clip takes the place of the one before, which on a real PC has
    // ended, or all but its silent tail, by then.
    EXPECT_EQ(t.w.sound.playing.size(), 1u);
  }
}

TEST_F(HelpTour, TheStripShowsTheBarAsTheBarLooksAndItsPictureTakesNoClicks) {
  struct Case {
    bool onMenu;
    help::BarNames names;
  };
  // Each window has its own bar names, and each case checks its names against the strip.
  for (const Case& c : {Case{true, help::kMenuBarNames}, Case{false, help::kGameScreenBarNames}}) {
    SCOPED_TRACE(c.onMenu ? "menu" : "game screen");
    Tour t;
    c.onMenu ? t.OpenOnMenu() : t.OpenOnGameScreen();
    const HelpStrip& s = *t.strip;
    EXPECT_TRUE(s.pHelp->visible);
    EXPECT_EQ(s.pHelp->rect, (ui::Rect{600, 3600, 14055, 4815}));
    EXPECT_EQ(s.pHelp->backColor, 0x008080u);
    EXPECT_EQ(s.Frame3->rect, (ui::Rect{0, 240, 14055, 975}));
    for (size_t i = 0; i < s.bar.size(); ++i) EXPECT_EQ(s.bar[i]->name, c.names[i]);
    EXPECT_EQ(s.bar[3]->rect, (ui::Rect{2520, 240, 8535, 615}));
    EXPECT_TRUE(s.bar[3]->border && s.bar[3]->transparent);
    // Bar entry 3 is a transparent, bordered area rather than a button. The loop skips it, and b
    // walks kControlBar for the real buttons only.
    size_t b = 0;
    for (size_t i = 0; i < s.bar.size(); ++i) {
      if (i == 3) continue;
      const help::BarButton& real = help::kControlBar[b++];
      EXPECT_EQ(s.bar[i]->rect, (ui::Rect{real.left, 240, real.width, real.height})) << i;
      EXPECT_EQ(s.bar[i]->backColor, real.face) << i;
      EXPECT_EQ(s.bar[i]->picture, real.picture) << i;
    }
    for (int i = 0; i < HelpStrip::kArrows; ++i) {
      // Seven arrow places by index, all hidden until the tour's first tick.
      EXPECT_EQ(s.ar[i]->rect, (ui::Rect{std::array{300, 1150, 1920, 11280, 12000, 12720, 13440}[i], 1320, 510, 1005}));
      EXPECT_FALSE(s.ar[i]->visible);
    }
    EXPECT_EQ(s.Command1->rect, (ui::Rect{6600, 2760, 1095, 855}));
    // The picture's buttons are drawn as the bar's, not greyed, yet a click on one reaches
    // only the strip.
    int pictures = 0;
    // Picks out the picture draws on the bar's row: (3600 + 240 + 240) / 15 + 2 = 274. That is the
    // panel's top plus the frame's and the bar's offsets, divided by 15, plus 2. Exactly seven
    // such pictures must be drawn, none dimmed.
    for (const ui::DrawOp& op : ui::PaintWindow(*t.w.desktop.Active()))
      if (op.type == ui::DrawOp::Type::Picture && op.rect.top == (3600 + 240 + 240) / 15 + 2) {
        EXPECT_FALSE(op.dim) << op.picture;
        ++pictures;
      }
    EXPECT_EQ(pictures, 7);
    int x, y;
    // A point 10 units inside the first bar button's corner hits pHelp, not the button, so the
    // click reaches only the strip.
    s.bar[0]->WindowOrigin(x, y);
    EXPECT_EQ(t.w.desktop.HitTest(x / 15 + 10, y / 15 + 10), s.pHelp);
  }
}

TEST_F(HelpTour, ClosingTheMenusTourAtAnyStepAndOpeningAgainBeginsWithTheStartButton) {
  // The strip is closed after the first step, after the second, just before tick 20, at the last
  // arrow, and just before the restart. Closing stops the sound, moves the panel to -20000, stops
  // its timer, gives focus to the door, and no tour clip follows.
  for (int closeAfter : {1, 7, 19, 48, 52}) {
    SCOPED_TRACE(closeAfter);
    Tour t;
    t.OpenOnMenu();
    t.w.desktop.Advance(300 * closeAfter);
    t.Click(*t.strip->Command1);
    EXPECT_TRUE(t.w.sound.playing.empty());
    EXPECT_EQ(t.strip->pHelp->rect.left, -20000);
    EXPECT_FALSE(t.strip->tHelp->enabled());
    EXPECT_EQ(t.menu->focus(), t.menu->vstup);
    const size_t heard = t.TourClipsPlayed().size();
    t.w.desktop.Advance(5000);
    EXPECT_EQ(t.TourClipsPlayed().size(), heard);

    // Reopening on the menu starts from the beginning: nothing plays at 299 ms, and arrow 0 and
    // its clip come at 300 ms.
    t.Click(*t.menu->helpes);
    EXPECT_EQ(t.strip->pHelp->rect.left, 600);
    t.w.desktop.Advance(299);
    EXPECT_EQ(t.TourClipsPlayed().size(), heard);
    t.w.desktop.Advance(1);
    EXPECT_EQ(t.Arrow(), 0);
    EXPECT_EQ(t.TourClipsPlayed().back(), clips::kHelpTour[0]);
  }
}

TEST_F(HelpTour, EnterOnTheMenuEndsItsTourBeforeTheThemesScreenOpens) {
  for (int theme : {1, 3}) {
    SCOPED_TRACE(theme);
    Tour t;
    t.OpenOnMenu(theme, 2);
    // 2100 ms is tick 7, so the tour is on its second step when Enter leaves the menu. No tour
    // clip plays in the next 20 s.
    t.w.desktop.Advance(2100);
    ASSERT_EQ(t.menu->focus(), t.menu->vstup);
    t.w.desktop.KeyDown(ui::keys::kEnter);
    EXPECT_NE(t.w.desktop.Active(), t.menu);
    EXPECT_FALSE(t.strip->tHelp->enabled());
    EXPECT_EQ(t.strip->pHelp->rect.left, -20000);
    const size_t heard = t.TourClipsPlayed().size();
    t.w.desktop.Advance(20000);
    EXPECT_EQ(t.TourClipsPlayed().size(), heard);
  }
}

TEST_F(HelpTour, OnTheGameScreenBeforeStartTheFrameStopsAndClosingGivesAFreshBlinkingScreen) {
  Open(1);
  w.desktop.Advance(300);
  ASSERT_EQ(screen->Command2->backColor, kYellow);
  strip = &screen->helpStrip();
  Click(*screen->helpy);
  // Opening the tour before Start stops all sound and disables Start, holding it green. It also
  // stops the door's blink timer, disables Command3, and refuses input. No beep follows and no
  // colour changes over 20 s.
  EXPECT_TRUE(w.sound.playing.empty());
  EXPECT_FALSE(screen->Command2->enabled);
  EXPECT_EQ(screen->Command2->backColor, kGreen);
  EXPECT_FALSE(screen->doorblick->enabled());
  EXPECT_FALSE(screen->Command3->enabled);
  EXPECT_FALSE(screen->TakesInput());
  EXPECT_EQ(screen->focus(), screen->Command5);
  w.desktop.Advance(20000);
  EXPECT_TRUE(w.beeper.times.empty());
  EXPECT_EQ(screen->Command2->backColor, kGreen);

  games::GameScreen* old = screen;
  w.journal.lines.clear();
  // Closing the strip replaces the screen with a new form1. The journal shows exactly a stop and
  // then the introduction, and 300 ms later Start blinks yellow again.
  Click(*strip->Command1);
  screen = ActiveScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(screen, old);
  EXPECT_EQ(w.desktop.Find("form1"), screen);
  EXPECT_EQ(w.journal.lines, (std::vector<std::string>{"stop", "play " + Local("\\sound\\s1\\g01uvod1.mp3")}));
  EXPECT_TRUE(screen->Command2->enabled);
  EXPECT_FALSE(screen->helpStrip().tHelp->enabled());
  w.desktop.Advance(300);
  EXPECT_EQ(screen->Command2->backColor, kYellow);
  EXPECT_FALSE(screen->TakesInput());
}

TEST_F(HelpTour, AfterAWonGameClosingTheTourGivesTheSameGameAgainAndTheOneStays) {
  Open(1);
  std::vector<double> draws;
  // Eight draws, each in the middle of its eighth: 0.0625, 0.1875, up to 0.9375. The loop then
  // clicks the table's right picture for each task and waits 500 ms between clicks, so the game is
  // won and t11 is stored as 1.
  for (int n = 0; n < 8; ++n) draws.push_back((n + 0.5) / 8);
  w.random.values = draws;
  Click(*screen->Command2);
  auto* game = dynamic_cast<theme1::Game1*>(screen->game());
  for (int i = 0; i < 8; ++i) {
    const auto& task = theme1::Game1::kTable[screen->CurrentTask];
    Click(*game->pictures[task.kind][task.member]);
    w.desktop.Advance(500);  // the next task heard
  }
  ASSERT_EQ(w.store.Get("t11"), "1");
  Click(*screen->helpy);
  w.desktop.Advance(3000);
  // After a won game, closing the tour opens the same game afresh with its markers yellow again,
  // while the board's cell and the stored value still hold the win.
  Click(*screen->helpStrip().Command1);
  screen = ActiveScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(w.module.CurrentGame, 1);
  EXPECT_TRUE(screen->pic[1]->visible);
  EXPECT_EQ(screen->pic[1]->rect.left, 600);
  EXPECT_EQ(Markers(), "YYYYYYYYYY");
  EXPECT_EQ(board->Cell(1, 1).caption, "1");
  EXPECT_EQ(w.store.Get("t11"), "1");
}

TEST_F(HelpTour, NewGameOrBackDuringTheTourEndTheTourWithTheWindow) {
  for (bool back : {false, true}) {
    SCOPED_TRACE(back ? "back" : "new game");
    Tour t;
    t.OpenOnGameScreen(4);
    t.w.desktop.Advance(2100);
    // New Game or Back during the tour's second step. Either way, no further tour clip plays over
    // 20 s.
    t.Click(back ? *t.screen->Command5 : *t.screen->ngame);
    const size_t heard = t.TourClipsPlayed().size();
    if (back) {
      EXPECT_EQ(t.w.desktop.Active(), t.menu);
    } else {
      ASSERT_NE(t.ActiveScreen(), nullptr);
      EXPECT_NE(t.ActiveScreen(), t.screen);
    }
    t.w.desktop.Advance(20000);
    EXPECT_EQ(t.TourClipsPlayed().size(), heard);
    if (back) continue;
    // The new screen's tour begins with the first button.
    t.strip = &t.ActiveScreen()->helpStrip();
    t.Click(*t.ActiveScreen()->helpy);
    t.w.desktop.Advance(300);
    EXPECT_EQ(t.Arrow(), 0);
  }
}

TEST_F(HelpTour, OpeningTheGameScreensTourAgainLetsTheCountGoOn) {
  // Unlike the menu, the game screen's count is not reset by reopening: 10 ticks, reopen, then 10
  // more make tick 20, which is arrow 2.
  OpenOnGameScreen();
  w.desktop.Advance(300 * 10);
  Click(*screen->helpy);
  w.desktop.Advance(300 * 10);
  EXPECT_EQ(Arrow(), 2);
}

// The game beneath the strip stands still and answers no click until the screen is made anew.
TEST_F(HelpTour, GameOnesPauseStandsStillAndItsPicturesAnswerNothingBeneathTheStrip) {
  Open(1);
  // The draw picks the task; clicking car picture 4 answers wrong and starts the pause.
  w.random.values = {0.5 / 8};
  Click(*screen->Command2);
  auto* game = dynamic_cast<theme1::Game1*>(screen->game());
  Click(*game->pictures[theme1::Game1::kCar][4]);  // wrong: the pause begins
  Click(*screen->helpy);
  w.desktop.Advance(3000);
  EXPECT_EQ(Markers(), "YYYYYYYYYY");
  EXPECT_FALSE(screen->TakesInput());
  w.sound.played.clear();
  // With the strip up, neither click is judged. The markers stay yellow, nothing is solved, and
  // every sound played is a tour clip.
  Click(*game->pictures[theme1::Game1::kAir][1]);   // the task's own picture, at the strip's top edge
  Click(*game->pictures[theme1::Game1::kCar][4]);
  EXPECT_EQ(Markers(), "YYYYYYYYYY");
  EXPECT_EQ(screen->round()->solved(0), 0);
  EXPECT_EQ(TourClipsPlayed().size(), w.sound.played.size());
}

TEST_F(HelpTour, GameFoursBallStandsStillAndItsArrowsAnswerNothingBeneathTheStrip) {
  Open(4);
  auto* game = dynamic_cast<theme1::Game4*>(screen->game());
  // Draw 0.5, then 1 s of play so the ball is moving before its rect is taken.
  w.random.values = {0.5};
  Click(*screen->Command2);
  w.desktop.Advance(1000);
  const ui::Rect ball = game->ball1->rect;
  Click(*screen->helpy);
  // Opening the strip stops the ball's timer. The arrow clicks and 20 s of time leave the ball,
  // its route and the hidden lines unchanged, and the timer keeps its 200 ms interval.
  EXPECT_FALSE(game->tball->enabled());
  for (ui::Control* a : game->arrow) Click(*a);  // above the strip, in sight
  w.desktop.Advance(20000);
  EXPECT_EQ(game->ball1->rect, ball);
  EXPECT_TRUE(game->RouteDown);
  EXPECT_FALSE(game->linLeft->visible || game->linRight->visible);
  EXPECT_EQ(game->tball->interval(), 200);
}

}  // namespace
