#include "ui/paint.h"

#include <algorithm>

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
    if (!c.visible) return;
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
          Add({.type = DrawOp::Type::Picture, .rect = r, .picture = c.picture, .stretch = c.stretch}, parentClip);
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
