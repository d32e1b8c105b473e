#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes.h"
#include "platform/sdl_screen.h"
#include "ui/paint.h"

namespace {

namespace fs = std::filesystem;

// The screen's caches are bounded by the memory they hold, not by how many entries: long texts
// drawn one after another, and the pictures of screens left behind, do not pile up.
TEST(ScreenCaches, TextsAndPicturesHoldABoundedNumberOfBytes) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    fakes::LogCapture quiet(false);
    ui::Desktop desktop;
    ui::Window& w = desktop.Create<ui::Window>("w");
    auto px = [](int p) { return p * ui::kTwipsPerPixel; };
    ui::Control& label = w.Add(ui::Kind::Label, "l", {0, 0, px(1000), px(700)});
    ui::Control& image = w.Add(ui::Kind::Image, "i", {0, 0, px(1024), px(768)});
    image.stretch = true;
    desktop.Show(w);
    platform::SdlScreen screen(TULIMORA_SOURCE_DIR "/media", true);
    ASSERT_TRUE(screen.Open());

    // A name typed letter by letter into a field as wide as the screen: each length is a text
    // of its own, a megabyte or more of pixels each.
    std::string typed;
    size_t most = 0;
    for (int n = 0; n < 60; ++n) {
      typed += "Žluťoučký kůň úpěl ďábelské ódy " + std::to_string(n) + " ";
      label.Text(typed, 0xFFFFFF, {"Microsoft Sans Serif", 24, true}, ui::Align::Left, true);
      screen.Show(ui::Paint(desktop));
      most = std::max(most, screen.textCacheBytes());
    }
    EXPECT_GT(most, 4u << 20) << "the texts drawn are large enough to tell";
    EXPECT_LT(most, 24u << 20);

    // Every picture of the games, each on a screen of its own, drawn over the whole canvas.
    label.caption.clear();
    size_t shown = 0, mostPictures = 0;
    for (const char* folder : {"pics", "controls", "screen"})
      for (const auto& e : fs::directory_iterator(fs::path(TULIMORA_SOURCE_DIR "/media") / folder)) {
        image.picture = std::string(folder) + "/" + e.path().filename().string();
        screen.Show(ui::Paint(desktop));
        mostPictures = std::max(mostPictures, screen.pictureCacheBytes());
        ++shown;
      }
    ASSERT_GT(shown, 40u);
    EXPECT_LT(mostPictures, 40u << 20) << "3 MB a picture at this size, " << shown << " pictures";
  }
  SDL_Quit();
}

// A layer of a scene is a picture as large as the scene and mostly clear: the screen keeps only
// its visible part, and draws the very pixels the whole picture gives.
TEST(ScreenCaches, AMostlyClearPictureTakesTheMemoryOfItsVisiblePartAlone) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    fakes::LogCapture quiet(false);
    const char* layer = "pics/t4/pokoj_krabice.png";
    SDL_Surface* whole = IMG_Load((TULIMORA_SOURCE_DIR "/media/" + std::string(layer)).c_str());
    ASSERT_NE(whole, nullptr);
    ui::Desktop desktop;
    ui::Window& w = desktop.Create<ui::Window>("w");
    w.backColor = 0x336699;
    const int left = 37, top = 53;
    ui::Control& image = w.Add(ui::Kind::Image, "i",
                               {left * ui::kTwipsPerPixel, top * ui::kTwipsPerPixel, whole->w * ui::kTwipsPerPixel,
                                whole->h * ui::kTwipsPerPixel});
    image.picture = layer;
    desktop.Show(w);
    platform::SdlScreen screen(TULIMORA_SOURCE_DIR "/media", true);
    ASSERT_TRUE(screen.Open());
    screen.Show(ui::Paint(desktop));
    EXPECT_LT(screen.pictureCacheBytes(), static_cast<size_t>(whole->w) * whole->h * 4 / 10);

    // The whole picture drawn by SDL alone over the same background.
    SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, ui::kCanvasWidth, ui::kCanvasHeight, 32,
                                                           SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(expected, nullptr, SDL_MapRGB(expected->format, 0x33, 0x66, 0x99));
    SDL_Rect at{left, top, whole->w, whole->h};
    SDL_BlitSurface(whole, nullptr, expected, &at);
    const auto shown = screen.ReadCanvas();
    int differ = 0;
    for (int y = 0; y < ui::kCanvasHeight; ++y)
      for (int x = 0; x < ui::kCanvasWidth; ++x) {
        const Uint32 e = static_cast<const Uint32*>(expected->pixels)[y * expected->pitch / 4 + x] & 0xFFFFFF;
        differ += shown[static_cast<size_t>(y) * ui::kCanvasWidth + x] != e;
      }
    EXPECT_EQ(differ, 0);
    SDL_FreeSurface(expected);
    SDL_FreeSurface(whole);
  }
  SDL_Quit();
}

}  // namespace
