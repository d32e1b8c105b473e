#include <gtest/gtest.h>

#include "fakes.h"
#include "games/game_screen.h"
#include "pupils/pupil_pictures.h"
#include "pupils/sign_in.h"
#include "rating/form12.h"
#include "theme1/game1.h"

namespace {

using theme1::Game1;
using ui::colors::kGreen, ui::colors::kRed;

struct SignInTest : fakes::App {
  void Class(std::map<std::string, std::string> lines) { w.pupils.list.data["Tulimora/pupils"] = std::move(lines); }
  pupils::SignIn* SignInScreen() { return dynamic_cast<pupils::SignIn*>(w.desktop.Active()); }

  // Game 1 from the menu as a child plays it: theme 1, game 1, the door, Start; each task
  // answered right or wrong as given.
  void PlayGame1(const std::vector<bool>& answers) {
    Click(*menu->tema[1]);
    Click(*menu->info[1]);
    if (menu->hra[1]->visible) Click(*menu->info[1]);  // the preview closed again
    Click(*menu->vstup);
    auto* screen = dynamic_cast<games::GameScreen*>(w.desktop.Active());
    ASSERT_NE(screen, nullptr);
    for (int n = 0; n < 10; ++n) w.random.values.push_back((n % 8 + 0.5) / 8);
    Click(*screen->Command2);
    auto* game = dynamic_cast<Game1*>(screen->game());
    ASSERT_NE(game, nullptr);
    for (bool right : answers) {
      const Game1::Row& r = Game1::kTable[screen->CurrentTask];
      Click(*game->pictures[r.kind][right ? r.member : r.member % 4 + 1]);
      w.desktop.Advance(1200);
    }
    Click(*screen->Command5);
    ASSERT_EQ(w.desktop.Active(), menu);
  }
  ui::Color BoardCircle11() {
    Click(*menu->Command6);
    const ui::Color c = board->Circle(1, 1).fillColor;
    Click(*board->Command2);
    return c;
  }
};

// With no class, or one whose pupils were all removed, the PC starts into the menu and keeps
// the ratings of its one user, as it always has.
TEST_F(SignInTest, WithoutPupilsTheMenuStartsAsAlwaysOnTheSettings) {
  for (bool removedOnly : {false, true}) {
    fakes::Session s;
    if (removedOnly) s.w.pupils.list.data["Tulimora/pupils"] = {{"1", ""}, {"2", ""}};
    s.w.store.data["Tulimora/1.1"] = {{"t11", "1"}};
    s.Start();
    EXPECT_EQ(s.w.desktop.Active(), s.menu);
    EXPECT_FALSE(s.menu->cPupil->visible || s.menu->lPupil->visible);
    EXPECT_EQ(s.board->Cell(1, 1).caption, "1");
    EXPECT_EQ(s.w.module.CurrentPupil, 0);
    s.w.module.QuitProgram();
    EXPECT_TRUE(s.w.pupils.ratings.empty());
  }
}

TEST_F(SignInTest, EachPupilsPictureLargeWithTheNameBeneathAndTabEnterSignsIn) {
  Class({{"1", "fox Anička"}, {"2", ""}, {"3", "cat Petr \"Péťa\""}, {"4", "rocket Žofie/Ř"}});
  w.pupils.ratings[3].data["Tulimora/1.1"] = {{"t11", "0"}, {"t12", "1"}};
  Start();
  pupils::SignIn* signIn = SignInScreen();
  ASSERT_NE(signIn, nullptr);
  EXPECT_EQ(signIn->backColor, menu->backColor);
  ASSERT_EQ(signIn->pupil.size(), 3u);
  const char* pictures[] = {"pupils/fox.png", "pupils/cat.png", "pupils/rocket.png"};
  const char* names[] = {"Anička", "Petr\n\"Péťa\"", "Žofie/Ř"};
  for (size_t i = 0; i < 3; ++i) {
    const ui::Control& b = *signIn->pupil[i];
    const ui::Control& n = *signIn->pupilName[i];
    EXPECT_EQ(b.picture, pictures[i]);
    EXPECT_EQ(n.caption, names[i]);
    EXPECT_GE(b.rect.width, 96 * ui::kTwipsPerPixel);
    EXPECT_GE(b.rect.height, 96 * ui::kTwipsPerPixel);
    EXPECT_EQ(n.rect.top, b.rect.top + b.rect.height + 45) << "the name lies beneath its picture";
    if (i > 0) {
      EXPECT_GT(b.rect.left, signIn->pupil[i - 1]->rect.left);
    }
  }
  // No picture has the focus: keys mashed at random sign nobody in.
  EXPECT_EQ(signIn->focus(), nullptr);
  for (int k : {ui::keys::kEnter, ui::keys::kSpace, int('A'), int('1')}) w.desktop.KeyDown(k);
  EXPECT_EQ(SignInScreen(), signIn);
  EXPECT_EQ(w.module.CurrentPupil, 0);
  // Tab and the arrows move the focus, round the row.
  struct Move {
    int key;
    size_t to;
  } moves[] = {{ui::keys::kTab, 0}, {ui::keys::kLeft, 2}, {ui::keys::kRight, 0}, {ui::keys::kDown, 2},
               {ui::keys::kUp, 2},  {ui::keys::kTab, 0},  {ui::keys::kRight, 1}};
  for (const Move& m : moves) {
    w.desktop.KeyDown(m.key);
    EXPECT_EQ(signIn->focus(), signIn->pupil[m.to]) << m.key;
  }
  EXPECT_EQ(signIn->pupil[1]->backColor, ui::colors::kYellow);
  EXPECT_EQ(signIn->pupil[0]->backColor, ui::colors::kDarkGreen);
  w.journal.lines.clear();
  w.desktop.KeyDown(ui::keys::kEnter);

  EXPECT_EQ(w.journal.lines, (std::vector<std::string>{"stop", "play /opt/tulimora/sound/pupils/cat.mp3"}));
  EXPECT_EQ(w.desktop.Active(), menu);
  EXPECT_EQ(w.desktop.Find("frmSignIn"), nullptr);
  EXPECT_EQ(w.module.CurrentPupil, 3);
  EXPECT_TRUE(menu->cPupil->visible && menu->lPupil->visible);
  EXPECT_EQ(menu->cPupil->picture, "pupils/cat.png");
  EXPECT_EQ(menu->lPupil->caption, "Petr \"Péťa\"");
  EXPECT_EQ(board->Cell(1, 1).caption, "0");
  EXPECT_EQ(board->Cell(1, 2).caption, "1");

  // The corner picture: saved, the menu's clip silenced, and the sign-in screen again, which
  // says its question.
  w.sound.Play("/opt/tulimora/sound/vstup.mp3");
  w.module.ratings.Set(2, 1, "1");  // a game won since the last save
  Click(*menu->cPupil);
  EXPECT_EQ(w.pupils.ratings[3].Get("t21"), "1");
  EXPECT_EQ(w.sound.playing, std::vector<std::string>{"/opt/tulimora/sound/kdojsi.mp3"});
  ASSERT_NE(SignInScreen(), nullptr);
  w.desktop.KeyDown(ui::keys::kEscape);
  EXPECT_TRUE(w.module.finished());
  EXPECT_EQ(w.store.writes, 0) << "nothing of a pupil's reaches the settings of the PC";
}

// The question on the sign-in screen is spoken as well as written, for children who cannot read
// yet; it takes the place of the menu's opening clip, which speaks of choosing a game.
TEST_F(SignInTest, TheQuestionIsSpokenAndTheOpeningClipGivesWay) {
  Class({{"1", "fox Anna"}});
  Start();
  ASSERT_NE(SignInScreen(), nullptr);
  EXPECT_EQ(SignInScreen()->Label1->caption, "Kdo jsi? Klikni na svůj obrázek.");
  EXPECT_EQ(w.sound.playing, std::vector<std::string>{"/opt/tulimora/sound/kdojsi.mp3"});
  const auto& played = w.sound.played;
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(played[played.size() - 2], "/opt/tulimora/sound/vstup.mp3");
  EXPECT_EQ(played.back(), "/opt/tulimora/sound/kdojsi.mp3");
}

// The largest class the pictures allow: every picture and name on the screen, no name reaching
// into the row beneath.
TEST_F(SignInTest, AClassOfThirtyFitsTheScreen) {
  std::map<std::string, std::string> lines;
  for (size_t i = 0; i < pupils::kPupilPictures.size(); ++i)
    lines[std::to_string(i + 1)] = std::string(pupils::kPupilPictures[i].id) + " Jméno " + std::to_string(i + 1);
  Class(lines);
  Start();
  pupils::SignIn* signIn = SignInScreen();
  ASSERT_NE(signIn, nullptr);
  ASSERT_EQ(signIn->pupil.size(), 30u);
  for (size_t i = 0; i < 30; ++i) {
    const ui::Rect b = signIn->pupil[i]->rect, n = signIn->pupilName[i]->rect;
    EXPECT_GE(b.left, 0);
    EXPECT_LE(n.left + n.width, ui::kCanvasWidth * ui::kTwipsPerPixel);
    EXPECT_LE(n.top + n.height, ui::kCanvasHeight * ui::kTwipsPerPixel);
    if (i + pupils::SignIn::kColumns < 30) {
      EXPECT_LE(n.top + n.height, signIn->pupil[i + pupils::SignIn::kColumns]->rect.top);
    }
  }
  Click(*signIn->pupil[29]);
  EXPECT_EQ(w.module.CurrentPupil, 30);
  EXPECT_EQ(menu->cPupil->picture, "pupils/" + std::string(pupils::kPupilPictures[29].id) + ".png");
}

// Sign in, play, return, sign in as another: each pupil's cells are theirs alone.
TEST_F(SignInTest, AGameWonByOnePupilIsGreenOnlyOnThatPupilsBoard) {
  Class({{"1", "fox Anička"}, {"2", "cat Petr"}});
  w.store.data["Tulimora/1.1"] = {{"t11", "0"}};  // the PC's own ratings, from before the class
  Start();
  Click(*SignInScreen()->pupil[0]);
  EXPECT_EQ(BoardCircle11(), kRed);
  PlayGame1({true, true, true, true, true, true, true, true});
  EXPECT_EQ(w.pupils.ratings[1].Get("t11"), "1");
  EXPECT_EQ(BoardCircle11(), kGreen);

  Click(*menu->cPupil);
  Click(*SignInScreen()->pupil[1]);
  EXPECT_EQ(board->Cell(1, 1).caption, "") << "a pupil with no file yet starts with empty cells";
  PlayGame1({false, false, false, true, true, true, true, true, true, true});
  EXPECT_EQ(w.pupils.ratings[2].Get("t11"), "0");
  EXPECT_EQ(w.pupils.ratings[1].Get("t11"), "1");
  EXPECT_EQ(BoardCircle11(), kRed);

  Click(*menu->cPupil);
  Click(*SignInScreen()->pupil[0]);
  EXPECT_EQ(BoardCircle11(), kGreen);
  w.module.QuitProgram();
  EXPECT_EQ(w.pupils.ratings[1].Get("t11"), "1");
  EXPECT_EQ(w.pupils.ratings[2].Get("t11"), "0");
  EXPECT_EQ(w.store.Get("t11"), "0");
  EXPECT_EQ(w.store.writes, 0);
}

// A pupil whose ratings cannot be read starts from empty cells, never from the previous pupil's;
// the board says so, and the pupil's file is not written until it can be read, and then only
// with what this pupil played meanwhile.
TEST_F(SignInTest, APupilWhoseRatingsCannotBeReadNeverGetsThePreviousPupilsCells) {
  Class({{"1", "fox Anička"}, {"2", "cat Petr"}});
  w.pupils.ratings[1].data["Tulimora/1.1"] = {{"t11", "1"}, {"t104", "1"}};
  w.pupils.ratings[2].data["Tulimora/1.1"] = {{"t21", "0"}};
  w.pupils.ratings[2].unreadable = true;
  Start();
  Click(*SignInScreen()->pupil[0]);
  EXPECT_EQ(BoardCircle11(), kGreen);
  Click(*menu->cPupil);
  Click(*SignInScreen()->pupil[1]);
  EXPECT_EQ(board->Cell(1, 1).caption, "");
  EXPECT_EQ(board->Cell(10, 4).caption, "");
  Click(*menu->Command6);
  EXPECT_TRUE(board->lUnreadable->visible);
  Click(*board->Command2);
  PlayGame1({true, true, true, true, true, true, true, true});
  Click(*menu->cPupil);
  EXPECT_EQ(w.pupils.ratings[2].writes, 0) << "nothing is written over what could not be read";
  // Readable again: only the game played now joins what the file holds.
  w.pupils.ratings[2].unreadable = false;
  Click(*SignInScreen()->pupil[1]);
  w.module.QuitProgram();
  EXPECT_EQ(w.pupils.ratings[2].data["Tulimora/1.1"], (std::map<std::string, std::string>{{"t11", "1"}, {"t21", "0"}}));
  EXPECT_EQ(w.pupils.ratings[1].data["Tulimora/1.1"], (std::map<std::string, std::string>{{"t11", "1"}, {"t104", "1"}}));
}

TEST(SignInNames, ALongNameIsWrappedAndCutWithinItsCell) {
  struct Case {
    std::string name;
    int lines;
    std::string shown;
  } cases[] = {
      {"Anička", 2, "Anička"},
      {"Petr Novák", 2, "Petr Novák"},
      {"Petr Nováček", 2, "Petr\nNováček"},
      {"Petr Nováček", 1, "Petr…"},
      {"Maximiliánka", 2, "Maximilián\nka"},
      {std::string(40, 'W'), 2, "WWWWWWWWWW\nWWWWWWWWW…"},
      {"Žofie Řeřichová Dvořáková", 2, "Žofie\nŘeřichová…"},
      {"ŠŠŠŠŠŠŠŠŠŠŠ", 1, "ŠŠŠŠŠŠŠŠŠ…"},
  };
  for (const auto& c : cases) EXPECT_EQ(pupils::SignIn::Shortened(c.name, c.lines), c.shown) << c.name;
}

}  // namespace
