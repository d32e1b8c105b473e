#pragma once
#include <algorithm>
#include <cmath>
#include <span>

#include "ui/geometry.h"

namespace theme2 {

// The painter's picture, a little house in a meadow: one canvas drawn as layers
// (media/pics/t2/malir_*.png) on white paper: each region tinted with its
// paint, then the outlines. Each layer's file holds only the part it draws;
// the table says where that part lies on the canvas.
inline constexpr int kSceneWidthPx = 900, kSceneHeightPx = 440;

struct ScenePoint {
  double x, y;
};
struct SceneDisc {
  ScenePoint centre;
  double radius;
};

// A region's shape as the drawing (tools/media/svg/t2/malir.svg) gives it, in scene pixels: the
// inside of its outline, if it has one, and of each of its discs.
struct SceneRegion {
  const char* id;
  const char* layer;  // white where the region is, transparent elsewhere
  ui::Rect at;        // where the layer's picture lies on the canvas, in scene pixels
  ScenePoint aim;     // the middle of the region, where a child aims
  std::span<const ScenePoint> outline;
  std::span<const SceneDisc> discs;
};

struct SceneLayer {
  const char* layer;
  ui::Rect at;
};

namespace malir {
inline constexpr ScenePoint kStrecha[] = {{410, 40}, {590, 205}, {230, 205}};
inline constexpr ScenePoint kDvere[] = {{290, 240}, {372, 240}, {372, 350}, {290, 350}};
inline constexpr ScenePoint kOkno[] = {{420, 235}, {530, 235}, {530, 315}, {420, 315}};
// The chimney stands on the roof's right slope and ends on it.
inline constexpr ScenePoint kKomin[] = {{465, 6}, {555, 6}, {555, 172.92}, {465, 90.42}};
inline constexpr ScenePoint kPlot[] = {
    {620, 350},   {620, 258},   {635.5, 236}, {651, 258}, {666.5, 236}, {682, 258},   {697.5, 236},
    {713, 258},   {728.5, 236}, {744, 258},   {759.5, 236}, {775, 258}, {790.5, 236}, {806, 258},
    {821.5, 236}, {837, 258},   {852.5, 236}, {868, 258},   {868, 350}};
inline constexpr SceneDisc kSlunce[] = {{{790, 110}, 62}};
inline constexpr ScenePoint kTrava[] = {{4, 350}, {896, 350}, {896, 434}, {4, 434}};
// Eight round petals about the blossom's middle: the octagon where they meet, and each petal.
inline constexpr ScenePoint kKvetinaMiddle[] = {{92.9, 177.5},  {143.1, 177.5}, {178.5, 212.9}, {178.5, 263.1},
                                                {143.1, 298.5}, {92.9, 298.5},  {57.5, 263.1},  {57.5, 212.9}};
inline constexpr SceneDisc kKvetina[] = {{{118, 190}, 28}, {{151.94, 204.06}, 28}, {{166, 238}, 28},
                                         {{151.94, 271.94}, 28}, {{118, 286}, 28}, {{84.06, 271.94}, 28},
                                         {{70, 238}, 28}, {{84.06, 204.06}, 28}};
}  // namespace malir

inline constexpr SceneLayer kMalirOutlines{"pics/t2/malir_obrys.png", {2, 4, 896, 432}};
inline constexpr SceneRegion kMalirRegions[8] = {
    {"strecha", "pics/t2/malir_strecha.png", {230, 40, 360, 165}, {410, 150}, malir::kStrecha, {}},
    {"dvere", "pics/t2/malir_dvere.png", {290, 240, 82, 110}, {331, 295}, malir::kDvere, {}},
    {"okno", "pics/t2/malir_okno.png", {420, 235, 110, 80}, {450, 255}, malir::kOkno, {}},
    {"komin", "pics/t2/malir_komin.png", {465, 6, 90, 167}, {510, 50}, malir::kKomin, {}},
    {"plot", "pics/t2/malir_plot.png", {620, 236, 248, 114}, {744, 300}, malir::kPlot, {}},
    {"slunce", "pics/t2/malir_slunce.png", {728, 48, 124, 124}, {790, 110}, {}, malir::kSlunce},
    {"trava", "pics/t2/malir_trava.png", {4, 350, 892, 84}, {450, 392}, malir::kTrava, {}},
    {"kvetina", "pics/t2/malir_kvetina.png", {41, 161, 154, 154}, {118, 238}, malir::kKvetinaMiddle, malir::kKvetina},
};

// How far a point of the scene lies from a region: 0 on or inside it.
inline double Distance(const SceneRegion& r, ScenePoint p) {
  double best = HUGE_VAL;
  for (const SceneDisc& d : r.discs) best = std::min(best, std::max(0.0, std::hypot(p.x - d.centre.x, p.y - d.centre.y) - d.radius));
  const auto& o = r.outline;
  if (o.empty()) return best;
  bool inside = false;
  for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
    const ScenePoint a = o[j], b = o[i];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
  }
  return inside ? 0.0 : best;
}

}  // namespace theme2
