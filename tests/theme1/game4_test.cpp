#include <gtest/gtest.h>

#include "game_session.h"
#include "rating/form12.h"
#include "theme1/game4.h"

namespace {

using theme1::Game4;
using ui::colors::kBlack, ui::colors::kGreen, ui::colors::kRed, ui::colors::kWhite;

// Random numbers that give the next ball's colour.
constexpr double kYellow = 0.1, kBlue = 0.5, kRedBall = 0.9;

struct BallGame : fakes::GameSession {
  Game4* game = nullptr;

  void OpenGame() {
    Open(4);
    game = dynamic_cast<Game4*>(screen->game());
    ASSERT_NE(game, nullptr);
  }
  // Opens game 4 and presses Start; the balls after the first have the colours given.
  void Play(std::vector<double> colours = {}) {
    OpenGame();
    w.random.values = std::move(colours);
    Click(*screen->Command2);
  }
  ui::Control& Arrow(Game4::Route r) { return *game->arrow[r]; }
  const ui::Control& Ball() const { return *game->ball1; }
  int Top() const { return Ball().rect.top; }
  // Moves time on until the ball has come down to `top` (it never stops exactly between).
  void FallTo(int top) {
    for (int ms = 0; Top() < top && ms < 20000; ++ms) w.desktop.Advance(1);
    ASSERT_EQ(Top(), top);
  }
  // Moves time on until the falling ball has landed.
  void Land() {
    const int count = game->BallCount;
    for (int ms = 0; ms < 20000; ms += 5) {
      w.desktop.Advance(5);
      if (game->BallCount != count || !game->tball->enabled()) return;
    }
    FAIL() << "the ball never landed";
  }
  // One ball on a route: its arrow clicked at once (which also drops it fast), then landed.
  void Send(Game4::Route r) {
    Click(Arrow(r));
    Land();
  }
  // The faces of the arrows left, down, right: G green and clickable, R red and disabled.
  std::string Arrows() const {
    std::string s;
    for (const ui::Control* a : game->arrow)
      s += a->backColor == kGreen && a->enabled ? 'G' : a->backColor == kRed && !a->enabled ? 'R' : '?';
    return s;
  }
  // Which switch lines show: linLeft, linDown2, linRight, linDown.
  std::string Switches() const {
    std::string s;
    for (const ui::Control* l : {game->linLeft, game->linDown2, game->linRight, game->linDown}) s += l->visible ? '1' : '0';
    return s;
  }
  // The ball bars: W white, R red.
  std::string Bars() const {
    std::string s;
    for (int i = 1; i <= Game4::kBalls; ++i) s += game->lmt[i]->backColor == kRed ? 'R' : game->lmt[i]->backColor == kWhite ? 'W' : '?';
    return s;
  }
};

struct GameFour : ::testing::Test, BallGame {};

TEST_F(GameFour, TheOpeningPlacesTheBoxesTheBarsAndTheBallAndNothingMovesBeforeStart) {
  OpenGame();
  EXPECT_EQ(screen->pic[4]->backColor, 0xDB15C7u);
  EXPECT_EQ(game->krab[1]->rect, (ui::Rect{480, 6960, 3000, 1650}));
  EXPECT_EQ(game->krab[2]->rect, (ui::Rect{4980, 6960, 3000, 1650}));
  EXPECT_EQ(game->krab[3]->rect, (ui::Rect{8880, 6960, 3000, 1650}));
  for (int i = 1; i <= Game4::kBalls; ++i)
    EXPECT_EQ(game->lmt[i]->rect, (ui::Rect{60 * i + 60, 240, 60, 135})) << i;
  EXPECT_FALSE(game->lmt[0]->visible);
  EXPECT_EQ(Bars(), std::string(30, 'W'));
  EXPECT_EQ(Ball().rect, (ui::Rect{6350, -975, 480, 480}));
  EXPECT_EQ(Switches(), "0101");
  EXPECT_EQ(Arrows(), "GGG");
  EXPECT_EQ(game->BallColour, 0);
  EXPECT_EQ(game->FallStep, 200);
  EXPECT_EQ(game->SideStep, 180);
  EXPECT_FALSE(game->tball->enabled());
  w.desktop.Advance(10000);
  EXPECT_EQ(Top(), -975);
}

TEST_F(GameFour, TheFirstBallIsBlueAndStraightAndWithoutAClickLandsInTheMiddleBox) {
  Play({kRedBall});
  EXPECT_EQ(screen->focus(), screen->Command5);
  w.desktop.Advance(200);
  EXPECT_EQ(Ball().picture, game->modr->picture);
  EXPECT_EQ(Top(), -775);
  // Thirty ticks of 200 ms bring it to 5025; the last nine come as fast as the timer allows.
  w.desktop.Advance(5800);
  EXPECT_EQ(Top(), 5025);
  EXPECT_EQ(game->tball->interval(), 1);
  w.desktop.Advance(8 * 15);
  EXPECT_EQ(Top(), 6625);
  EXPECT_EQ(game->BallCount, 0);
  w.desktop.Advance(15);
  EXPECT_EQ(game->BallCount, 1);
  EXPECT_EQ(game->BlueRight, 1);
  EXPECT_EQ(Markers(), "G" + std::string(23, 'Y'));
  EXPECT_EQ(Bars(), "R" + std::string(29, 'W'));
  // The next ball waits above the play area, red, on the same route.
  EXPECT_EQ(Ball().rect.left, 6350);
  EXPECT_EQ(Top(), -975);
  EXPECT_EQ(game->BallColour, 3);
  EXPECT_EQ(game->tball->interval(), 200);
  EXPECT_EQ(Arrows(), "GGG");
  w.desktop.Advance(200);
  EXPECT_EQ(Ball().picture, game->cerv->picture);
}

TEST_F(GameFour, AYellowBallLeftStraightCountsNothingButItsBarTurnsRed) {
  Play({kYellow, kBlue});
  Land();
  const size_t played = w.sound.played.size();
  Land();
  EXPECT_EQ(game->BallCount, 2);
  EXPECT_EQ(game->BallsRight, 1);
  EXPECT_EQ(game->YellowRight, 0);
  EXPECT_EQ(Markers(), "G" + std::string(23, 'Y'));
  EXPECT_EQ(Bars(), "RR" + std::string(28, 'W'));
  EXPECT_EQ(w.sound.played.size(), played);  // a wrong box has no sound
}

TEST_F(GameFour, ABallSentLeftLeavesTheRouteLeftForTheNextBall) {
  Play({kYellow, kRedBall});
  Send(Game4::kLeft);  // the blue ball into the wrong box
  EXPECT_EQ(game->BallsRight, 0);
  EXPECT_EQ(Switches(), "1001");
  EXPECT_TRUE(game->RouteLeft);
  Land();  // the yellow ball, with no click
  EXPECT_EQ(game->YellowRight, 1);
  EXPECT_EQ(Markers(), "G" + std::string(23, 'Y'));
  EXPECT_EQ(Switches(), "1001");
}

TEST_F(GameFour, EachColourIsDrawnForAThirdOfTheRange) {
  const std::pair<double, int> cases[] = {{0.0, 1}, {0.3333, 1}, {0.3334, 2}, {0.6666, 2}, {0.6667, 3}, {0.9999, 3}};
  for (const auto& [r, colour] : cases) {
    SCOPED_TRACE(r);
    BallGame g;
    g.Play({r});
    g.Land();
    EXPECT_EQ(g.game->BallColour, colour);
  }
}

TEST_F(GameFour, AClickFromTop4000OnDoesNothingEvenOnAGreenArrow) {
  Play();
  FallTo(3825);
  FallTo(4025);
  EXPECT_EQ(Arrows(), "RGG");
  Click(Arrow(Game4::kRight));
  Click(Arrow(Game4::kDown));
  EXPECT_TRUE(game->RouteDown);
  EXPECT_EQ(Switches(), "0101");
  EXPECT_EQ(game->tball->interval(), 200);
}

TEST_F(GameFour, WhichArrowsTurnRedAndWhenOnEachRoute) {
  struct Case {
    Game4::Route route;
    int top;
    const char* arrows;
  };
  const Case cases[] = {
      {Game4::kDown, 1825, "GGG"},  {Game4::kDown, 2025, "RGG"},  {Game4::kDown, 4025, "RGG"},
      {Game4::kDown, 4225, "RGR"},  {Game4::kLeft, 1825, "GGG"},  {Game4::kLeft, 2025, "GRR"},
      {Game4::kLeft, 6625, "GRR"},  {Game4::kRight, 1825, "GGG"}, {Game4::kRight, 2025, "RGG"},
      {Game4::kRight, 3625, "RGG"}, {Game4::kRight, 3825, "RRG"}, {Game4::kRight, 6625, "RRG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.route) + " at " + std::to_string(c.top));
    BallGame g;
    g.Play({kBlue});
    if (c.route != Game4::kDown) g.Click(g.Arrow(c.route));
    g.FallTo(c.top);
    EXPECT_EQ(g.Arrows(), c.arrows);
    g.Land();
    EXPECT_EQ(g.Arrows(), "GGG");
  }
}

// The ball that ends a lost game stays where it landed, so each case counts thirty balls first
// (a blue one straight, then yellow ones straight) and steers the thirty-first.
TEST_F(GameFour, EachRouteLandsInItsBoxAndALateRightClickStillReachesTheRightBox) {
  struct Case {
    Game4::Route route;
    int clickAt;
    int left;
    int box;
  };
  const Case cases[] = {
      {Game4::kLeft, -975, 1850, 1},
      {Game4::kDown, -975, 6350, 2},
      {Game4::kRight, -975, 9230, 3},
      {Game4::kRight, 3825, 9050, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    BallGame g;
    g.Play(std::vector<double>(30, kYellow));
    for (int i = 0; i < 30; ++i) g.Send(Game4::kDown);
    g.FallTo(c.clickAt);
    g.Click(g.Arrow(c.route));
    g.Land();
    EXPECT_EQ(g.Ball().rect.left, c.left);
    EXPECT_EQ(g.Top(), 6825);
    const ui::Rect box = g.game->krab[c.box]->rect;
    EXPECT_GE(c.left, box.left);
    EXPECT_LE(c.left + 480, box.left + box.width);
  }
}

TEST_F(GameFour, SixWrongBallsStillWinOnTheThirtiethWithTheRewardUncovered) {
  std::vector<double> colours(6, kYellow);
  colours.resize(29, kBlue);
  Play(colours);
  for (int i = 0; i < 29; ++i) Send(Game4::kDown);
  EXPECT_EQ(game->BallsRight, 23);
  EXPECT_EQ(Markers(), std::string(23, 'G') + "Y");
  w.journal.lines.clear();
  Land();
  EXPECT_EQ(game->BallCount, 30);
  EXPECT_EQ(Markers(), std::string(24, 'G'));
  EXPECT_EQ(Bars(), std::string(30, 'R'));
  EXPECT_EQ(w.journal.lines, (std::vector<std::string>{"save", "play " + Local("\\sound\\goodapl.mp3")}));
  EXPECT_EQ(w.store.Get("t14"), "1");
  EXPECT_EQ(screen->backColor, kBlack);
  EXPECT_EQ(screen->pic[4]->rect.left, -20000);
  EXPECT_EQ(screen->lSound->caption, "");
  EXPECT_FALSE(screen->Command3->enabled);
  EXPECT_FALSE(game->tball->enabled());
  EXPECT_FALSE(screen->TakesInput());
  EXPECT_EQ(w.random.next, 29u);  // no colour is drawn for a ball that never comes
}

TEST_F(GameFour, ThirtyBallsWithFewerRightLoseWhenTheThirtyFirstLandsUncounted) {
  w.store.data["Tulimora/1.1"]["t14"] = "1";
  Play(std::vector<double>(30, kYellow));
  for (int i = 0; i < 30; ++i) Send(Game4::kDown);
  EXPECT_EQ(game->BallCount, 30);
  EXPECT_EQ(Bars(), std::string(30, 'R'));
  EXPECT_TRUE(game->tball->enabled());  // the thirty-first falls and can be steered
  Click(Arrow(Game4::kLeft));
  EXPECT_EQ(Switches(), "1001");
  w.journal.lines.clear();
  Land();
  EXPECT_EQ(w.journal.lines, (std::vector<std::string>{"stop", "save", "play " + Local("\\sound\\gznovu.mp3")}));
  EXPECT_EQ(w.store.Get("t14"), "0");
  EXPECT_EQ(screen->lSound->caption, "Můžeš to zkusit znovu. Klikni na tlačítko s obrázkem nůžek");
  EXPECT_EQ(game->BallCount, 30);
  EXPECT_EQ(game->YellowRight, 0);
  EXPECT_EQ(Bars(), std::string(30, 'R'));
  EXPECT_EQ(Markers(), "G" + std::string(23, 'Y'));
  EXPECT_FALSE(screen->Command3->enabled);
  EXPECT_FALSE(game->tball->enabled());
  EXPECT_FALSE(screen->TakesInput());
  EXPECT_EQ(screen->pic[4]->rect.left, 600);
  // The arrows are green again, but the ball lies in its box, too low to be steered.
  EXPECT_EQ(Arrows(), "GGG");
  Click(Arrow(Game4::kRight));
  EXPECT_EQ(Switches(), "1001");
  w.desktop.Advance(5000);
  EXPECT_EQ(Top(), 6825);
  EXPECT_EQ(w.journal.lines.size(), 3u);
}

TEST_F(GameFour, RepeatHoldsTheBallInMidAirAndARouteClickedMeanwhileIsTaken) {
  Play({kBlue});
  FallTo(1025);
  Click(*screen->Command3);
  w.desktop.Advance(300);
  EXPECT_EQ(screen->lSound->caption, games::SheetOf(1, 4).Introduction());
  EXPECT_EQ(LastPlayed(), Local("\\sound\\s1\\g01uvod4.mp3"));
  EXPECT_FALSE(screen->Command3->enabled);
  Click(Arrow(Game4::kRight));
  EXPECT_EQ(Switches(), "0110");
  w.desktop.Advance(13800 - 300 - 1);
  EXPECT_EQ(Top(), 1025);
  EXPECT_FALSE(screen->Command3->enabled);
  w.desktop.Advance(1);  // the 46th tick of the repeat
  EXPECT_TRUE(screen->Command3->enabled);
  w.desktop.Advance(15);  // the click made the rest of the fall fast
  EXPECT_EQ(Top(), 1225);
  Land();
  EXPECT_EQ(game->BallCount, 1);
  EXPECT_EQ(game->BallsRight, 0);  // a blue ball in the right box
  EXPECT_TRUE(game->RouteRight);
}

// The switches drawn and the route the balls take agree from the opening on: an arrow clicked
// before Start turns the switches for the first ball (dropping it fast, like any arrow), and the
// route they show stays for the next ball.
TEST_F(GameFour, AnArrowClickedBeforeStartSetsTheRouteItsSwitchesShowForTheFirstBallAndTheNext) {
  const auto agree = [this] {
    const char* shown = game->RouteLeft ? "1001" : game->RouteDown ? "0101" : game->RouteRight ? "0110" : "none";
    return Switches() == shown;
  };
  OpenGame();
  EXPECT_TRUE(game->RouteDown);
  EXPECT_TRUE(agree());
  Click(Arrow(Game4::kLeft));
  EXPECT_EQ(Switches(), "1001");
  EXPECT_TRUE(agree());
  EXPECT_EQ(game->tball->interval(), 1);
  w.desktop.Advance(1000);
  EXPECT_EQ(Top(), -975);
  w.random.values = {kYellow, kBlue};
  Click(*screen->Command2);
  EXPECT_TRUE(game->RouteLeft && !game->RouteDown && !game->RouteRight);
  EXPECT_EQ(Switches(), "1001");
  w.desktop.Advance(20 * 15);
  EXPECT_TRUE(agree());
  EXPECT_LT(Ball().rect.left, Game4::kBallLeft);  // down the left slope
  Land();
  EXPECT_EQ(game->BallCount, 1);
  EXPECT_EQ(game->BlueRight, 0);  // the blue ball in the left box
  EXPECT_TRUE(agree());
  Land();  // the yellow ball, with no click, on the route shown
  EXPECT_EQ(game->YellowRight, 1);
  EXPECT_EQ(Switches(), "1001");
  EXPECT_TRUE(agree());
}

}  // namespace
