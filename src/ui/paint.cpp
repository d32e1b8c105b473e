#include "ui/paint.h"

#include <algorithm>
#include <cstdint>

namespace ui {

namespace {

constexpr Color kDisabledText = 0x808080;
constexpr Color kShadow = 0x404040;

// A caption wraps where its container cuts the label off, so no word is lost at the edge.
Rect TextArea(Rect r, const Rect& clip) {
  r.width = std::max(1, std::min(r.width, clip.left + clip.width - r.left));
  return r;
}

struct Painter {
  std::vector<DrawOp> ops;
  const ui::Control* held = nullptr;

  void Add(DrawOp op, const Rect& clip) {
    op.clip = clip;
    if (clip.width > 0 && clip.height > 0) ops.push_back(std::move(op));
  }

  void Control(const ui::Control& c, int ox, int oy, const Rect& parentClip) {
    // A window is painted as it looks when shown, also before it is.
    if (!c.visible && c.kind != Kind::Window) return;
    Rect r{ToPixels(ox + c.rect.left), ToPixels(oy + c.rect.top), ToPixels(c.rect.width),
           ToPixels(c.rect.height)};
    switch (c.kind) {
      case Kind::Window:
        break;
      case Kind::Label:
      case Kind::TextBox:
        if (!c.transparent || c.kind == Kind::TextBox)
          Add({.type = DrawOp::Type::Fill, .rect = r, .color = c.backColor}, parentClip);
        if (!c.caption.empty())
          Add({.type = DrawOp::Type::Text, .rect = TextArea(r, parentClip), .color = c.foreColor,
               .text = c.caption, .font = c.font, .align = c.align},
              parentClip);
        if (c.border) Add({.type = DrawOp::Type::Border, .rect = r, .color = colors::kBlack}, parentClip);
        break;
      case Kind::Image:
        if (!c.picture.empty())
          Add({.type = DrawOp::Type::Picture, .rect = r, .picture = c.picture, .stretch = c.stretch, .tint = c.tint},
              parentClip);
        break;
      case Kind::Shape:
        if (c.shape == ShapeForm::Circle)
          Add({.type = DrawOp::Type::Circle, .rect = r, .color = c.fillColor, .outline = c.border,
               .line = c.foreColor},
              parentClip);
        else
          Add({.type = DrawOp::Type::Fill, .rect = r, .color = c.fillColor}, parentClip);
        break;
      case Kind::Line:
        Add({.type = DrawOp::Type::Line, .rect = r, .color = c.foreColor, .x2 = ToPixels(ox + c.x2),
             .y2 = ToPixels(oy + c.y2), .width = c.lineWidth},
            parentClip);
        break;
      case Kind::Button: {
        // Only the button's own flag greys it: a frame that takes no clicks (the help strip's
        // picture of the control bar) shows its buttons as they are.
        const bool on = c.enabled;
        const bool down = &c == held;
        Add({.type = DrawOp::Type::Fill, .rect = r, .color = c.backColor}, parentClip);
        Add({.type = DrawOp::Type::Bevel, .rect = r, .color = kShadow, .sunken = down}, parentClip);
        // A button held down shows its face pressed in: bevel inverted, content a pixel lower.
        Rect inner{r.left + 2 + down, r.top + 2 + down, r.width - 4, r.height - 4};
        Rect clip = parentClip.Intersect(inner);
        if (!c.picture.empty())
          Add({.type = DrawOp::Type::Picture, .rect = inner, .picture = c.picture, .centred = true, .dim = !on}, clip);
        else if (!c.caption.empty())
          Add({.type = DrawOp::Type::Text, .rect = inner, .color = on ? c.foreColor : kDisabledText,
               .text = c.caption, .font = c.font, .align = Align::Center, .middle = true},
              clip);
        break;
      }
      case Kind::PictureBox:
      case Kind::Frame:
        Add({.type = DrawOp::Type::Fill, .rect = r, .color = c.backColor}, parentClip);
        if (!c.picture.empty())
          Add({.type = DrawOp::Type::Picture, .rect = r, .picture = c.picture}, parentClip.Intersect(r));
        break;
    }
    if (c.IsContainer()) {
      Rect clip = c.kind == Kind::Window ? parentClip : parentClip.Intersect(r);
      for (const ui::Control* child : c.PaintOrder())
        Control(*child, ox + c.rect.left, oy + c.rect.top, clip);
    }
    if (c.border && (c.kind == Kind::PictureBox || c.kind == Kind::Frame))
      Add({.type = DrawOp::Type::Border, .rect = r, .color = colors::kBlack}, parentClip);
  }
};

}  // namespace

std::vector<DrawOp> PaintWindow(const Window& w, const Control* held) {
  Painter p;
  p.held = held;
  Rect screen{0, 0, kCanvasWidth, kCanvasHeight};
  p.Add({.type = DrawOp::Type::Fill, .rect = screen, .color = w.backColor}, screen);
  p.Control(w, 0, 0, screen);
  return std::move(p.ops);
}

std::vector<DrawOp> Paint(const Desktop& desktop) {
  if (const Window* w = desktop.Active()) return PaintWindow(*w, desktop.held());
  return {DrawOp{.type = DrawOp::Type::Fill, .rect = {0, 0, kCanvasWidth, kCanvasHeight},
                 .clip = {0, 0, kCanvasWidth, kCanvasHeight}, .color = colors::kBlack}};
}

}  // namespace ui

