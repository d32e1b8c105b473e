#pragma once
#include <cstdint>

namespace ui {

// 0xRRGGBB
using Color = std::uint32_t;

// The named colours of the layouts, one name for one colour everywhere. The games and the
// rating board speak one colour language: green is right or completed, red is wrong or not
// completed, yellow is not yet judged or chosen.
namespace colors {
constexpr Color kBlack = 0x000000, kWhite = 0xFFFFFF, kButtonFace = 0xC0C0C0;
constexpr Color kGreen = 0x00FF00, kRed = 0xFF0000, kYellow = 0xFFFF00;
constexpr Color kDarkGreen = 0x008000;  // the menu's frames
constexpr Color kMagenta = 0xFF00FF, kOrange = 0xFF8000;
}  // namespace colors

}  // namespace ui
