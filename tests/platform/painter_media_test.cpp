// The painter's layers as the program places them, against the shapes it judges drops by.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/module1.h"
#include "theme2/malir_scene.h"

namespace {

struct Layer {
  int w = 0, h = 0;
  std::vector<Uint8> alpha;
  bool Read(const char* path) {
    SDL_Surface* loaded = IMG_Load(shell::LocalPath(TULIMORA_SOURCE_DIR "/media", path).c_str());
    if (!loaded) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    w = s->w, h = s->h;
    alpha.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) alpha[size_t(y) * w + x] = static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3];
    SDL_FreeSurface(s);
    return true;
  }
  // The layer's cover at a pixel of the scene, clear outside its picture.
  bool Painted(const ui::Rect& at, int x, int y) const {
    x -= at.left, y -= at.top;
    return x >= 0 && y >= 0 && x < w && y < h && alpha[size_t(y) * w + x] >= 128;
  }
};

bool Inside(const theme2::SceneRegion& r, double x, double y) { return theme2::Distance(r, {x, y}) == 0.0; }

// Each layer is the picture of its region's shape, placed where the table says: every pixel
// of the scene is painted exactly where the shape is, but on its outline's anti-aliased edge.
TEST(PainterMedia, EveryLayerPaintsItsRegionsShapeWhereTheTablePutsIt) {
  for (const auto& r : theme2::kMalirRegions) {
    SCOPED_TRACE(r.id);
    Layer layer;
    ASSERT_TRUE(layer.Read(r.layer)) << IMG_GetError();
    EXPECT_EQ(layer.w, r.at.width);
    EXPECT_EQ(layer.h, r.at.height);
    int painted = 0, wrong = 0;
    for (int y = 0; y < theme2::kSceneHeightPx; ++y)
      for (int x = 0; x < theme2::kSceneWidthPx; ++x) {
        const bool in = Inside(r, x + 0.5, y + 0.5);
        painted += layer.Painted(r.at, x, y);
        if (layer.Painted(r.at, x, y) == in) continue;
        const bool edge = Inside(r, x - 0.5, y - 0.5) != in || Inside(r, x + 1.5, y - 0.5) != in ||
                          Inside(r, x - 0.5, y + 1.5) != in || Inside(r, x + 1.5, y + 1.5) != in;
        if (!edge && ++wrong <= 5) ADD_FAILURE() << "the layer and the shape differ at " << x << "," << y;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(painted, 3000);
  }
}

// The paint judged at the pointer reaches each part from anywhere on it, and each part is a
// hand's width at least: a 60 px square fits inside every shape.
TEST(PainterMedia, EveryPartHoldsA60PixelSquareAroundTheMiddleAChildAimsAt) {
  for (const auto& r : theme2::kMalirRegions) {
    bool fits = false;
    for (int dy = -30; dy <= 30 && !fits; dy += 2)
      for (int dx = -30; dx <= 30 && !fits; dx += 2) {
        const double x = r.aim.x + dx, y = r.aim.y + dy;
        bool all = true;
        for (double py = y - 30; py <= y + 30 && all; py += 2)
          for (double px = x - 30; px <= x + 30 && all; px += 2) all = Inside(r, px, py);
        fits = all;
      }
    EXPECT_TRUE(fits) << r.id;
  }
}

}  // namespace