namespace ui {

namespace {

// Beyond this many edits between two lists the screen has changed as a whole (another window,
// a new game), and matching the steps one by one would cost more than it saves.
constexpr int kMostEdits = 96;
// Beyond this many changed steps their areas are not worth joining one by one.
constexpr size_t kMostPieces = 64;
// Two areas are drawn as one when that paints at most this many pixels more: each area walks
// every step again and is sent to the screen on its own.
constexpr std::int64_t kJoinSlack = 48 * 48;

std::int64_t Area(const Rect& r) { return std::int64_t{r.width} * r.height; }

Rect Bound(const Rect& a, const Rect& b) {
  const int l = std::min(a.left, b.left), t = std::min(a.top, b.top);
  const int r = std::max(a.left + a.width, b.left + b.width), btm = std::max(a.top + a.height, b.top + b.height);
  return {l, t, r - l, btm - t};
}

// Marks the steps of a longest sequence that `a` and `b` share in the same order (Myers' greedy
// diff, in time proportional to the lengths times the number of edits). False, marking
// nothing, when more than kMostEdits edits would be needed.
bool MatchSteps(const DrawOp* a, int n, const DrawOp* b, int m, std::vector<bool>& keptA,
                std::vector<bool>& keptB) {
  const int most = std::min(n + m, kMostEdits);
  const int mid = most + 1;  // index of diagonal 0
  std::vector<int> v(2 * most + 3, 0);
  std::vector<std::vector<int>> rounds;  // v as each round found it
  for (int d = 0; d <= most; ++d) {
    rounds.push_back(v);
    for (int k = -d; k <= d; k += 2) {
      const bool down = k == -d || (k != d && v[mid + k - 1] < v[mid + k + 1]);
      int x = down ? v[mid + k + 1] : v[mid + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && a[x] == b[y]) ++x, ++y;
      v[mid + k] = x;
      if (x < n || y < m) continue;
      // Walk the edits back from the end, marking the shared runs between them.
      for (int e = d; e > 0; --e) {
        const std::vector<int>& w = rounds[e];
        const int kk = x - y;
        const bool wasDown = kk == -e || (kk != e && w[mid + kk - 1] < w[mid + kk + 1]);
        const int prevK = wasDown ? kk + 1 : kk - 1;
        const int prevX = w[mid + prevK];
        const int runX = wasDown ? prevX : prevX + 1;
        while (x > runX) keptA[--x] = true, keptB[--y] = true;
        x = prevX;
        y = prevX - prevK;
      }
      while (x > 0) keptA[--x] = true, keptB[--y] = true;
      return true;
    }
  }
  return false;
}

// Joins overlapping and nearby areas, then the closest pairs until at most `most` are left.
std::vector<Rect> Join(std::vector<Rect> areas, size_t most) {
  if (areas.size() > kMostPieces) {
    Rect all = areas.front();
    for (const Rect& r : areas) all = Bound(all, r);
    return {all};
  }
  auto waste = [](const Rect& a, const Rect& b) {
    return Area(Bound(a, b)) - Area(a) - Area(b) + Area(a.Intersect(b));
  };
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < areas.size() && !joined; ++i)
      for (size_t j = i + 1; j < areas.size() && !joined; ++j)
        if (waste(areas[i], areas[j]) <= kJoinSlack) {
          areas[i] = Bound(areas[i], areas[j]);
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
  }
  while (areas.size() > std::max<size_t>(most, 1)) {
    size_t bi = 0, bj = 1;
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size(); ++j)
        if (waste(areas[i], areas[j]) < waste(areas[bi], areas[bj])) bi = i, bj = j;
    areas[bi] = Bound(areas[bi], areas[bj]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  return areas;
}

}  // namespace

std::vector<Rect> ChangedAreas(const std::vector<DrawOp>& before, const std::vector<DrawOp>& after,
                               const StepExtent& extent, size_t most) {
  const size_t nb = before.size(), na = after.size();
  size_t head = 0, tail = 0;
  while (head < nb && head < na && before[head] == after[head]) ++head;
  while (tail < nb - head && tail < na - head && before[nb - 1 - tail] == after[na - 1 - tail]) ++tail;
  const int n = static_cast<int>(nb - head - tail), m = static_cast<int>(na - head - tail);
  std::vector<bool> keptA(n), keptB(m);
  MatchSteps(before.data() + head, n, after.data() + head, m, keptA, keptB);
  std::vector<Rect> areas;
  auto add = [&](const DrawOp& op) {
    if (Rect r = extent(op); r.width > 0 && r.height > 0) areas.push_back(r);
  };
  for (int i = 0; i < n; ++i)
    if (!keptA[i]) add(before[head + i]);
  for (int j = 0; j < m; ++j)
    if (!keptB[j]) add(after[head + j]);
  return Join(std::move(areas), most);
}

}  // namespace ui
