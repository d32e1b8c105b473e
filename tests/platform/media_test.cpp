/*
 * Loads every picture and sound clip the program names, through the same SDL_image and SDL_mixer
 * calls, and checks that each one opens. The picture test gathers names by walking the control
 * trees of the menu, the board and one game screen per catalog row in a fake session. It then adds
 * the faces set later by a timer and checks that each game preview has the size its box needs. The
 * clip test opens audio on the dummy driver and collects the fixed clips, each game's introduction
 * and every task's clip, then checks that each decoded length is plausible.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fakes.h"
#include "menu/frm_uvod.h"
#include "rating/form12.h"
#include "shell/clips.h"
#include "games/game_screen.h"
#include "theme1/game1.h"
#include "theme1/game2.h"
#include "theme1/game3/plan.h"
#include "games/catalog.h"

namespace {

const std::string kMedia = TULIMORA_SOURCE_DIR "/media";

// Depth-first over a control and all its descendants. Controls with no picture are skipped, and
// the set loads a picture named by several controls only once.
void CollectPictures(const ui::Control& c, std::set<std::string>& out) {
  if (!c.picture.empty()) out.insert(c.picture);
  for (const auto& child : c.children()) CollectPictures(*child, out);
}

// Every picture that the screens built so far name, and every preview.
TEST(Media, EveryPictureTheProgramNamesLoads) {
  fakes::Session s;
  fakes::World& w = s.w;
  fakes::LogCapture quiet(false);
  s.Load();
  std::set<std::string> pictures;
  CollectPictures(*s.menu, pictures);
  CollectPictures(*s.board, pictures);
  for (const games::CatalogRow& row : games::Catalog())
    CollectPictures(w.desktop.Create<games::GameScreen>(w.module, row.theme, row.game), pictures);
  // The blinking head's faces are set by a timer, not at the opening.
  for (const char* p : theme1::Game2::kBlink) pictures.insert(p);
  // A floor on the count, so a collection that finds almost nothing cannot pass the load loop with
  // nothing to load.
  EXPECT_GE(pictures.size(), 20u);
  for (const std::string& p : pictures) {
    SDL_Surface* s = IMG_Load(shell::LocalPath(kMedia, p).c_str());
    EXPECT_NE(s, nullptr) << p << ": " << IMG_GetError();
    SDL_FreeSurface(s);
  }
  // No control names the previews; each is built from its theme and game number by PreviewOf.
  for (int t = 1; t <= games::kThemes; ++t)
    for (int g = 1; g <= games::kGamesPerTheme; ++g) {
      const std::string p = games::PreviewOf(t, g);
      SDL_Surface* s = IMG_Load(shell::LocalPath(kMedia, p).c_str());
      // ASSERT rather than EXPECT, because the size checks below dereference the surface.
      ASSERT_NE(s, nullptr) << p << ": " << IMG_GetError();
      // Drawn at its own size in a box of 601 pixels: it fills the box's width.
      EXPECT_EQ(s->w, 601) << p;
      EXPECT_GE(s->h, 440) << p;
      SDL_FreeSurface(s);
    }
}

TEST(Media, EveryClipLoadsAndLastsAPlausibleTime) {
  // The last argument 0 keeps a driver already chosen in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  // Bytes per second in the format actually granted, which Mix_QuerySpec reports and which may
  // differ from the one requested. For example, 22050 Hz, 2 channels and 16 bits give 22050 * 2 *
  // 2 = 88200 bytes a second.
  const double bytesPerSecond = double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);

  std::vector<std::string> all{clips::kOpening, clips::kGameWon, clips::kWrongAnswer, clips::kTryAgain};
  for (auto c : clips::kHelpTour) all.push_back(c);
  // Every game's introduction and the clip of every task it can give.
  fakes::World w;
  fakes::LogCapture quiet(false);
  for (const games::CatalogRow& row : games::Catalog()) {
    all.push_back(row.sheet.introductionClip);
    auto& screen = w.desktop.Create<games::GameScreen>(w.module, row.theme, row.game);
    // Task numbers 0 to 63 are probed; a number the game does not give yields null from TaskOf and
    // adds nothing.
    for (int n = 0; n < 64; ++n)
      if (const games::Task* task = screen.game()->TaskOf(n)) all.push_back(task->clip);
    // Each screen is discarded once its clips are taken, so the next row starts on a desktop
    // without it.
    w.desktop.Discard(screen);
  }
  EXPECT_GE(all.size(), 35u);
  for (const std::string& clip : all) {
    Mix_Chunk* chunk = Mix_LoadWAV(shell::LocalPath(kMedia, clip).c_str());
    ASSERT_NE(chunk, nullptr) << clip << ": " << Mix_GetError();
    // alen is the decoded length in bytes: 44100 bytes at 88200 bytes a second is 0.5 s.
    const double seconds = chunk->alen / bytesPerSecond;
    // The wrong-answer clip alone may be as short as 0.2 s; every other clip needs 0.5 s.
    const double shortest = clip == clips::kWrongAnswer ? 0.2 : 0.5;
    EXPECT_GE(seconds, shortest) << clip;
    EXPECT_LE(seconds, 10.0) << clip;
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_Quit();
}

}  // namespace
