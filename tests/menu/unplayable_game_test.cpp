// A game whose pictures or clips are damaged is not opened: the menu says so to the child,
// the log names the file, and the other games open as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "fakes.h"
#include "games/game_screen.h"
#include "menu/frm_uvod.h"
#include "menu/game_media.h"

namespace {

// Files whose path holds one of the given parts are damaged.
struct DamagedFiles : shell::MediaCheck {
  std::vector<std::string> parts;
  std::vector<std::string> asked;
  std::string Problem(const std::string& file) override {
    asked.push_back(file);
    for (const std::string& p : parts)
      if (file.find(p) != std::string::npos) return "cut short";
    return "";
  }
};

struct UnplayableGame : ::testing::Test {
  DamagedFiles check;
  fakes::Session session{{.media = &check}};
  fakes::World& w = session.w;
  ui::Desktop& desktop = w.desktop;
  shell::Module1& module = w.module;
  menu::FrmUvod*& menu = session.menu;
  fakes::LogCapture log{false};

  void SetUp() override { session.Start(); }
  void Choose(int theme, int game) {
    fakes::ClickOn(desktop, *menu->tema[theme]);
    fakes::ClickOn(desktop, *menu->info[game]);
  }
  bool Logged(const std::string& part) const {
    return std::any_of(log.lines.begin(), log.lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
};

struct Damage {
  int theme, game;
  const char* damaged;  // a file the game shows or speaks only once it is played
};

struct DamagedGame : UnplayableGame, ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedGame, IsNotOpenedAndTheMenuAndTheLogSaySo) {
  const Damage& d = GetParam();
  check.parts = {d.damaged};
  Choose(d.theme, d.game);
  // The note is there as soon as the game is chosen, before the door is pressed.
  EXPECT_TRUE(menu->lNoGame->visible);
  EXPECT_EQ(menu->lNoGame->caption, "Tahle hra teď nejde spustit. Zavolej paní učitelku.");
  fakes::ClickOn(desktop, *menu->vstup);
  EXPECT_EQ(desktop.Active(), menu);
  EXPECT_TRUE(menu->vstup->visible);
  EXPECT_TRUE(menu->lNoGame->visible);
  const std::string name = std::to_string(d.theme) + "." + std::to_string(d.game);
  EXPECT_TRUE(Logged("game " + name + " cannot be opened: /opt/tulimora/")) << ::testing::PrintToString(log.lines);
  EXPECT_TRUE(Logged(d.damaged)) << ::testing::PrintToString(log.lines);

  // Another game, whole, opens; the note goes with the choice.
  const int other = d.game == 4 ? 3 : 4;
  fakes::ClickOn(desktop, *menu->info[d.game]);  // the preview closes
  fakes::ClickOn(desktop, *menu->info[other]);
  EXPECT_FALSE(menu->lNoGame->visible);
  fakes::ClickOn(desktop, *menu->vstup);
  EXPECT_NE(dynamic_cast<games::GameScreen*>(desktop.Active()), nullptr);
}

const Damage kDamages[] = {
    {2, 1, "pics/t2/balonek.png"},  // the balloons of every task
    {2, 2, "pics/t2/ctverec.png"},  // one of the shapes on the board
    {2, 1, "s2/g1_03.mp3"},         // one task's sentence
    {2, 3, "s2/uvod3.mp3"},         // the introduction
};
INSTANTIATE_TEST_SUITE_P(Menu, DamagedGame, ::testing::ValuesIn(kDamages));

// The menu asks about each game once a run, and only about a game chosen.
TEST_F(UnplayableGame, EachGameIsCheckedOnceAndOnlyWhenChosen) {
  fakes::ClickOn(desktop, *menu->tema[2]);
  EXPECT_TRUE(check.asked.empty());
  fakes::ClickOn(desktop, *menu->info[1]);
  const size_t once = check.asked.size();
  EXPECT_GT(once, 3u);
  fakes::ClickOn(desktop, *menu->info[1]);
  fakes::ClickOn(desktop, *menu->info[1]);
  fakes::ClickOn(desktop, *menu->tema[2]);
  EXPECT_EQ(check.asked.size(), once);
}

// The administrator's check lists each file the games cannot use once, with the games it
// spoils, and ends with a code that says whether any was found.
TEST(CheckAllMedia, ListsWhatCannotBeUsedWithItsGames) {
  DamagedFiles check;
  std::ostringstream clean;
  EXPECT_EQ(menu::CheckAllMedia("/srv/tulimora", check, clean), 0);
  EXPECT_NE(clean.str().find(" " + std::to_string(games::kGames) + " games checked, 0 cannot be used"), std::string::npos) << clean.str();
  const size_t files = check.asked.size();
  EXPECT_EQ(std::set<std::string>(check.asked.begin(), check.asked.end()).size(), files);

  check.parts = {"pics/t2/ctverec.png", "sound/false.mp3"};
  std::ostringstream damaged;
  EXPECT_EQ(menu::CheckAllMedia("/srv/tulimora", check, damaged), menu::kExitDamagedMedia);
  const std::string text = damaged.str();
  EXPECT_NE(text.find("/srv/tulimora/pics/t2/ctverec.png: cut short (game 2.2"), std::string::npos) << text;
  // The wrong-answer tone of every game.
  EXPECT_NE(text.find("/srv/tulimora/sound/false.mp3: cut short (game 1.1, 1.2, 1.3, 2.1"), std::string::npos)
      << text;
  EXPECT_NE(text.find(" " + std::to_string(games::kGames) + " games checked, 2 cannot be used"), std::string::npos) << text;
}

// Every file a game names is found by the listing without a screen, one function for the
// menu and the administrator's check.
TEST(MediaOfGame, NamesWhatAGameShowsOnlyOncePlayed) {
  const auto shapes = menu::MediaOfGame(*games::FindGame(2, 2));
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), "\\pics\\t2\\ctverec.png"), shapes.end());
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), "\\screen\\gam022.gif"), shapes.end());
  EXPECT_EQ(std::set<std::string>(shapes.begin(), shapes.end()).size(), shapes.size());
}

}  // namespace
