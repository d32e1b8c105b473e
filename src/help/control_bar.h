#pragma once
#include <array>

#include "ui/control.h"

namespace help {

// The buttons of the game screen's control bar, left to right, at the top of the bar. The help
// tour draws its picture of the bar from the same rows, so the two always look alike.
struct BarButton {
  const char* name;
  int left, width, height;  // twips
  ui::Color face;
  const char* picture;
};

constexpr int kBarButtonTop = 240;
// The written instruction between Repeat and New game.
inline constexpr ui::Rect kInstructionPlace{2520, kBarButtonTop, 8535, 615};
inline constexpr std::array<BarButton, 7> kControlBar{{
    {"Command2", 120, 855, 615, ui::colors::kGreen, "controls/door.png"},         // start
    {"helpy", 1080, 615, 615, ui::colors::kYellow, "controls/question.png"},      // help tour
    {"Command3", 1800, 615, 615, ui::colors::kYellow, "controls/mouth.png"},      // repeat
    {"ngame", 11160, 615, 615, ui::colors::kOrange, "controls/scissors.png"},     // new game
    {"Command5", 11880, 615, 615, ui::colors::kMagenta, "controls/back.png"},     // back to the menu
    {"cvyhod", 12600, 615, 615, ui::colors::kMagenta, "controls/rating.png"},     // rating board
    {"Command4", 13320, 615, 615, ui::colors::kRed, "controls/bell.png"},         // end
}};

// Adds the bar's buttons to a frame, in the order of the table.
inline std::array<ui::Control*, kControlBar.size()> AddBarButtons(ui::Control& frame) {
  std::array<ui::Control*, kControlBar.size()> out{};
  for (size_t i = 0; i < kControlBar.size(); ++i) {
    const BarButton& b = kControlBar[i];
    ui::Control& c = frame.Add(ui::Kind::Button, b.name, {b.left, kBarButtonTop, b.width, b.height});
    c.backColor = b.face;
    c.picture = b.picture;
    out[i] = &c;
  }
  return out;
}

}  // namespace help
