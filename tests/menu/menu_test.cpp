/*
 * Tests the main menu's theme buttons, its game buttons with their previews, the door and Enter,
 * and the rating button. Blinks samples a frame's colour after each 100 ms tick, so a prompt can
 * be compared with a string. A missing choice blinks its frame yellow four times, then the frame
 * stays dark green with the timer off. Other tests follow the preview's open and closed states,
 * the naming of preview files, and that the choices are kept when a theme's game screen leads
 * back.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "games/catalog.h"
#include "menu/frm_uvod.h"
#include "rating/form12.h"
#include "games/game_screen.h"
#include "shell/theme_names.h"

namespace {

using ui::colors::kDarkGreen, ui::colors::kMagenta, ui::colors::kYellow;

struct Menu : fakes::App {
  void SetUp() override { Start(); }
  // The colour of a frame after each of the next n ticks of 100 ms.
  std::string Blinks(const ui::Control& frame, int n) {
    // Y stands for yellow, g for dark green, and ? for any other colour. "YgYgYgYggggg" means
    // yellow after ticks 1, 3, 5 and 7, then green to the end.
    std::string s;
    for (int i = 0; i < n; ++i) {
      w.desktop.Advance(100);
      s += frame.backColor == kYellow ? 'Y' : frame.backColor == kDarkGreen ? 'g' : '?';
    }
    return s;
  }
};

TEST_F(Menu, EnterWithNothingChosenBlinksOnlyTheThemeFrameFourTimesEndingGreen) {
  Click(*menu->vstup);
  // Timer1 switches itself off after the fourth blink, and the game frame and its timer are never
  // touched.
  EXPECT_EQ(Blinks(*menu->Frame1, 12), "YgYgYgYggggg");
  EXPECT_FALSE(menu->Timer1->enabled());
  EXPECT_EQ(menu->Frame2->backColor, kDarkGreen);
  EXPECT_FALSE(menu->Timer2->enabled());
  // Enter again blinks four times again.
  Click(*menu->vstup);
  // A second press starts the count over and gives four blinks again.
  EXPECT_EQ(Blinks(*menu->Frame1, 9), "YgYgYgYgg");
}

TEST_F(Menu, EnterWithAThemeButNoGameBlinksTheGameFrame) {
  Click(*menu->tema[4]);
  Click(*menu->vstup);
  EXPECT_EQ(Blinks(*menu->Frame2, 10), "YgYgYgYggg");
  EXPECT_EQ(menu->Frame1->backColor, kDarkGreen);
  EXPECT_EQ(w.desktop.Active(), menu);
}

TEST_F(Menu, GameButtonBeforeAnyThemeBlinksTheThemeFrameAndChoosesNothing) {
  Click(*menu->info[2]);
  // With no theme, the game button chooses nothing, opens no preview, and prompts for the theme
  // instead.
  EXPECT_EQ(w.module.CurrentGame, 0);
  EXPECT_FALSE(menu->hra[2]->visible);
  EXPECT_EQ(Blinks(*menu->Frame1, 9), "YgYgYgYgg");
  // Once a theme is chosen, the first press opens the preview.
  Click(*menu->tema[1]);
  Click(*menu->info[2]);
  EXPECT_TRUE(menu->hra[2]->visible);
}

TEST_F(Menu, AChoiceMadeDuringItsPromptEndsThePromptAtOnce) {
  Click(*menu->vstup);
  // After three ticks the prompt is in its second yellow phase. Choosing a theme then stops it at
  // once and leaves the frame green.
  w.desktop.Advance(300);  // Frame1 yellow now
  Click(*menu->tema[2]);
  EXPECT_FALSE(menu->Timer1->enabled());
  EXPECT_EQ(menu->Frame1->backColor, kDarkGreen);
  // The game prompt that follows counts from the start.
  Click(*menu->vstup);
  // The game prompt starts fresh with yellow on its first tick, and a game chosen 100 ms into the
  // next prompt stops Timer2.
  EXPECT_EQ(Blinks(*menu->Frame2, 9), "YgYgYgYgg");
  Click(*menu->vstup);
  w.desktop.Advance(100);
  Click(*menu->info[1]);
  EXPECT_FALSE(menu->Timer2->enabled());
  EXPECT_EQ(menu->Frame2->backColor, kDarkGreen);
}

TEST_F(Menu, ThemeButtonsPaintTheChosenOneYellowAndMoveTheFocusToTheDoor) {
  Click(*menu->tema[3]);
  Click(*menu->tema[7]);
  Click(*menu->tema[7]);
  // Only the chosen theme is yellow and the rest are magenta. Clicking the chosen theme again
  // keeps it chosen.
  for (int j = 1; j <= games::kThemes; ++j) EXPECT_EQ(menu->tema[j]->backColor, j == 7 ? kYellow : kMagenta) << j;
  EXPECT_EQ(w.module.CurrentTheme, 7);
  EXPECT_EQ(menu->focus(), menu->vstup);
}

TEST_F(Menu, PreviewOpensClosesAndOpensWithTheOtherGameButtonsDisabledMeanwhile) {
  Click(*menu->tema[1]);
  Click(*menu->info[3]);
  EXPECT_TRUE(menu->hra[3]->visible);
  EXPECT_EQ(menu->hra[3]->picture, "\\screen\\gam013.gif");
  EXPECT_EQ(menu->info[3]->caption, "x");
  // While a preview is open, the other game buttons are disabled, and its own button shows x in
  // place of its number.
  EXPECT_FALSE(menu->info[1]->enabled || menu->info[2]->enabled || menu->info[4]->enabled);
  Click(*menu->info[1]);  // disabled: nothing happens
  EXPECT_EQ(w.module.CurrentGame, 3);
  Click(*menu->info[3]);
  EXPECT_FALSE(menu->hra[3]->visible);
  EXPECT_EQ(menu->info[3]->caption, "3");
  EXPECT_TRUE(menu->info[1]->enabled && menu->info[2]->enabled && menu->info[4]->enabled);
  Click(*menu->info[3]);
  EXPECT_TRUE(menu->hra[3]->visible);
  EXPECT_EQ(menu->info[3]->caption, "x");
}

// The preview Enter closed opens again at the first press once the child is back.
TEST_F(Menu, APreviewClosedByEnterOpensAtTheFirstPressBackOnTheMenu) {
  Click(*menu->tema[1]);
  Click(*menu->info[2]);
  Click(*menu->vstup);
  auto* screen = dynamic_cast<games::GameScreen*>(w.desktop.Active());
  ASSERT_NE(screen, nullptr);
  Click(*screen->Command5);
  ASSERT_EQ(w.desktop.Active(), menu);
  // Enter had closed the preview, so one press opens it again rather than closing it.
  Click(*menu->info[2]);
  EXPECT_TRUE(menu->hra[2]->visible);
  EXPECT_EQ(menu->info[2]->caption, "x");
}

TEST_F(Menu, PreviewFileNames) {
  // The theme takes two digits and the game one: theme 1, game 3 gives gam013, and theme 10, game
  // 2 gives gam102.
  EXPECT_EQ(games::PreviewOf(1, 3), "\\screen\\gam013.gif");
  EXPECT_EQ(games::PreviewOf(10, 2), "\\screen\\gam102.gif");
  Click(*menu->tema[10]);
  Click(*menu->info[2]);
  EXPECT_EQ(menu->hra[2]->picture, "\\screen\\gam102.gif");
}

TEST_F(Menu, AThemeChangedWhileAPreviewIsOpenShowsOnlyAtTheNextOpening) {
  Click(*menu->tema[2]);
  Click(*menu->info[1]);
  EXPECT_EQ(menu->hra[1]->picture, "\\screen\\gam021.gif");
  // Called directly because the open preview covers the theme buttons. The open preview keeps the
  // old theme's picture until it is closed and opened again.
  menu->TemaClick(5);  // the theme buttons lie beneath the open preview
  EXPECT_EQ(menu->hra[1]->picture, "\\screen\\gam021.gif");
  Click(*menu->info[1]);
  EXPECT_FALSE(menu->hra[1]->visible);
  Click(*menu->info[1]);
  EXPECT_TRUE(menu->hra[1]->visible);
  EXPECT_EQ(menu->hra[1]->picture, "\\screen\\gam051.gif");
}

TEST_F(Menu, EnterWhileAPreviewIsOpenClosesItAndOpensTheGameScreen) {
  Click(*menu->tema[1]);
  Click(*menu->info[2]);
  Click(*menu->vstup);
  // Enter closes the preview, enables every game button, and opens form1. It hides the menu's
  // choosing controls and shows its labels and image, and Escape then finishes the module.
  EXPECT_FALSE(menu->hra[2]->visible);
  EXPECT_EQ(menu->info[2]->caption, "2");
  for (int n = 1; n <= games::kGamesPerTheme; ++n) EXPECT_TRUE(menu->info[n]->enabled);
  ASSERT_NE(w.desktop.Active(), nullptr);
  EXPECT_EQ(w.desktop.Active()->name, "form1");
  EXPECT_FALSE(menu->vstup->visible || menu->Frame1->visible || menu->Frame2->visible || menu->helpes->visible);
  EXPECT_TRUE(menu->Label1->visible && menu->Label2->visible && menu->Image1->visible && menu->Label5->visible);
  w.desktop.KeyDown(ui::keys::kEscape);
  EXPECT_TRUE(w.module.finished());
}

// A theme whose games are there opens the game screen of the chosen game, on the theme's colour.
TEST_F(Menu, ThemeTwoOpensItsGameOnTheThemesColour) {
  Click(*menu->tema[2]);
  Click(*menu->info[3]);
  Click(*menu->vstup);
  auto* screen = dynamic_cast<games::GameScreen*>(w.desktop.Active());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->name, "form2");
  EXPECT_EQ(screen->backColor, 0x67066Fu);
  EXPECT_EQ(screen->lSound->caption, "Tvary najdeš všude kolem sebe. Klikni na věc, která má tvar, který řeknu.");
  Click(*screen->Command5);
  EXPECT_EQ(w.desktop.Active(), menu);
}

TEST_F(Menu, EnterKeyPressesTheDoor) {
  Click(*menu->tema[1]);
  Click(*menu->info[4]);
  Click(*menu->info[4]);
  w.desktop.KeyDown(ui::keys::kEnter);
  EXPECT_EQ(w.desktop.Active()->name, "form1");
}

TEST_F(Menu, ThemeScreensOpenAndLeadBackWithTheChoicesKept) {
  // For each theme from 2 on, the screen's name and colour follow the theme. Back destroys the
  // screen and returns to the menu with theme and game kept, the theme yellow, and the menu's
  // controls shown again.
  for (int theme = 2; theme <= games::kThemes; ++theme) {
    Click(*menu->tema[theme]);
    Click(*menu->info[2]);
    Click(*menu->vstup);
    auto* screen = dynamic_cast<games::GameScreen*>(w.desktop.Active());
    ASSERT_NE(screen, nullptr) << theme;
    EXPECT_EQ(screen->name, "form" + std::to_string(theme));
    EXPECT_EQ(screen->backColor, shell::kThemeColours[theme]) << theme;
    Click(*screen->Command5);
    EXPECT_EQ(w.desktop.Active(), menu);
    EXPECT_EQ(w.desktop.Find("form" + std::to_string(theme)), nullptr);
    EXPECT_EQ(w.module.CurrentTheme, theme);
    EXPECT_EQ(w.module.CurrentGame, 2);
    EXPECT_EQ(menu->tema[theme]->backColor, kYellow);
    EXPECT_TRUE(menu->vstup->visible && menu->Frame1->visible && menu->helpes->visible);
  }
}

TEST_F(Menu, RatingButtonShowsTheBoardOverTheMenuAndBackReturns) {
  Click(*menu->tema[3]);
  Click(*menu->Command6);
  // The rating board becomes the active window, and its Command2 returns to the menu with the
  // theme kept.
  EXPECT_EQ(w.desktop.Active(), menu->form12);
  fakes::ClickOn(w.desktop, *menu->form12->Command2);
  EXPECT_EQ(w.desktop.Active(), menu);
  EXPECT_EQ(w.module.CurrentTheme, 3);
}

}  // namespace
