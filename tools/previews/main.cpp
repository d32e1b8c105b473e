// Makes the menu's previews of every game in the catalog from the games themselves: each game is played
// in the program's core to a moment that shows it, its screen is drawn by the program's own SDL
// layer on the dummy video driver, and the part of the screen that holds the game is scaled
// down, whole, to the width of the menu's preview box and written as PNG; the few rows the box
// is taller are the window's own colour.
//
// usage: tulimora_previews MEDIA_FOLDER OUT_FOLDER
// writes OUT_FOLDER/gamTG.png for theme T (two digits) and game G
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "moments.h"
#include "platform/sdl_screen.h"
#include "ui/paint.h"

namespace {

// The preview boxes hra1 .. hra4 of the menu, in pixels.
constexpr int kPreviewWidth = 601;
constexpr int PreviewHeight(int game) { return game == 1 ? 453 : 457; }

struct Image {
  int width = 0, height = 0;
  std::vector<double> rgb;  // three values a pixel, row by row
};

// Every source pixel counts in proportion to the part of it an output pixel covers, so thin
// lines and text fade rather than vanish or flicker as a plain sample would make them.
Image ScaleDown(const std::vector<std::uint32_t>& canvas, double left, double top, double width, double height,
                int outWidth, int outHeight) {
  auto weights = [](double from, double size, int out, int i) {
    const double a = from + size * i / out, b = from + size * (i + 1) / out;
    std::vector<std::pair<int, double>> w;
    for (int p = static_cast<int>(std::floor(a)); p < b; ++p) {
      const double part = std::min<double>(p + 1, b) - std::max<double>(p, a);
      if (part > 0) w.emplace_back(p, part / (b - a));
    }
    return w;
  };
  Image out{outWidth, outHeight, std::vector<double>(static_cast<size_t>(outWidth) * outHeight * 3)};
  for (int j = 0; j < outHeight; ++j) {
    const auto rows = weights(top, height, outHeight, j);
    for (int i = 0; i < outWidth; ++i) {
      const auto cols = weights(left, width, outWidth, i);
      double sum[3] = {0, 0, 0};
      for (const auto& [y, wy] : rows)
        for (const auto& [x, wx] : cols) {
          const std::uint32_t p = canvas[static_cast<size_t>(y) * ui::kCanvasWidth + x];
          sum[0] += wx * wy * ((p >> 16) & 0xFF);
          sum[1] += wx * wy * ((p >> 8) & 0xFF);
          sum[2] += wx * wy * (p & 0xFF);
        }
      for (int c = 0; c < 3; ++c) out.rgb[(static_cast<size_t>(j) * outWidth + i) * 3 + c] = sum[c];
    }
  }
  return out;
}

// The picture in the middle of a taller one, on the given colour.
Image Framed(const Image& picture, int height, std::uint32_t colour) {
  Image out{picture.width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < picture.width; ++x)
      for (int c = 0; c < 3; ++c) out.rgb.push_back((colour >> (16 - 8 * c)) & 0xFF);
  const int top = (height - picture.height) / 2;
  std::copy(picture.rgb.begin(), picture.rgb.end(), out.rgb.begin() + static_cast<std::ptrdiff_t>(top) * picture.width * 3);
  return out;
}

bool WritePng(const Image& image, const std::string& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 24, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  for (int y = 0; y < image.height; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < image.width * 3; ++x)
      row[x] = static_cast<Uint8>(std::lround(std::clamp(image.rgb[static_cast<size_t>(y) * image.width * 3 + x], 0.0, 255.0)));
  }
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s MEDIA_FOLDER OUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string media = argv[1], out = argv[2];
  // The software renderer on the dummy driver gives the same pixels at every run.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "tulimora_previews: %s\n", SDL_GetError());
    return 1;
  }
  int status = 0;
  {
    platform::SdlScreen screen(media, true);
    if (!screen.Open()) return 1;
    try {
      for (const games::CatalogRow& row : games::Catalog()) {
        const int game = row.game;
        const auto session = previews::PlayToMoment(row, media);
        screen.Draw(ui::Paint(session->desktop()));
        const auto canvas = screen.ReadCanvas();
        const int h = PreviewHeight(game);
        const int scaledHeight = (ui::kCanvasHeight * kPreviewWidth + ui::kCanvasWidth / 2) / ui::kCanvasWidth;
        const Image scaled = ScaleDown(canvas, 0, 0, ui::kCanvasWidth, ui::kCanvasHeight, kPreviewWidth, scaledHeight);
        const Image preview = Framed(scaled, h, canvas.front());
        const std::string file = out + "/" + games::PreviewName(row.theme, game) + ".png";
        if (!WritePng(preview, file)) {
          std::fprintf(stderr, "tulimora_previews: cannot write %s: %s\n", file.c_str(), IMG_GetError());
          status = 1;
        }
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "tulimora_previews: %s\n", e.what());
      status = 1;
    }
  }
  SDL_Quit();
  return status;
}
