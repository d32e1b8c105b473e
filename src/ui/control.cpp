/*
 * Builds and queries the control tree, in which each container owns its children and their vector
 * order is the z-order, last on top. Lookups walk up through parent_ for window, visibility,
 * enabled state and origin, or down depth-first for Find.
 */
#include "ui/control.h"

#include <algorithm>

#include "ui/window.h"

namespace ui {

Control::Control(Kind k, std::string n, int i) : kind(k), name(std::move(n)), index(i) {}
Control::~Control() = default;

Window* Control::window() {
  Control* c = this;
  while (c->parent_) c = c->parent_;
  // A tree whose root is not a window gives nullptr.
  return c->kind == Kind::Window ? static_cast<Window*>(c) : nullptr;
}

std::vector<Control*> Control::PaintOrder() const {
  std::vector<Control*> order;
  for (const auto& c : children_)
    if (!c->IsWindowed()) order.push_back(c.get());
  for (const auto& c : children_)
    if (c->IsWindowed()) order.push_back(c.get());
  return order;
}

Control& Control::Add(Kind k, const std::string& n, Rect r, int i) {
  auto c = std::make_unique<Control>(k, n, i);
  c->rect = r;
  c->parent_ = this;
  // Labels and text boxes start white instead of the button-face grey.
  if (k == Kind::Label || k == Kind::TextBox) c->backColor = colors::kWhite;
  children_.push_back(std::move(c));
  return *children_.back();
}

Control& Control::Text(std::string text, Color fore, Font textFont, Align alignment, bool transparentBack) {
  caption = std::move(text);
  foreColor = fore;
  font = std::move(textFont);
  align = alignment;
  transparent = transparentBack;
  return *this;
}

void Control::BringToFront() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [this](const auto& p) { return p.get() == this; });
  // Rotating moves this control to the end, on top of its siblings, and keeps the others' order.
  std::rotate(it, it + 1, sib.end());
}

bool Control::ReallyVisible() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible) return false;
  return true;
}

bool Control::ReallyEnabled() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->enabled) return false;
  return true;
}

void Control::WindowOrigin(int& x, int& y) const {
  x = 0;
  y = 0;
  // The loop stops below the root, so the window's own rect never counts.
  for (const Control* c = this; c && c->parent_; c = c->parent_) {
    x += c->rect.left;
    y += c->rect.top;
  }
}

Control* Control::Find(const std::string& n, int i) {
  for (auto& c : children_) {
    // Depth-first, so a match in an earlier subtree wins over a later sibling.
    if (c->name == n && c->index == i) return c.get();
    if (Control* f = c->Find(n, i)) return f;
  }
  return nullptr;
}

}  // namespace ui
