#pragma once
#include "ui/geometry.h"

// The play area of the game screen, where every game lays out its board. Boards are drawn in
// pixels of it and kept in twips.
namespace games {

inline constexpr int kPx = ui::kTwipsPerPixel;  // twips in a pixel
inline constexpr int kAreaWidthPx = 937, kAreaHeightPx = 617;
inline constexpr int kAreaWidth = kAreaWidthPx * kPx, kAreaHeight = kAreaHeightPx * kPx;

}  // namespace games
