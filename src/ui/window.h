#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/clock.h"
#include "ui/control.h"

namespace ui {

class Desktop;

// Key codes as the screens name them.
namespace keys {
constexpr int kEnter = 13, kEscape = 27, kSpace = 32, kTab = 9, kBackspace = 8;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
}

// A borderless full-screen window: a container at the top of its controls, with its own timers.
// Key presses reach the window before its focused control (key preview), so Esc works anywhere.
class Window : public Control {
 public:
  Window(Desktop& desktop, std::string name);
  ~Window() override;

  Desktop& desktop() const { return desktop_; }
  bool discarded() const { return discarded_; }

  Timer& AddTimer(const std::string& name, int intervalMs, bool enabled = false);

  // Keyboard focus; a hidden or disabled control cannot take it.
  void SetFocus(Control& c);
  Control* focus() const { return focus_; }

  std::function<void(int keyCode)> onKeyDown;
  // What Esc does anywhere on the window (before onKeyDown sees any key).
  std::function<void()> onEscape;
  std::function<void()> onActivate;  // each time the window becomes the active one
  // Text typed on the keyboard, as UTF-8, in whatever letters the keyboard gives.
  std::function<void(const std::string& text)> onTextInput;

 private:
  friend class Desktop;
  Desktop& desktop_;
  bool discarded_ = false;
  Control* focus_ = nullptr;
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace ui
