#include "ui/window.h"

#include "ui/desktop.h"

namespace ui {

Window::Window(Desktop& desktop, std::string n) : Control(Kind::Window, std::move(n)), desktop_(desktop) {
  rect = {0, 0, kCanvasWidth * kTwipsPerPixel, kCanvasHeight * kTwipsPerPixel};
  visible = false;
}

Window::~Window() = default;

Timer& Window::AddTimer(const std::string& name, int intervalMs, bool enabled) {
  timers_.push_back(std::make_unique<Timer>(desktop_.clock(), this, name, intervalMs, enabled));
  return *timers_.back();
}

void Window::SetFocus(Control& c) {
  if (c.window() != this || !c.CanTakeFocus()) return;
  // The window itself may still be hidden: focus is what it has when it is shown.
  for (const Control* p = &c; p != this; p = p->parent())
    if (!p->visible || !p->enabled) return;
  focus_ = &c;
}

}  // namespace ui
