/*
 * Intersects two rectangles from the larger near edges and smaller far edges; no overlap gives
 * zero size.
 */
#include "ui/geometry.h"

#include <algorithm>

namespace ui {

Rect Rect::Intersect(const Rect& o) const {
  int l = std::max(left, o.left), t = std::max(top, o.top);
  int r = std::min(left + width, o.left + o.width), b = std::min(top + height, o.top + o.height);
  if (r <= l || b <= t) return {l, t, 0, 0};
  return {l, t, r - l, b - t};
}

}  // namespace ui
