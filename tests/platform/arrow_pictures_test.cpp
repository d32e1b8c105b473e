#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "fakes.h"
#include "games/game_screen.h"
#include "theme1/game4.h"

namespace {

const std::string kMedia = TULIMORA_SOURCE_DIR "/media";

// Game 4's arrows sit on faces that turn from green to red: their pictures keep soft edges of
// real alpha, and no edge carries the colour of one face onto the other.
TEST(ArrowPictures, GameFoursArrowsHaveSoftEdgesWithoutAFacesColour) {
  fakes::World w;
  fakes::LogCapture quiet(false);
  w.module.CurrentGame = 4;
  auto& screen = w.desktop.Create<games::GameScreen>(w.module, 1, 4);
  auto* game = dynamic_cast<theme1::Game4*>(screen.game());
  ASSERT_NE(game, nullptr);
  for (const ui::Control* arrow : game->arrow) {
    SCOPED_TRACE(arrow->picture);
    SDL_Surface* loaded = IMG_Load(shell::LocalPath(kMedia, arrow->picture).c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    int soft = 0, tinted = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        const int r = p[0], g = p[1], b = p[2], a = p[3];
        if (a > 0 && a < 255) ++soft;
        const bool greenish = g > r + 48 && g > b + 48, reddish = r > g + 48 && r > b + 48;
        if (a > 0 && (greenish || reddish)) ++tinted;
      }
    SDL_FreeSurface(s);
    EXPECT_GT(soft, 0);
    EXPECT_EQ(tinted, 0);
  }
}

}  // namespace
