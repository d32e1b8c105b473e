#include <SDL.h>
#include <gtest/gtest.h>

#include "fakes.h"
#include "menu/frm_uvod.h"
#include "platform/sdl_screen.h"
#include "ui/paint.h"

namespace {

// The menu through the real SDL layer on the dummy video driver and the software renderer.
TEST(Render, MenuShowsItsGreenAndTheYellowTitle) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    fakes::World w;
    fakes::LogCapture quiet(false);
    platform::SdlScreen screen(TULIMORA_SOURCE_DIR "/media", true);
    ASSERT_TRUE(screen.Open());
    auto& menu = w.desktop.Create<menu::FrmUvod>(w.module);
    menu.Load();
    w.desktop.Show(menu);
    screen.Draw(ui::Paint(w.desktop));
    auto px = screen.ReadCanvas();
    ASSERT_EQ(px.size(), 1024u * 768u);
    auto at = [&](int x, int y) { return px[y * 1024 + x]; };
    EXPECT_EQ(at(5, 5), 0x216009u);
    EXPECT_EQ(at(1000, 700), 0x216009u);
    // The title "TULIMORA": yellow glyph pixels inside its label, none outside.
    int yellow = 0;
    for (int y = 104; y < 193; ++y)
      for (int x = 152; x < 865; ++x) yellow += at(x, y) == 0xFFFF00;
    EXPECT_GT(yellow, 2000);
    int pink = 0;
    for (int y = 176; y < 217; ++y)
      for (int x = 200; x < 809; ++x) pink += at(x, y) == 0xFF80FF;
    EXPECT_GT(pink, 300);
    for (int x = 0; x < 1024; ++x) EXPECT_NE(at(x, 400), 0xFFFF00u);
  }
  SDL_Quit();
}

}  // namespace
