#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "fakes.h"
#include "menu/frm_uvod.h"
#include "platform/sdl_screen.h"
#include "ui/paint.h"

namespace {

// The menu through the real SDL layer on the dummy video driver and the software renderer.
TEST(Render, MenuShowsItsGreenAndTheYellowTitle) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    fakes::Session s;
    fakes::World& w = s.w;
    fakes::LogCapture quiet(false);
    platform::SdlScreen screen(TULIMORA_SOURCE_DIR "/media", true);
    ASSERT_TRUE(screen.Open());
    s.Load();
    w.desktop.Show(*s.menu);
    screen.Show(ui::Paint(w.desktop));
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

// Circles, thick lines and pictures cut off at their box, through the real drawing code.
TEST(Render, ShapesLinesAndClippedPictures) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    fakes::LogCapture quiet(false);
    ui::Desktop desktop;
    ui::Window& w = desktop.Create<ui::Window>("w");
    w.backColor = 0x101010;
    auto px = [](int p) { return p * ui::kTwipsPerPixel; };
    ui::Control& circle = w.Add(ui::Kind::Shape, "c", {px(100), px(100), px(40), px(40)});
    circle.shape = ui::ShapeForm::Circle;
    circle.fillColor = 0xFF0000;
    ui::Control& line = w.Add(ui::Kind::Line, "l", {px(300), px(100), 0, 0});
    line.x2 = px(400);
    line.y2 = px(100);
    line.lineWidth = 6;
    line.foreColor = 0x0000FF;
    ui::Control& box = w.Add(ui::Kind::PictureBox, "box", {px(500), px(100), px(20), px(20)});
    box.backColor = 0x00FF00;
    box.picture = "controls/theme01.png";  // 32 x 32: its right part is cut off
    ui::Control& missing = w.Add(ui::Kind::PictureBox, "gone", {px(600), px(100), px(20), px(20)});
    missing.backColor = 0x00FFFF;
    missing.picture = "controls/no-such-picture.png";
    desktop.Show(w);

    platform::SdlScreen screen(TULIMORA_SOURCE_DIR "/media", true);
    ASSERT_TRUE(screen.Open());
    screen.Show(ui::Paint(desktop));
    auto canvas = screen.ReadCanvas();
    auto at = [&](int x, int y) { return canvas[y * 1024 + x]; };
    EXPECT_EQ(at(120, 120), 0xFF0000u);  // middle of the circle
    EXPECT_EQ(at(101, 101), 0x101010u);  // its bounding box's corner stays background
    EXPECT_EQ(at(350, 101), 0x0000FFu);  // within the line's width
    EXPECT_EQ(at(350, 106), 0x101010u);  // beyond it
    EXPECT_EQ(at(525, 110), 0x101010u);  // where the picture would run past its box
    EXPECT_EQ(at(610, 110), 0x00FFFFu);  // a missing picture leaves the box's colour
    EXPECT_EQ(quiet.lines.size(), 1u);   // and is reported once
    screen.Show(ui::Paint(desktop));
    EXPECT_EQ(quiet.lines.size(), 1u);
  }
  SDL_Quit();
}

}  // namespace

// A damaged bold font gives way to the next one installed: the menu's title, drawn bold, is
// still there whether the best file is cut in half, empty or not a font at all.
TEST(Render, ADamagedFontGivesWayToTheNextOne) {
  namespace fs = std::filesystem;
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  const fs::path folder = fs::temp_directory_path() / ("tulimora-damaged-fonts-" + std::to_string(::getpid()));
  const fs::path dejavu = "/usr/share/fonts/truetype/dejavu", liberation = "/usr/share/fonts/truetype/liberation";
  if (!fs::exists(dejavu / "DejaVuSans-Bold.ttf") || !fs::exists(liberation / "LiberationSans-Bold.ttf"))
    GTEST_SKIP() << "needs fonts-dejavu-core and fonts-liberation";
  const std::pair<const char*, std::function<std::string(const std::string&)>> damages[] = {
      {"cut in half", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"not a font", [](const std::string& whole) { return std::string(whole.size(), 'x'); }},
  };
  for (const auto& [damage, damaged] : damages) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* f : {"LiberationSans-Regular.ttf", "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"})
      fs::copy_file(liberation / f, folder / f);
    fs::copy_file(dejavu / "DejaVuSans-Bold.ttf", folder / "DejaVuSans-Bold.ttf");
    std::ifstream in(liberation / "LiberationSans-Bold.ttf", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(folder / "LiberationSans-Bold.ttf", std::ios::binary) << damaged(whole);

    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
      fakes::Session s;
      fakes::World& w = s.w;
      fakes::LogCapture log(false);
      platform::SdlScreen screen(TULIMORA_SOURCE_DIR "/media", true);
      screen.SetFontFolders({folder.string()});
      ASSERT_TRUE(screen.Open());
      s.Load();
      w.desktop.Show(*s.menu);
      screen.Show(ui::Paint(w.desktop));
      auto px = screen.ReadCanvas();
      int yellow = 0;
      for (int y = 104; y < 193; ++y)
        for (int x = 152; x < 865; ++x) yellow += px[y * 1024 + x] == 0xFFFF00;
      EXPECT_GT(yellow, 2000) << damage;
      const std::string named = (folder / "LiberationSans-Bold.ttf").string();
      EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                              [&](const std::string& l) { return l.find(named) != std::string::npos; }))
          << damage;
    }
    SDL_Quit();
  }
  fs::remove_all(folder);
}
