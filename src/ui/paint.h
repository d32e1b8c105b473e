#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/desktop.h"
#include "ui/geometry.h"

namespace ui {

// One drawing step in canvas pixels, clipped to `clip`. The screen is a pure function of the
// control tree: Paint() turns the active window into these steps, and the SDL layer draws them.
struct DrawOp {
  enum class Type { Fill, Border, Bevel, Text, Picture, Circle, Line };
  Type type = Type::Fill;
  Rect rect;
  Rect clip;
  Color color = 0;
  bool outline = false;  // circles: a one-pixel ring in `line`
  Color line = 0;
  // Text
  std::string text;
  Font font;
  Align align = Align::Left;
  bool middle = false;  // vertically centred (button captions)
  bool sunken = false;  // bevels: a button held down
  // Pictures
  std::string picture;
  bool stretch = false;
  bool centred = false;  // button pictures: centred, shrunk to fit when larger
  bool dim = false;      // disabled look
  Color tint = colors::kWhite;  // every colour multiplied by this; white leaves it as it is
  // Lines
  int x2 = 0, y2 = 0, width = 1;
  bool operator==(const DrawOp&) const = default;
};

std::vector<DrawOp> Paint(const Desktop& desktop);
// The window as it looks when shown, whether it is shown yet or not.
std::vector<DrawOp> PaintWindow(const Window& window, const Control* held = nullptr);

// The canvas pixels a step may change; empty when it draws nothing. Only the drawing layer
// knows the size of a picture or of a line of text, so it tells.
using StepExtent = std::function<Rect(const DrawOp&)>;

// Where the canvas painted by `after` may differ from the one painted by `before`: the extents
// of the steps that the two lists do not share in the same order. Every other pixel is reached
// by the same steps in the same order in both, so it comes out the same. Overlapping and
// nearby areas are joined, and at most `most` areas are returned.
std::vector<Rect> ChangedAreas(const std::vector<DrawOp>& before, const std::vector<DrawOp>& after,
                               const StepExtent& extent, size_t most = 8);

}  // namespace ui
