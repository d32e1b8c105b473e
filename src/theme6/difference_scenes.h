#pragma once
#include "ui/geometry.h"

namespace theme6 {

// The two scene pairs of "Najdi rozdíl": each right picture differs from its left one in
// exactly four places, easiest first.
inline constexpr int kSceneSizePx = 440;

struct Difference {
  const char* what;
  ui::Rect spot;  // scene pixels, the same on both pictures
};

struct DifferenceScene {
  const char* left;
  const char* right;
  Difference d[4];
};

inline constexpr DifferenceScene kScenes[2] = {
    {"pics/t6/pokoj_a.png", "pics/t6/pokoj_b.png",
     {{"kočka", {20, 300, 120, 110}}, {"lampa", {300, 40, 100, 140}}, {"obraz", {150, 40, 110, 100}}, {"knihy", {280, 260, 120, 100}}}},
    {"pics/t6/hriste_a.png", "pics/t6/hriste_b.png",
     {{"skluzavka", {20, 200, 160, 200}}, {"míč", {260, 330, 100, 100}}, {"slunce", {320, 20, 110, 110}}, {"ptáček", {40, 30, 100, 100}}}},
};

}  // namespace theme6
