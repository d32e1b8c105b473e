/*
 * Owns the windows in z-order, last on top, and routes pointer, key, text and timer events to the
 * topmost visible, undiscarded one, converting pixels to twips first. Discard only marks a window
 * and stops its timers; most events end with Collect, which erases marked windows and clears
 * pressed_, dragging_ and lastActive_ when they point into one.
 */
#include "ui/desktop.h"

#include <algorithm>

namespace ui {

Desktop::Desktop() = default;
Desktop::~Desktop() {
  // Halting first keeps any timer from firing while the windows are destroyed.
  clock_.Halt();
  windows_.clear();
}

void Desktop::Show(Window& w) {
  if (w.discarded_) return;
  ++generation_;
  const bool was = w.visible;
  w.visible = true;
  if (!was && onVisibility) onVisibility(w, true);
  auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& p) { return p.get() == &w; });
  // Showing also raises the window to the top.
  if (it != windows_.end()) std::rotate(it, it + 1, windows_.end());
  NoteActive();
}

void Desktop::Hide(Window& w) {
  ++generation_;
  const bool was = w.visible;
  w.visible = false;
  if (was && onVisibility) onVisibility(w, false);
  NoteActive();
}

void Desktop::Discard(Window& w) {
  // onVisibility and the discard count act only on the first discard, so discarding twice changes
  // nothing more.
  if (w.visible && !w.discarded_ && onVisibility) onVisibility(w, false);
  if (!w.discarded_) ++discards_;
  w.visible = false;
  w.discarded_ = true;
  for (auto& t : w.timers_) t->SetEnabled(false);
  NoteActive();
}

void Desktop::DiscardAll() {
  for (size_t i = 0; i < windows_.size(); ++i) Discard(*windows_[i]);
}

Window* Desktop::Find(const std::string& name) const {
  for (const auto& w : windows_)
    if (!w->discarded_ && w->name == name) return w.get();
  return nullptr;
}

Window* Desktop::Active() const {
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
    if ((*it)->visible && !(*it)->discarded_) return it->get();
  return nullptr;
}

void Desktop::NoteActive() {
  Window* a = Active();
  if (a == lastActive_) return;
  lastActive_ = a;
  // onActivate runs only when the topmost window changes, and not after a halt.
  if (a && a->onActivate && !halted()) a->onActivate();
}

namespace {

Control* HitIn(Control& container, int x, int y) {
  auto order = container.PaintOrder();
  // Topmost first, so the control drawn last wins the point.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Control* c = *it;
    if (!c->visible || c->kind == Kind::Line || !c->rect.Contains(x, y)) continue;
    if (!c->enabled) continue;  // disabled: the click goes to what lies beneath
    if (c->IsContainer()) {
      // The point is shifted into the container's frame; when none of its children is hit, the
      // container itself is returned.
      if (Control* inner = HitIn(*c, x - c->rect.left, y - c->rect.top)) return inner;
    }
    return c;
  }
  return nullptr;
}

}  // namespace

Control* Desktop::HitTest(int x, int y) const {
  Window* w = Active();
  if (!w || !w->enabled) return nullptr;
  int tx = x * kTwipsPerPixel, ty = y * kTwipsPerPixel;
  if (Control* c = HitIn(*w, tx, ty)) return c;
  // A point on no control goes to the window itself.
  return w;
}

void Desktop::MouseDown(int x, int y, MouseButton b) {
  if (halted()) return;
  ++generation_;
  pressed_ = HitTest(x, y);
  heldInside_ = true;
  if (pressed_ && pressed_->CanTakeFocus())
    if (Window* w = pressed_->window()) w->SetFocus(*pressed_);
  // Only a left press on a control with onPress starts a drag; that control then gets every move
  // until the release.
  dragging_ = pressed_ && b == MouseButton::Left && pressed_->onPress ? pressed_ : nullptr;
  if (dragging_) dragging_->onPress(x * kTwipsPerPixel, y * kTwipsPerPixel);
  Collect();
}

void Desktop::MouseUp(int x, int y, MouseButton b) {
  if (halted()) return;
  ++generation_;
  if (Control* dragged = dragging_) {
    dragging_ = nullptr;
    if (dragged->onRelease && !dragged->window()->discarded()) dragged->onRelease(x * kTwipsPerPixel, y * kTwipsPerPixel);
    // Nothing more is delivered if the release handler halted the desktop.
    if (halted()) return;
  }
  Control* target = HitTest(x, y);
  Control* pressed = pressed_;
  pressed_ = nullptr;
  heldInside_ = false;
  // A release goes to the control under the point, or to the nearest container that listens.
  for (Control* c = target; c; c = c->parent()) {
    if (c->onMouseUp) {
      int ox, oy;
      c->WindowOrigin(ox, oy);
      c->onMouseUp(b, x * kTwipsPerPixel - ox, y * kTwipsPerPixel - oy);
      break;
    }
  }
  // A click needs press and release on the same control, which must still be visible, enabled and
  // in an undiscarded window.
  if (!halted() && target && target == pressed && target->onClick && target->ReallyVisible() &&
      target->ReallyEnabled() && !target->window()->discarded())
    target->onClick();
  Collect();
}

void Desktop::MouseMove(int x, int y) {
  if (!pressed_ || halted()) return;
  if (dragging_ && dragging_->onDrag && !dragging_->window()->discarded()) {
    ++generation_;
    dragging_->onDrag(x * kTwipsPerPixel, y * kTwipsPerPixel);
    Collect();
    return;
  }
  // Without a drag, moves only track whether the pointer is still over the pressed control,
  // bumping generation_ on each change.
  const bool inside = HitTest(x, y) == pressed_;
  if (inside != heldInside_) {
    heldInside_ = inside;
    ++generation_;
  }
}

void Desktop::KeyDown(int keyCode) {
  if (halted()) return;
  ++generation_;
  Window* w = Active();
  if (!w) return;
  // Esc goes only to onEscape when there is one; onKeyDown does not see it.
  if (keyCode == keys::kEscape && w->onEscape) {
    w->onEscape();
    Collect();
    return;
  }
  if (w->onKeyDown) w->onKeyDown(keyCode);
  // Enter or Space clicks the focused button, unless the key handler halted, discarded or covered
  // the window.
  if (!halted() && !w->discarded_ && Active() == w && (keyCode == keys::kEnter || keyCode == keys::kSpace)) {
    Control* f = w->focus_;
    if (f && f->kind == Kind::Button && f->ReallyVisible() && f->ReallyEnabled() && f->onClick)
      f->onClick();
  }
  Collect();
}

void Desktop::TextInput(const std::string& text) {
  if (halted()) return;
  ++generation_;
  Window* w = Active();
  if (w && w->onTextInput) w->onTextInput(text);
  Collect();
}

void Desktop::Advance(std::int64_t ms) {
  if (halted()) return;
  clock_.Advance(ms);
  Collect();
}

void Desktop::Halt() {
  clock_.Halt();
  ++generation_;
}

void Desktop::CloseAll() {
  pressed_ = dragging_ = nullptr;
  lastActive_ = nullptr;
  // The topmost first, as they were made the other way round.
  while (!windows_.empty()) windows_.pop_back();
}

void Desktop::Collect() {
  for (auto it = windows_.begin(); it != windows_.end();) {
    if ((*it)->discarded_) {
      Window* dead = it->get();
      if (pressed_ && pressed_->window() == dead) pressed_ = nullptr;
      if (dragging_ && dragging_->window() == dead) dragging_ = nullptr;
      if (lastActive_ == dead) lastActive_ = nullptr;
      it = windows_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace ui
