/*
 * Checks game 3, where four arrow buttons steer a walking man through a maze to one of eight
 * houses. A timer (tPanacek) moves him 70 twips a step, at an interval chosen by five speed
 * buttons. Tests queue draws, press Start and Walk routes of arrows and step counts on the fake
 * clock. Walls, shown or hidden, hold him in place, and the plan's edge stops the timer. Entering
 * the asked house marks G and restarts him for the next task. A wrong house marks R and locks the
 * arrows for 1200 ms. Eight rights win, missed houses return ninth and tenth, and the result is
 * stored as t13.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "game_session.h"
#include "rating/form12.h"
#include "theme1/game3/game3.h"

namespace {

using theme1::Game3;
using ui::colors::kBlack, ui::colors::kGreen, ui::colors::kMagenta, ui::colors::kOrange, ui::colors::kYellow;
namespace plan3 = theme1::plan3;

// The man's starting place, 240 by 375 twips.
const ui::Rect kStart{8160, 5040, 240, 375};

// A random number that draws house n of eight.
constexpr double Pick(int n) { return (n + 0.5) / 8; }

// A way from the start into each house through the maze, as the child clicks it: an arrow and
// the number of steps until the next click. The last step enters the house.
const char* const kRoutes[plan3::kHouses] = {
    "D21 L7 U13 L52 U42 L43 U30 L3",   // top left
    "D21 L7 U13 L52 U42 L29 U28 R58",  // top middle
    "D21 R37 U13 R15 U69 R14",         // top right
    "D21 R37 U13 R15 U9 R15",          // middle right
    "D21 R37 U10 R15 D38 R19",         // bottom right
    "D21 L7 U10 L26 D29 L2 D9 R15",    // bottom middle
    "D21 L7 U10 L26 D29 L2 D7 L70",    // bottom left
    "D21 L7 U13 L52 U9 L41 U6 L3",     // middle left
};

struct ThreeSession : fakes::GameSession {
  Game3* game = nullptr;
  void OpenThree() {
    Open(3);
    game = dynamic_cast<Game3*>(screen->game());
    ASSERT_NE(game, nullptr);
  }
  // Opens game 3 and presses Start; the draws give the houses in the order given.
  void Play(std::vector<int> houses) {
    OpenThree();
    for (int n : houses) w.random.values.push_back(Pick(n));
    Click(*screen->Command2);
  }
  void Arrow(char letter) {
    // The letter's position in kDirLetters is the index of its button in arrows.
    Click(*game->arrows[std::string_view(Game3::kDirLetters).find(letter)]);
  }
  // The step time is read from the timer, so Steps follows whichever speed is chosen. The product
  // is taken in 64 bits.
  void Steps(int n) { w.desktop.Advance(static_cast<std::int64_t>(game->tPanacek->interval()) * n); }
  // Follows a route of arrows and steps ("D21 L7").
  void Walk(const std::string& route) {
    std::istringstream in(route);
    std::string leg;
    while (in >> leg) {
      Arrow(leg[0]);
      Steps(std::stoi(leg.substr(1)));
    }
  }
  // Walks into the asked house, or into the next one for a wrong answer, and waits out any pause.
  void Answer(bool right) {
    // A wrong answer walks into the next house, wrapping from 7 to 0.
    const int house = right ? screen->CurrentTask : (screen->CurrentTask + 1) % plan3::kHouses;
    Walk(kRoutes[house]);
    w.desktop.Advance(1200);
  }
  ui::Rect Man() const { return game->stand->rect; }
  std::string Instruction() const { return screen->lSound->caption; }
  std::string Arrows() const {
    std::string s;
    // G marks a lit arrow and m an unlit one.
    for (ui::Control* a : game->arrows) s += a->backColor == kGreen ? 'G' : a->backColor == kMagenta ? 'm' : '?';
    return s;
  }
};
struct GameThree : ::testing::Test, ThreeSession {};

TEST_F(GameThree, TheOpeningShowsThePlanTheArrowsAndTheSpeeds) {
  OpenThree();
  EXPECT_EQ(screen->backColor, 0x5B1A38u);
  EXPECT_EQ(Man(), kStart);
  // Tag holds his direction letter and picture number, and he starts facing down on picture 2.
  EXPECT_EQ(game->Tag(), "D2");
  EXPECT_EQ(game->stand->picture, game->img[Game3::kDown][2]->picture);
  EXPECT_EQ(game->img[Game3::kDown][2]->name, "imgD");
  EXPECT_EQ(game->stopka->rect, (ui::Rect{5400, 3840, 480, 480}));
  int shown = 0;
  for (ui::Control* wall : game->home) shown += wall->visible;
  // 57 walls are shown, and home[57] is a hidden one.
  EXPECT_EQ(shown, 57);
  EXPECT_FALSE(game->home[57]->visible);
  EXPECT_EQ(game->dum[0]->rect, (ui::Rect{7800, 4200, 915, 825}));
  for (const plan3::House& h : plan3::kHouseTable) EXPECT_EQ(game->dum[h.dum]->rect.left, h.left);
  EXPECT_EQ(Arrows(), "mmmm");
  for (ui::Control* a : game->arrows) EXPECT_TRUE(a->ReallyVisible());
  std::string speeds;
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(game->rych[i]->visible);
    speeds += game->rych[i]->caption + (game->rych[i]->backColor == kYellow ? "*" : "") + " ";
  }
  // The fourth speed is chosen and marked yellow, and its step time is 30 ms.
  EXPECT_EQ(speeds, "o oo ooo oooo* ooooo ");
  EXPECT_EQ(game->tPanacek->interval(), 30);
  EXPECT_FALSE(game->tPanacek->enabled());
}

TEST_F(GameThree, BeforeStartTheArrowsDoNothingButTheSpeedsAreChosen) {
  OpenThree();
  // Before Start the arrows, the stop button and the houses change nothing.
  Arrow('U');
  Click(*game->stopka);
  Click(*game->dum[5]);
  w.desktop.Advance(1000);
  EXPECT_EQ(Man(), kStart);
  EXPECT_EQ(game->Tag(), "D2");
  EXPECT_EQ(Arrows(), "mmmm");
  // Speeds can be chosen before Start. The second gives 55 ms, and the timer stays off.
  Click(*game->rych[2]);
  EXPECT_EQ(game->tPanacek->interval(), 55);
  EXPECT_EQ(game->rych[2]->backColor, kYellow);
  EXPECT_EQ(game->rych[4]->backColor, kOrange);
  EXPECT_FALSE(game->tPanacek->enabled());
}

TEST_F(GameThree, TheFirstArrowTurnsTheManAndEachStepShowsTheNextPicture) {
  Play({3});
  EXPECT_EQ(Instruction(), "Jdi do domku, který je uprostřed vpravo.");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\s1\\g034.mp3"));
  Arrow('U');
  // The first arrow only turns him and lights its button, and the first step comes one interval
  // later.
  EXPECT_EQ(game->Tag(), "U2");
  EXPECT_EQ(Arrows(), "Gmmm");
  w.desktop.Advance(29);
  EXPECT_EQ(Man(), kStart);
  w.desktop.Advance(1);
  EXPECT_EQ(Man().top, 4970);
  EXPECT_EQ(game->stand->picture, "pics/g3man_back.gif");
  EXPECT_EQ(game->Tag(), "U3");
  std::string shown;
  for (int i = 0; i < 3; ++i) {
    Steps(1);
    shown += game->stand->picture + " ";
  }
  EXPECT_EQ(shown, "pics/g3man_back2.gif pics/g3man_back1.gif pics/g3man_back.gif ");
  // Four steps in all: 5040 − 4·70 = 4760.
  EXPECT_EQ(Man().top, 5040 - 4 * 70);
  // The same arrow again moves his picture on by one; another turns him, standing.
  EXPECT_EQ(game->Tag(), "U3");
  Arrow('U');
  EXPECT_EQ(game->Tag(), "U1");
  Arrow('U');
  EXPECT_EQ(game->Tag(), "U2");
  Arrow('U');
  EXPECT_EQ(game->Tag(), "U3");
  Arrow('L');
  // A different arrow turns him to picture 2 of the new direction, standing.
  EXPECT_EQ(game->Tag(), "L2");
  EXPECT_EQ(Arrows(), "mmGm");
}

TEST_F(GameThree, EachSpeedButtonSetsTheTimeOfAStep) {
  // Step times in ms for speed buttons 1 to 5, with index 0 only as padding.
  const int interval[] = {0, 70, 55, 40, 30, 20};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    ThreeSession g;
    g.Play({0});
    g.Click(*g.game->rych[i]);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(g.game->rych[n]->backColor, n == i ? kYellow : kOrange);
    g.Arrow('D');
    // The first step comes exactly one interval after the arrow, not sooner.
    g.w.desktop.Advance(interval[i] - 1);
    EXPECT_EQ(g.Man().top, 5040);
    g.w.desktop.Advance(1);
    EXPECT_EQ(g.Man().top, 5110);
    g.w.desktop.Advance(interval[i] * 3);
    EXPECT_EQ(g.Man().top, 5110 + 3 * 70);
    // A speed chosen neither stops nor starts him.
    g.Click(*g.game->rych[i % 5 + 1]);
    EXPECT_TRUE(g.game->tPanacek->enabled());
    // After the stop button, choosing a speed does not start him again.
    g.Click(*g.game->stopka);
    g.Click(*g.game->rych[i]);
    EXPECT_FALSE(g.game->tPanacek->enabled());
  }
}

TEST_F(GameThree, AWallHoldsTheManWhoWalksOnTheSpotUntilAnotherArrow) {
  Play({0});
  Arrow('U');  // up from the start into the wall above the middle house
  // Eleven steps take him from 5040 to 5040 − 11·70 = 4270. The twelfth would enter the wall, so
  // he stays and WallHit is set.
  Steps(11);
  EXPECT_EQ(Man().top, 4270);
  EXPECT_FALSE(game->WallHit);
  Steps(1);
  EXPECT_EQ(Man().top, 4270);
  EXPECT_TRUE(game->WallHit);
  // On the spot his picture moves on by two each step: standing, first, second stride, ...
  std::string shown = game->stand->picture;
  for (int i = 0; i < 3; ++i) {
    Steps(1);
    shown += " " + game->stand->picture;
  }
  EXPECT_EQ(shown, "pics/g3man_back.gif pics/g3man_back1.gif pics/g3man_back2.gif pics/g3man_back.gif");
  EXPECT_EQ(Man().top, 4270);
  EXPECT_TRUE(game->tPanacek->enabled());
  EXPECT_EQ(Markers(), "YYYYYYYYYY");  // the middle house he stands in is no house of a task
  Arrow('D');
  // A new arrow clears WallHit.
  EXPECT_FALSE(game->WallHit);
  Steps(2);
  EXPECT_EQ(Man().top, 4410);
  Arrow('U');
  Steps(5);
  // Two of the five steps back up reach 4270, and the wall holds the other three.
  EXPECT_EQ(Man().top, 4270);
  Click(*game->stopka);
  EXPECT_FALSE(game->tPanacek->enabled());
  // Stop halts the timer but keeps his direction.
  EXPECT_EQ(game->Tag().front(), 'U');
}

TEST_F(GameThree, AnEdgeMeetingAWallIsNoOverlapButOneMoreStepIs) {
  Play({0});
  Walk("D21 L7 U10 L41 D1");
  EXPECT_EQ(Man(), (ui::Rect{4800, 5880, 240, 375}));
  const ui::Rect wall = plan3::kWallPlaces[43];
  // 4800 + 240 = 5040, the wall's left edge, and sharing an edge counts as no overlap.
  EXPECT_EQ(Man().left + Man().width, wall.left);  // his right edge on the wall's left edge
  EXPECT_FALSE(game->WallHit);
  Arrow('R');
  Steps(3);
  // The first step right would overlap the wall, so he stays at 4800 and the hit is set.
  EXPECT_EQ(Man().left, 4800);
  EXPECT_TRUE(game->WallHit);
}

TEST_F(GameThree, AnUnseenWallBlocksLikeAShownOne) {
  Play({1});
  Walk("D21 L7 U13 L52 U42 L43 U35");  // beside the top-left house, below the wall along its roof
  EXPECT_EQ(Man(), (ui::Rect{1020, 210, 240, 375}));
  EXPECT_FALSE(game->WallHit);
  Steps(1);
  EXPECT_EQ(Man().top, 210);
  EXPECT_TRUE(game->WallHit);
  // home[58] is hidden, yet it blocks the step up from 210.
  EXPECT_FALSE(game->home[58]->visible);
  EXPECT_EQ(Markers(), "YYYYYYYYYY");
}

TEST_F(GameThree, AnEdgeOfThePlanStopsTheManAfterTheStepThatReachesIt) {
  Play({0});
  Walk("D21 R37 U13 L7 U31 L17 U47");
  EXPECT_EQ(Man().top, 140);
  EXPECT_TRUE(game->tPanacek->enabled());
  Steps(1);
  EXPECT_EQ(Man().top, 70);
  const std::string picture = game->stand->picture;
  Steps(1);
  EXPECT_EQ(Man().top, 70);
  // The step to 70 is taken, but the next one is not: the timer stops and he stays, showing that
  // step's picture.
  EXPECT_FALSE(game->tPanacek->enabled());
  EXPECT_NE(game->stand->picture, picture);  // the picture of the step that did not move
  Steps(10);
  EXPECT_EQ(Man().top, 70);
}

TEST_F(GameThree, EveryHouseIsReachedThroughTheMazeAndTheAskedOneIsRight) {
  for (int house = 0; house < plan3::kHouses; ++house) {
    SCOPED_TRACE(house);
    ThreeSession g;
    // The second, different draw gives the next task, whose text and clip are checked below.
    g.Play({house, (house + 1) % plan3::kHouses});
    g.Walk(kRoutes[house]);
    EXPECT_EQ(g.Markers(), "GYYYYYYYYY");
    EXPECT_EQ(g.screen->round()->solved(house), 1);
    // A right house returns him to the start with unlit arrows and a stopped timer.
    EXPECT_EQ(g.Man(), kStart);
    EXPECT_EQ(g.Arrows(), "mmmm");
    EXPECT_FALSE(g.game->tPanacek->enabled());
    EXPECT_EQ(g.Instruction(), plan3::kHouseTable[(house + 1) % plan3::kHouses].Text());
    EXPECT_EQ(g.LastPlayed(), g.Local(plan3::kHouseTable[(house + 1) % plan3::kHouses].clip));
  }
}

TEST_F(GameThree, AWrongHouseLocksTheArrowsForTheLengthOfThePause) {
  Play({2, 6});
  EXPECT_EQ(Instruction(), "Jdi do domku, který je vpravo nahoře.");
  Walk(kRoutes[3]);
  EXPECT_EQ(Markers(), "RYYYYYYYYY");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\false.mp3"));
  // During the pause he stays inside the wrong house.
  EXPECT_TRUE(plan3::kHouseTable[3].Holds(Man().left, Man().top));  // he stands in the wrong house
  EXPECT_FALSE(screen->TakesInput());
  w.desktop.Advance(600);
  Arrow('L');
  // An arrow pressed in the pause is refused: he still faces right and stands.
  EXPECT_EQ(game->Tag().front(), 'R');
  EXPECT_FALSE(game->tPanacek->enabled());
  w.desktop.Advance(599);
  EXPECT_EQ(Instruction(), "Jdi do domku, který je vpravo nahoře.");
  w.desktop.Advance(1);
  EXPECT_EQ(Instruction(), "Jdi do domku, který je vlevo dole.");
  // The pause ends with him back at the start and the next task given.
  EXPECT_EQ(Man(), kStart);
  EXPECT_TRUE(screen->TakesInput());
  EXPECT_EQ(screen->round()->solved(2), 0);
}

TEST_F(GameThree, EightRightHousesWin) {
  Play({4, 2, 7, 0, 6, 1, 5, 3});  // a ninth draw would run out of numbers
  for (int i = 0; i < 8; ++i) Answer(true);
  EXPECT_EQ(Markers(), "GGGGGGGGYY");
  EXPECT_EQ(w.store.Get("t13"), "1");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\goodapl.mp3"));
  EXPECT_EQ(screen->backColor, kBlack);
  EXPECT_EQ(screen->pic[3]->rect.left, -20000);
  EXPECT_EQ(Instruction(), "");
  EXPECT_FALSE(screen->Command3->enabled);
  EXPECT_FALSE(screen->TakesInput());
  // The won game hides the arrows and hides and disables the speed buttons.
  for (ui::Control* a : game->arrows) EXPECT_FALSE(a->visible);
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(game->rych[i]->visible || game->rych[i]->enabled);
}

// The ninth and tenth tasks ask the highest-numbered house still missing, whatever is drawn.
TEST_F(GameThree, MissedHousesAreAskedAgainNinthAndTenth) {
  struct Case {
    std::vector<bool> right;  // tasks 1 to 10
    std::vector<int> askedAgain;
    const char* markers;
    const char* stored;
  };
  // Missed houses 2 and 5 come back as 5 then 2. A miss on the ninth leaves 5 still the highest
  // missing, so the tenth asks 5 again. Three or more misses lose. A single miss made good on the
  // ninth wins after nine tasks and leaves the last marker yellow.
  const Case cases[] = {
      {{true, true, false, true, true, false, true, true, true, true}, {5, 2}, "GGRGGRGGGG", "1"},
      {{true, true, false, true, true, false, true, true, false, false}, {5, 5}, "GGRGGRGGRR", "0"},
      {{false, true, true, true, true, true, true, true, true}, {0}, "RGGGGGGGGY", "1"},
      {{true, true, false, true, false, false, true, true, true, true}, {5, 4}, "GGRGRRGGGG", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markers);
    ThreeSession g;
    // The opposite result is stored first, so the value checked at the end is the game's own
    // write.
    g.w.store.data["Tulimora/1.1"]["t13"] = c.stored == std::string("1") ? "0" : "1";
    g.Play({0, 1, 2, 3, 4, 5, 6, 7, 7, 0});
    for (size_t i = 0; i < c.right.size(); ++i) {
      // Earlier tasks follow the draws 0 to 7. Only the ninth and tenth are set by the missing
      // houses.
      if (i >= 8) {
        ASSERT_EQ(g.screen->CurrentTask, c.askedAgain[i - 8]) << "task " << i + 1;
      }
      g.Answer(c.right[i]);
    }
    EXPECT_EQ(g.Markers(), c.markers);
    EXPECT_EQ(g.w.store.Get("t13"), c.stored);
    EXPECT_FALSE(g.screen->Command3->enabled);
    EXPECT_FALSE(g.screen->TakesInput());
  }
}

TEST_F(GameThree, ALostGameSaysSoAndTheManWalksNoMore) {
  Play({0, 1, 2, 3, 4, 5, 6, 7, 7, 0});
  for (int i = 0; i < 3; ++i) Answer(false);
  for (int i = 0; i < 6; ++i) Answer(true);
  w.journal.lines.clear();
  // The tenth right answer still loses after three misses, and the retry clip plays after the
  // save.
  Answer(true);
  EXPECT_EQ(Markers(), "RRRGGGGGGG");
  EXPECT_EQ(w.journal.lines, (std::vector<std::string>{"stop", "save", "play " + Local("\\sound\\gznovu.mp3")}));
  EXPECT_EQ(Instruction(), "Můžeš to zkusit znovu. Klikni na tlačítko s obrázkem nůžek");
  EXPECT_EQ(Man(), kStart);
  EXPECT_EQ(screen->pic[3]->rect.left, 600);
  // The ended game stays ended.
  Walk(kRoutes[0]);
  // Walking after the loss leaves him at the start.
  EXPECT_EQ(Man(), kStart);
  EXPECT_EQ(screen->round()->given(), 11);
}

TEST_F(GameThree, RepeatStopsTheManAndHeWalksOnByHimselfWhenTheTaskIsGivenAgain) {
  Play({5});
  Arrow('D');
  Steps(3);
  // The repeat stops his timer, and the arrow pressed next is refused until the repeat ends.
  Click(*screen->Command3);
  EXPECT_FALSE(game->tPanacek->enabled());
  Arrow('R');  // the arrows wait for the end of the repeat
  w.desktop.Advance(300);
  EXPECT_EQ(Instruction(), games::SheetOf(1, 3).Introduction());
  // The task is given again 10200 ms after the press. One millisecond short of that, he still
  // stands three steps down, facing down.
  w.desktop.Advance(10200 - 300 - 1);
  EXPECT_EQ(Man().top, 5040 + 3 * 70);
  EXPECT_EQ(game->Tag().front(), 'D');
  EXPECT_FALSE(screen->TakesInput());
  w.desktop.Advance(1);
  EXPECT_EQ(Instruction(), "Jdi do domku, který je uprostřed dole.");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\s1\\g036.mp3"));
  EXPECT_TRUE(screen->TakesInput());
  // Once the task is given again, he walks on by himself in his old direction for two more steps.
  Steps(2);
  EXPECT_EQ(Man().top, 5040 + 5 * 70);
}

TEST_F(GameThree, APauseOverlappedByARepeatStillEndsWithTheNextTask) {
  Play({0, 4});
  Walk(kRoutes[7]);
  Click(*screen->Command3);
  w.desktop.Advance(1200);
  // The pause still ends with the next task, though the repeat began inside it, and the arrows
  // work again.
  EXPECT_EQ(Instruction(), "Jdi do domku, který je vpravo dole.");
  EXPECT_TRUE(screen->TakesInput());
  EXPECT_TRUE(screen->tagain->enabled());
  Arrow('D');
  Steps(2);
  EXPECT_EQ(Man().top, 5040 + 2 * 70);
}

TEST_F(GameThree, BeneathTheHelpStripTheManStandsStillAndTheArrowsAnswerNothing) {
  Play({0});
  Arrow('D');
  Steps(3);
  Click(*screen->helpy);
  EXPECT_FALSE(screen->TakesInput());
  EXPECT_FALSE(game->tPanacek->enabled());
  // The strip covers the arrows from the mouse; pressed all the same, they are refused.
  for (int d = 0; d < 4; ++d) game->ArrowClick(static_cast<Game3::Dir>(d));
  w.desktop.Advance(5000);
  EXPECT_EQ(Man().top, 5040 + 3 * 70);
  EXPECT_EQ(game->Tag().front(), 'D');
  EXPECT_EQ(Arrows(), "mGmm");
}

TEST_F(GameThree, APauseDoesNotRunOutBeneathTheHelpStrip) {
  Play({2, 6});
  Walk(kRoutes[3]);
  Click(*screen->helpy);
  w.desktop.Advance(5000);
  EXPECT_EQ(Markers(), "RYYYYYYYYY");
  EXPECT_EQ(Instruction(), "Jdi do domku, který je vpravo nahoře.");
  // given() stays 1 because the pause never ends, so no second task comes.
  EXPECT_EQ(screen->round()->given(), 1);
}

TEST_F(GameThree, RepeatInThePauseAfterAWrongTenthHouseDoesNotBringTheLostGameBack) {
  Play({0, 1, 2, 3, 4, 5, 6, 7, 7, 0});
  for (int i = 0; i < 3; ++i) Answer(false);
  for (int i = 0; i < 6; ++i) Answer(true);
  Walk(kRoutes[0]);  // the tenth task asks house 1
  ASSERT_EQ(Markers(), "RRRGGGGGGR");
  Click(*screen->Command3);
  // The loss is saved when the pause runs out, even with the repeat running.
  w.desktop.Advance(1200);
  EXPECT_EQ(w.store.Get("t13"), "0");
  const int writes = w.store.writes;
  // 15 s more outlasts the repeat, which brings back neither input, the timer nor its own button,
  // and writes nothing.
  w.desktop.Advance(15000);
  EXPECT_FALSE(screen->TakesInput());
  EXPECT_FALSE(game->tPanacek->enabled());
  EXPECT_FALSE(screen->Command3->enabled);
  EXPECT_EQ(Instruction(), "Můžeš to zkusit znovu. Klikni na tlačítko s obrázkem nůžek");
  Walk(kRoutes[1]);
  EXPECT_EQ(Man(), kStart);
  EXPECT_EQ(w.store.Get("t13"), "0");
  EXPECT_EQ(w.store.writes, writes);
}

}  // namespace
