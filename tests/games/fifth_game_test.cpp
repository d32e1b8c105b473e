// A choosing game added to a theme's fifth slot as data only: a table of tasks, a board rule
// and a catalog row. The frame makes it through the registry of engines and plays its round
// to the end, won or lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_session.h"
#include "games/catalog.h"
#include "games/desktop_hand.h"
#include "games/kinds/choose.h"
#include "games/kinds/layouts.h"
#include "shell/sentences.h"

namespace {

// The new game's data.
// Its words, as its rows of clips.tsv would give them.
const shell::Sentence kFruitSentences[] = {
    {"\\sound\\s3\\uvod5.mp3", "speech", "Poslouchej a klikni na ovoce, které řeknu.",
     "Poslouchej a klikni na ovoce, které řeknu."},
    {"\\sound\\s3\\g5_01.mp3", "speech", "Klikni na jablko.", "Klikni na jablko."},
    {"\\sound\\s3\\g5_02.mp3", "speech", "Klikni na hrušku.", "Klikni na hrušku."},
    {"\\sound\\s3\\g5_03.mp3", "speech", "Klikni na švestku.", "Klikni na švestku."},
};
// Eight tasks that run through the three fruit clips in turn, so the table repeats every three
// rows; TaskOfTheTable matches the spoken caption against each row's Text().
const games::Task kFruitTasks[] = {
    {"\\sound\\s3\\g5_01.mp3"}, {"\\sound\\s3\\g5_02.mp3"}, {"\\sound\\s3\\g5_03.mp3"},
    {"\\sound\\s3\\g5_01.mp3"}, {"\\sound\\s3\\g5_02.mp3"}, {"\\sound\\s3\\g5_03.mp3"},
    {"\\sound\\s3\\g5_01.mp3"}, {"\\sound\\s3\\g5_02.mp3"},
};
// Indexed by the card's column on the board, so kFruit[k] is the picture of card k.
constexpr const char* kFruit[3] = {"pics/t3/jablko.png", "pics/t3/hruska.png", "pics/t3/svestka.png"};

// Builds the three cards for task n and ignores the Random, so every task lays the fruit out in
// the same order. Card k sits at x = 120 + 260·k (120, 380, 640), each 200 by 200, and only the
// card with k == n % 3 is right; for n = 4 that is the middle card, since 4 % 3 = 1. This matches
// the table's own three-row cycle, in which row 4 holds the second clip.
std::vector<games::kinds::Card> FruitBoard(int n, shell::Random&) {
  std::vector<games::kinds::Card> board;
  for (int k = 0; k < 3; ++k) {
    games::kinds::Card c;
    c.picture = kFruit[k];
    c.place = games::kinds::Px(120 + 260 * k, 220, 200, 200);
    // The picture covers the whole card: it starts at the card's corner and takes the place's
    // width and height.
    c.art = {0, 0, c.place.width, c.place.height};
    c.right = k == n % 3;
    board.push_back(c);
  }
  return board;
}

// The program's catalog with the new row.
std::vector<games::CatalogRow> WithFruit() {
  // Copies the program's catalog, so the new row is added without changing the catalog itself.
  std::vector<games::CatalogRow> rows(games::Catalog().begin(), games::Catalog().end());
  // Theme 3, game 5: the row holds only data, namely the play area's colour, the introduction
  // clip, and a Choose spec made of the task table, the banded round rules and the board rule.
  rows.push_back({.theme = 3, .game = 5,
                  .sheet = {.playArea = 0xFFF0D0,
                            .introductionClip = "\\sound\\s3\\uvod5.mp3"},
                  .kind = games::kinds::Choose::Spec{.tasks = kFruitTasks, .rules = games::kBandedRound,
                                                     .board = FruitBoard}});
  return rows;
}

// Members are built in the order they are declared. So rows exists before the override is made
// from it, and the extra sentences are in place before SetUp opens the screen. They are destroyed
// in reverse order, so the override ends before rows goes.
struct FifthGame : ::testing::Test, fakes::GameSession {
  std::vector<games::CatalogRow> rows = WithFruit();
  games::CatalogOverride fixture{rows};
  shell::ExtraSentences words{kFruitSentences};

