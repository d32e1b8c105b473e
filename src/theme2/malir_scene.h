#pragma once
#include "ui/geometry.h"

namespace theme2 {

// The painter's picture, a little house in a meadow: one canvas drawn as layers
// (media/pics/t2/malir_*.png), the paper, then each region tinted with its
// paint, then the outlines.
inline constexpr int kSceneWidthPx = 900, kSceneHeightPx = 440;

struct SceneRegion {
  const char* id;
  const char* layer;  // white where the region is, transparent elsewhere
  ui::Rect spot;      // in scene pixels: a pot dropped with its centre here paints this region
};

// The spots are the rectangles the drawing (tools/media/svg/t2/malir.svg) was
// made around, each inside its region's shape and none overlapping another;
// check.sh fails when the two tables differ.
inline constexpr SceneRegion kMalirRegions[8] = {
    {"strecha", "pics/t2/malir_strecha.png", {324, 130, 172, 70}},
    {"dvere", "pics/t2/malir_dvere.png", {293, 243, 76, 104}},
    {"okno", "pics/t2/malir_okno.png", {423, 238, 104, 74}},
    {"komin", "pics/t2/malir_komin.png", {468, 9, 84, 79}},
    {"plot", "pics/t2/malir_plot.png", {623, 262, 242, 84}},
    {"slunce", "pics/t2/malir_slunce.png", {749, 69, 82, 82}},
    {"trava", "pics/t2/malir_trava.png", {8, 354, 884, 78}},
    {"kvetina", "pics/t2/malir_kvetina.png", {74, 194, 88, 88}},
};

}  // namespace theme2
