#pragma once
#include "ui/geometry.h"

namespace theme6 {

// Game 6.4 "Najdi rozdíl": two scenes, each a pair of pictures
// (media/pics/t6/*_a.png left, *_b.png right, 440 x 440, opaque) that differ in
// exactly four places and nowhere else, from the easiest to find to the
// hardest: an object missing, a colour changed, a colour or a count changed, a
// small detail.
inline constexpr int kSceneSizePx = 440;

struct Difference {
  const char* what;  // what differs, named as in the drawing
  ui::Rect spot;     // in scene pixels, the same on both pictures: a click here finds it
};

struct DifferenceScene {
  const char* left;
  const char* right;
  Difference d[4];
};

// The spots are the rectangles written in the drawings
// (tools/media/svg/t6/pokoj.svg, hriste.svg), each at least 90 x 90 around its
// difference and none overlapping another; check.sh fails when the two
// tables differ, or when the pictures differ anywhere outside the four spots
// or not inside each of them.
inline constexpr DifferenceScene kScenes[2] = {
    {"pics/t6/pokoj_a.png",
     "pics/t6/pokoj_b.png",
     {
         {"lampa", {196, 170, 96, 96}},    // the lamp on the bedside table is missing
         {"obraz", {28, 38, 124, 94}},     // the boat in the picture: red sails, then white
         {"knihy", {284, 76, 100, 92}},    // five books on the shelf, then four
         {"kocka", {284, 298, 134, 120}},  // the cat has lost its tail
     }},
    {"pics/t6/hriste_a.png",
     "pics/t6/hriste_b.png",
     {
         {"mrak", {134, 22, 178, 90}},          // the big cloud beside the sun is missing
         {"skluzavka", {104, 150, 162, 186}},   // the slide: red, then blue
         {"mic", {280, 342, 92, 92}},           // the ball: yellow, then violet
         {"ptacek", {274, 154, 92, 92}},        // the bird on the branch looks the other way
     }},
};

}  // namespace theme6