  void SetUp() override {
    w.random.seeded = true;
    Start();
    // Theme and game are set after Start and before OpenGameScreen, which opens the game that the
    // module names at that moment.
    w.module.CurrentTheme = 3;
    w.module.CurrentGame = 5;
    screen = &games::OpenGameScreen(w.module);
  }
  // Answers as a child does until the game takes the answer, then lets its pause pass.
  void Give(bool right) {
    // Tries up to 200 times, 100 ms apart, because the game may refuse an answer while it is not
    // ready; a game that ends during the loop also stops it. The 2500 ms wait at the end lets the
    // pause after a judged answer pass, so the next Give starts on a game that can take input.
    games::DesktopHand hand(w.desktop);
    bool taken = false;
    for (int t = 0; t < 200 && !taken && !screen->over(); ++t) {
      taken = screen->game()->Answer(right, hand);
      if (!taken) hand.Wait(100);
    }
    // Neither taken nor over after 20 s of fake time means the game never accepted the answer.
    ASSERT_TRUE(taken || screen->over());
    hand.Wait(2500);
  }
  // Returns true only when the caption is the text of a row of kFruitTasks, which shows that the
  // round is speaking this table's tasks.
  bool TaskOfTheTable() const {
    for (const games::Task& t : kFruitTasks)
      if (screen->lSound->caption == t.Text()) return true;
    return false;
  }
};

// The cast succeeds only if the catalog row's kind became the Choose engine. The screen's name and
// its introduction come from the theme-3 row alone.
TEST_F(FifthGame, ItsRowAloneMakesAChoosingGameThatIntroducesItself) {
  ASSERT_NE(dynamic_cast<games::kinds::Choose*>(screen->game()), nullptr);
  ASSERT_NE(screen->round(), nullptr);
  EXPECT_EQ(screen->name, "form3");
  EXPECT_EQ(screen->lSound->caption, "Poslouchej a klikni na ovoce, které řeknu.");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\s3\\uvod5.mp3"));
  EXPECT_TRUE(screen->playArea().visible);
  EXPECT_EQ(screen->playArea().backColor, 0xFFF0D0u);
  EXPECT_EQ(Markers(), "YYYYYYYYYY");  // the default of ten markers
}

// Command2 starts the round. One right answer turns the first marker green. The loop is capped at
// 20 answers so that a game which never ends cannot hang the test. The run ends with eight greens
// and the last two markers still yellow: the eight tasks of the table win the round and the
// goodapl clip is played.
TEST_F(FifthGame, RightAnswersWinIt) {
  Click(*screen->Command2);
  EXPECT_TRUE(TaskOfTheTable()) << screen->lSound->caption;
  Give(true);
  EXPECT_EQ(Markers(), "GYYYYYYYYY");
  for (int n = 0; n < 20 && !screen->over(); ++n) Give(true);
  EXPECT_TRUE(screen->over());
  EXPECT_EQ(Markers(), "GGGGGGGGYY");
  EXPECT_EQ(LastPlayed(), Local("\\sound\\goodapl.mp3"));
}

// A wrong answer turns the first marker red. Wrong answers throughout end the round lost, with the
// gznovu clip played last.
TEST_F(FifthGame, WrongAnswersLoseIt) {
  Click(*screen->Command2);
  Give(false);
  EXPECT_EQ(Markers(), "RYYYYYYYYY");
  for (int n = 0; n < 20 && !screen->over(); ++n) Give(false);
  EXPECT_TRUE(screen->over());
  EXPECT_EQ(LastPlayed(), Local("\\sound\\gznovu.mp3"));
}

// Inside the block the override makes theme 3's game 5 findable and makes theme 3 count five
// games. Once the override is destroyed, the lookup fails again and the catalog's size and theme
// 3's count return to the program's own values.
TEST(CatalogOverride, TheProgramsGamesAreBackWhenItEnds) {
  const size_t games = games::Catalog().size();
  {
    const std::vector<games::CatalogRow> rows = WithFruit();
    games::CatalogOverride fixture{rows};
    EXPECT_NE(games::FindGame(3, 5), nullptr);
    EXPECT_EQ(games::GamesIn(3), 5);
  }
  EXPECT_EQ(games::FindGame(3, 5), nullptr);
  EXPECT_EQ(games::Catalog().size(), games);
  EXPECT_EQ(games::GamesIn(3), games::kGamesPerTheme);
}

}  // namespace
