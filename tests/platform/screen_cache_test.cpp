#include <SDL.h>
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

}  // namespace
