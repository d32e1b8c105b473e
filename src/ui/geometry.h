/*
 * Defines the design canvas, twip-to-pixel rounding, and the rectangle, font and alignment values
 * that layout and painting share.
 */
#pragma once
#include <cstdint>
#include <string>

#include "ui/colors.h"

namespace ui {

// Layout units: 15 twips to a pixel of the 1024 x 768 design canvas.
constexpr int kTwipsPerPixel = 15;
constexpr int kCanvasWidth = 1024;
constexpr int kCanvasHeight = 768;

// Rounds to the nearest pixel, mirrored for negatives: 22 twips give (22+7)/15 = 1 and -22 give
// -1, while 23 give 2.
constexpr int ToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  // Half-open: a point on the right or bottom edge lies outside.
  bool Contains(int x, int y) const {
    return x >= left && y >= top && x < left + width && y < top + height;
  }
  Rect Intersect(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};


struct Font {
  std::string family = "Microsoft Sans Serif";
  double points = 8.25;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

enum class Align { Left, Center, Right };

}  // namespace ui
