#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "fakes.h"
#include "games/catalog.h"
#include "games/game_screen.h"
#include "menu/frm_uvod.h"
#include "platform/event_loop.h"
#include "platform/sdl_screen.h"
#include "platform/sdl_sound.h"
#include "ui/paint.h"

namespace {

const std::string kMedia = TULIMORA_SOURCE_DIR "/media";

// The games' own media: their pictures lie below pics/, their clips below sound/s<theme>/.
bool GamePicture(const std::string& path) { return path.rfind("pics/", 0) == 0; }
bool GameClip(const std::string& file) {
  const std::string folder = kMedia + "/sound/s";
  return file.rfind(folder, 0) == 0 && file.size() > folder.size() &&
         std::isdigit(static_cast<unsigned char>(file[folder.size()]));
}
template <class Pred>
std::vector<std::string> Matching(std::vector<std::string> all, Pred pred) {
  std::erase_if(all, [&](const std::string& s) { return !pred(s); });
  return all;
}

// The program as main() starts it, on the real screen and sound with SDL's dummy drivers and
// the real media; the settings and the class are fakes.
class GameMedia : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    screen = std::make_unique<platform::SdlScreen>(kMedia, true);
    sound = std::make_unique<platform::SdlSound>();
    session = std::make_unique<fakes::Session>(fakes::Setup{.sound = sound.get(), .folder = kMedia});
    session->Make();
    menu = session->menu;
    screen->Preload(ui::PaintWindow(*menu));
    ASSERT_TRUE(screen->Open());
    session->Start();
    presenter = std::make_unique<platform::Presenter>(session->w.desktop, *screen, [this] { sound->ReleaseIdle(); });
    presenter->Show();
    sound->Open();
    ASSERT_TRUE(sound->WaitOpen());
  }
  void TearDown() override {
    presenter.reset();
    session->w.module.QuitProgram();
    session->w.desktop.Advance(1);  // the windows are freed
    session.reset();
    sound.reset();
    screen.reset();
    SDL_Quit();
  }
  // A click as the child gives it, and the picture it leads to.
  void Click(const ui::Control& c) {
    fakes::ClickOn(session->w.desktop, c);
    presenter->Show();
  }
  void Wait(int ms) {
    session->w.desktop.Advance(ms);
    presenter->Show();
  }

  fakes::LogCapture quiet{false};
  std::unique_ptr<platform::SdlScreen> screen;
  std::unique_ptr<platform::SdlSound> sound;
  std::unique_ptr<fakes::Session> session;
  std::unique_ptr<platform::Presenter> presenter;
  menu::FrmUvod* menu = nullptr;
};

// The menu, looked at all over (every theme and every preview, the help tour), has read no
// game's picture or clip; its own opening clip it has.
TEST_F(GameMedia, TheMenuReadsNoGamesPictureOrClip) {
  session->w.random.seeded = true;
  for (int theme = 1; theme <= games::kThemes; ++theme) {
    Click(*menu->tema[theme]);
    for (int game = 1; game <= games::kGamesPerTheme; ++game) Click(*menu->info[game]);
  }
  Click(*menu->helpes);
  Wait(5000);
  EXPECT_EQ(Matching(screen->pictures(), GamePicture), std::vector<std::string>{});
  EXPECT_EQ(Matching(sound->clips(), GameClip), std::vector<std::string>{});
  EXPECT_FALSE(screen->pictures().empty());
  EXPECT_EQ(Matching(sound->clips(), [](const std::string& f) { return f.ends_with("/sound/vstup.mp3"); }).size(), 1u);
}

// Each game opened, started and played a moment holds its pictures and clips; back on the menu
// the screen and the sound hold none of them.
TEST_F(GameMedia, AGameLeftTakesItsPicturesAndClipsWithIt) {
  session->w.random.seeded = true;
  for (const games::CatalogRow& row : games::Catalog()) {
    const std::string game = "game " + std::to_string(row.theme) + "." + std::to_string(row.game);
    Click(*menu->tema[row.theme]);
    Click(*menu->info[row.game]);
    Click(*menu->vstup);
    auto* screenOfGame = dynamic_cast<games::GameScreen*>(session->w.desktop.Active());
    ASSERT_NE(screenOfGame, nullptr) << game;
    Click(*screenOfGame->Command2);
    Wait(1500);
    EXPECT_NE(Matching(screen->pictures(), GamePicture), std::vector<std::string>{}) << game;
    EXPECT_NE(Matching(sound->clips(), GameClip), std::vector<std::string>{}) << game;

    Click(*screenOfGame->Command5);
    ASSERT_EQ(session->w.desktop.Active(), menu) << game;
    EXPECT_EQ(Matching(screen->pictures(), GamePicture), std::vector<std::string>{}) << game;
    EXPECT_EQ(Matching(sound->clips(), GameClip), std::vector<std::string>{}) << game;
  }
}

}  // namespace
